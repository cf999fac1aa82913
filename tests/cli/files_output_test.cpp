// mestul-cli against odd files and streams: outputs that cannot be written,
// input files that are no regular files, lines and images beyond the limits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using mestul::testing::CliResult;
using mestul::testing::ShellQuoted;

const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

class CliFilesTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }
  // Runs through the shell: `before` the program (a pipe into it, a
  // time limit), `after` it (where standard output goes: "> /dev/full",
  // ">&-"); standard error and the status are returned.
  CliResult RunInShell(const std::string& before, const std::vector<std::string>& arguments, const std::string& after) {
    std::string command = before + ShellQuoted(MESTUL_CLI_PATH);
    for (const auto& a : arguments) (command += ' ') += ShellQuoted(a);
    command += " " + after + " 2>" + ShellQuoted(File("err").string());
    CliResult result;
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = mestul::testing::ReadWholeFile(File("err"));
    return result;
  }
  fs::path File(const std::string& name) const { return runner_.File(name); }

 private:
  mestul::testing::CliRunner runner_{"files"};
};

std::vector<std::vector<std::string>> EveryCommand() {
  return {{"type", "--mode", "roman", "ka"},       {"conjugate", "--pos", "1", "살다"},
          {"analyze", "--kind", "1", "삽니다"},    {"answer", "--category", "1", "--kind", "1", "가"},
          {"exercises", kFixtures + "sample.stm"}, {"--help"}};
}

TEST_F(CliFilesTest, AFailedWriteToStandardOutputIsExitOneWithAMessage) {
  // Where it went, and the system's reason the message names.
  std::vector<std::pair<std::string, std::string>> redirections = {{">&-", "Bad file descriptor"}};  // closed
  if (fs::is_character_file("/dev/full")) redirections.push_back({">/dev/full", "No space left on device"});
  for (const auto& [redirection, reason] : redirections)
    for (const auto& arguments : EveryCommand()) {
      SCOPED_TRACE(arguments.front() + " " + redirection);
      const CliResult r = RunInShell("", arguments, "</dev/null " + redirection);
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find("cannot write the output: " + reason), std::string::npos) << r.err;
    }
}

TEST_F(CliFilesTest, ABatchStopsWhenItsOutputFails) {
  // An endless batch into a closed stream ends at once instead of running on.
  const auto start = std::chrono::steady_clock::now();
  const CliResult r = RunInShell("yes 삽니다 | timeout 20 ", {"analyze", "--kind", "1", "--json"}, ">&-");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(CliFilesTest, ExerciseFilesThatAreNoRegularFileAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(File("pipe.stm").c_str(), 0600), 0);
  fs::create_directory(File("folder.stm"));
  std::vector<std::pair<std::string, std::string>> cases = {{File("pipe.stm").string(), "パイプ（FIFO）"},
                                                            {File("folder.stm").string(), "フォルダ"}};
  if (fs::is_character_file("/dev/zero")) cases.push_back({"/dev/zero", "デバイス"});
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    // timeout ends a command that blocks (status 124) instead of the test.
    const CliResult r = RunInShell("timeout 20 ", {"exercises", path}, "</dev/null >/dev/null");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "mestul-cli exercises: 練習問題ファイル「" + path + "」は" + kind + "なので読めません\n");
  }
}

// An exercise file that cannot be opened says why.
TEST_F(CliFilesTest, ExerciseFilesThatCannotBeOpenedSayWhy) {
  fs::create_symlink(File("loop.stm"), File("loop.stm"));
  std::ofstream(File("locked.stm")) << "";
  fs::permissions(File("locked.stm"), fs::perms::none);
  std::ofstream(File("plain")) << "";
  std::vector<std::pair<std::string, std::string>> cases = {
      {File("missing.stm").string(), "を読めません（ファイルがありません）"},
      {File("loop.stm").string(), "を読めません（シンボリックリンクが循環しているか、深すぎます）"},
      {File("plain/inside.stm").string(), "を読めません（途中にフォルダでないものがあります）"},
  };
  if (::geteuid() != 0) cases.push_back({File("locked.stm").string(), "を読めません（読む権限がありません）"});
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    const CliResult r = Run({"exercises", path});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "mestul-cli exercises: 練習問題ファイル「" + path + "」" + reason + "\n");
  }
}

