/*
 * Computes when each pair of word and form comes back, and converts the whole schedule to and from
 * tab-separated text. Record passes a pair's card through NextCard, which sets the new interval,
 * ease and due day; Due and TodaysQuestions then select pairs by that day. Everything rests on one
 * map ordered by key, so equal schedules serialize to equal text. No function reads the clock: the
 * day is an argument throughout.
 */
#include "exercise/spaced_repetition.h"

#include <algorithm>
#include <cstdio>

#include "exercise/field_reader.h"

namespace mestul {
namespace {

const JamoString& Da() { return "ㄷㅏ"_jamo; }

// SM-2's change of the ease for an answer of quality q (0..5), × 1000:
// 0.1 − (5 − q)(0.08 + (5 − q) × 0.02).
int EaseChangeMilli(int quality) {
  // A right answer (quality 4) gives 100 - 1 × (80 + 20) = 0 and leaves the ease alone; a wrong
  // one (quality 1) gives 100 - 4 × (80 + 80) = -540. The ease therefore never rises here.
  const int miss = 5 - quality;
  return 100 - miss * (80 + miss * 20);
}

}  // namespace

std::optional<StudyDay> ParseStudyDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = WholeInt(text.substr(0, 4));
  const auto month = WholeInt(text.substr(5, 2));
  const auto day = WholeInt(text.substr(8, 2));
  // Month and day are checked before the casts to unsigned below, which would turn a negative
  // number into a large one.
  if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Without this test the conversion to days would quietly carry 2027-02-30 over to 2 March.
  if (!date.ok()) return std::nullopt;
  return StudyDay{date};
}

