// Two ways of drilling what the learner gets wrong:
//
// * The review queue: the wrong questions of the last drill, asked again in
//   their order until each has been answered right once (a question answered
//   wrong goes to the end of the queue).  At its end the review is recorded
//   as one block marked as a review (DrillRecord::Review): the ten questions
//   of the drill reviewed, in their order; a question that was wrong in the
//   drill carries its first answer of the review (1 right at once, 0 it had
//   to come again), a question right in the drill keeps its 1.
//
// * The weakness table: how often and how recently the learner's record file
//   shows each kind and category answered wrong, giving the weights of the
//   drill 苦手な問題 (see WeaknessTable for the weighting).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "exercise/records.h"
#include "hangul/jamo.h"

namespace mestul {

// The texts of both.
inline constexpr const char* kNoMistakesToReviewMessage = "もう一度練習する間違えた問題がありません";
inline constexpr const char* kNoRecordsForWeakDrillMessage =
    "苦手な問題を選ぶための学習記録がありません。ふつうの練習をします";
inline constexpr const char* kReviewDoneText = "間違えた問題をすべて正解しました";
inline constexpr const char* kReviewCountLabel = "問題数：";
inline constexpr const char* kReviewAnswersLabel = "　答えた回数：";
inline constexpr const char* kReviewTriesSuffix = "回目で正解";

// Label1's caption while a review or a weighted drill of the kind runs.
std::string ReviewTitle(int kind);     // 《現在終止形の復習》
std::string WeakDrillTitle(int kind);  // 《現在終止形の練習（苦手な問題）》

// One question of a review, copied from the drill (a list loaded meanwhile
// cannot pull it away).
struct ReviewItem {
  int QuestionNumber = 0;  // its number in the drill reviewed, 1..10
  int EntryIndex = 0;
  int Category = 0;
  int Kind = 0;  // the form it asked
  JamoString Stem;
  std::string Note;
  int FirstResult = -1;  // the first answer of the review: 1 right, 0 wrong; -1 not asked yet
  int Tries = 0;         // answers given in the review
  JamoString CorrectText;
};

// A finished drill as the review needs it.
struct ReviewSource {
  int Kind = 0;
  std::array<RecordedQuestion, kQuestionsPerDrill> Questions{};  // entry index and result of questions 1..10
  std::vector<ReviewItem> Wrong;                                 // the wrong ones, in question order
};

class ReviewQueue {
 public:
  ReviewQueue() = default;
  explicit ReviewQueue(const ReviewSource& source);

  bool Done() const { return waiting_.empty(); }
  int Kind() const { return source_.Kind; }
  // The question asked now (not Done()).
  const ReviewItem& Current() const { return items_[waiting_.front()]; }
  // The answer to the current question: right ends it, wrong sends it to the end.
  void Answer(bool right, const JamoString& correctText);
  int Answers() const { return answers_; }
  const std::vector<ReviewItem>& Items() const { return items_; }
  // The record of the finished review (see the top of this file).
  DrillRecord Record(const std::string& date) const;

 private:
  ReviewSource source_;
  std::vector<ReviewItem> items_;
  std::deque<std::size_t> waiting_;  // indices into items_
  int answers_ = 0;
};

// The weighting of the drill 苦手な問題, from the blocks of a record file and
// the exercise list loaded now (a record's entry indices refer to it):
//
// * Recency: a block counts r = 0.5^(a / 10), a being the number of blocks
//   stored after it (the newest counts 1, one ten drills older 1/2, twenty
//   drills older 1/4).
// * Each question line of a block of a form's kind whose entry lies in the
//   list adds r to "asked" of its kind and of its entry's category in that kind,
//   and, when its result is 0, r to "wrong" as well.  In a review block only
//   the wrong lines count: its right lines are mostly the drill's right
//   answers carried over, already counted with the drill.  A block of
//   several chosen forms counts each question in its own form and the
//   category of its word, as the words file beside the record names them
//   (a block without its words line is left out).
// * The weight of a kind, and of a category within a kind, is
//   1 + 9 × wrong / (asked + 1): 1 for what was never answered wrong (or
//   never asked), approaching 10 for what is always answered wrong; one
//   recent mistake gives 5.5.
// * The drill chooses its kind among the kinds practised (some answer of
//   the kind counted above) with probability proportional to the kind
//   weights, then each question among the entries still allowed (no entry
//   and no category twice) with probability proportional to the weight of
//   the entry's category in that kind.  With no mistakes recorded this is
//   the plain drill's choice: every allowed entry equally likely.
class WeaknessTable {
 public:
  static constexpr double kHalfLifeDrills = 10.0;
  static constexpr double kWeightSpan = 9.0;

  WeaknessTable() = default;
  // blockWords[i]: the words block i asked (record_words.h), or null.
  WeaknessTable(const std::vector<DrillRecord>& blocks, const std::vector<ExerciseEntry>& exerciseList,
                const std::vector<const DrillWords*>& blockWords = {});

  // Whether any answer of the record could be counted.
  bool HasRecords() const { return hasRecords_; }
  double KindWeight(int kind) const;
  double CategoryWeight(int kind, int category) const;
  // The recency-weighted counts behind the weights.
  double Asked(int kind, int category) const { return At(asked_, kind, category); }
  double Wrong(int kind, int category) const { return At(wrong_, kind, category); }

  // The kind drawn among those practised (Asked > 0 in some category) with
  // probability proportional to KindWeight for a unit random number u in [0, 1).
  int ChooseKind(double u) const;
  // Per entry of the list (entry i at [i - 1]): the weight of its category in the kind.
  std::vector<double> EntryWeights(int kind, const std::vector<ExerciseEntry>& exerciseList) const;

 private:
  using Counts = std::vector<std::array<double, kLastCategory + 1>>;  // [kind][category], kinds 1..LastDrillKind()
  static double At(const Counts& counts, int kind, int category);
  static double Weight(double wrong, double asked) { return 1.0 + kWeightSpan * wrong / (asked + 1.0); }

  Counts asked_ = Counts(static_cast<std::size_t>(LastDrillKind() + 1));
  Counts wrong_ = Counts(static_cast<std::size_t>(LastDrillKind() + 1));
  std::vector<double> kindAsked_ = std::vector<double>(static_cast<std::size_t>(LastDrillKind() + 1));
  std::vector<double> kindWrong_ = std::vector<double>(static_cast<std::size_t>(LastDrillKind() + 1));
  bool hasRecords_ = false;
};

// The table of the learner's record file (the file a record step writes for
// chosenName); an empty name or a file that cannot be read gives no records.
WeaknessTable WeaknessFromRecordFile(const std::string& chosenName, const std::vector<ExerciseEntry>& exerciseList);

// Index into weights drawn with probability proportional to its weight among
// those allowed (allowed[i] true and weight > 0), for a unit random number u;
// -1 when none is allowed.
int ChooseWeighted(const std::vector<double>& weights, const std::vector<bool>& allowed, double u);

}  // namespace mestul
