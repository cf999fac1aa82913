// mestul-cli convert and exercises --check, run as the built program: the
// round trips of the shipped files, what convert refuses, and the check of
// categories.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using mestul::testing::CliResult;
using mestul::testing::ReadWholeFile;

// Runs the built program against files in a scratch folder and judges it by exit status, standard
// error, JSON output and the bytes left on disk. Within a test, later runs often read what an
// earlier run wrote, so the steps cannot be reordered freely. In these tests status 2 means
// refused arguments or input, while status 1 means a failed write or problems that exercises
// found. Refusals are followed by a look at the existing files, because leaving them untouched is
// part of the contract.
const std::string kRepo = MESTUL_REPO_DIR;
const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

class ConvertTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments) { return runner_.Run(arguments); }
  // Only builds a path and creates nothing. An empty name gives the folder itself, which the
  // search for leftover files relies on.
  std::string File(const std::string& name) const { return (runner_.folder() / name).string(); }
  void Write(const std::string& name, const std::string& content) const {
    // The unnamed stream is destroyed at the end of the statement, so the content is flushed and
    // closed before the program reads it.
    std::ofstream(File(name), std::ios::binary) << content;
  }

 private:
  mestul::testing::CliRunner runner_{"convert"};
};

TEST_F(ConvertTest, ShippedFilesRoundTripByteForByte) {
  // The loop variable is a std::string, not a char pointer, so that name + ".tsv" below
  // concatenates.
  for (const std::string name : {"exam2", "exam"}) {
    SCOPED_TRACE(name);
    const std::string stm = kRepo + "/data/" + name + ".stm";
    // ASSERT rather than EXPECT: each later step reads the file this one produced.
    ASSERT_EQ(Run({"convert", stm, File(name + ".tsv")}).status, 0);
    ASSERT_EQ(Run({"convert", File(name + ".tsv"), File(name + ".STM")}).status, 0);  // extensions in any case
    EXPECT_EQ(ReadWholeFile(File(name + ".STM")), ReadWholeFile(stm));
    ASSERT_EQ(Run({"convert", File(name + ".STM"), File(name + "-again.tsv")}).status, 0);
    EXPECT_EQ(ReadWholeFile(File(name + "-again.tsv")), ReadWholeFile(File(name + ".tsv")));
  }
  // The .tsv holds what the readable source of exam2.stm holds, line for line.
  std::string source, line;
  // getline strips the line end, so it is added back. Blank lines and # lines are dropped because
  // the converted file has neither.
  for (std::ifstream in(kRepo + "/data/exercises/exam2.txt"); std::getline(in, line);)
    if (!line.empty() && line[0] != '#') source += line + '\n';
  // The heading row comes from the converter, not from the source text, so it is put in front
  // before comparing.
  EXPECT_EQ(ReadWholeFile(File("exam2.tsv")), "辞書形\t分類番号\t備考\n" + source);
}

TEST_F(ConvertTest, RefusesOutputsThatAreNotANewOrRegularFileOfItsOwn) {
  const std::string stm = kRepo + "/data/exam.stm";
  Write("in.tsv", "가다\t1\t行く\n");
  fs::create_directory(File("folder.stm"));
  ASSERT_EQ(::mkfifo(File("pipe.tsv").c_str(), 0600), 0);
  fs::create_symlink(File("in.tsv"), File("link.tsv"));
  fs::create_hard_link(File("in.tsv"), File("hard.tsv"));
  fs::create_symlink(File("loop.tsv"), File("loop.tsv"));
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"convert", File("in.tsv"), File("in.tsv")}, "is the input file itself"},
      {{"convert", File("link.tsv"), File("hard.tsv")}, "is the input file itself"},
      {{"convert", File("in.tsv"), File("folder.stm")}, "is not a regular file"},
      {{"convert", kRepo + "/data/exam.stm", File("pipe.tsv")}, "is not a regular file"},
      {{"convert", stm, File("link.tsv")}, "has 2 hard links"},  // in.tsv, through the link
      {{"convert", stm, File("loop.tsv")}, "symbolic link that cannot be followed"},
      {{"convert", File("in.tsv"), File("out.txt")}, "must end in .stm or .tsv"},
      {{"convert", File("in.txt"), File("out.stm")}, "must end in .stm or .tsv"},
      {{"convert", File("in.tsv")}, "expected IN and OUT"},
      {{"convert", File("missing.tsv"), File("out.stm")}, "を読めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const CliResult r = Run(c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadWholeFile(File("in.tsv")), "가다\t1\t行く\n");  // never written over
  EXPECT_FALSE(fs::exists(File("out.stm")));
}

