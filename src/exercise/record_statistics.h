// The learner's progress in figures, for the record window's chart: the
// score of each drill over time, one line per exercise kind, and the error
// rate of each conjugation category.
//
// Both are drawn from the blocks the record reader could read (damaged
// blocks are left out and reported by it).  A review of a drill's mistakes
// is no drill: it repeats the drill's ten questions with the right ones
// kept, so it would count them twice; reviews are counted apart and left
// out of the figures.  The category of a question is
// that of its entry in the exercise list loaded now, as the detailed display
// draws the words of the list loaded now.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "exercise/records.h"

namespace mestul {

// DisplayMode of the chart (the record menu's グラフ表示): the file chooser
// shows the record window for it as for the other displays.
inline constexpr int kDisplayChart = 3;

// The day of a record's date ("12-19-1995") as days since 1970-01-01, or
// nullopt when the text is not a real month-day-year date.
std::optional<int> RecordDay(std::string_view date);

// One point of a kind's line.  `day` is the drill's day (days since
// 1970-01-01) plus its place among that day's drills, so that the drills of
// one day follow each other from left to right; `score` is the number of
// right answers.  Where a kind has more drills than the line has points,
// a point stands for consecutive drills of that kind: their mean day and
// mean score.
struct ScorePoint {
  double day = 0;
  double score = 0;
  int drills = 1;  // how many drills the point stands for
};

struct KindScores {
  int drills = 0;
  std::vector<ScorePoint> points;  // in time order
};

struct CategoryErrors {
  int category = 0;
  int asked = 0;
  int wrong = 0;
  double Rate() const { return asked > 0 ? static_cast<double>(wrong) / asked : 0.0; }
};

struct RecordStatistics {
  int drills = 0;   // blocks of drills (reviews not counted)
  int reviews = 0;  // blocks of reviews, left out of the figures
  // [1..6]: the six forms; [kMixedFormsKind]: every drill of the other forms
  // (of one chosen form or several), one line 選んだ活用形; the others unused.
  std::array<KindScores, kMixedFormsKind + 1> kinds{};
  std::optional<int> firstDay, lastDay;  // the dated drills' range
  // Every category asked at least once, highest error rate first (more
  // questions first among equal rates, then category order).
  std::vector<CategoryErrors> categories;
  int questionsCounted = 0;  // questions in the category figures
  // Left out of the line: a date that is no date, a kind no form (nor a
  // drill of several forms) has or a count outside 0..10.
  int drillsLeftOut = 0;
  // Left out of the category figures: an entry index outside the exercise
  // list loaded now (or an entry of it without a valid category) ...
  int questionsOutsideList = 0;
  // ... or a result that is neither 1 (right) nor 0 (wrong).
  int questionsWithOddResult = 0;
};

// The figures of the record blocks over the exercise list (entry i at
// [i - 1]).  maxPointsPerKind (at least 1) bounds each kind's line: a long
// record is averaged down to that many points, so that the chart stays
// readable and quick however many drills there are.
// blockWords[i], when given and not null, holds the words block i asked
// (record_words.h): their categories count in place of the list's.
RecordStatistics ComputeRecordStatistics(const std::vector<DrillRecord>& blocks,
                                         const std::vector<ExerciseEntry>& exerciseList, int maxPointsPerKind,
                                         const std::vector<const DrillWords*>& blockWords = {});

}  // namespace mestul
