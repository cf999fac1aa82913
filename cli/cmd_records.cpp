// mestul-cli records: learners' record files for a teacher.  Every drill of
// each file (date, kind, count, each question's entry index and result), a
// summary per file, the damaged or odd parts as problems, and for several
// files a class table of mean scores (learner x kind).
//
// A file is read by the record reader the windows use (a FIFO, a device or
// a file beyond the size cap is refused; reading goes on after a damaged
// block; the file ends at a Ctrl+Z end mark).  Beyond what the reader
// refuses, a teacher is also told of values the program never writes: a
// date that is no date, a kind outside 1..6, a count outside 0..10 or
// different from the right answers, an entry index outside the list, a
// result other than 0 and 1, and bytes after an end mark.
//
// The words each drill asked, when the words file beside the record names
// them (NAME.words, see record_words.h), follow each question: "word" (the
// dictionary form) and "category" in JSON, "12○(받다)" in plain text.
//
// In JSON, "file" and "learner" are the names decoded as the program shows
// them (UTF-8 as it is, else Shift-JIS, else U+FFFD for each byte neither
// reads); a file name that is no UTF-8 has "fileBytes" too, its bytes in
// hex, for a script to open it by.
//
// A review of a drill's mistakes is reported apart: its line is marked
// "（復習）" ("review": true in JSON), it has its own count ("復習回数",
// "reviews") and never goes into the drill count or the means.
//
// Exit status: 0 all files read without problems; 3 every file read but
// some with problems (what could be read is listed all the same); 2 a usage
// error or a file that could not be read (the other files are still listed);
// 1 the output could not be written (main).
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli_common.h"
#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "exercise/file_chooser.h"
#include "exercise/records.h"

namespace mestul::cli {
namespace {

constexpr int kExitUnreadable = 2;
constexpr int kExitProblems = 3;
constexpr std::size_t kKindSlots = kMixedFormsKind + 1;

using Json = nlohmann::ordered_json;

// The learner a record file stands for: its name without folder and without
// a ".scr" extension in any case (data/TARO.SCR -> TARO).
std::string LearnerName(const std::string& path) {
  const std::filesystem::path name = std::filesystem::path(path).filename();
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".scr" ? name.stem().string() : name.string();
}

// A stored date as the program writes it, MM-DD-YYYY, as a calendar date
// (none when it is none).
std::optional<std::chrono::year_month_day> CalendarDate(const std::string& text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t digits) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto month = number(0, 2), day = number(3, 2), year = number(6, 4);
  if (!month || !day || !year) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

// After the kind of a review's line.
constexpr const char* kReviewMark = "（復習）";

std::string MeanText(double mean) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mean);
  return text;
}

struct KindSummary {
  int drills = 0;
  int right = 0;  // the counts added up
  double Mean() const { return drills > 0 ? static_cast<double>(right) / drills : 0.0; }
};

// One record file as the command reports it.
struct LearnerRecords {
  std::string path;
  std::string learner;
  RecordFile file;
  std::vector<RecordFileProblem> problems;  // the reader's and the command's, by line
  std::array<KindSummary, kKindSlots> kinds{};
  int drills = 0;           // blocks of drills
  int reviews = 0;          // blocks of reviews of a drill's mistakes, counted apart
  std::string first, last;  // earliest and latest date, as stored
  // words[i]: the words block i asked, when the words file beside the record
  // names them (empty when it names none).
  std::vector<std::optional<DrillWords>> words;
  const std::optional<DrillWords>& WordsOf(std::size_t block) const {
    static const std::optional<DrillWords> none;
    return block < words.size() ? words[block] : none;
  }
};

