// Reading exercise files: the field syntax, Shift-JIS notes, the limit of
// 3000 entries and the problems of broken files.
#include "exercise/exercise_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "exercise/records.h"
#include "exercise/text_file.h"

namespace mestul {
namespace {

const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

std::string Sjis(const char* utf8) { return Utf8ToShiftJis(utf8).value(); }

TEST(ExerciseFile, SampleUsesEveryFormOfTheFieldSyntax) {
  const ExerciseFile file = LoadExerciseFile(kFixtures + "sample.stm");
  ASSERT_TRUE(file.readable);
  EXPECT_TRUE(file.problems.empty());
  const std::vector<ExerciseEntry> expected{
      {"ㄱㅏ"_jamo, 1, "行く"},             // the usual layout, quoted note
      {"ㅁㅓㄱ"_jamo, 12, "食べる"},        // blanks around fields, unquoted note
      {"ㄱㅐ"_jamo, 3, "晴れる, 畳む"},     // fields on three lines, comma inside quotes
      {"ㅂㅗ"_jamo, 5, "見る"},             // the integer ends at a blank
      {"ㅅㅏㄹ"_jamo, 29, ""},              // empty quoted note
      {"ㅂㅚㅂ"_jamo, 24, "お目にかかる"},  // quoted stem
  };
  EXPECT_EQ(file.entries, expected);
}

// Line ends of every kind, blanks inside and around unquoted fields, an
// integer cut short by a blank, empty and multi-line fields.
TEST(ExerciseFile, FieldSyntaxCases) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<ExerciseEntry> entries;
    std::vector<std::pair<int, int>> problems;  // entry, line
  };
  const std::string ga = "ㄱㅏ"_jamo, meok = "ㅁㅓㄱ"_jamo;
  const Case cases[] = {
      {"LF line ends", ga + ",1,x\n" + meok + ",12,y\n", {{ga, 1, "x"}, {meok, 12, "y"}}, {}},
      {"CR line ends", ga + ",1,x\r" + meok + ",12,y\r", {{ga, 1, "x"}, {meok, 12, "y"}}, {}},
      {"blanks inside an unquoted note stay", ga + ",1,  A B  \r\n", {{ga, 1, "A B"}}, {}},
      {"a blank inside an unquoted stem makes it no jamo text",
       ga + " " + "ㄴㅏ"_jamo + ",1,x\r\n",
       {{ga + " " + "ㄴㅏ"_jamo, 1, "x"}},
       {{1, 1}}},
      // The integer ends at the blank: "2" is the note, "x" the next stem, cut off.
      {"integer ended by a blank", ga + ",1 2,x\r\n", {{ga, 1, "2"}}, {{2, 1}}},
      {"two commas hold an empty note", ga + ",1,,\r\n" + meok + ",12,y\r\n", {{ga, 1, ""}, {meok, 12, "y"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExerciseFile file = ParseExerciseFile(c.content);
    EXPECT_EQ(file.entries, c.entries);
    std::vector<std::pair<int, int>> where;
    for (const auto& problem : file.problems) where.emplace_back(problem.entry, problem.line);
    EXPECT_EQ(where, c.problems);
  }
}

// A quote left open ends its field at the end of its line and is reported at
// the entry and the line where it opened; no entry swallows the next one.
TEST(ExerciseFile, AQuoteLeftOpenIsReportedWhereItOpened) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<ExerciseEntry> entries;
    int entry, line;
    const char* message;
  };
  const std::string ga = "ㄱㅏ"_jamo, meok = "ㅁㅓㄱ"_jamo, bo = "ㅂㅗ"_jamo;
  const std::string next = meok + ",12,\"eat\"\r\n" + bo + ",5,\"see\"\r\n";
  const char* openNote = "備考の「\"」が閉じていません（この行の終わりまでを備考として読みます）";
  const Case cases[] = {
      {"note", ga + ",1,\"go\r\n" + next, {{ga, 1, "go"}, {meok, 12, "eat"}, {bo, 5, "see"}}, 1, 1, openNote},
      {"note of a later entry",
       next + ga + ",1,\"go, come\r\n" + next,
       {{meok, 12, "eat"}, {bo, 5, "see"}, {ga, 1, "go, come"}, {meok, 12, "eat"}, {bo, 5, "see"}},
       3,
       3,
       openNote},
      {"note on the third line of its entry",
       ga + "\r\n1\r\n\"go\r\n" + next,
       {{ga, 1, "go"}, {meok, 12, "eat"}, {bo, 5, "see"}},
       1,
       3,
       openNote},
      {"note at the end of the file",
       next + ga + ",1,\"go",
       {{meok, 12, "eat"}, {bo, 5, "see"}, {ga, 1, "go"}},
       3,
       3,
       openNote},
      {"stem",
       "\"" + ga + ",1,go\r\n" + next,
       {{ga + ",1,go", 0, ""}, {meok, 12, "eat"}, {bo, 5, "see"}},
       1,
       1,
       "語幹の「\"」が閉じていません（この問題は使いません）"},
      {"category",
       ga + ",\"1,go\r\n" + next,
       {{ga, 0, ""}, {meok, 12, "eat"}, {bo, 5, "see"}},
       1,
       1,
       "分類番号の「\"」が閉じていません（この問題は使いません）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExerciseFile file = ParseExerciseFile(c.content);
    EXPECT_EQ(file.entries, c.entries);
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0], (ExerciseFileProblem{c.entry, c.line, c.message}));
  }
  EXPECT_FALSE(EntryIsUsable(ParseExerciseFile("\"" + ga + ",1,go\r\n").entries.at(0)));
}