TEST_F(CliFilesTest, InputLinesBeyondTheLimitEndTheCommand) {
  const std::string longest(65536, 'k');
  const CliResult fits = Run({"type", "--mode", "roman"}, longest + "\r\n");
  EXPECT_EQ(fits.status, 0) << fits.err;

  struct Case {
    std::vector<std::string> arguments;
    std::string input;
  };
  const Case cases[] = {
      {{"type", "--mode", "roman"}, "ka\n" + longest + "k\n"},
      {{"analyze", "--kind", "1"}, std::string(1 << 20, '\0')},  // no line end at all
      {{"render", "-o", File("long.png").string()}, std::string(70000, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const CliResult r = Run(c.arguments, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("longer than"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("65536 bytes"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Run({"type", "--mode", "roman"}, "ka\n" + longest + "k\n").out,
            "가\n");  // the lines before it are answered
}

TEST_F(CliFilesTest, RenderChecksItsImageFile) {
  if (fs::is_character_file("/dev/full")) {
    const CliResult full = Run({"render", "-o", "/dev/full", "가"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write \"/dev/full\""), std::string::npos) << full.err;
  }
  fs::create_directory(File("folder.png"));
  const CliResult folder = Run({"render", "-o", File("folder.png").string(), "가"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("cannot write"), std::string::npos) << folder.err;

  // A FIFO nobody reads: an error at once, not a wait for a reader.
  ASSERT_EQ(::mkfifo(File("pipe.png").c_str(), 0600), 0);
  const CliResult pipe = RunInShell("timeout 20 ", {"render", "-o", File("pipe.png").string(), "가"}, "</dev/null");
  EXPECT_EQ(pipe.status, 1);
}

TEST_F(CliFilesTest, RenderRefusesImagesBeyondTheLimitsBeforeDrawing) {
  std::string line;
  for (int i = 0; i < 2000; ++i) line += "가";
  const auto start = std::chrono::steady_clock::now();
  const CliResult huge = Run({"render", "--scale", "64", "-o", File("huge.png").string(), line});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(huge.status, 2);
  EXPECT_EQ(huge.err,
            "mestul-cli render: the image would be 2048000 x 1024 pixels; at most 1000000 pixels a side and "
            "67108864 pixels in all\n");
  EXPECT_FALSE(fs::exists(File("huge.png")));

  // 64 syllables at scale 64 are 65536 x 1024 pixels, the most there may be; 65 are too many.
  const CliResult over = Run({"render", "--scale", "64", "-o", File("over.png").string(), line.substr(0, 65 * 3)});
  EXPECT_EQ(over.status, 2);
}

// Text that no command takes is named alike by every command: the flaw and
// its byte offset, the whole input shown with escapes (a NUL does not cut it).
TEST_F(CliFilesTest, TextProblemsAreNamedAlikeByEveryCommand) {
  const std::vector<std::vector<std::string>> commands = {{"conjugate", "--pos", "1"},
                                                          {"analyze", "--kind", "1"},
                                                          {"answer", "--category", "1", "--kind", "1"},
                                                          {"render", "-o", File("t.png").string()},
                                                          {"type", "--mode", "roman"}};
  struct Case {
    std::string input;
    std::string message;  // what stderr holds
    bool typeTakesIt;     // keys are taken as they are, only their encoding is checked
  };
  const Case cases[] = {
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\": invalid UTF-8 at byte 0: ED A0 80, a UTF-16 surrogate", false},
      {"ka\xC0\xAF", "\"ka\\xC0\\xAF\": invalid UTF-8 at byte 2: C0 AF, an overlong form", false},
      {"\xF4\x90\x80\x80", "invalid UTF-8 at byte 0: F4 90 80 80, beyond U+10FFFF", false},
      {"\xE3\x81", "invalid UTF-8 at byte 0: E3 81, a sequence cut short", false},
      {std::string("살\0다", 7), "\"살\\0다\": NUL at byte 3", true},
      {"\xEF\xBB\xBF살다", "\"\\uFEFF살다\": byte-order mark (EF BB BF) at byte 0", true},
  };
  for (const auto& command : commands)
    for (const Case& c : cases) {
      const bool type = command.front() == "type";
      if (type && c.typeTakesIt) continue;
      SCOPED_TRACE(command.front() + " " + c.message);
      const CliResult r = Run(command, c.input + "\n");
      EXPECT_EQ(r.status, 2);
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
    }
  // As an argument, too; the JSON answer of a batch line names it as well.
  EXPECT_NE(Run({"analyze", "--kind", "1", "\xED\xA0\x80"}).err.find("a UTF-16 surrogate"), std::string::npos);
  const CliResult json = Run({"analyze", "--kind", "1", "--json"}, std::string("살\0다\n", 8));
  EXPECT_NE(json.out.find("NUL at byte 3"), std::string::npos) << json.out;
}

}  // namespace