// What in a well-formed block the program would never have written.
void CheckValues(const DrillRecord& record, const RecordBlockPlace& place, std::vector<RecordFileProblem>& problems) {
  const std::string where =
      "学習記録の第" + StandardNumber(place.block) + "件目（" + std::to_string(place.line) + " 行目から）：";
  const auto report = [&](const std::string& what) { problems.push_back({place.block, place.line, where + what}); };
  if (!CalendarDate(record.Date)) report("学習日「" + record.Date + "」は月-日-年の正しい日付ではありません");
  if (!IsStoredDrillKind(record.Kind))
    report("練習の種類" + StandardNumber(record.Kind) + "は 1〜" + std::to_string(LastDrillKind()) + " でも " +
           std::to_string(kMixedFormsKind) + " でもありません");
  const bool countInRange = record.CorrectCount >= 0 && record.CorrectCount <= kQuestionsPerDrill;
  if (!countInRange)
    report("正解数" + StandardNumber(record.CorrectCount) + "は 0〜" + std::to_string(kQuestionsPerDrill) +
           " にありません");
  int right = 0;
  bool resultsValid = true;
  for (int i = 0; i < kQuestionsPerDrill; ++i) {
    const RecordedQuestion& question = record.Questions[static_cast<std::size_t>(i)];
    const std::string number = "第" + StandardNumber(i + 1) + "問の";
    if (question.EntryIndex < 1 || question.EntryIndex > kMaxExerciseEntries)
      report(number + "問題番号" + StandardNumber(question.EntryIndex) + "は 1〜" +
             std::to_string(kMaxExerciseEntries) + " にありません");
    if (question.Result != 0 && question.Result != 1) {
      report(number + "結果" + StandardNumber(question.Result) + "は 0（×）でも 1（○）でもありません");
      resultsValid = false;
    }
    right += question.Result == 1 ? 1 : 0;
  }
  if (countInRange && resultsValid && right != record.CorrectCount)
    report("正解数" + StandardNumber(record.CorrectCount) + "が○の数" + StandardNumber(right) + "と合いません");
}

LearnerRecords ReadLearner(const std::string& path) {
  LearnerRecords records{path, LearnerName(path), ReadRecordFile(path), {}, {}, 0, 0, {}, {}, {}};
  const RecordFile& file = records.file;
  if (!file.readable) {
    records.problems.push_back({0, 0, file.error});
    return records;
  }
  records.problems = file.problems;
  const RecordWords words = ReadRecordWords(path);
  if (!words.lines.empty())
    for (const DrillWords* asked : MatchRecordWords(file.blocks, words))
      records.words.push_back(asked ? std::optional<DrillWords>(*asked) : std::nullopt);
  if (std::string unusable = DescribeRecordWordsProblems(words); !unusable.empty())
    records.problems.push_back({0, 0, std::move(unusable)});
  std::optional<std::chrono::year_month_day> first, last;
  for (std::size_t i = 0; i < file.blocks.size(); ++i) {
    const DrillRecord& record = file.blocks[i];
    CheckValues(record, file.places[i], records.problems);
    if (const auto date = CalendarDate(record.Date)) {
      if (!first || *date < *first) first = date, records.first = record.Date;
      if (!last || *date > *last) last = date, records.last = record.Date;
    }
    // A review repeats its drill's questions with the right ones kept: it is
    // counted apart and never goes into the means.
    ++(record.Review ? records.reviews : records.drills);
    // Only a drill of a known kind with a possible count goes into the means.
    if (!record.Review && IsStoredDrillKind(record.Kind) && record.CorrectCount >= 0 &&
        record.CorrectCount <= kQuestionsPerDrill) {
      KindSummary& kind = records.kinds[static_cast<std::size_t>(record.Kind)];
      ++kind.drills;
      kind.right += record.CorrectCount;
    }
  }
  // The mark alone ends an old DOS file; anything after it is never read.
  if (std::string unread = EndMarkProblem(file); !unread.empty())
    records.problems.push_back({0, file.endMarkLine, std::move(unread)});
  std::stable_sort(records.problems.begin(), records.problems.end(),
                   [](const RecordFileProblem& a, const RecordFileProblem& b) { return a.line < b.line; });
  return records;
}

// A word as the learner reads it: its dictionary form in Hangul.
std::string WordText(const RecordedWord& word) { return JamoToComposedUtf8(word.Stem + "ㄷㅏ"_jamo); }

