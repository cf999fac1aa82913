// A learner's review schedule on disk, and 今日の復習's questions from it.
//
// The schedule of the learner whose record file is NAME.scr is NAME.review
// in the same folder (ScheduleFilePathFor): it goes wherever the record
// file goes, and a record file kept elsewhere takes its schedule along.  It
// is read when the learner is registered (or added to) and written after
// every answer of every drill, each time as a whole new file put in place
// by ReplaceFileAtomically: a crash leaves the file of the answer before or
// of this one, never a mixture.
//
// A schedule file the program did not write whole (no header line, lines it
// cannot read, not a regular file, too large) is never written over: the
// learner is told once, the answers of this run are kept in memory only,
// and the file stays as it is for the learner to look at.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"
#include "exercise/spaced_repetition.h"

namespace mestul {

inline constexpr const char* kScheduleExtension = ".review";
// The largest schedule read (a line is about 50 bytes: far above 100,000 pairs).
inline constexpr std::size_t kMaxScheduleFileBytes = std::size_t{16} << 20;

// The texts of 今日の復習.
inline constexpr const char* kNoLearnerForTodaysReviewMessage =
    "学習者が登録されていないので、復習の予定はありません。新しい問題を練習します（答えは記録されません）";
inline constexpr const char* kNothingToReviewMessage = "今日の復習に出せる問題がありません";
// The count shown in the exercise window while a learner is registered.
std::string DueTodayText(std::size_t due);  // "今日の復習：12問（F10）"

// NAME.scr -> NAME.review (any case of ".scr"); another name gets ".review" appended.
std::string ScheduleFilePathFor(const std::string& recordFile);

// The learner's civil day now, by the local clock.
StudyDay LocalStudyDay();

// Every (word, form) pair the list can ask: each usable entry in each of the
// six kinds, entry by entry in list order, a word listed twice (same stem
// and category) once.
std::vector<ReviewKey> ReviewPairsOf(const std::vector<ExerciseEntry>& list);
// Those pairs and the pairs of the other forms (drilled through
// 活用形を選んで練習) that the schedule has due on `today` for a word of
// the list, the form built for its part of speech.
std::vector<ReviewKey> ReviewPairsWithDue(const ReviewSchedule& schedule, const std::vector<ExerciseEntry>& list,
                                          StudyDay today);
// How many of the pairs are due on `today`.
std::size_t DueAmong(const ReviewSchedule& schedule, const std::vector<ReviewKey>& pairs, StudyDay today);

class ScheduleStore {
 public:
  ScheduleStore() = default;
  // Reads the schedule beside the record file; a missing file is an empty
  // schedule.  Problem() then says why a file is kept as it is.
  static ScheduleStore Open(const std::string& recordFile);

  bool Open() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  const ReviewSchedule& Schedule() const { return schedule_; }
  // Japanese: why the file is not written (empty when it is).
  const std::string& Problem() const { return problem_; }
  bool Writable() const { return Open() && problem_.empty(); }

  // An answer on `today`: into the schedule, then the file written whole.
  // Returns the Japanese message of a failed write ("" when written or when
  // the file is kept as it is, which Problem() told already).
  std::string Record(const ReviewKey& key, bool right, StudyDay today);

 private:
  std::string path_;
  ReviewSchedule schedule_;
  std::string problem_;
};

}  // namespace mestul