TEST(ExerciseFile, BrokenFileNamesEntryAndLineOfEachProblem) {
  const ExerciseFile file = LoadExerciseFile(kFixtures + "broken.stm");
  ASSERT_TRUE(file.readable);
  // Entries with a bad field keep their place; the cut-off entry 5 is dropped.
  ASSERT_EQ(file.entries.size(), 4u);
  EXPECT_EQ(file.entries[3].Note, "ローマ字");
  std::vector<std::pair<int, int>> where;
  for (const auto& problem : file.problems) where.emplace_back(problem.entry, problem.line);
  const std::vector<std::pair<int, int>> expected{{2, 2}, {3, 3}, {4, 4}, {5, 5}};
  EXPECT_EQ(where, expected);
  EXPECT_NE(file.problems[0].message.find("範囲外"), std::string::npos);
  EXPECT_NE(file.problems[1].message.find("abc"), std::string::npos);
  EXPECT_NE(file.problems[3].message.find("途中で終わって"), std::string::npos);
  EXPECT_TRUE(EntryIsUsable(file.entries[0]));
  EXPECT_FALSE(EntryIsUsable(file.entries[1]));
  EXPECT_FALSE(EntryIsUsable(file.entries[2]));
  EXPECT_FALSE(EntryIsUsable(file.entries[3]));
}

TEST(ExerciseFile, FilesEndingInsideAnEntry) {
  struct Case {
    const char* name;
    std::string content;
    std::size_t entries;
    int problemEntry;
    int problemLine;
  };
  const std::string first = "ㄱㅏ"_jamo + ",1,\"" + Sjis("行く") + "\"\r\n";
  const Case cases[] = {
      {"stem only", first + "ㅁㅓㄱ"_jamo, 1, 2, 2},
      {"no note", first + "\r\n" + "ㅁㅓㄱ"_jamo + ",12", 1, 2, 3},
      {"open quote", first + "ㅁㅓㄱ"_jamo + ",12,\"" + Sjis("食べ"), 2, 2, 2},  // read to the end, reported
      // A Ctrl+Z ends the file: as its last byte, the normal end; before more, said (entry, line).
      {"Ctrl+Z as the last byte", first + "\x1A", 1, 0, 0},
      {"Ctrl+Z after the last entry", first + "\x1A" + "garbage", 1, 2, 2},
      {"Ctrl+Z on the last entry's line", "ㄱㅏ"_jamo + ",1,\"" + Sjis("行く") + "\"\x1A\r\n" + first, 1, 1, 1},
      {"empty file", "", 0, 0, 0},
      {"blank lines only", "\r\n  \r\n", 0, 0, 0},
      // A line end after a comma is skipped: the note is missing, not empty.
      {"comma at the end of the file", first + "ㅁㅓㄱ"_jamo + ",12,\r\n", 1, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExerciseFile file = ParseExerciseFile(c.content);
    EXPECT_EQ(file.entries.size(), c.entries);
    if (c.problemEntry == 0) {
      EXPECT_TRUE(file.problems.empty());
      continue;
    }
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].entry, c.problemEntry);
    EXPECT_EQ(file.problems[0].line, c.problemLine);
  }
}

