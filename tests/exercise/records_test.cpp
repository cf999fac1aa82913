// Learner record files: the block format, the record modes of the drill's
// end, and the simple and detailed displays with their messages.
#include "exercise/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exercise/answers.h"
#include "exercise/text_file.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;
const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

DrillRecord SampleRecord(int kind = 6, int correct = 7) {
  DrillRecord record;
  record.Date = FormatRecordDate({1995, 12, 19});
  record.Kind = kind;
  record.CorrectCount = correct;
  for (int i = 0; i < kQuestionsPerDrill; ++i)
    record.Questions[static_cast<std::size_t>(i)] = {i == 0 ? 123 : i + 1, i < correct ? 1 : 0};
  return record;
}

TEST(RecordFormat, NumbersDatesAndTheBlock) {
  EXPECT_EQ(StandardNumber(7), " 7 ");
  EXPECT_EQ(StandardNumber(0), " 0 ");
  EXPECT_EQ(StandardNumber(3000), " 3000 ");
  EXPECT_EQ(StandardNumber(-7), "-7 ");
  EXPECT_EQ(FormatRecordDate({1995, 12, 19}), "12-19-1995");
  EXPECT_EQ(FormatRecordDate({2024, 1, 5}), "01-05-2024");

  const std::string block = EncodeRecordBlock(SampleRecord());
  const std::string expectedStart =
      "12-19-1995\r\n"
      " 6 \r\n"
      " 7 \r\n"
      " 123           1 \r\n"  // the result's sign position is column 15
      " 2             1 \r\n";
  EXPECT_EQ(block.substr(0, expectedStart.size()), expectedStart);
  EXPECT_TRUE(block.ends_with(" 10            0 \r\n"));
  const std::string firstQuestion = block.substr(block.find(" 123"));
  EXPECT_EQ(firstQuestion.substr(0, 14), " 123          ");  // columns 1-14
  EXPECT_EQ(firstQuestion.substr(14, 3), " 1 ");             // from column 15
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = block.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(kRecordLinesPerBlock));
  EXPECT_EQ(block.find('\n'), block.find("\r\n") + 1);  // every line end is CR LF
}

TEST(RecordFormat, ReaderTakesBlanksCommasAndLineEndsAsSeparators) {
  const DrillRecord record = SampleRecord();
  EXPECT_EQ(ParseRecordFile(EncodeRecordBlock(record) + EncodeRecordBlock(SampleRecord(2, 10))).blocks,
            (std::vector<DrillRecord>{record, SampleRecord(2, 10)}));

  std::string commas = "12-19-1995, 6, 7";
  for (const auto& question : record.Questions)
    commas += "," + std::to_string(question.EntryIndex) + "," + std::to_string(question.Result);
  const RecordFile file = ParseRecordFile(commas + "\n");
  ASSERT_EQ(file.blocks.size(), 1u);
  EXPECT_EQ(file.blocks[0], record);

  // Blanks alone, the date included, on one LF line.
  std::string blanks = "12-19-1995 6 7";
  for (const auto& question : record.Questions)
    blanks += " " + std::to_string(question.EntryIndex) + " " + std::to_string(question.Result);
  EXPECT_EQ(ParseRecordFile(blanks + "\n").blocks, std::vector<DrillRecord>{record});
}

TEST(RecordFormat, FixturesIncludingCutOffAndDamagedFiles) {
  const RecordFile three = ReadRecordFile(kFixtures + "three_blocks.scr");
  ASSERT_TRUE(three.readable);
  EXPECT_TRUE(three.problems.empty());
  ASSERT_EQ(three.blocks.size(), 3u);
  EXPECT_EQ(three.blocks[1].Date, "12-20-1995");
  EXPECT_EQ(three.blocks[1].Kind, 6);
  EXPECT_EQ(three.blocks[2].Questions[0], (RecordedQuestion{7, 0}));

  const RecordFile cut = ReadRecordFile(kFixtures + "cut_off.scr");
  EXPECT_EQ(cut.blocks.size(), 1u);
  ASSERT_EQ(cut.problems.size(), 1u);
  EXPECT_EQ(cut.problems[0].block, 2);

  const RecordFile damaged = ParseRecordFile(EncodeRecordBlock(SampleRecord()) + "12-20-1995\r\n six \r\n");
  EXPECT_EQ(damaged.blocks.size(), 1u);
  ASSERT_EQ(damaged.problems.size(), 1u);
  EXPECT_NE(damaged.problems[0].message.find("壊れて"), std::string::npos);

  EXPECT_FALSE(ReadRecordFile(kFixtures + "missing.scr").readable);
}

