/*
 * Turns record blocks into the chart's figures in two separate passes over the same blocks, both
 * skipping reviews. The first dates the drills through RecordDay, puts them in day order, spreads
 * those of one day across that day and averages long lines down to the point limit. The second
 * counts questions asked and answered wrong per category, then ranks the categories. A drill
 * dropped from the first pass for its date, kind or score still counts in the second.
 */
#include "exercise/record_statistics.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <numeric>

namespace mestul {

namespace {

// from_chars stops at the first character it cannot use, so the check on `end` is what refuses
// "1x"; a leading blank or plus sign fails as well.
std::optional<int> DatePart(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ScoreIsValid(int count) { return count >= 0 && count <= kQuestionsPerDrill; }

}  // namespace

// Works on fixed columns: "12-19-1995" gives month 12, day 19 and year 1995, which is day 9483.
// "1-2-1995" is refused for its length.
std::optional<int> RecordDay(std::string_view date) {
  // MM-DD-YYYY, as the record writes it.
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  const auto month = DatePart(date.substr(0, 2), 2);
  const auto day = DatePart(date.substr(3, 2), 2);
  const auto year = DatePart(date.substr(6, 4), 4);
  if (!month || !day || !year) return std::nullopt;
  const std::chrono::year_month_day civil{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                          std::chrono::day{static_cast<unsigned>(*day)}};
  // Parts that are numbers can still name no day, such as 02-30, or 02-29 outside a leap year;
  // they must be stopped before the conversion to sys_days.
  if (!civil.ok()) return std::nullopt;
  return static_cast<int>(std::chrono::sys_days{civil}.time_since_epoch().count());
}

RecordStatistics ComputeRecordStatistics(const std::vector<DrillRecord>& blocks,
                                         const std::vector<ExerciseEntry>& exerciseList, int maxPointsPerKind,
                                         const std::vector<const DrillWords*>& blockWords) {
  RecordStatistics stats;
  for (const DrillRecord& record : blocks) ++(record.Review ? stats.reviews : stats.drills);

  // ---- Scores over time ----
  struct Dated {
    int day;
    std::size_t block;
  };
  // Holds positions in `blocks` instead of copies, so sorting moves two small numbers per drill.
  std::vector<Dated> dated;
  dated.reserve(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const DrillRecord& record = blocks[i];
    if (record.Review) continue;
    const auto day = RecordDay(record.Date);
    // Such a drill is already in stats.drills, so the drills of all the lines plus drillsLeftOut
    // add up to that figure.
    if (!day || !IsStoredDrillKind(record.Kind) || !ScoreIsValid(record.CorrectCount)) {
      ++stats.drillsLeftOut;
      continue;
    }
    dated.push_back({*day, i});
  }
  // A file is oldest first; should its dates go back (a clock put right),
  // the drills are put in date order, those of one day in file order.
  if (!std::is_sorted(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) { return a.day < b.day; }))
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) { return a.day < b.day; });
  std::array<std::vector<ScorePoint>, kMixedFormsKind + 1> drills;
  for (std::size_t first = 0; first < dated.size();) {
    // [first, end) is the run of drills of one day, which relies on the order made above. It holds
    // at least the drill at `first`, so perDay is never 0 and the outer loop moves on.
    std::size_t end = first;
    while (end < dated.size() && dated[end].day == dated[first].day) ++end;
    const double perDay = static_cast<double>(end - first);
    for (std::size_t i = first; i < end; ++i) {
      const DrillRecord& record = blocks[dated[i].block];
      // Four drills on day 9483 land at 9483.125, .375, .625 and .875: evenly spaced, and short of
      // the next day. The run mixes all kinds, so the order between different lines is kept too.
      const double day = dated[i].day + (static_cast<double>(i - first) + 0.5) / perDay;
      const int line = IsValidExerciseKind(record.Kind) ? record.Kind : kMixedFormsKind;
      drills[static_cast<std::size_t>(line)].push_back({day, static_cast<double>(record.CorrectCount), 1});
    }
    first = end;
  }
  if (!dated.empty()) {
    stats.firstDay = dated.front().day;
    stats.lastDay = dated.back().day;
  }
  // At least 1, because the averaging below divides by it.
  const std::size_t maxPoints = static_cast<std::size_t>(std::max(1, maxPointsPerKind));
  for (int kind = kFirstExerciseKind; kind <= kMixedFormsKind; ++kind) {
    std::vector<ScorePoint>& all = drills[static_cast<std::size_t>(kind)];
    KindScores& line = stats.kinds[static_cast<std::size_t>(kind)];
    line.drills = static_cast<int>(all.size());
    if (all.size() <= maxPoints) {
      line.points = std::move(all);
      continue;
    }
    // Point b stands for the drills [b n / p, (b + 1) n / p): every point
    // for nearly the same number of drills.
    line.points.reserve(maxPoints);
    // With 5 drills and 2 points the ranges are [0, 2) and [2, 5). There are more drills than
    // points here, so no range is empty and the division by point.drills is sound.
    for (std::size_t b = 0; b < maxPoints; ++b) {
      const std::size_t from = b * all.size() / maxPoints, to = (b + 1) * all.size() / maxPoints;
      ScorePoint point{0, 0, static_cast<int>(to - from)};
      for (std::size_t i = from; i < to; ++i) {
        point.day += all[i].day;
        point.score += all[i].score;
      }
      point.day /= point.drills;
      point.score /= point.drills;
      line.points.push_back(point);
    }
  }

  // ---- Error rate per category ----
  std::array<CategoryErrors, kLastCategory + 1> perCategory{};
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const DrillRecord& record = blocks[b];
    if (record.Review) continue;
    // blockWords may be shorter than `blocks`, and is empty by default; blocks past its end use
    // the exercise list.
    const DrillWords* words = b < blockWords.size() ? blockWords[b] : nullptr;
    for (std::size_t q = 0; q < record.Questions.size(); ++q) {
      const RecordedQuestion& question = record.Questions[q];
      const bool inList =
          question.EntryIndex >= 1 && static_cast<std::size_t>(question.EntryIndex) <= exerciseList.size();
      const int category = words    ? (*words)[q].Category
                           : inList ? exerciseList[static_cast<std::size_t>(question.EntryIndex - 1)].Category
                                    : 0;
      // Tested before the result, so a question failing both tests is counted once, here. The
      // three question counters together cover each question of the drills.
      if (!IsValidCategory(category)) {
        ++stats.questionsOutsideList;
        continue;
      }
      if (question.Result != 0 && question.Result != 1) {
        ++stats.questionsWithOddResult;
        continue;
      }
      CategoryErrors& errors = perCategory[static_cast<std::size_t>(category)];
      ++errors.asked;
      if (question.Result == 0) ++errors.wrong;
      ++stats.questionsCounted;
    }
  }
  // Going up in category order matters: the stable sort below keeps that order among full ties.
  for (int category = kFirstCategory; category <= kLastCategory; ++category) {
    CategoryErrors errors = perCategory[static_cast<std::size_t>(category)];
    // Besides having no rate, a category with 0 asked would compare as equal to any other rate in
    // the products below.
    if (errors.asked == 0) continue;
    errors.category = category;
    stats.categories.push_back(errors);
  }
  // Highest rate first; compared as wrong/asked cross-multiplied, so that
  // equal rates are equal (1/3 and 2/6).
  std::stable_sort(stats.categories.begin(), stats.categories.end(),
                   [](const CategoryErrors& a, const CategoryErrors& b) {
                     // For 1/3 and 2/6 both products are 6, so the tie goes to the category with 6
                     // questions. The products are taken in long long so that large counts do not
                     // overflow int.
                     const long long left = static_cast<long long>(a.wrong) * b.asked,
                                     right = static_cast<long long>(b.wrong) * a.asked;
                     if (left != right) return left > right;
                     return a.asked > b.asked;
                   });
  return stats;
}

}  // namespace mestul