Json DrillJson(const DrillRecord& record, const RecordBlockPlace& place, const std::optional<DrillWords>& words) {
  Json questions = Json::array();
  for (std::size_t q = 0; q < record.Questions.size(); ++q) {
    const RecordedQuestion& question = record.Questions[q];
    Json entry{{"index", question.EntryIndex}, {"result", question.Result}};
    if (words) {
      entry["word"] = WordText((*words)[q]);
      entry["category"] = (*words)[q].Category;
      if (const int kind = (*words)[q].Kind; IsDrillKind(kind)) {  // a drill of several chosen forms
        entry["kind"] = kind;
        entry["kindName"] = KindName(kind);
      }
    }
    questions.push_back(std::move(entry));
  }
  return {{"block", place.block},
          {"line", place.line},
          {"date", record.Date},
          {"kind", record.Kind},
          {"kindName", IsStoredDrillKind(record.Kind) ? Json(KindName(record.Kind)) : Json(nullptr)},
          {"count", record.CorrectCount},
          {"review", record.Review},
          {"questions", questions}};
}

// "8341": each byte as two lower-case hex digits.
std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
    hex.push_back(kDigits[static_cast<unsigned char>(c) & 0xF]);
  }
  return hex;
}

std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One file's object on one line.  It is written a drill at a time, so that a
// file of a few hundred thousand drills is never held as one JSON value.
void PrintJson(const LearnerRecords& records) {
  // A name that is no UTF-8 (Shift-JIS, from the machines these files come
  // from) is given decoded for reading and as its bytes for opening.
  Json head{{"file", ShownFileName(records.path)}};
  if (!IsValidUtf8(records.path)) head["fileBytes"] = HexBytes(records.path);
  head["learner"] = ShownFileName(records.learner);
  std::string text = Dumped(head);
  text.pop_back();  // the closing brace: the drills come next
  std::cout << text << ",\"drills\":[";
  for (std::size_t i = 0; i < records.file.blocks.size(); ++i)
    std::cout << (i > 0 ? "," : "")
              << Dumped(DrillJson(records.file.blocks[i], records.file.places[i], records.WordsOf(i)));
  Json kinds = Json::array();
  for (int kind = kFirstExerciseKind; kind <= kMixedFormsKind; ++kind) {
    const KindSummary& summary = records.kinds[static_cast<std::size_t>(kind)];
    if (summary.drills == 0) continue;
    kinds.push_back({{"kind", kind},
                     {"kindName", KindName(kind)},
                     {"drills", summary.drills},
                     {"right", summary.right},
                     {"meanScore", summary.Mean()}});
  }
  const auto date = [](const std::string& day) { return day.empty() ? Json(nullptr) : Json(day); };
  Json problems = Json::array();
  for (const auto& problem : records.problems)
    problems.push_back({{"block", problem.block}, {"line", problem.line}, {"message", problem.message}});
  const Json summary{{"drills", records.drills},
                     {"reviews", records.reviews},
                     {"first", date(records.first)},
                     {"last", date(records.last)},
                     {"kinds", kinds}};
  std::cout << "],\"summary\":" << Dumped(summary) << ",\"problems\":" << Dumped(problems) << "}\n";
}