// Whole blocks after a damaged stretch are read, and the damage is named by
// block and line; a stray quote does not swallow what follows.
TEST(RecordFormat, BlocksAfterDamageAreRead) {
  const std::string a = EncodeRecordBlock(SampleRecord(1, 1)), b = EncodeRecordBlock(SampleRecord(2, 2));
  std::string shortBlock = EncodeRecordBlock(SampleRecord(3, 3));
  shortBlock.resize(shortBlock.size() - 2 * 19);  // the last two question lines lost
  const struct {
    std::string content;
    int damagedBlock, line;
  } cases[] = {
      {a + "12-20-1995\r\n six \r\n 7 \r\n" + b, 2, 15},
      {a + shortBlock + b, 2, 25},
      {a + "12-20-1995 x\r\n \"7 \r\n" + b, 2, 14},
      {a + "\"\r\n" + b, 2, 15},
      {"garbage line\r\n" + a + b, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const RecordFile file = ParseRecordFile(c.content);
    EXPECT_EQ(file.blocks, (std::vector<DrillRecord>{SampleRecord(1, 1), SampleRecord(2, 2)}));
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].block, c.damagedBlock);
    EXPECT_EQ(file.problems[0].line, c.line);
    EXPECT_NE(file.problems[0].message.find("第" + StandardNumber(c.damagedBlock) + "件目"), std::string::npos);
  }
}

class RecordWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("mestul_records_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// A typed name without extension gets ".scr"; the first result starts the
// file, the next ones are appended.
TEST_F(RecordWriting, RegisterThenAppend) {
  std::string name = (folder / "hanako").string();
  int mode = kRecordAfresh;
  const DrillRecord first = SampleRecord(1, 3), second = SampleRecord(6, 10);
  EXPECT_TRUE(WriteDrillRecord(name, mode, first).written);
  EXPECT_EQ(name, (folder / "hanako.scr").string());
  EXPECT_EQ(mode, kRecordAppend);
  EXPECT_TRUE(WriteDrillRecord(name, mode, second).written);
  EXPECT_EQ(ReadBytes(name), EncodeRecordBlock(first) + EncodeRecordBlock(second));

  // Registering again empties the file: it holds the new block alone, the
  // record before is kept as NAME.scr.bak until the next afresh.
  mode = kRecordAfresh;
  EXPECT_TRUE(WriteDrillRecord(name, mode, second).written);
  EXPECT_EQ(ReadBytes(name), EncodeRecordBlock(second));
  EXPECT_EQ(ReadBytes(name + ".bak"), EncodeRecordBlock(first) + EncodeRecordBlock(second));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2);  // no temporary left
  mode = kRecordAfresh;
  EXPECT_TRUE(WriteDrillRecord(name, mode, first).written);
  EXPECT_EQ(ReadBytes(name + ".bak"), EncodeRecordBlock(second));
}

// A crash while the backup or the file itself was being replaced leaves a
// half-written replacement beside them: the next append removes both kinds.
TEST_F(RecordWriting, AnAppendRemovesTheReplacementsACrashLeft) {
  std::string name = (folder / "kim.scr").string();
  int mode = kRecordAppend;
  ASSERT_TRUE(WriteDrillRecord(name, mode, SampleRecord(1, 3)).written);
  for (const std::string& replaced : {name, RecordBackupPathFor(name)})
    std::ofstream(PendingReplacementName(replaced), std::ios::binary) << "12-19-19";
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 3);
  ASSERT_TRUE(WriteDrillRecord(name, mode, SampleRecord(6, 10)).written);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
  EXPECT_EQ(ReadBytes(name), EncodeRecordBlock(SampleRecord(1, 3)) + EncodeRecordBlock(SampleRecord(6, 10)));
}

// A backup name that is not a regular file the program may replace refuses
// the afresh: the record stays whole, and so does what the name stands for.
TEST_F(RecordWriting, AfreshWithoutABackupIsRefused) {
  const std::string kept = EncodeRecordBlock(SampleRecord(1, 3));
  const std::string other = (folder / "other.txt").string();
  std::ofstream(other, std::ios::binary) << "not mine";
  for (const char* kind : {"link", "folder"}) {
    std::string name = (folder / (std::string(kind) + ".scr")).string();
    std::ofstream(name, std::ios::binary) << kept;
    if (std::string(kind) == "link")
      fs::create_symlink(other, name + ".bak");
    else
      fs::create_directory(name + ".bak");
    int mode = kRecordAfresh;
    const RecordWriteResult result = WriteDrillRecord(name, mode, SampleRecord(2, 9));
    EXPECT_FALSE(result.written) << kind;
    EXPECT_NE(result.message.find(".scr.bak」を作れない"), std::string::npos) << result.message;
    EXPECT_EQ(ReadBytes(name), kept) << kind;
  }
  EXPECT_EQ(ReadBytes(other), "not mine");
}