std::string FormatStudyDay(StudyDay day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

ReviewCard NextCard(const ReviewCard& card, bool right, StudyDay today, bool firstAnswer) {
  ReviewCard next = card;
  next.Last = today;
  // Only the day of the last answer changes, so repeating a pair before it is due cannot stretch
  // its interval. A wrong answer before the due day still takes the full step, and so does a right
  // one after it, since Repetitions is 0 by then.
  if (right && !firstAnswer && card.Repetitions > 0 && today < card.Due) return next;  // asked early: no step
  const int quality = right ? kRightQuality : kWrongQuality;
  if (right) {
    if (next.Repetitions == 0) {
      next.IntervalDays = 1;
    } else if (next.Repetitions == 1) {
      next.IntervalDays = 6;
    } else {
      // The ease from before this answer is used, and adding 999 makes the whole-number division
      // round up: 6 days at 2500 give 15, and 15 days give 37.5, so 38.
      next.IntervalDays = (card.IntervalDays * card.EaseMilli + 999) / 1000;  // rounded up, as SM-2 says
    }
    ++next.Repetitions;
  } else {
    // Only a wrong answer that breaks a run counts as a lapse; a second one in a row adds nothing.
    if (card.Repetitions > 0) ++next.Lapses;
    next.Repetitions = 0;
    next.IntervalDays = 1;
  }
  // Repeated wrong answers take the ease from 2500 to 1960, 1420 and then 1300, where the floor
  // replaces 880.
  next.EaseMilli = std::max(kLowestEaseMilli, card.EaseMilli + EaseChangeMilli(quality));
  next.Due = today + std::chrono::days{next.IntervalDays};
  return next;
}

void ReviewSchedule::Record(const ReviewKey& key, bool right, StudyDay today) {
  // try_emplace leaves an existing card untouched and otherwise inserts a default one, so both
  // cases can go through NextCard.
  auto [place, isNew] = cards_.try_emplace(key);
  place->second = NextCard(place->second, right, today, isNew);
}

const ReviewCard* ReviewSchedule::Find(const ReviewKey& key) const {
  const auto place = cards_.find(key);
  return place == cards_.end() ? nullptr : &place->second;
}

std::vector<ReviewKey> ReviewSchedule::Due(StudyDay today) const {
  std::vector<std::pair<StudyDay, const ReviewKey*>> due;
  for (const auto& [key, card] : cards_)
    if (card.Due <= today) due.emplace_back(card.Due, &key);
  // Pairs due on the same day keep the key order of the map. The sorted pointers refer to keys
  // inside cards_, which does not change during this call.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ReviewKey> keys;
  keys.reserve(due.size());
  for (const auto& entry : due) keys.push_back(*entry.second);
  return keys;
}

std::size_t ReviewSchedule::DueCount(StudyDay today) const {
  return static_cast<std::size_t>(
      std::count_if(cards_.begin(), cards_.end(), [today](const auto& entry) { return entry.second.Due <= today; }));
}

std::string ReviewSchedule::Serialize() const {
  std::string text(kScheduleHeader);
  text += '\n';
  for (const auto& [key, card] : cards_) {
    text += JamoToComposedUtf8(key.Stem + Da());
    // The order of these numbers, and of the fields after them, has to match the positions Parse
    // reads.
    for (int number : {key.Category, key.Kind, card.Repetitions, card.IntervalDays, card.EaseMilli}) {
      text += '\t';
      text += std::to_string(number);
    }
    text +=
        '\t' + FormatStudyDay(card.Due) + '\t' + FormatStudyDay(card.Last) + '\t' + std::to_string(card.Lapses) + '\n';
  }
  return text;
}

ScheduleReadResult ReviewSchedule::Parse(std::string_view text) {
  ScheduleReadResult result;
  int lineNumber = 0;
  while (const std::optional<std::string_view> line = NextDataLine(text, lineNumber)) {
    const std::vector<std::string_view> fields = SplitFields(*line, '\t');
    std::optional<JamoString> base = fields.size() == 9 ? JamoFromKorean(fields[0]) : std::nullopt;
    std::optional<int> numbers[5];
    // The count is tested before each field is indexed; a line without exactly nine fields leaves
    // these values empty and ends up as damaged.
    for (std::size_t i = 0; i < 5 && fields.size() == 9; ++i) numbers[i] = WholeInt(fields[i + 1]);
    const auto due = fields.size() == 9 ? ParseStudyDay(fields[6]) : std::nullopt;
    const auto last = fields.size() == 9 ? ParseStudyDay(fields[7]) : std::nullopt;
    const auto lapses = fields.size() == 9 ? WholeInt(fields[8]) : std::nullopt;
    const bool whole = base && EndsWith(*base, Da()) && base->size() > Da().size() && due && last && lapses &&
                       std::all_of(std::begin(numbers), std::end(numbers), [](const auto& n) { return n && *n >= 0; });
    // The ease is dereferenced only once whole has shown that all five numbers are present.
    if (!whole || *numbers[4] < kLowestEaseMilli) {
      result.DamagedLines.push_back(lineNumber);
      continue;
    }
    // Removes the ending Serialize added, so the key matches those built from entry stems. If a
    // key occurs on two lines, the later card replaces the earlier.
    const ReviewKey key{AllButLastN(*base, Da().size()), *numbers[0], *numbers[1]};
    result.Schedule.cards_[key] = ReviewCard{*numbers[2], *numbers[3], *numbers[4], *due, *last, *lapses};
  }
  return result;
}

std::vector<ReviewKey> TodaysQuestions(const ReviewSchedule& schedule, std::span<const ReviewKey> available,
                                       StudyDay today, std::size_t count) {
  std::vector<ReviewKey> questions;
  const auto isAvailable = [&](const ReviewKey& key) {
    return std::find(available.begin(), available.end(), key) != available.end();
  };
  for (const ReviewKey& key : schedule.Due(today)) {
    if (questions.size() == count) return questions;
    if (isAvailable(key)) questions.push_back(key);
  }
  for (const ReviewKey& key : available) {
    if (questions.size() == count) return questions;
    // A pair that has a card but is not yet due is left out, even if fewer than count questions
    // result. The search through questions catches a pair that available lists twice.
    if (schedule.Find(key) == nullptr && std::find(questions.begin(), questions.end(), key) == questions.end())
      questions.push_back(key);
  }
  return questions;
}

}  // namespace mestul
