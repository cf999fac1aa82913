// The words each stored drill asked, kept beside its record file: shown by
// the detailed display whatever list is loaded later, matched to the right
// one of identical blocks, never trusted when damaged, never written over
// when foreign; a record without them reads as before.
#include "exercise/record_words.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "conjugation/forms.h"
#include "exercise/record_statistics.h"
#include "exercise/records.h"
#include "exercise/review.h"
#include "hangul/jamo.h"
#include "support/file_bytes.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::Put;

ExerciseEntry Entry(std::string_view dictionaryForm, int category) {
  const JamoString jamo = *JamoFromKorean(dictionaryForm);
  return {jamo.substr(0, jamo.size() - "ㄷㅏ"_jamo.size()), category, {}};
}

// List A, as the drill was drawn from it; list B, loaded afterwards, holds
// other words at the same places (and fewer of them).
std::vector<ExerciseEntry> ListA() {
  return {Entry("받다", 1),  Entry("먹다", 1),  Entry("가다", 1),  Entry("오다", 1),
          Entry("보다", 1),  Entry("살다", 29), Entry("알다", 29), Entry("읽다", 1),
          Entry("듣다", 20), Entry("돕다", 11), Entry("춥다", 11), Entry("하다", 50)};
}
std::vector<ExerciseEntry> ListB() {
  return {Entry("춥다", 11), Entry("덥다", 11),   Entry("걷다", 20),   Entry("묻다", 20), Entry("짓다", 25),
          Entry("낫다", 25), Entry("모르다", 37), Entry("부르다", 37), Entry("쓰다", 40), Entry("크다", 40)};
}