TEST(ExerciseFile, EntriesAfterACtrlZAreNamedWithTheBytesLeftUnread) {
  const std::string entry = "ㄱㅏ"_jamo + ",1,\"" + Sjis("行く") + "\"\r\n";
  const std::string after = entry + entry;
  const ExerciseFile file = ParseExerciseFile(entry + "\x1A" + after);
  EXPECT_EQ(file.entries.size(), 1u);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0], (ExerciseFileProblem{2, 2,
                                                   "ファイル終端記号（Ctrl+Z）の後の " + std::to_string(after.size()) +
                                                       " バイトは読みません（ファイルはここで終わります）"}));
}

TEST(ExerciseFile, HoldsAtMost3000Entries) {
  std::string content;
  for (int i = 0; i < 3002; ++i) content += "ㄱㅏ"_jamo + ",1,x\r\n";
  const ExerciseFile file = ParseExerciseFile(content);
  EXPECT_EQ(file.entries.size(), 3000u);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].entry, 3001);
  EXPECT_EQ(file.problems[0].line, 3001);

  content.resize(content.size() / 3002 * 3000);
  EXPECT_TRUE(ParseExerciseFile(content).problems.empty());
}

TEST(ExerciseFile, NotesAreDecodedAsCodePage932) {
  // 0x5C is the yen-less backslash of CP932, 0x8160 the wave dash U+FF5E,
  // half-width katakana stay half-width.
  const std::string content = "ㄱㅏ"_jamo + ",1,\"" + std::string("\x81\x60\\\xB6\xC5") + "\"\r\n";
  const ExerciseFile file = ParseExerciseFile(content);
  ASSERT_EQ(file.entries.size(), 1u);
  EXPECT_EQ(file.entries[0].Note, "～\\ｶﾅ");

  const ExerciseFile bad = ParseExerciseFile("ㄱㅏ"_jamo + ",1,\"\x81\"\r\n");
  ASSERT_EQ(bad.problems.size(), 1u);
  EXPECT_EQ(bad.entries.size(), 1u);
}

TEST(ExerciseFile, UnreadableFiles) {
  for (const std::string& path : {kFixtures + "no-such-file.stm", kFixtures}) {
    SCOPED_TRACE(path);
    const ExerciseFile file = LoadExerciseFile(path);
    EXPECT_FALSE(file.readable);
    EXPECT_NE(file.error.find("読めません"), std::string::npos);
  }
}

