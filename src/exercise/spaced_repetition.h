// 今日の復習: a schedule for every (word, form) pair a learner has answered,
// by the SM-2 algorithm (P. A. Wozniak, 1990, as published for SuperMemo 2).
//
// Why SM-2: a drill answer is right or wrong, which SM-2's quality grades
// take as they are (right = 4, wrong = 1); it has no fitted parameters, so
// every interval can be explained to a learner and repeats exactly in tests;
// FSRS pays off with many reviews and weights fitted to the learner, which a
// single learner's Korean drills do not give.
//
// A pair's schedule: after its first right answer it comes back the next
// day, after the second six days later, then after the last interval times
// its ease (2.5 to start, never below 1.3).  A wrong answer starts the run
// again (back the next day) and lowers the ease.  Days are civil days of the
// learner's clock, passed in by the caller (the tests set them).
//
// The schedule is stored beside the learner's record file, one line a pair:
//
//   # MESTUL review schedule 1
//   <dictionary form>\t<category>\t<kind>\t<repetitions>\t<interval>\t<ease×1000>\t<due>\t<last>\t<lapses>
//
// dates as YYYY-MM-DD, the dictionary form in Hangul.  Reading skips and
// counts the lines it cannot read; nothing else is lost.
#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/jamo.h"

namespace mestul {

using StudyDay = std::chrono::sys_days;

// "2027-01-02"; nullopt for anything else (also 2027-02-30).
std::optional<StudyDay> ParseStudyDay(std::string_view text);
std::string FormatStudyDay(StudyDay day);

// A question of the review: a word (its stem and category) asked in one form.
struct ReviewKey {
  JamoString Stem;  // without 다
  int Category = 0;
  int Kind = 0;
  friend bool operator==(const ReviewKey&, const ReviewKey&) = default;
  // By stem, category and form, written out: the string <=> a defaulted one
  // needs is missing from older standard libraries (emscripten's libc++ 14).
  friend std::strong_ordering operator<=>(const ReviewKey& a, const ReviewKey& b) {
    if (const int stem = a.Stem.compare(b.Stem); stem != 0) return stem <=> 0;
    if (const std::strong_ordering category = a.Category <=> b.Category; category != 0) return category;
    return a.Kind <=> b.Kind;
  }
};

struct ReviewCard {
  int Repetitions = 0;   // right answers in a row
  int IntervalDays = 0;  // days from the last answer to the next review
  int EaseMilli = 2500;  // the ease factor × 1000 (kept whole, so files and tests repeat exactly)
  StudyDay Due{};
  StudyDay Last{};
  int Lapses = 0;  // wrong answers after the first right one
  friend bool operator==(const ReviewCard&, const ReviewCard&) = default;
};

inline constexpr int kRightQuality = 4;
inline constexpr int kWrongQuality = 1;
inline constexpr int kStartEaseMilli = 2500;
inline constexpr int kLowestEaseMilli = 1300;

// One SM-2 step: the card after an answer on `today`.
ReviewCard NextCard(const ReviewCard& card, bool right, StudyDay today, bool firstAnswer);

// The first line of a schedule file: a file without it is not the program's.
inline constexpr std::string_view kScheduleHeader = "# MESTUL review schedule 1";

struct ScheduleReadResult;

class ReviewSchedule {
 public:
  // An answer given on `today` (a pair never seen gets its first card).
  void Record(const ReviewKey& key, bool right, StudyDay today);
  const ReviewCard* Find(const ReviewKey& key) const;
  std::size_t Size() const { return cards_.size(); }
  // The pairs due on `today` (due on or before it), most overdue first.
  std::vector<ReviewKey> Due(StudyDay today) const;
  std::size_t DueCount(StudyDay today) const;

  std::string Serialize() const;
  static ScheduleReadResult Parse(std::string_view text);

 private:
  std::map<ReviewKey, ReviewCard> cards_;
};

struct ScheduleReadResult {
  ReviewSchedule Schedule;
  std::vector<int> DamagedLines;  // 1-based lines that could not be read
};

// Today's questions, at most `count`: the due pairs first (most overdue
// first) among those still `available` (the words of the exercise list in
// the kinds being reviewed), then pairs never answered, in the order given.
std::vector<ReviewKey> TodaysQuestions(const ReviewSchedule& schedule, std::span<const ReviewKey> available,
                                       StudyDay today, std::size_t count);

}  // namespace mestul
