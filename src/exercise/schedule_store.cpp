/*
 * Keeps a learner's review schedule in a file beside the record file and works out which pairs of
 * word and form the exercise list offers for review. ScheduleStore::Open fills the path, the
 * schedule and, when the file must stay untouched, a problem text. ScheduleStore::Record reads
 * that state to decide whether an answer stays in memory or also reaches the disk, so Open has to
 * come first. The functions on pairs work on a schedule and a list handed to them and touch no
 * file.
 */
#include "exercise/schedule_store.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <utility>

#include "conjugation/forms.h"
#include "exercise/answers.h"
#include "exercise/records_store.h"
#include "exercise/text_file.h"

namespace mestul {

namespace {

// The reason is joined straight onto the quoted file name, so it has to be worded as the
// continuation of that sentence.
std::string KeptAsItIs(const std::string& path, const std::string& why) {
  return "復習の予定ファイル" + QuotedName(path) + why +
         "。このファイルはそのまま残し、今回の答えは復習の予定に保存しません";
}

// Why the file cannot be replaced, to follow its name ("" when it can).
std::string WriteProblem(const WriteResult& result) { return WriteFailureReason(result); }

}  // namespace

std::string DueTodayText(std::size_t due) { return "今日の復習：" + std::to_string(due) + "問（F10）"; }

std::string ScheduleFilePathFor(const std::string& recordFile) {
  return FileBesideRecord(recordFile, kScheduleExtension);
}

StudyDay LocalStudyDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 2 January 2027 arrives as 127, 0 and 2.
  const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                         std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return StudyDay{date};
}

std::vector<ReviewKey> ReviewPairsOf(const std::vector<ExerciseEntry>& list) {
  std::vector<ReviewKey> pairs;
  std::set<ReviewKey> seen;
  for (const ExerciseEntry& entry : list) {
    if (!EntryIsUsable(entry)) continue;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      ReviewKey key{entry.Stem, entry.Category, kind};
      // The set only detects repeats, while the vector keeps list order. insert copies the key, so
      // moving it afterwards is harmless.
      if (seen.insert(key).second) pairs.push_back(std::move(key));
    }
  }
  return pairs;
}

std::vector<ReviewKey> ReviewPairsWithDue(const ReviewSchedule& schedule, const std::vector<ExerciseEntry>& list,
                                          StudyDay today) {
  std::vector<ReviewKey> pairs = ReviewPairsOf(list);
  std::set<std::pair<JamoString, int>> words;
  for (const ExerciseEntry& entry : list)
    if (EntryIsUsable(entry)) words.emplace(entry.Stem, entry.Category);
  // Pairs of the exercise kinds are already in the result, so only other kinds are added here and
  // no pair appears twice.
  for (const ReviewKey& key : schedule.Due(today))
    if (!IsValidExerciseKind(key.Kind) && KindAppliesToCategory(key.Kind, key.Category) &&
        words.count({key.Stem, key.Category}) > 0)
      pairs.push_back(key);
  return pairs;
}

std::size_t DueAmong(const ReviewSchedule& schedule, const std::vector<ReviewKey>& pairs, StudyDay today) {
  // Counting runs over the due keys, so a pair listed twice in the argument still counts once.
  const std::set<ReviewKey> listed(pairs.begin(), pairs.end());
  const std::vector<ReviewKey> due = schedule.Due(today);
  return static_cast<std::size_t>(
      std::count_if(due.begin(), due.end(), [&](const ReviewKey& key) { return listed.count(key) > 0; }));
}

ScheduleStore ScheduleStore::Open(const std::string& recordFile) {
  ScheduleStore store;
  store.path_ = ScheduleFilePathFor(recordFile);
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone is not mistaken for a
  // missing file and goes on to the checks below.
  const auto status = std::filesystem::symlink_status(store.path_, error);
  if (status.type() == std::filesystem::file_type::not_found) return store;  // a learner's first answers

  // What would refuse every later write is said now, before any answer.
  WriteResult access;
  access.target = InspectWriteTarget(store.path_);
  if (access.target.exists && access.target.regular && access.target.writeProtected)
    access.failure = WriteFailure::WriteProtected;
  else if (access.target.exists && access.target.regular && access.target.links > 1)
    access.failure = WriteFailure::HardLinked;
  if (!access) {
    store.problem_ = KeptAsItIs(store.path_, WriteProblem(access));
    return store;
  }
  const FileContent read = ReadRegularFile(store.path_, kMaxScheduleFileBytes);
  if (!read.content) {
    store.problem_ = KeptAsItIs(store.path_, ReadFailureReason(read, kMaxScheduleFileBytes));
    return store;
  }
  const std::string& content = *read.content;
  if (content.empty()) return store;  // an empty file holds nothing to lose
  const std::string_view firstLine = std::string_view(content).substr(0, content.find('\n'));
  // A carriage return is accepted after the header, so a file saved with CRLF line ends still
  // passes.
  if (firstLine != kScheduleHeader && firstLine != std::string(kScheduleHeader) + "\r") {
    store.problem_ = KeptAsItIs(store.path_, "はこのプログラムの復習の予定ではありません");
    return store;
  }
  ScheduleReadResult parsed = ReviewSchedule::Parse(content);
  // The readable lines are kept even when others are damaged, so reviews can still be drawn from
  // them. The problem text then blocks writing, because Serialize would drop the damaged lines.
  store.schedule_ = std::move(parsed.Schedule);
  if (!parsed.DamagedLines.empty())
    store.problem_ = KeptAsItIs(store.path_, "の " + std::to_string(parsed.DamagedLines.front()) + " 行目などの " +
                                                 std::to_string(parsed.DamagedLines.size()) + " 行が読めません");
  return store;
}

std::string ScheduleStore::Record(const ReviewKey& key, bool right, StudyDay today) {
  if (!Open()) return {};
  // Memory is updated before the problem check, so the due pairs follow this run's answers even
  // when the file is left alone. A failed write leaves problem_ empty: the next answer tries again
  // and its text includes this one.
  schedule_.Record(key, right, today);
  if (!problem_.empty()) return {};
  const WriteResult written = ReplaceFileAtomically(path_, schedule_.Serialize());
  if (written) return {};
  return "復習の予定ファイル" + QuotedName(path_) + WriteProblem(written);
}

}  // namespace mestul
