#include "exercise/spaced_repetition.h"

#include <gtest/gtest.h>

#include <random>

namespace mestul {
namespace {

using std::chrono::days;

StudyDay Day(std::string_view text) { return *ParseStudyDay(text); }

const ReviewKey kGada{"ㄱㅏ"_jamo, 1, 6};
const ReviewKey kDopda{"ㄷㅗㅂ"_jamo, 22, 6};
const ReviewKey kSalda{"ㅅㅏㄹ"_jamo, 29, 1};

TEST(StudyDay, ReadsAndWritesCivilDates) {
  EXPECT_EQ(FormatStudyDay(Day("2027-01-02")), "2027-01-02");
  EXPECT_EQ(Day("2027-01-01") + days{59}, Day("2027-03-01"));
  EXPECT_EQ(Day("2028-02-28") + days{1}, Day("2028-02-29"));
  for (std::string_view bad : {"2027-02-30", "2027-13-01", "27-01-02", "2027/01/02", "2027-01-2x", ""})
    EXPECT_FALSE(ParseStudyDay(bad)) << bad;
}

// SM-2 by hand: intervals 1, 6, then the last one × ease rounded up; the ease
// stays 2.5 for quality 4 and drops 0.54 for quality 1, never below 1.3.
TEST(ReviewSchedule, IntervalsGrowAfterRightAnswersAndStartAgainAfterWrongOnes) {
  ReviewSchedule schedule;
  StudyDay today = Day("2027-01-02");
  struct Step {
    bool right;
    int interval;
    int ease;
  };
  const Step steps[] = {
      {true, 1, 2500},  {true, 6, 2500},  {true, 15, 2500}, {true, 38, 2500},
      {false, 1, 1960}, {true, 1, 1960},  {true, 6, 1960},  {true, 12, 1960},  // 6 × 1.96 = 11.76 → 12
      {false, 1, 1420}, {false, 1, 1300}, {false, 1, 1300},                    // the floor
      {true, 1, 1300},  {true, 6, 1300},  {true, 8, 1300},                     // 6 × 1.3 = 7.8 → 8
  };
  for (const Step& step : steps) {
    schedule.Record(kGada, step.right, today);
    const ReviewCard& card = *schedule.Find(kGada);
    EXPECT_EQ(card.IntervalDays, step.interval);
    EXPECT_EQ(card.EaseMilli, step.ease);
    EXPECT_EQ(card.Due, today + days{step.interval});
    today = card.Due;  // answered on the day it is due
  }
  EXPECT_EQ(schedule.Find(kGada)->Lapses, 2);  // wrong answers that broke a run of right ones
}

TEST(ReviewSchedule, ARightAnswerBeforeTheDueDayDoesNotStretchTheInterval) {
  ReviewSchedule schedule;
  const StudyDay first = Day("2027-01-02");
  schedule.Record(kGada, true, first);
  schedule.Record(kGada, true, first);  // again the same day, in another drill
  EXPECT_EQ(schedule.Find(kGada)->IntervalDays, 1);
  EXPECT_EQ(schedule.Find(kGada)->Due, first + days{1});
  schedule.Record(kGada, false, first);  // but a wrong one always counts
  EXPECT_EQ(schedule.Find(kGada)->Repetitions, 0);
}

TEST(ReviewSchedule, DueQuestionsComeFirstMostOverdueFirstThenNewOnes) {
  ReviewSchedule schedule;
  schedule.Record(kDopda, true, Day("2027-01-01"));  // due 01-02
  schedule.Record(kGada, false, Day("2026-12-30"));  // due 12-31
  schedule.Record(kSalda, true, Day("2027-01-02"));  // due 01-03: not yet
  const ReviewKey fresh{"ㅁㅓㄱ"_jamo, 12, 6};
  const std::vector<ReviewKey> available{fresh, kSalda, kDopda, kGada};
  const StudyDay today = Day("2027-01-02");
  EXPECT_EQ(schedule.DueCount(today), 2u);
  EXPECT_EQ(TodaysQuestions(schedule, available, today, 10), (std::vector<ReviewKey>{kGada, kDopda, fresh}));
  EXPECT_EQ(TodaysQuestions(schedule, available, today, 1), (std::vector<ReviewKey>{kGada}));
  // A due pair whose word is no longer in the exercise list is not asked.
  EXPECT_EQ(TodaysQuestions(schedule, std::vector<ReviewKey>{kDopda}, today, 10), (std::vector<ReviewKey>{kDopda}));
}

TEST(ReviewSchedule, SurvivesItsFileAndNamesTheLinesItCannotRead) {
  ReviewSchedule schedule;
  schedule.Record(kGada, true, Day("2027-01-02"));
  schedule.Record(kDopda, false, Day("2027-01-02"));
  const std::string text = schedule.Serialize();
  EXPECT_NE(text.find("가다\t1\t6\t1\t1\t2500\t2027-01-03\t2027-01-02\t0\n"), std::string::npos) << text;

  const ScheduleReadResult back = ReviewSchedule::Parse(text);
  EXPECT_TRUE(back.DamagedLines.empty());
  EXPECT_EQ(back.Schedule.Serialize(), text);
  EXPECT_EQ(*back.Schedule.Find(kDopda), *schedule.Find(kDopda));

  const std::string damaged = text + "살다\t29\t1\t1\t1\t2500\t2027-02-30\t2027-01-02\t0\r\n" +
                              "가\t1\t1\t1\t1\t2500\t2027-01-03\t2027-01-02\t0\n" + "too\tfew\n" +
                              "먹다\t12\t6\t1\t1\t900\t2027-01-03\t2027-01-02\t0\n";
  const ScheduleReadResult read = ReviewSchedule::Parse(damaged);
  EXPECT_EQ(read.DamagedLines, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(read.Schedule.Size(), 2u);
}

// Sixty days of a learner who reviews what is due every day and answers
// wrong about one time in five: nothing is lost, every due date lies ahead
// after the day's answers, and the intervals of the pairs answered right
// every time grow while those answered wrong come back the next day.
TEST(ReviewSchedule, SixtyDaysOfDailyReview) {
  std::vector<ReviewKey> words;
  for (int i = 0; i < 40; ++i) words.push_back({"ㄱㅏ"_jamo, i, 1});
  ReviewSchedule schedule;
  std::mt19937 random(7);
  StudyDay today = Day("2027-01-02");
  int answered = 0;
  for (int day = 0; day < 60; ++day, today += days{1}) {
    const std::vector<ReviewKey> questions = TodaysQuestions(schedule, words, today, 10);
    for (const ReviewKey& key : questions) {
      const bool right = key.Category % 7 == 0 || random() % 5 != 0;  // every 7th word always right
      schedule.Record(key, right, today);
      ++answered;
      const ReviewCard& card = *schedule.Find(key);
      EXPECT_GT(card.Due, today);
      if (!right) {
        EXPECT_EQ(card.Due, today + days{1});
      }
    }
    // A crash after any day loses nothing that was written.
    const std::string stored = schedule.Serialize();
    EXPECT_EQ(ReviewSchedule::Parse(stored).Schedule.Serialize(), stored);
  }
  EXPECT_EQ(schedule.Size(), words.size());  // every word got into the schedule
  EXPECT_GT(answered, 300);
  const ReviewCard& alwaysRight = *schedule.Find(words[0]);
  EXPECT_GE(alwaysRight.Repetitions, 4);
  EXPECT_GE(alwaysRight.IntervalDays, 38);
  EXPECT_EQ(alwaysRight.Lapses, 0);
}

}  // namespace
}  // namespace mestul