TEST_F(RecordWriting, AppendCreatesAMissingFileAndModeZeroWritesNothing) {
  std::string name = (folder / "taro.scr").string();
  int mode = kRecordOff;
  EXPECT_FALSE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_FALSE(fs::exists(name));
  mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(name, (folder / "taro.scr").string());
  EXPECT_EQ(ReadBytes(name), EncodeRecordBlock(SampleRecord()));
}

// A file whose last line lost its CR LF (edited by hand) is whole; the
// appended block still starts on a line of its own.
TEST_F(RecordWriting, AppendAfterALastLineWithoutLineEnd) {
  std::string name = (folder / "edited.scr").string();
  std::string old = EncodeRecordBlock(SampleRecord(1, 3));
  old.resize(old.size() - 2);
  std::ofstream(name, std::ios::binary) << old;
  int mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(ReadBytes(name), old + "\r\n" + EncodeRecordBlock(SampleRecord()));
}

// After a cancelled chooser the name is empty: no ".scr" file, record mode ends.
TEST_F(RecordWriting, NoNameWritesNoScrFile) {
  for (std::string name : {std::string(), (folder / "").string()}) {
    int mode = kRecordAfresh;
    const RecordWriteResult result = WriteDrillRecord(name, mode, SampleRecord());
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(mode, kRecordOff);
  }
  EXPECT_FALSE(fs::exists(".scr"));
  EXPECT_FALSE(fs::exists(folder / ".scr"));
}

// What is already recorded is never damaged: a file whose last block is cut
// off is not appended to, and a failed write leaves the old file whole.
TEST_F(RecordWriting, NothingRecordedIsLostOrDamaged) {
  const fs::path cut = folder / "cut.scr";
  fs::copy_file(kFixtures + "cut_off.scr", cut);
  const std::string before = ReadBytes(cut);
  std::string name = cut.string();
  int mode = kRecordAppend;
  const RecordWriteResult refused = WriteDrillRecord(name, mode, SampleRecord());
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.message.find("壊れて"), std::string::npos);
  EXPECT_EQ(ReadBytes(cut), before);

  std::string unwritable = (folder / "no-such-folder" / "x.scr").string();
  mode = kRecordAfresh;
  EXPECT_FALSE(WriteDrillRecord(unwritable, mode, SampleRecord()).written);
  EXPECT_EQ(mode, kRecordAfresh);  // the next drill tries afresh again
  mode = kRecordAppend;
  EXPECT_FALSE(WriteDrillRecord(unwritable, mode, SampleRecord()).message.empty());
}

// Only NAME.scr is ever written: a chosen name whose own extension is not
// ".scr" gets it appended, whatever ".scr" the rest of the path holds, and the
// file it named stays as it was, write-protected or not.
TEST_F(RecordWriting, OnlyTheLearnersScrFileIsWritten) {
  fs::create_directories(folder / "my.scripts");
  for (const std::string relative : {"notes.scratch.txt", "my.scripts/README.md", "exam.scr.bak"}) {
    SCOPED_TRACE(relative);
    const fs::path other = folder / relative;
    std::ofstream(other, std::ios::binary) << "not a record file\n";
    fs::permissions(other, fs::perms::owner_read | fs::perms::group_read);
    for (int mode : {kRecordAfresh, kRecordAppend}) {
      std::string name = other.string();
      const RecordWriteResult result = WriteDrillRecord(name, mode, SampleRecord());
      EXPECT_TRUE(result.written) << result.message;
      EXPECT_EQ(name, other.string() + ".scr");
    }
    EXPECT_EQ(ReadBytes(other), "not a record file\n");
    EXPECT_EQ(fs::status(other).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(other.string() + ".scr"),
              EncodeRecordBlock(SampleRecord()) + EncodeRecordBlock(SampleRecord()));
  }
  // The extension in another case is that of a record file.
  const fs::path upper = folder / "TARO.SCR";
  std::ofstream(upper, std::ios::binary) << EncodeRecordBlock(SampleRecord(1, 1));
  std::string name = upper.string();
  int mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(name, upper.string());
  EXPECT_EQ(ReadBytes(upper), EncodeRecordBlock(SampleRecord(1, 1)) + EncodeRecordBlock(SampleRecord()));
  EXPECT_FALSE(fs::exists(upper.string() + ".scr"));
  EXPECT_EQ(RecordFilePathFor("a/Hanako.Scr"), "a/Hanako.Scr");
  EXPECT_EQ(RecordFilePathFor("a.scr/hanako"), "a.scr/hanako.scr");
}