// OUT is replaced whole as the record files are: through a link to the file
// it names, keeping its permissions, never when write-protected or hard-linked.
TEST_F(ConvertTest, OutputIsReplacedAsTheRecordFilesAre) {
  Write("in.tsv", "가다\t1\t行く\n");
  ASSERT_EQ(Run({"convert", File("in.tsv"), File("plain.stm")}).status, 0);
  const std::string expected = ReadWholeFile(File("plain.stm"));
  Write("locked.stm", "mine\n");
  fs::permissions(File("locked.stm"), fs::perms::owner_read | fs::perms::group_read);
  CliResult r = Run({"convert", File("in.tsv"), File("locked.stm")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("is write-protected"), std::string::npos) << r.err;
  EXPECT_EQ(ReadWholeFile(File("locked.stm")), "mine\n");

  Write("shared.stm", "shared\n");
  fs::create_hard_link(File("shared.stm"), File("other-name.stm"));
  r = Run({"convert", File("in.tsv"), File("shared.stm")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("has 2 hard links"), std::string::npos) << r.err;
  EXPECT_EQ(ReadWholeFile(File("other-name.stm")), "shared\n");

  Write("kept.stm", "old\n");
  fs::permissions(File("kept.stm"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  fs::create_symlink("kept.stm", File("via-link.stm"));
  ASSERT_EQ(Run({"convert", File("in.tsv"), File("via-link.stm")}).status, 0);
  EXPECT_TRUE(fs::is_symlink(File("via-link.stm")));
  EXPECT_EQ(ReadWholeFile(File("kept.stm")), expected);
  EXPECT_EQ(fs::status(File("kept.stm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

  // A new OUT: 0666 less the umask.
  const mode_t old = ::umask(027);
  r = Run({"convert", File("in.tsv"), File("new.stm")});
  ::umask(old);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fs::status(File("new.stm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const auto& entry : fs::directory_iterator(File("")))
    EXPECT_EQ(entry.path().filename().string().find(".mestul-"), std::string::npos) << entry.path();
}

// The temporary name fits whatever the length of OUT's name.
TEST_F(ConvertTest, AnOutputNameOfTheLongestLengthIsWritten) {
  Write("in.tsv", "가다\t1\t行く\n");
  for (const std::size_t length : {std::size_t{249}, std::size_t{255}}) {
    const std::string name = std::string(length - 4, 'n') + ".stm";
    const CliResult r = Run({"convert", File("in.tsv"), File(name)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(File(name)));
  }
}

TEST_F(ConvertTest, WritesNothingForAnInputItCannotRenderFaithfully) {
  Write("old.stm", "old content\n");
  const std::string before = ReadWholeFile(File("old.stm"));
  // A problem in the input (its lines named as exercises names them) ...
  Write("bad.tsv", "가다\t1\t行く\n먹다\t99\t食べる\n");
  // The first row is valid and only the second is out of range. A converter that wrote entries as
  // it went would already have damaged old.stm.
  CliResult r = Run({"convert", File("bad.tsv"), File("old.stm")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bad.tsv:2: entry 2: 分類番号 99 が 1～61 の範囲外です"), std::string::npos) << r.err;
  // ... or a note that Shift-JIS cannot hold.
  Write("korean.tsv", "가다\t1\t行く\n한국어다\t1\t한국어\n");
  r = Run({"convert", File("korean.tsv"), File("old.stm")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("entry 2 (line 2) cannot be written"), std::string::npos) << r.err;
  EXPECT_EQ(ReadWholeFile(File("old.stm")), before);
  // An existing regular file is replaced whole.
  EXPECT_EQ(Run({"convert", File("korean.tsv"), File("old.tsv")}).status, 0);
  // The input refused for .stm is accepted here, since only the Shift-JIS format cannot hold its
  // note. The output gains the heading row that the input lacked.
  EXPECT_EQ(ReadWholeFile(File("old.tsv")), "辞書形\t分類番号\t備考\n가다\t1\t行く\n한국어다\t1\t한국어\n");
}

// A note that would come back as other characters, entries after a Ctrl+Z
// and an output larger than the reader takes are refused, and named.
TEST_F(ConvertTest, RefusesWhatWouldNotComeBackAsItWas) {
  struct Case {
    std::string name, content, message;
  };
  const std::vector<Case> cases = {
      {"yen.tsv", "가다\t1\t行く\n보다\t5\t100¥\n",
       "entry 2 (line 2) cannot be written to the output: 備考の「¥」（U+00A5）は Shift-JIS "
       "では「\\」（U+005C）に変わります"},
      {"wave.tsv", "가다\t1\t〜まで\n", "備考の「〜」（U+301C）は Shift-JIS では「～」（U+FF5E）に変わります"},
      {"minus.tsv", "가다\t1\t−1\n", "備考の「−」（U+2212）は Shift-JIS では「－」（U+FF0D）に変わります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.content);
    const CliResult r = Run({"convert", File(c.name), File("out.stm")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(File("out.stm")));
  }

  // Entries after a Ctrl+Z: named with the bytes that follow, by exercises and by convert, which writes nothing.
  Write("one.tsv", "가다\t1\t行く\n");
  ASSERT_EQ(Run({"convert", File("one.tsv"), File("one.stm")}).status, 0);
  const std::string entry = ReadWholeFile(File("one.stm"));
  Write("marked.stm", entry + "\x1A" + entry + entry);
  const std::string said = "marked.stm:2: entry 2: ファイル終端記号（Ctrl+Z）の後の " +
                           std::to_string(2 * entry.size()) + " バイトは読みません";
  CliResult r = Run({"exercises", File("marked.stm")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  r = Run({"convert", File("marked.stm"), File("marked.tsv")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(File("marked.tsv")));
  Write("ended.stm", entry + "\x1A");  // a mark as the last byte ends the file as it should
  EXPECT_EQ(Run({"convert", File("ended.stm"), File("ended.tsv")}).status, 0);

  // 3000 entries whose notes grow from 2 to 3 bytes a character: within the
  // reader's 64 MiB as .stm (45 MB), beyond it as .tsv (67.5 MB).
  std::string note;
  while (note.size() < 15000) note += "\x82\xA0";  // あ in Shift-JIS
  {
    std::ofstream big(File("big.stm"), std::ios::binary);
    for (int i = 0; i < 3000; ++i) big << entry.substr(0, entry.find('"') + 1) << note << "\"\r\n";
  }
  r = Run({"convert", File("big.stm"), File("again.tsv")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("more than the 64 MiB an exercise file is read to; nothing written"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(File("again.tsv")));
}

TEST_F(ConvertTest, AFailedWriteIsExitOneAndLeavesNoTemporaryFile) {
  // The input is good and the arguments are well formed. Only the missing parent folder makes the
  // write fail, hence 1 and not 2.
  const CliResult r = Run({"convert", kRepo + "/data/exam.stm", File("no-such-folder/exam.tsv")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("mestul-cli convert: cannot write"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
  // Searches for the name as a substring, so a temporary file with a prefix or suffix around
  // exam.tsv is caught too.
  for (const auto& entry : fs::directory_iterator(File("")))
    EXPECT_EQ(entry.path().filename().string().find("exam.tsv"), std::string::npos) << entry.path();
}

TEST_F(ConvertTest, ExercisesReadsATsvFileAndCheckFindsWrongCategories) {
  const std::string fixture = kFixtures + "wrong_category.tsv";
  // Loading alone finds nothing wrong: the categories are in range.
  const CliResult plain = Run({"exercises", "--json", fixture});
  EXPECT_EQ(plain.status, 0) << plain.err;
  const auto loaded = nlohmann::json::parse(plain.out);
  EXPECT_EQ(loaded["count"], 6);
  EXPECT_EQ(loaded["entries"][1]["stem"], "ㅁㅓㄱ");
  // Array element 1 is the entry that messages call entry 2, as they count from 1.
  EXPECT_EQ(loaded["entries"][1]["category"], 22);

  const CliResult checked = Run({"exercises", "--check", "--json", fixture});
  EXPECT_EQ(checked.status, 1);
  std::vector<std::pair<int, int>> where;
  const auto report = nlohmann::json::parse(checked.out);
  for (const auto& problem : report["problems"])
    where.emplace_back(problem["entry"].get<int>(), problem["line"].get<int>());
  // 먹다 22 (no ㅂ), 살다 12 (a ㄹ-stem), 가다 14 (no ㅡ); 돕다 22 and 모르다 16 fit.
  EXPECT_EQ(where, (std::vector<std::pair<int, int>>{{2, 4}, {4, 8}, {6, 10}}));
  EXPECT_NE(
      checked.err.find("wrong_category.tsv:4: entry 2: 「먹다」は分類番号 22（動詞ㅂ変則陽語幹[22]]）に合いません"),
      std::string::npos)
      << checked.err;

  // The shipped files pass the check; an .stm with a wrong category is found too.
  for (const char* name : {"/data/exam2.stm", "/data/exam.stm"})
    EXPECT_EQ(Run({"exercises", "--check", kRepo + name}).status, 0);
  // Conversion succeeds although categories are wrong: it does not judge whether a category fits
  // its stem.
  ASSERT_EQ(Run({"convert", fixture, File("wrong.stm")}).status, 0);
  EXPECT_EQ(Run({"exercises", "--check", File("wrong.stm")}).status, 1);
}

TEST_F(ConvertTest, ExercisesNamesTheLinesOfABrokenTsvFile) {
  Write("broken.tsv", "# lesson 1\n가다\t1\t行く\n\n가\t1\t行く\n오다\tten\t来る\n");
  const CliResult r = Run({"exercises", File("broken.tsv")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, File("broken.tsv") + ":4: entry 2: 辞書形「가」が「다」で終わっていません\n" + File("broken.tsv") +
                       ":5: entry 3: 分類番号「ten」が整数ではありません\n");
}

}  // namespace

namespace {

// --check --dict: dictionary forms the Korean dictionary does not know; without
// the dictionary installed the check goes on without them and says so once.
TEST_F(ConvertTest, CheckWithTheDictionaryNamesFormsThatAreNoWord) {
  Write("typo.tsv", "묻다\t26\t尋ねる\n믇다\t26\t尋ねる\n돕다\t22\t手伝う\n퍼다\t2\tくむ\n있으시다\t33\tおありだ\n");
  const char* saved = std::getenv("MESTUL_DICTIONARY");
  const std::string savedPath = saved ? saved : "";
  if (fs::exists("/usr/share/hunspell/ko_KR.aff") && !saved) {
    const CliResult r = Run({"exercises", "--check", "--dict", File("typo.tsv")});
    EXPECT_EQ(r.status, 1);
    // 퍼다 is a real string (푸다's 퍼 + -다) but no dictionary form; 있으시다 is one (있다's honorific).
    EXPECT_EQ(r.err, File("typo.tsv") + ":2: entry 2: 「믇다」は辞書に見つかりません（綴りを確かめてください）\n" +
                         File("typo.tsv") + ":4: entry 4: 「퍼다」は辞書に見つかりません（綴りを確かめてください）\n");
  }
  ::setenv("MESTUL_DICTIONARY", File("none").c_str(), 1);
  const CliResult without = Run({"exercises", "--check", "--dict", File("typo.tsv")});
  if (saved)
    ::setenv("MESTUL_DICTIONARY", savedPath.c_str(), 1);
  else
    ::unsetenv("MESTUL_DICTIONARY");
  EXPECT_EQ(without.status, 0);
  EXPECT_EQ(without.err, "mestul-cli exercises: the dictionary MESTUL_DICTIONARY names cannot be used (" +
                             File("none") +
                             ".aff: No such file or directory); the dictionary forms are not looked up\n");
  EXPECT_EQ(Run({"exercises", "--dict", File("typo.tsv")}).status, 2);  // --dict belongs to --check
}

}  // namespace