DrillRecord Drill(std::array<int, kQuestionsPerDrill> indices, int wrongAt = 1, bool review = false) {
  DrillRecord record;
  record.Date = "01-02-2027";
  record.Kind = 3;
  record.Review = review;
  for (std::size_t i = 0; i < indices.size(); ++i)
    record.Questions[i] = {indices[i], static_cast<int>(i) == wrongAt ? 0 : 1};
  record.CorrectCount = 9;
  return record;
}
const std::array<int, kQuestionsPerDrill> kIndices{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class DisplayHost : public RecordDisplayHost {
 public:
  DrawingSurface& Surface() override { return surface; }
  DrawTarget& Target() override { return target; }
  RecordLayoutMetrics Metrics() const override { return {8, 16, 0}; }
  void Clear() override { pages.push_back(std::exchange(surface, {})); }
  void Beep() override { log.push_back("beep"); }
  void ShowMessage(const std::string& text) override { log.push_back(text); }
  bool AskYesNo(const std::string&) override { return true; }

  testing::RecordingSurface surface;
  DrawTarget target;
  std::vector<testing::RecordingSurface> pages;  // one per block shown
  std::vector<std::string> log;
};

// The detailed page of one block as drawn over the given list.
testing::RecordingSurface PageOver(const DrillRecord& record, const std::vector<ExerciseEntry>& list) {
  testing::RecordingSurface surface;
  DrawTarget target;
  DrawDetailedRecord(surface, target, {8, 16, 0}, record, list);
  return surface;
}

bool SamePage(const testing::RecordingSurface& a, const testing::RecordingSurface& b) {
  if (a.pixels != b.pixels || a.texts.size() != b.texts.size()) return false;
  for (std::size_t i = 0; i < a.texts.size(); ++i)
    if (a.texts[i].text != b.texts[i].text || !(a.texts[i].at == b.texts[i].at)) return false;
  return true;
}

bool Mentions(const std::vector<std::string>& log, std::string_view words) {
  for (const std::string& line : log)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

class RecordWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("mestul_words_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    record = (folder / "taro.scr").string();
    words = (folder / "taro.words").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The record step of the exercise window: the block, then its words.
  std::string Store(const DrillRecord& block, const std::vector<ExerciseEntry>& list, int& mode) {
    const bool afresh = mode == kRecordAfresh;
    std::string name = record;
    EXPECT_TRUE(WriteDrillRecord(name, mode, block).written);
    return StoreRecordWords(record, block, *WordsOfDrill(block, list), afresh);
  }

  fs::path folder;
  std::string record, words;
};

TEST(RecordWordsPath, BesideTheRecordFile) {
  EXPECT_EQ(RecordWordsPathFor("a/taro.scr"), "a/taro.words");
  EXPECT_EQ(RecordWordsPathFor("a/TARO.SCR"), "a/TARO.words");
  EXPECT_EQ(RecordWordsPathFor("notes.txt"), "notes.txt.words");
}

// The fault itself: a drill asked from list A, shown after list B has been
// loaded, shows A's words, and nothing of "not in the list".
TEST_F(RecordWordsTest, DetailedDisplayShowsTheWordsAskedAfterAnotherListIsLoaded) {
  int mode = kRecordAfresh;
  const DrillRecord drill = Drill({1, 12, 3, 11, 5, 6, 7, 8, 9, 10});  // 12 and 11 lie beyond list B
  EXPECT_EQ(Store(drill, ListA(), mode), "");
  EXPECT_EQ(Bytes(words), std::string(kRecordWordsHeader) +
                              "\n01-02-2027\t3\t1:1 12:0 3:1 11:1 5:1 6:1 7:1 8:1 9:1 10:1\t0\t"
                              "받다:1 하다:50 가다:1 춥다:11 보다:1 살다:29 알다:29 읽다:1 듣다:20 돕다:11\n");

  DisplayHost host;
  ShowRecords(host, record, kDisplayDetailed, ListB());
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_TRUE(SamePage(host.pages[0], PageOver(drill, ListA())));
  EXPECT_FALSE(SamePage(host.pages[0], PageOver(drill, ListB())));
  EXPECT_EQ(host.log, (std::vector<std::string>{kDetailedDoneMessage}));

  // The chart's categories follow the words asked, not list B's.
  const RecordFile file = ReadRecordFile(record);
  const RecordWords kept = ReadRecordWords(record);
  const RecordStatistics stats = ComputeRecordStatistics(file.blocks, ListB(), 10, MatchRecordWords(file.blocks, kept));
  EXPECT_EQ(stats.questionsOutsideList, 0);
  ASSERT_FALSE(stats.categories.empty());
  EXPECT_EQ(stats.categories[0].category, 50);  // 하다, the one wrong answer
  EXPECT_EQ(stats.categories[0].wrong, 1);
}

// A record written before the words were kept reads exactly as before:
// the words of the list loaded now, no message about a words file.
TEST_F(RecordWordsTest, RecordWithoutWordsFileReadsAsBefore) {
  const DrillRecord drill = Drill(kIndices);
  Put(record, EncodeRecordBlock(drill));
  DisplayHost host;
  ShowRecords(host, record, kDisplayDetailed, ListB());
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_TRUE(SamePage(host.pages[0], PageOver(drill, ListB())));
  EXPECT_EQ(host.log, (std::vector<std::string>{kDetailedDoneMessage}));
  EXPECT_EQ(MatchRecordWords(ReadRecordFile(record).blocks, ReadRecordWords(record)),
            (std::vector<const DrillWords*>{nullptr}));
}

// Two blocks of the same content (same day, kind and answers) from two
// lists: each gets its own words by its place among them; a review block
// is one of its own.
TEST_F(RecordWordsTest, IdenticalBlocksEachKeepTheirWords) {
  int mode = kRecordAfresh;
  const DrillRecord drill = Drill(kIndices), review = Drill(kIndices, 1, true);
  EXPECT_EQ(Store(drill, ListA(), mode), "");
  EXPECT_EQ(Store(drill, ListB(), mode), "");
  EXPECT_EQ(Store(review, ListB(), mode), "");
  const RecordFile file = ReadRecordFile(record);
  ASSERT_EQ(file.blocks.size(), 3u);
  const RecordWords kept = ReadRecordWords(record);  // the matches point into it
  const std::vector<const DrillWords*> matched = MatchRecordWords(file.blocks, kept);
  ASSERT_EQ(matched.size(), 3u);
  ASSERT_TRUE(matched[0] && matched[1] && matched[2]);
  EXPECT_EQ(*matched[0], *WordsOfDrill(drill, ListA()));
  EXPECT_EQ(*matched[1], *WordsOfDrill(drill, ListB()));
  EXPECT_EQ(*matched[2], *WordsOfDrill(review, ListB()));
}

// A damaged line is skipped and reported, and its block shown as an old one;
// a line whose answers differ from every block names none of them; the
// damaged file is not written over.
TEST_F(RecordWordsTest, DamagedLinesAreSkippedReportedAndNeverTrusted) {
  int mode = kRecordAfresh;
  const DrillRecord first = Drill(kIndices, 1), second = Drill(kIndices, 2);
  EXPECT_EQ(Store(first, ListA(), mode), "");
  EXPECT_EQ(Store(second, ListA(), mode), "");
  std::string content = Bytes(words);
  // The first block's line: one answer changed (it then names no block).  The second's: a category no word has.
  content.replace(content.find("2:0 3:1"), 7, "2:1 3:1");
  content.replace(content.rfind(":1 보다"), 2, ":99");
  Put(words, content);
  const std::string damaged = content;

  const RecordWords read = ReadRecordWords(record);
  EXPECT_EQ(read.damaged, (std::vector<int>{3}));
  const RecordFile file = ReadRecordFile(record);
  EXPECT_EQ(MatchRecordWords(file.blocks, read), (std::vector<const DrillWords*>{nullptr, nullptr}));

  DisplayHost host;
  ShowRecords(host, record, kDisplayDetailed, ListB());
  ASSERT_EQ(host.pages.size(), 2u);
  EXPECT_TRUE(SamePage(host.pages[0], PageOver(first, ListB())));
  EXPECT_TRUE(SamePage(host.pages[1], PageOver(second, ListB())));
  EXPECT_TRUE(Mentions(host.log, "の 3 行目などの 1 行が読めないので使いません")) << host.log.front();

  const std::string refused = StoreRecordWords(record, first, *WordsOfDrill(first, ListA()), false);
  EXPECT_NE(refused.find("3 行目"), std::string::npos) << refused;
  EXPECT_EQ(Bytes(words), damaged);
}

// A file of that name the program did not write is read as nothing and
// never written over, afresh or not; afresh over its own file keeps the
// old words as the backup.
TEST_F(RecordWordsTest, ForeignFileKeptAndAfreshKeepsABackup) {
  Put(words, "my own notes\n");
  int mode = kRecordAfresh;
  EXPECT_NE(Store(Drill(kIndices), ListA(), mode).find("このプログラムが書いたものではありません"), std::string::npos);
  EXPECT_EQ(Bytes(words), "my own notes\n");
  DisplayHost host;
  ShowRecords(host, record, kDisplayDetailed, ListB());
  EXPECT_TRUE(SamePage(host.pages.at(0), PageOver(Drill(kIndices), ListB())));
  EXPECT_TRUE(Mentions(host.log, "このプログラムが書いたものではないので読みません"));

  fs::remove(words);
  mode = kRecordAfresh;
  EXPECT_EQ(Store(Drill(kIndices), ListA(), mode), "");
  const std::string before = Bytes(words);
  mode = kRecordAfresh;
  EXPECT_EQ(Store(Drill(kIndices, 4), ListB(), mode), "");
  EXPECT_EQ(Bytes(RecordWordsBackupPathFor(record)), before);
  const RecordWords now = ReadRecordWords(record);
  EXPECT_EQ(now.lines.size(), 1u);
  EXPECT_TRUE(now.damaged.empty());
}

// ---- Drills of chosen forms ----

int KindOf(std::string_view id) { return DrillKindOf(*FindForm(id)); }

// The block of a drill of 해요体 現在 and 並列 over list A, question 2 wrong,
// and its words: odd questions in 해요体 現在, even ones in 並列.
DrillRecord MixedDrill() {
  DrillRecord record = Drill(kIndices);
  record.Kind = kMixedFormsKind;
  return record;
}
DrillWords MixedWords() {
  DrillWords words = *WordsOfDrill(MixedDrill(), ListA());
  for (std::size_t i = 0; i < words.size(); ++i) words[i].Kind = KindOf(i % 2 == 0 ? "ayo" : "go");
  return words;
}

// Each question's form goes after its word by the form's id; the line reads
// back to the same words and forms.  Only a block of chosen forms names
// forms, and each of its words names one the program has.
TEST_F(RecordWordsTest, EachQuestionsFormIsKeptInADrillOfChosenForms) {
  int mode = kRecordAfresh;
  std::string name = record;
  ASSERT_TRUE(WriteDrillRecord(name, mode, MixedDrill()).written);
  EXPECT_EQ(StoreRecordWords(record, MixedDrill(), MixedWords(), false), "");
  EXPECT_EQ(Bytes(words), std::string(kRecordWordsHeader) +
                              "\n01-02-2027\t100\t1:1 2:0 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1\t0\t"
                              "받다:1:ayo 먹다:1:go 가다:1:ayo 오다:1:go 보다:1:ayo 살다:29:go 알다:29:ayo "
                              "읽다:1:go 듣다:20:ayo 돕다:11:go\n");
  const RecordWords kept = ReadRecordWords(record);
  const std::vector<const DrillWords*> matched = MatchRecordWords(ReadRecordFile(record).blocks, kept);
  ASSERT_TRUE(matched.at(0));
  EXPECT_EQ(*matched[0], MixedWords());

  // Lines no writer of this program writes: each is damaged.
  const std::string line = Bytes(words).substr(std::string(kRecordWordsHeader).size() + 1);
  const auto changed = [&](std::string_view from, std::string_view to) {
    std::string text = line;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  for (const std::string& bad : {changed("\t100\t", "\t3\t"),      // forms in a block of one kind
                                 changed("받다:1:ayo", "받다:1"),  // a question without its form
                                 changed(":ayo ", ":hayo "),       // a form the program does not have
                                 changed(":ayo ", ":ayo:go ")}) {
    const RecordWords parsed = ParseRecordWords(std::string(kRecordWordsHeader) + "\n" + bad);
    EXPECT_EQ(parsed.damaged, (std::vector<int>{2})) << bad;
  }
  // Nor does it write one: a block of chosen forms with a question of no form, or forms in a block of one kind.
  const std::string before = Bytes(words);
  DrillWords noForm = MixedWords();
  noForm[3].Kind = 0;
  EXPECT_EQ(StoreRecordWords(record, MixedDrill(), noForm, false), "");
  EXPECT_EQ(StoreRecordWords(record, Drill(kIndices), MixedWords(), false), "");
  EXPECT_EQ(Bytes(words), before);
}

// The readers of the record: the displays name the kind and, in the
// detailed one, each question's form; the chart's line and the weights of
// 苦手な問題 count each question in its own form.
TEST_F(RecordWordsTest, TheReadersNameAndCountTheFormsOfADrillOfChosenForms) {
  int mode = kRecordAfresh;
  std::string name = record;
  ASSERT_TRUE(WriteDrillRecord(name, mode, MixedDrill()).written);
  ASSERT_EQ(StoreRecordWords(record, MixedDrill(), MixedWords(), false), "");

  DisplayHost simple;
  ShowRecords(simple, record, kDisplaySimple, ListB());
  ASSERT_GE(simple.surface.texts.size(), 2u);
  EXPECT_EQ(simple.surface.texts[1].text, "選んだ活用形");

  DisplayHost detailed;
  ShowRecords(detailed, record, kDisplayDetailed, ListB());
  ASSERT_EQ(detailed.pages.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& printed : detailed.pages[0].texts) texts.push_back(printed.text);
  EXPECT_EQ(texts[1], "選んだ活用形");
  // Each question line: its number, its mark, its form.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "　해요体 現在"), 5);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "　並列"), 5);
  const auto second = std::find(texts.begin(), texts.end(), "( 2 )");
  ASSERT_NE(second, texts.end());
  EXPECT_EQ(*(second + 1), "×");
  EXPECT_EQ(*(second + 2), "　並列");

  const RecordFile file = ReadRecordFile(record);
  const RecordWords kept = ReadRecordWords(record);
  const std::vector<const DrillWords*> matched = MatchRecordWords(file.blocks, kept);
  const RecordStatistics stats = ComputeRecordStatistics(file.blocks, ListB(), 10, matched);
  EXPECT_EQ(stats.drillsLeftOut, 0);
  ASSERT_EQ(stats.kinds[kMixedFormsKind].points.size(), 1u);
  EXPECT_EQ(stats.kinds[kMixedFormsKind].points[0].score, 9);

  const WeaknessTable weakness(file.blocks, ListB(), matched);
  EXPECT_TRUE(weakness.HasRecords());
  EXPECT_DOUBLE_EQ(weakness.Asked(KindOf("go"), 1), 3.0);  // 먹다 (wrong), 오다 and 읽다, of category 1 in list A
  EXPECT_DOUBLE_EQ(weakness.Wrong(KindOf("go"), 1), 1.0);
  EXPECT_DOUBLE_EQ(weakness.Asked(KindOf("ayo"), 1), 3.0);  // 받다, 가다, 보다
  EXPECT_DOUBLE_EQ(weakness.Wrong(KindOf("ayo"), 1), 0.0);
  EXPECT_EQ(weakness.ChooseKind(0.99), KindOf("go"));  // the only kinds practised: 해요体 現在, then 並列
  // Without its words the block of chosen forms names no form to count.
  EXPECT_FALSE(WeaknessTable(file.blocks, ListB()).HasRecords());
}

}  // namespace
}  // namespace mestul