// A write-protected record file is refused with a message, never replaced;
// a writable one keeps its permissions when it is started afresh.
TEST_F(RecordWriting, WriteProtectionIsHonouredAndPermissionsKept) {
  const fs::path locked = folder / "locked.scr";
  const std::string old = EncodeRecordBlock(SampleRecord(1, 1));
  std::ofstream(locked, std::ios::binary) << old;
  fs::permissions(locked, fs::perms::owner_read);
  for (int mode : {kRecordAfresh, kRecordAppend}) {
    std::string name = locked.string();
    const RecordWriteResult result = WriteDrillRecord(name, mode, SampleRecord());
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find("書き込みが禁止"), std::string::npos) << result.message;
    EXPECT_EQ(ReadBytes(locked), old);
    EXPECT_NE(CheckLearnerFile(locked.string(), mode).refusal, "");
  }
  const fs::path own = folder / "own.scr";
  std::ofstream(own, std::ios::binary) << old;
  fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
  std::string name = own.string();
  int mode = kRecordAfresh;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A symbolic link named as the record file: the file it names is written,
// both by appending and by starting afresh; the link stays a link.
TEST_F(RecordWriting, ALinkWritesTheFileItNames) {
  fs::create_directories(folder / "real");
  const fs::path target = folder / "real" / "hanako.scr";
  const fs::path link = folder / "hanako.scr";
  const std::string old = EncodeRecordBlock(SampleRecord(1, 1));
  std::ofstream(target, std::ios::binary) << old;
  fs::create_symlink(fs::path("real") / "hanako.scr", link);
  std::string name = (folder / "hanako").string();
  int mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(ReadBytes(target), old + EncodeRecordBlock(SampleRecord()));
  mode = kRecordAfresh;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord(2, 2)).written);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), EncodeRecordBlock(SampleRecord(2, 2)));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator{}), 1);  // no temporary left
}

