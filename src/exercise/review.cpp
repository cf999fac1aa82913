/*
 * Runs the review of a drill's mistakes and works out from past records what a learner gets wrong
 * most. The queue asks each missed question until it is answered right, then yields a record
 * marked as a review. The weakness table adds up asked and wrong answers per kind and category,
 * with newer blocks counting more. Its weights feed a random choice, where the caller supplies the
 * random number u from 0 to 1.
 */
#include "exercise/review.h"

#include <algorithm>
#include <cmath>

#include "exercise/drill.h"

namespace mestul {

namespace {

// 《…の練習》 with its last word replaced.
std::string TitleWithEnding(int kind, const std::string& ending) {
  std::string title = DrillTitle(kind);
  const std::string practice = "の練習》";
  if (title.size() < practice.size()) return title;
  // Cuts by byte length without comparing the text, so DrillTitle has to end in exactly this
  // ending.
  return title.substr(0, title.size() - practice.size()) + ending;
}

}  // namespace

std::string ReviewTitle(int kind) { return TitleWithEnding(kind, "の復習》"); }
std::string WeakDrillTitle(int kind) { return TitleWithEnding(kind, "の練習（苦手な問題）》"); }

// ---- The review queue ----

ReviewQueue::ReviewQueue(const ReviewSource& source) : source_(source), items_(source.Wrong) {
  // The queue holds indexes into items_, so items_ keeps its order while questions are put back,
  // and must not be reordered.
  for (std::size_t i = 0; i < items_.size(); ++i) waiting_.push_back(i);
}

void ReviewQueue::Answer(bool right, const JamoString& correctText) {
  if (Done()) return;
  const std::size_t at = waiting_.front();
  waiting_.pop_front();
  ReviewItem& item = items_[at];
  ++answers_;
  ++item.Tries;
  item.CorrectText = correctText;
  // A negative value means not answered yet. Only the first answer is kept, so a later right one
  // does not hide the mistake.
  if (item.FirstResult < 0) item.FirstResult = right ? 1 : 0;
  // A missed question goes to the back: with A and B waiting, a wrong answer to A leaves B, then
  // A.
  if (!right) waiting_.push_back(at);
}

DrillRecord ReviewQueue::Record(const std::string& date) const {
  DrillRecord record;
  record.Date = date;
  record.Kind = source_.Kind;
  record.Review = true;
  // Questions without a review item keep the result they have in the source.
  record.Questions = source_.Questions;
  for (const ReviewItem& item : items_) {
    if (item.QuestionNumber < 1 || item.QuestionNumber > kQuestionsPerDrill) continue;
    // An item still unanswered has a negative FirstResult and is stored as wrong.
    record.Questions[static_cast<std::size_t>(item.QuestionNumber - 1)].Result = item.FirstResult == 1 ? 1 : 0;
  }
  // Counted over all questions, not just the reviewed ones: seven already right plus two of three
  // right at the first try give 9.
  for (const RecordedQuestion& question : record.Questions) record.CorrectCount += question.Result == 1 ? 1 : 0;
  return record;
}

// ---- The weakness table ----

WeaknessTable::WeaknessTable(const std::vector<DrillRecord>& blocks, const std::vector<ExerciseEntry>& exerciseList,
                             const std::vector<const DrillWords*>& blockWords) {
  const std::size_t count = blocks.size();
  for (std::size_t b = 0; b < count; ++b) {
    const DrillRecord& block = blocks[b];
    // blockWords runs parallel to blocks but may be shorter or hold null; a mixed block without
    // words is skipped, since its questions' kinds are unknown.
    const DrillWords* words = b < blockWords.size() ? blockWords[b] : nullptr;
    const bool mixed = block.Kind == kMixedFormsKind;
    if (mixed ? words == nullptr : !IsDrillKind(block.Kind)) continue;
    // The last block has age 0, so blocks must come oldest first. Skipped blocks still add to the
    // age of those before them.
    const double age = static_cast<double>(count - 1 - b);
    // A block kHalfLifeDrills older than the last counts 0.5, one twice as old 0.25.
    const double recency = std::pow(0.5, age / kHalfLifeDrills);
    for (std::size_t q = 0; q < block.Questions.size(); ++q) {
      const RecordedQuestion& question = block.Questions[q];
      int category = 0;
      std::size_t kind = static_cast<std::size_t>(block.Kind);
      if (mixed) {
        category = (*words)[q].Category;
        kind = static_cast<std::size_t>((*words)[q].Kind);
        if (!IsDrillKind(static_cast<int>(kind))) continue;
      } else {
        if (question.EntryIndex < 1 || static_cast<std::size_t>(question.EntryIndex) > exerciseList.size()) continue;
        category = exerciseList[static_cast<std::size_t>(question.EntryIndex - 1)].Category;
      }
      if (!IsValidCategory(category)) continue;
      const bool wrong = question.Result == 0;
      // A review record carries over the right answers of its drill, so counting them here would
      // count them twice; only its mistakes add to the totals.
      if (block.Review && !wrong) continue;
      const auto c = static_cast<std::size_t>(category);
      asked_[kind][c] += recency;
      kindAsked_[kind] += recency;
      if (wrong) {
        wrong_[kind][c] += recency;
        kindWrong_[kind] += recency;
      }
      // Set only once a question has passed every check, so blocks that were all skipped leave it
      // unset.
      hasRecords_ = true;
    }
  }
}

double WeaknessTable::At(const Counts& counts, int kind, int category) {
  // Guards the array indexes below; an unknown kind or category reads as nothing counted.
  if (!IsDrillKind(kind) || !IsValidCategory(category)) return 0.0;
  return counts[static_cast<std::size_t>(kind)][static_cast<std::size_t>(category)];
}

double WeaknessTable::KindWeight(int kind) const {
  if (!IsDrillKind(kind)) return 0.0;
  const auto k = static_cast<std::size_t>(kind);
  return Weight(kindWrong_[k], kindAsked_[k]);
}

double WeaknessTable::CategoryWeight(int kind, int category) const {
  return Weight(Wrong(kind, category), Asked(kind, category));
}

int WeaknessTable::ChooseKind(double u) const {
  std::vector<double> weights;
  for (int kind = kFirstExerciseKind; kind <= LastDrillKind(); ++kind) weights.push_back(KindWeight(kind));
  // Only kinds the record shows answered: a kind never practised is no weakness.
  std::vector<bool> practised;
  for (int kind = kFirstExerciseKind; kind <= LastDrillKind(); ++kind)
    practised.push_back(kindAsked_[static_cast<std::size_t>(kind)] > 0.0);
  const int chosen = ChooseWeighted(weights, practised, u);
  // Position 0 in both lists stands for kFirstExerciseKind, hence the offset. That kind is also
  // the fallback when nothing can be chosen.
  return chosen < 0 ? kFirstExerciseKind : kFirstExerciseKind + chosen;
}

std::vector<double> WeaknessTable::EntryWeights(int kind, const std::vector<ExerciseEntry>& exerciseList) const {
  std::vector<double> weights;
  weights.reserve(exerciseList.size());
  for (const ExerciseEntry& entry : exerciseList) weights.push_back(CategoryWeight(kind, entry.Category));
  // One weight per entry in list order, so an index picked from the weights is also an index into
  // exerciseList.
  return weights;
}

WeaknessTable WeaknessFromRecordFile(const std::string& chosenName, const std::vector<ExerciseEntry>& exerciseList) {
  if (chosenName.empty()) return {};
  const std::string path = RecordFilePathFor(chosenName);
  const RecordFile file = ReadRecordFile(path);
  // An unreadable file gives an empty table, just as an empty name does, and no error reaches the
  // caller.
  if (!file.readable) return {};
  const RecordWords words = ReadRecordWords(path);
  return WeaknessTable(file.blocks, exerciseList, MatchRecordWords(file.blocks, words));
}

int ChooseWeighted(const std::vector<double>& weights, const std::vector<bool>& allowed, double u) {
  double total = 0.0;
  int last = -1;
  for (std::size_t i = 0; i < weights.size() && i < allowed.size(); ++i) {
    // Written as a negated comparison so that a NaN weight is skipped too. The second loop must
    // skip the same entries, or its sum would not match total.
    if (!allowed[i] || !(weights[i] > 0.0)) continue;
    total += weights[i];
    last = static_cast<int>(i);
  }
  if (last < 0) return -1;
  const double target = std::clamp(u, 0.0, 1.0) * total;
  double sum = 0.0;
  for (std::size_t i = 0; i < weights.size() && i < allowed.size(); ++i) {
    if (!allowed[i] || !(weights[i] > 0.0)) continue;
    sum += weights[i];
    // With weights 1 and 3 and u = 0.5, target is 2: the first sum, 1, is not above it, the
    // second, 4, is, so index 1 is returned.
    if (target < sum) return static_cast<int>(i);
  }
  return last;  // u at 1 or rounding at the end
}

}  // namespace mestul