// A private folder for files of odd kinds.
class OddFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("mestul-odd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

// Loads the file on another thread; a load that blocks (a FIFO opened for
// reading waits for a writer) fails the test and is released by opening the
// FIFO for writing.
ExerciseFile LoadWithoutBlocking(const std::string& path) {
  auto done = std::make_shared<std::promise<ExerciseFile>>();
  std::future<ExerciseFile> result = done->get_future();
  std::thread([done, path] { done->set_value(LoadExerciseFile(path)); }).detach();
  if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "loading " << path << " blocks";
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return result.get();
}

TEST_F(OddFiles, NamesThatAreNoRegularFileAreRefusedBeforeOpening) {
  ASSERT_EQ(::mkfifo(Path("pipe.stm").c_str(), 0600), 0);
  std::filesystem::create_directory(Path("folder.stm"));
  struct Case {
    std::string path;
    const char* kind;
  };
  std::vector<Case> cases = {{Path("pipe.stm"), "パイプ（FIFO）"}, {Path("folder.stm"), "フォルダ"}};
  // A device that never ends (reading it whole would exhaust the memory).
  if (std::filesystem::is_character_file("/dev/zero")) cases.push_back({"/dev/zero", "デバイス"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ExerciseFile file = LoadWithoutBlocking(c.path);
    EXPECT_FALSE(file.readable);
    EXPECT_EQ(file.error, "練習問題ファイル「" + c.path + "」は" + c.kind + "なので読めません");
  }
}

TEST_F(OddFiles, FilesBeyondTheLimitAreRefused) {
  // A sparse file one byte over 64 MiB.
  std::ofstream(Path("huge.stm")) << "x";
  std::filesystem::resize_file(Path("huge.stm"), kMaxReadFileBytes + 1);
  const ExerciseFile file = LoadExerciseFile(Path("huge.stm"));
  EXPECT_FALSE(file.readable);
  EXPECT_EQ(file.error, "練習問題ファイル「" + Path("huge.stm") + "」は大きすぎるので読めません（64 MB まで）");

  std::ofstream(Path("ten.stm")) << "0123456789";
  EXPECT_EQ(ReadRegularFile(Path("ten.stm"), 10).content, "0123456789");
  EXPECT_EQ(ReadRegularFile(Path("ten.stm"), 9).failure, ReadFailure::TooLarge);
}

TEST(ExerciseFile, EncoderWritesWhatTheReaderReads) {
  const std::vector<ExerciseEntry> entries{
      {"ㄱㅏ"_jamo, 1, "行く"}, {"ㄱㅐ"_jamo, 3, "晴れる, 畳む"}, {"ㅇㅕㅉㅜㅂ"_jamo, 24, ""}};
  const auto content = EncodeExerciseFile(entries);
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->substr(0, 13), "ㄱㅏ"_jamo + ",1,\"" + Sjis("行く") + "\"\r\n");
  const ExerciseFile file = ParseExerciseFile(*content);
  EXPECT_TRUE(file.problems.empty());
  EXPECT_EQ(file.entries, entries);

  EXPECT_FALSE(EncodeExerciseEntry({"ㄱㅏ"_jamo, 1, "한국어"}).has_value());  // no Shift-JIS for Hangul
  EXPECT_FALSE(EncodeExerciseEntry({"ㄱㅏ"_jamo, 1, "say \"hi\""}).has_value());
  EXPECT_FALSE(EncodeExerciseEntry({"ㄱㅏ"_jamo, 1, "two\r\nlines"}).has_value());
  EXPECT_FALSE(EncodeExerciseEntry({"ㄱㅏ"_jamo, 1, "end\x1Aof file"}).has_value());
  EXPECT_FALSE(EncodeExerciseEntry({"ga", 1, "x"}).has_value());
}

// The exercise window's loading: an empty name or an unreadable file keeps
// the list; problems are named in the message.
TEST(ExerciseList, LoadingKeepsTheListOnFailure) {
  std::vector<ExerciseEntry> list{{"ㅎㅏ"_jamo, 20, "する"}};
  EXPECT_EQ(LoadExerciseList("", list), "");
  EXPECT_EQ(list.size(), 1u);
  EXPECT_NE(LoadExerciseList(kFixtures + "missing.stm", list), "");
  EXPECT_EQ(list.size(), 1u);

  EXPECT_EQ(LoadExerciseList(kFixtures + "sample.stm", list), "");
  EXPECT_EQ(list.size(), 6u);

  const std::string message = LoadExerciseList(kFixtures + "broken.stm", list);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_NE(message.find("第 2 問（2 行目）"), std::string::npos) << message;
  EXPECT_NE(message.find("第 5 問（5 行目）"), std::string::npos) << message;
}

}  // namespace
}  // namespace mestul