// What is not a regular file is refused before it is opened (a FIFO would
// block for ever), and so is a file larger than the limit.
TEST_F(RecordWriting, FifosFoldersDevicesAndHugeFilesAreRefused) {
  const fs::path fifo = folder / "fifo.scr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(folder / "folder.scr");
  const fs::path huge = folder / "huge.scr";
  std::ofstream(huge, std::ios::binary) << EncodeRecordBlock(SampleRecord());
  fs::resize_file(huge, kMaxRecordFileBytes + 1);
  const struct {
    fs::path path;
    const char* says;
  } cases[] = {{fifo, "通常のファイルではない"},
               {folder / "folder.scr", "通常のファイルではない"},
               {"/dev/zero", "通常のファイルではない"},
               {huge, "大きすぎ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const RecordFile read = ReadRecordFile(c.path.string());
    EXPECT_FALSE(read.readable);
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    if (c.path.string().starts_with("/dev/")) continue;
    EXPECT_NE(CheckLearnerFile(c.path.string(), kRecordAfresh).refusal.find(c.says), std::string::npos);
    for (int mode : {kRecordAfresh, kRecordAppend}) {
      std::string name = c.path.string();
      const RecordWriteResult result = WriteDrillRecord(name, mode, SampleRecord());
      EXPECT_FALSE(result.written);
      EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(fs::file_size(huge), kMaxRecordFileBytes + 1);
}

// The learner's name as a file name: empty is refused when it is chosen;
// too long for the file system says so; the longest that fits is written.
TEST_F(RecordWriting, LearnerNamesEmptyTooLongAndLongest) {
  for (const std::string& name : {std::string(), (folder / "").string(), (folder / "   ").string()}) {
    const LearnerFileCheck check = CheckLearnerFile(name, kRecordAfresh);
    EXPECT_NE(check.refusal.find("学習者名が入力されていません"), std::string::npos) << name;
  }
  const std::string tooLong = (folder / std::string(252, 'a')).string();
  EXPECT_NE(CheckLearnerFile(tooLong, kRecordAfresh).refusal.find("長すぎ"), std::string::npos);
  std::string name = tooLong;
  int tooLongMode = kRecordAfresh;
  EXPECT_NE(WriteDrillRecord(name, tooLongMode, SampleRecord()).message.find("長すぎ"), std::string::npos);

  for (int mode : {kRecordAfresh, kRecordAppend}) {
    std::string longest = (folder / std::string(251, 'b')).string();  // 255 bytes with ".scr"
    EXPECT_EQ(CheckLearnerFile(longest, mode).refusal, "");
    const RecordWriteResult result = WriteDrillRecord(longest, mode, SampleRecord());
    EXPECT_TRUE(result.written) << result.message;
  }
  EXPECT_EQ(ReadRecordFile((folder / (std::string(251, 'b') + ".scr")).string()).blocks.size(), 2u);
}

// Registering over a file that is not empty always asks, saying how many
// drills could be read and that some of it is damaged.
TEST_F(RecordWriting, RegisteringAsksAboutEveryFileThatIsNotEmpty) {
  const struct {
    std::string content;
    std::vector<std::string> says;  // in the question; none: no question
  } cases[] = {
      {"", {}},
      {EncodeRecordBlock(SampleRecord()) + EncodeRecordBlock(SampleRecord()), {"2回分の学習記録があります"}},
      {"12-19-1995\r\n six \r\n" + EncodeRecordBlock(SampleRecord()), {"読める学習記録が1回分", "第 1 件目"}},
      {"hello\r\n", {"読める学習記録が0回分"}},
      {"\x1A" + EncodeRecordBlock(SampleRecord()), {"読める学習記録が0回分", "ファイル終端記号"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const fs::path file = folder / "lee.scr";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    const LearnerFileCheck check = CheckLearnerFile((folder / "lee").string(), kRecordAfresh);
    EXPECT_EQ(check.refusal, "");
    EXPECT_EQ(check.question.empty(), c.says.empty()) << check.question;
    for (const auto& words : c.says) EXPECT_NE(check.question.find(words), std::string::npos) << check.question;
    EXPECT_EQ(CheckLearnerFile((folder / "lee").string(), kRecordAppend).question, "");  // adding asks nothing
  }
}

// The reader and the writer agree on where the file ends: a block added to
// a file with a Ctrl+Z end mark goes before the mark, where it is read; the
// bytes after the mark stay as they were.
TEST_F(RecordWriting, AppendingGoesBeforeAnEndMark) {
  const fs::path file = folder / "dos.scr";
  const std::string head = EncodeRecordBlock(SampleRecord(1, 1));
  const std::string tail = "\x1A\x1A old padding";
  std::ofstream(file, std::ios::binary) << head << tail;
  std::string name = file.string();
  int mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(ReadBytes(file), head + EncodeRecordBlock(SampleRecord()) + tail);
  const RecordFile read = ReadRecordFile(file.string());
  EXPECT_EQ(read.blocks, (std::vector<DrillRecord>{SampleRecord(1, 1), SampleRecord()}));
  EXPECT_EQ(read.bytesAfterEndMark, tail.size() - 1);  // the mark itself not counted
}

// ---- The displays ----

class FakeRecordWindow : public RecordDisplayHost {
 public:
  DrawingSurface& Surface() override { return surface; }
  DrawTarget& Target() override { return target; }
  RecordLayoutMetrics Metrics() const override { return {8, 16, pageHeight}; }
  void Clear() override {
    surface = {};
    ++clears;
  }
  void Beep() override { log.push_back("beep"); }
  void ShowMessage(const std::string& text) override { log.push_back("message:" + text); }
  bool AskYesNo(const std::string& text) override {
    log.push_back("ask:" + text);
    const bool yes = answers.empty() || answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes;
  }

  void ShowProgress(std::size_t done, std::size_t total) override { progress.emplace_back(done, total); }

  testing::RecordingSurface surface;
  DrawTarget target;
  std::vector<std::string> log;
  std::deque<bool> answers;
  std::vector<std::pair<std::size_t, std::size_t>> progress;
  int clears = 0;
  int pageHeight = 0;
};

std::vector<ExerciseEntry> SampleList() { return LoadExerciseFile(kFixtures + "sample.stm").entries; }

TEST(ShowRecords, SimpleDisplayOneLinePerDrillInPrintZones) {
  FakeRecordWindow window;
  ShowRecords(window, kFixtures + "three_blocks.scr", kDisplaySimple, SampleList());
  EXPECT_EQ(window.log, (std::vector<std::string>{std::string("message:") + kSimpleDoneMessage}));
  const auto& texts = window.surface.texts;
  ASSERT_EQ(texts.size(), 9u);
  // The recording surface advances 8 px a byte; a zone is 14 × 8 = 112 px.
  EXPECT_EQ(texts[0].text, "学習日：12-19-1995");
  EXPECT_EQ(texts[0].at, (Point{0, 0}));
  EXPECT_EQ(texts[1].text, "現在終止形");
  EXPECT_EQ(texts[1].at, (Point{224, 0}));  // 22 bytes end at 176: the next zone starts at 224
  EXPECT_EQ(texts[2].text, " 8 問正解です");
  EXPECT_EQ(texts[2].at, (Point{448, 0}));
  EXPECT_EQ(texts[4].text, "過去終止形");
  EXPECT_EQ(texts[5].text, " 10 問正解です");
  EXPECT_EQ(texts[6].at, (Point{0, 32}));
}

// A window-full at a time: before the line that would not fit, the learner
// is asked whether to go on; No ends the display there.
TEST(ShowRecords, SimpleDisplayPagesAWindowFullAtATime) {
  const std::string ask = std::string("ask:") + kContinueQuestion, done = std::string("message:") + kSimpleDoneMessage;
  FakeRecordWindow window;
  window.pageHeight = 40;  // two lines of 16 px
  ShowRecords(window, kFixtures + "three_blocks.scr", kDisplaySimple, SampleList());
  EXPECT_EQ(window.log, (std::vector<std::string>{ask, done}));
  EXPECT_EQ(window.clears, 1);
  ASSERT_EQ(window.surface.texts.size(), 3u);  // the new page holds the third drill
  EXPECT_EQ(window.surface.texts[0].at, (Point{0, 0}));

  FakeRecordWindow stopped;
  stopped.pageHeight = 40;
  stopped.answers = {false};
  ShowRecords(stopped, kFixtures + "three_blocks.scr", kDisplaySimple, SampleList());
  EXPECT_EQ(stopped.log, (std::vector<std::string>{ask}));
  EXPECT_EQ(stopped.surface.texts.size(), 6u);
}

// Reading a large file reports its progress, rising, and then its end.
TEST_F(RecordWriting, ReadingALargeFileShowsProgress) {
  const fs::path file = folder / "many.scr";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 12000; ++i) out << EncodeRecordBlock(SampleRecord(1 + i % 6, i % 11));
  }
  FakeRecordWindow window;
  window.answers = {false};
  window.pageHeight = 160;
  ShowRecords(window, file.string(), kDisplaySimple, SampleList());
  ASSERT_GE(window.progress.size(), 2u);
  const std::size_t total = fs::file_size(file);
  for (std::size_t i = 0; i + 1 < window.progress.size(); ++i) {
    EXPECT_LT(window.progress[i].first, total);
    EXPECT_EQ(window.progress[i].second, total);
    if (i > 0) {
      EXPECT_GT(window.progress[i].first, window.progress[i - 1].first);
    }
  }
  EXPECT_EQ(window.progress.back(), std::make_pair(total, total));
}

TEST(ShowRecords, DetailedDisplayAsksAfterEachBlock) {
  FakeRecordWindow window;
  ShowRecords(window, kFixtures + "three_blocks.scr", kDisplayDetailed, SampleList());
  const std::string ask = std::string("ask:") + kContinueQuestion;
  EXPECT_EQ(window.log, (std::vector<std::string>{ask, ask, ask, std::string("message:") + kDetailedDoneMessage}));
  EXPECT_EQ(window.clears, 3);

  FakeRecordWindow stopped;
  stopped.answers = {false};
  ShowRecords(stopped, kFixtures + "three_blocks.scr", kDisplayDetailed, SampleList());
  EXPECT_EQ(stopped.log, (std::vector<std::string>{ask}));
  EXPECT_EQ(stopped.clears, 0);
}

TEST(ShowRecords, DetailedLayoutOfOneBlock) {
  FakeRecordWindow window;
  const auto list = SampleList();
  const DrillRecord record = ReadRecordFile(kFixtures + "three_blocks.scr").blocks[0];
  DrawDetailedRecord(window.surface, window.target, window.Metrics(), record, list);
  const auto& texts = window.surface.texts;
  ASSERT_EQ(texts.size(), 3u + 2u * 10u);  // header, then "( i )" and a mark per question
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const auto& label = texts[static_cast<std::size_t>(3 + 2 * (i - 1))];
    const auto& mark = texts[static_cast<std::size_t>(4 + 2 * (i - 1))];
    const int y = 16 + 4 + (i - 1) * 20;
    EXPECT_EQ(label.text, "(" + StandardNumber(i) + ")");
    EXPECT_EQ(label.at, (Point{0, y}));
    // The word (two syllables: stem + 다) is drawn 10 px right of the label,
    // the mark 10 px right of the word.
    const int penX = static_cast<int>(label.text.size()) * 8 + 10;
    EXPECT_EQ(mark.at, (Point{penX + 32 + 10, y}));
    EXPECT_EQ(mark.text, ResultMark(record.Questions[static_cast<std::size_t>(i) - 1].Result));
    EXPECT_NE(window.surface.CellRowsAt(penX, y), std::vector<unsigned>(16, 0u));
  }
  EXPECT_EQ(texts[6].text, "×");  // question 2 was wrong
  EXPECT_EQ(window.target.DrawWindow, &window.surface);
}

// The words come from the list loaded now; an index beyond it is named.
TEST(ShowRecords, IndexBeyondTheLoadedList) {
  FakeRecordWindow window;
  const DrillRecord record = ReadRecordFile(kFixtures + "three_blocks.scr").blocks[2];
  DrawDetailedRecord(window.surface, window.target, window.Metrics(), record, SampleList());
  EXPECT_EQ(window.surface.texts[4].text, "（問題 7 は今の練習問題にありません）");
  FakeRecordWindow empty;
  DrawDetailedRecord(empty.surface, empty.target, empty.Metrics(), record, {});
  EXPECT_EQ(empty.surface.texts[4].text, "（問題 7 は今の練習問題にありません）");
  EXPECT_EQ(empty.surface.texts[7].text, "（問題 1 は今の練習問題にありません）");
}

TEST(ShowRecords, EmptyMissingAndCutOffFiles) {
  for (int mode : {kDisplaySimple, kDisplayDetailed}) {
    SCOPED_TRACE(mode);
    FakeRecordWindow empty;
    ShowRecords(empty, kFixtures + "empty.scr", mode, SampleList());
    EXPECT_EQ(empty.log, (std::vector<std::string>{"beep", std::string("message:") + kNoRecordsMessage}));

    FakeRecordWindow missing;
    ShowRecords(missing, kFixtures + "missing.scr", mode, SampleList());
    ASSERT_EQ(missing.log.size(), 2u);
    EXPECT_NE(missing.log[1].find("読めません"), std::string::npos);

    FakeRecordWindow cut;
    ShowRecords(cut, kFixtures + "cut_off.scr", mode, SampleList());
    // The whole first block is shown, then the cut-off is named, then the display ends as usual.
    ASSERT_GE(cut.log.size(), 2u);
    EXPECT_NE(cut.log[cut.log.size() - 2].find("途中で終わって"), std::string::npos);
    EXPECT_EQ(cut.log.size(), mode == kDisplaySimple ? 2u : 3u);
    if (mode == kDisplaySimple) {
      EXPECT_EQ(cut.surface.texts.size(), 3u);
    }
  }
}

// A record file with other hard links is appended to in place (every name
// sees the drill) but never started afresh, which would part the names.
TEST_F(RecordWriting, AHardLinkedFileIsAppendedToButNotStartedAfresh) {
  const fs::path file = folder / "shared.scr";
  std::ofstream(file, std::ios::binary) << EncodeRecordBlock(SampleRecord(1, 1));
  fs::create_hard_link(file, folder / "other-name.scr");
  std::string name = file.string();
  int mode = kRecordAppend;
  EXPECT_TRUE(WriteDrillRecord(name, mode, SampleRecord()).written);
  EXPECT_EQ(ReadBytes(folder / "other-name.scr"),
            EncodeRecordBlock(SampleRecord(1, 1)) + EncodeRecordBlock(SampleRecord()));
  mode = kRecordAfresh;
  const RecordWriteResult afresh = WriteDrillRecord(name, mode, SampleRecord(2, 2));
  EXPECT_FALSE(afresh.written);
  EXPECT_NE(afresh.message.find("ハードリンク"), std::string::npos) << afresh.message;
  EXPECT_EQ(ReadBytes(file), ReadBytes(folder / "other-name.scr"));
  EXPECT_EQ(fs::hard_link_count(file), 2u);
}

// However many blocks are damaged, the display names them in one message
// (the first few and a count); a single end mark closing the file is its
// normal end, and only the bytes after a mark are counted.
TEST_F(RecordWriting, DamageIsNamedInOneMessageAndTheEndMarkIsNotCounted) {
  const std::string good = EncodeRecordBlock(SampleRecord());
  std::string damaged;
  for (int i = 0; i < 500; ++i) damaged += "12-19-1995\r\n six \r\n";
  struct Case {
    std::string content;
    std::vector<std::string> inMessage;  // in the one message before the closing one; none: no such message
    std::vector<std::string> notInMessage;
  };
  const Case cases[] = {
      {good + damaged, {"第 2 件目", "第 6 件目", "ほか 495 件（全部で 500 件）"}, {"第 7 件目", "Ctrl+Z"}},
      {good + "\x1A", {}, {}},
      {good + "\x1A\r\n", {"ファイル終端記号（Ctrl+Z）の後の 2 バイトは読みません"}, {"3 バイト"}},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / "damaged.scr";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    for (int mode : {kDisplaySimple, kDisplayDetailed}) {
      SCOPED_TRACE(std::to_string(c.content.size()) + " bytes, mode " + std::to_string(mode));
      FakeRecordWindow window;
      window.answers = {true};
      ShowRecords(window, file.string(), mode, SampleList());
      std::vector<std::string> messages;
      for (const std::string& line : window.log)
        if (line.rfind("message:", 0) == 0) messages.push_back(line);
      ASSERT_EQ(messages.size(), c.inMessage.empty() ? 1u : 2u);  // the closing message, after the problems
      if (c.inMessage.empty()) continue;
      for (const std::string& part : c.inMessage) EXPECT_NE(messages[0].find(part), std::string::npos) << messages[0];
      for (const std::string& part : c.notInMessage) EXPECT_EQ(messages[0].find(part), std::string::npos) << part;
    }
  }
  // Registering over a file that ends in its mark asks only of its drills.
  std::ofstream(folder / "dos.scr", std::ios::binary | std::ios::trunc) << good << "\x1A";
  EXPECT_EQ(CheckLearnerFile((folder / "dos.scr").string(), kRecordAfresh).question.find("読めない"),
            std::string::npos);
}

// A review of a drill's mistakes is marked by "+" in the kind's sign
// position: written and read back with its mark, and shown by both displays
// exactly as the same block without the mark (its kind is the kind).
TEST_F(RecordWriting, AReviewBlockIsMarkedAndReadByTheDisplaysAsAnyBlock) {
  DrillRecord review = SampleRecord(6, 9);
  review.Review = true;
  const std::string block = EncodeRecordBlock(review);
  EXPECT_EQ(block.substr(block.find("\r\n") + 2, 5), "+6 \r\n");
  std::string name = (folder / "hanako").string();
  int mode = kRecordAppend;
  ASSERT_TRUE(WriteDrillRecord(name, mode, SampleRecord(1, 3)).written);
  ASSERT_TRUE(WriteDrillRecord(name, mode, review).written);
  const RecordFile read = ReadRecordFile(name);
  ASSERT_EQ(read.blocks.size(), 2u);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_FALSE(read.blocks[0].Review);
  EXPECT_EQ(read.blocks[1], review);

  const std::string unmarked = (folder / "unmarked.scr").string();
  std::string content = ReadBytes(name);
  content.replace(content.find("\r\n+6 "), 5, "\r\n 6 ");
  {
    std::ofstream out(unmarked, std::ios::binary);
    out << content;
  }
  EXPECT_FALSE(ReadRecordFile(unmarked).blocks[1].Review);
  // What the window shows whenever it asks or tells something.
  struct SeenWindow : FakeRecordWindow {
    void Snapshot() {
      for (const auto& t : surface.texts)
        seen.push_back(std::to_string(t.at.x) + "," + std::to_string(t.at.y) + " " + t.text);
      pixels.push_back(surface.pixels);
    }
    bool AskYesNo(const std::string& text) override {
      Snapshot();
      return FakeRecordWindow::AskYesNo(text);
    }
    void ShowMessage(const std::string& text) override {
      Snapshot();
      FakeRecordWindow::ShowMessage(text);
    }
    std::vector<std::string> seen;
    std::vector<std::map<std::pair<int, int>, int>> pixels;
  };
  for (int display : {kDisplaySimple, kDisplayDetailed}) {
    SeenWindow marked, plain;
    ShowRecords(marked, name, display, SampleList());
    ShowRecords(plain, unmarked, display, SampleList());
    EXPECT_EQ(marked.seen, plain.seen) << display;
    EXPECT_EQ(marked.pixels, plain.pixels) << display;
    EXPECT_EQ(marked.log, plain.log) << display;
    EXPECT_EQ(std::count_if(marked.seen.begin(), marked.seen.end(),
                            [](const std::string& t) { return t.ends_with(" " + KindName(6)); }),
              1)
        << display;  // the review's kind by its name
  }
}

}  // namespace
}  // namespace mestul