// Plain text: a heading per file, one tab-separated line per drill (block,
// date, kind, count, the ten questions as entry index and mark), then the
// summary: the number of drills with the first and last date, and one line
// per kind drilled (kind, drills, mean score).
void PrintPlain(const LearnerRecords& records) {
  std::cout << "== " << records.path << "（" << records.learner << "）\n";
  if (!records.file.readable) return;
  const auto& blocks = records.file.blocks;
  if (blocks.empty() && records.problems.empty()) {
    std::cout << kNoRecordsMessage << '\n';
    return;
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const DrillRecord& record = blocks[i];
    std::cout << records.file.places[i].block << '\t' << record.Date << '\t' << KindText(record.Kind)
              << (record.Review ? kReviewMark : "") << '\t' << record.CorrectCount << '\t';
    for (std::size_t q = 0; q < record.Questions.size(); ++q) {
      std::cout << (q > 0 ? " " : "") << record.Questions[q].EntryIndex << ResultMark(record.Questions[q].Result);
      if (const auto& words = records.WordsOf(i)) {
        std::cout << '(' << WordText((*words)[q]);
        if (IsDrillKind((*words)[q].Kind)) std::cout << ' ' << KindName((*words)[q].Kind);
        std::cout << ')';
      }
    }
    std::cout << '\n';
  }
  std::cout << "学習回数\t" << records.drills;
  if (!records.first.empty()) std::cout << '\t' << records.first << "〜" << records.last;
  std::cout << '\n';
  if (records.reviews > 0) std::cout << "復習回数\t" << records.reviews << '\n';
  for (int kind = kFirstExerciseKind; kind <= kMixedFormsKind; ++kind) {
    const KindSummary& summary = records.kinds[static_cast<std::size_t>(kind)];
    if (summary.drills > 0)
      std::cout << KindName(kind) << '\t' << summary.drills << " 回\t平均 " << MeanText(summary.Mean()) << '\n';
  }
}

// The class table: one row per learner, one column per kind, the mean score
// or "-" where the learner has no drill of that kind.  Two files of the same
// learner name are told apart by their paths.
void PrintClassTable(const std::vector<LearnerRecords>& learners) {
  std::map<std::string, int> uses;
  for (const auto& records : learners) ++uses[records.learner];
  // The six columns always, a column for another kind when some learner has drilled it.
  std::vector<int> columns;
  for (int kind = kFirstExerciseKind; kind <= kMixedFormsKind; ++kind)
    if (IsValidExerciseKind(kind) || std::any_of(learners.begin(), learners.end(), [&](const LearnerRecords& records) {
          return records.kinds[static_cast<std::size_t>(kind)].drills > 0;
        }))
      columns.push_back(kind);
  std::cout << "\n学習者";
  for (int kind : columns) std::cout << '\t' << KindName(kind);
  std::cout << '\n';
  for (const auto& records : learners) {
    std::cout << (uses[records.learner] > 1 ? records.path : records.learner);
    for (int kind : columns) {
      const KindSummary& summary = records.kinds[static_cast<std::size_t>(kind)];
      std::cout << '\t' << (summary.drills > 0 ? MeanText(summary.Mean()) : "-");
    }
    std::cout << '\n';
  }
}

int RunRecords(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {}, {"--json"});
  if (args.positionals.empty()) throw UsageError("expected one or more record files");
  const bool json = args.Has("--json");

  std::vector<LearnerRecords> learners;
  int status = 0;
  for (const auto& path : args.positionals) {
    LearnerRecords records = ReadLearner(path);
    if (json)
      PrintJson(records);
    else
      PrintPlain(records);
    for (const auto& problem : records.problems) {
      if (problem.block > 0)
        std::cerr << path << ":" << problem.line << ": block " << problem.block << ": " << problem.message << '\n';
      else if (problem.line > 0)
        std::cerr << path << ":" << problem.line << ": " << problem.message << '\n';
      else
        std::cerr << "mestul-cli records: " << problem.message << '\n';
    }
    if (!records.file.readable)
      status = kExitUnreadable;
    else if (!records.problems.empty() && status == 0)
      status = kExitProblems;
    // The class table needs only the summary: a long file's drills and
    // problems are not kept.  (Emptied by swapping with an empty vector:
    // `= {}` would keep the capacity, and with it every file's memory.)
    std::vector<DrillRecord>().swap(records.file.blocks);
    std::vector<RecordBlockPlace>().swap(records.file.places);
    std::vector<RecordFileProblem>().swap(records.file.problems);
    std::vector<RecordFileProblem>().swap(records.problems);
    std::vector<std::optional<DrillWords>>().swap(records.words);
    learners.push_back(std::move(records));
  }
  if (!json && learners.size() > 1) PrintClassTable(learners);
  return status;
}

const CommandRegistration kRegistration{"records", "records [--json] FILE.scr...", RunRecords};

}  // namespace
}  // namespace mestul::cli
