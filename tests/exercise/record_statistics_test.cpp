// The figures behind the record chart: scores per kind over time and the
// error rate per category, over the exercise list loaded now.
#include "exercise/record_statistics.h"

#include <gtest/gtest.h>

#include <string>

namespace mestul {
namespace {

// A drill of the given kind and date: questions on the given entry indices,
// the first `right` of them answered right.
DrillRecord Drill(const char* date, int kind, std::array<int, kQuestionsPerDrill> entries, int right) {
  DrillRecord record;
  record.Date = date;
  record.Kind = kind;
  record.CorrectCount = right;
  for (int q = 0; q < kQuestionsPerDrill; ++q)
    record.Questions[static_cast<std::size_t>(q)] = {entries[static_cast<std::size_t>(q)], q < right ? 1 : 0};
  return record;
}

// Entries 1..4: categories 22 (ㅂ変則), 20 (ㅎㅏ変則), 22 again, and one whose category is broken.
std::vector<ExerciseEntry> List() { return {{{}, 22, "a"}, {{}, 20, "b"}, {{}, 22, "c"}, {{}, 0, "broken"}}; }

TEST(RecordStatistics, RecordDayReadsOnlyRealDates) {
  EXPECT_EQ(RecordDay("01-01-1970"), 0);
  EXPECT_EQ(RecordDay("12-19-1995"), 9483);
  EXPECT_EQ(RecordDay("02-29-2024"), RecordDay("02-28-2024").value() + 1);
  for (const char* bad : {"02-29-2023", "13-01-2020", "00-10-2020", "1-1-2020", "12-19-95", "12/19/1995", "ab-cd-efgh",
                          "12-19-1995x", ""})
    EXPECT_FALSE(RecordDay(bad).has_value()) << bad;
}

TEST(RecordStatistics, ScoresPerKindInTimeOrderWithTheDrillsOfADaySpreadOverIt) {
  const std::array<int, 10> any{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const std::vector<DrillRecord> blocks{
      Drill("12-19-1995", 1, any, 3),  Drill("12-19-1995", 6, any, 7),
      Drill("12-18-1995", 1, any, 5),                                   // the clock was put right: the day before
      Drill("12-19-1995", 1, any, 9),  Drill("99-99-1995", 1, any, 9),  // no date
      Drill("12-20-1995", 99, any, 9),                                  // no such kind
  };
  const RecordStatistics stats = ComputeRecordStatistics(blocks, List(), 100);
  EXPECT_EQ(stats.drills, 6);
  EXPECT_EQ(stats.drillsLeftOut, 2);
  const int day = *RecordDay("12-19-1995");
  EXPECT_EQ(stats.firstDay, day - 1);
  EXPECT_EQ(stats.lastDay, day);
  const auto& present = stats.kinds[1].points;
  ASSERT_EQ(present.size(), 3u);
  EXPECT_DOUBLE_EQ(present[0].day, day - 1 + 0.5);  // alone on its day
  EXPECT_DOUBLE_EQ(present[0].score, 5);
  // Three drills on the 19th, in file order: the first, (the past kind's), the third.
  EXPECT_DOUBLE_EQ(present[1].day, day + 0.5 / 3);
  EXPECT_DOUBLE_EQ(present[1].score, 3);
  EXPECT_DOUBLE_EQ(present[2].day, day + 2.5 / 3);
  EXPECT_DOUBLE_EQ(present[2].score, 9);
  ASSERT_EQ(stats.kinds[6].points.size(), 1u);
  EXPECT_DOUBLE_EQ(stats.kinds[6].points[0].day, day + 1.5 / 3);
  for (int kind = 2; kind <= 5; ++kind) EXPECT_TRUE(stats.kinds[static_cast<std::size_t>(kind)].points.empty());
}

TEST(RecordStatistics, ALongRecordIsAveragedDownToTheGivenNumberOfPoints) {
  std::vector<DrillRecord> blocks;
  const std::array<int, 10> any{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 1000; ++i) blocks.push_back(Drill("03-01-2026", 2, any, i % 2 == 0 ? 10 : 0));
  const RecordStatistics stats = ComputeRecordStatistics(blocks, List(), 7);
  const KindScores& line = stats.kinds[2];
  EXPECT_EQ(line.drills, 1000);
  ASSERT_EQ(line.points.size(), 7u);
  int drills = 0;
  for (std::size_t i = 0; i < line.points.size(); ++i) {
    drills += line.points[i].drills;
    EXPECT_GE(line.points[i].drills, 142);
    EXPECT_LE(line.points[i].drills, 143);
    EXPECT_NEAR(line.points[i].score, 5.0, 0.05);  // half of them 10, half 0
    if (i > 0) {
      EXPECT_GT(line.points[i].day, line.points[i - 1].day);
    }
  }
  EXPECT_EQ(drills, 1000);
  EXPECT_GT(line.points.front().day, *RecordDay("03-01-2026"));
  EXPECT_LT(line.points.back().day, *RecordDay("03-02-2026"));
}

TEST(RecordStatistics, ErrorRatePerCategoryFromTheListLoadedNow) {
  // Drill 1: entries 1,2,3 asked; 2 right (questions 1-2), the rest wrong.
  // Index 0, 4 (broken category) and 9 (beyond the list) are not counted.
  std::vector<DrillRecord> blocks{Drill("12-19-1995", 1, {1, 2, 3, 3, 2, 0, 4, 9, 3001, 1}, 2)};
  blocks[0].Questions[9].Result = 7;  // neither right nor wrong
  const RecordStatistics stats = ComputeRecordStatistics(blocks, List(), 100);
  EXPECT_EQ(stats.questionsOutsideList, 4);
  EXPECT_EQ(stats.questionsWithOddResult, 1);
  EXPECT_EQ(stats.questionsCounted, 5);
  // Category 22: entries 1 (right), 3, 3 (wrong) -> 2/3; category 20: entries 2 (right), 2 (wrong) -> 1/2.
  ASSERT_EQ(stats.categories.size(), 2u);
  EXPECT_EQ(stats.categories[0].category, 22);
  EXPECT_EQ(stats.categories[0].asked, 3);
  EXPECT_EQ(stats.categories[0].wrong, 2);
  EXPECT_EQ(stats.categories[1].category, 20);
  EXPECT_DOUBLE_EQ(stats.categories[1].Rate(), 0.5);

  // Another list loaded: the same record counts other categories.
  const std::vector<ExerciseEntry> other{{{}, 5, ""}, {{}, 5, ""}, {{}, 5, ""}};
  const RecordStatistics again = ComputeRecordStatistics(blocks, other, 100);
  ASSERT_EQ(again.categories.size(), 1u);
  EXPECT_EQ(again.categories[0].category, 5);
  EXPECT_EQ(again.categories[0].asked, 5);
  EXPECT_EQ(again.questionsOutsideList, 4);
}

TEST(RecordStatistics, EqualRatesKeepMoreQuestionsFirstThenCategoryOrder) {
  // Entry 5 is of category 5.  Right: entries 2, 1, 3, 5; wrong: 2, 1, 3, 5, 1, 1.
  std::vector<ExerciseEntry> list = List();
  list.push_back({{}, 5, "e"});
  const std::vector<DrillRecord> blocks{Drill("12-19-1995", 1, {2, 1, 3, 5, 2, 1, 3, 5, 1, 1}, 4)};
  const RecordStatistics stats = ComputeRecordStatistics(blocks, list, 100);
  ASSERT_EQ(stats.categories.size(), 3u);
  EXPECT_EQ(stats.categories[0].category, 22);  // 1,3,1,3,1,1: 4 of 6 wrong
  EXPECT_EQ(stats.categories[1].category, 5);   // 1 of 2, category 5 before 20
  EXPECT_EQ(stats.categories[2].category, 20);  // 1 of 2
}

// A review repeats its drill's questions (the right ones kept right): it is
// counted apart and left out of the lines and the error rates.
TEST(RecordStatistics, ReviewsAreCountedApartAndLeftOutOfTheFigures) {
  const std::array<int, 10> entries{1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
  DrillRecord review = Drill("12-19-1995", 1, entries, 10);
  review.Review = true;
  const RecordStatistics stats = ComputeRecordStatistics({Drill("12-19-1995", 1, entries, 3), review}, List(), 100);
  EXPECT_EQ(stats.drills, 1);
  EXPECT_EQ(stats.reviews, 1);
  ASSERT_EQ(stats.kinds[1].points.size(), 1u);
  EXPECT_DOUBLE_EQ(stats.kinds[1].points[0].score, 3);
  EXPECT_EQ(stats.questionsCounted, 10);
  ASSERT_EQ(stats.categories.size(), 2u);
  EXPECT_EQ(stats.categories[0].wrong + stats.categories[1].wrong, 7);
}

// The record file as the window reads it: the three-drill fixture over the
// six-entry sample list (its third drill asks entry 7, beyond the list), and
// a file cut off in its second block (the whole first block still counts).
TEST(RecordStatistics, TheFixtureRecordOverTheSampleList) {
  const std::string fixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";
  const std::vector<ExerciseEntry> sample = LoadExerciseFile(fixtures + "sample.stm").entries;
  ASSERT_EQ(sample.size(), 6u);  // categories 1, 12, 3, 5, 29, 24
  const RecordFile file = ReadRecordFile(fixtures + "three_blocks.scr");
  const RecordStatistics stats = ComputeRecordStatistics(file.blocks, sample, 100);
  EXPECT_EQ(stats.drills, 3);
  EXPECT_EQ(stats.kinds[1].drills, 1);
  EXPECT_EQ(stats.kinds[6].drills, 1);
  EXPECT_EQ(stats.kinds[3].drills, 1);
  EXPECT_DOUBLE_EQ(stats.kinds[3].points[0].score, 9);
  EXPECT_EQ(stats.firstDay, RecordDay("12-19-1995"));
  EXPECT_EQ(stats.lastDay, RecordDay("01-02-1996"));
  EXPECT_EQ(stats.questionsOutsideList, 1);
  EXPECT_EQ(stats.questionsCounted, 29);
  std::vector<std::array<int, 3>> figures;  // category, asked, wrong
  for (const auto& c : stats.categories) figures.push_back({c.category, c.asked, c.wrong});
  const std::vector<std::array<int, 3>> expected{{12, 4, 1}, {24, 12, 1}, {1, 4, 0}, {3, 4, 0}, {5, 3, 0}, {29, 2, 0}};
  EXPECT_EQ(figures, expected);

  const RecordFile cut = ReadRecordFile(fixtures + "cut_off.scr");
  ASSERT_EQ(cut.problems.size(), 1u);
  const RecordStatistics whole = ComputeRecordStatistics(cut.blocks, sample, 100);
  EXPECT_EQ(whole.drills, 1);
  EXPECT_EQ(whole.questionsCounted, 10);
}

TEST(RecordStatistics, NoBlocksGiveNoFigures) {
  const RecordStatistics stats = ComputeRecordStatistics({}, {}, 0);
  EXPECT_EQ(stats.drills, 0);
  EXPECT_FALSE(stats.firstDay.has_value());
  EXPECT_TRUE(stats.categories.empty());
}

}  // namespace
}  // namespace mestul
