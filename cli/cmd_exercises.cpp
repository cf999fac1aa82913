// mestul-cli exercises: an exercise file loaded as the exercise window loads
// it, every entry with its six answers, and the problems of the file; with
// --check also the entries whose stem does not fit their category (and with
// --dict those whose dictionary form is no word of the Korean dictionary).
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "dict_flag.h"
#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "exercise/stem_fit.h"
#include "exercise_problems.h"

namespace mestul::cli {
namespace {

constexpr int kExitProblems = 1;
constexpr int kExitUnreadable = 2;

std::string CorrectText(const ExerciseAnswer& answer) {
  std::string shown = JamoToComposedUtf8(answer.MainAnswer);
  if (!answer.AltAnswer.empty()) {
    shown += '/';
    shown += JamoToComposedUtf8(answer.AltAnswer);
  }
  return shown;
}

nlohmann::ordered_json EntryJson(int index, const ExerciseEntry& entry) {
  nlohmann::ordered_json answers = nlohmann::ordered_json::array();
  for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
    const ExerciseAnswer answer = BuildAnswer(entry.Stem, entry.Category, kind);
    answers.push_back(
        {{"kind", kind}, {"main", JamoToCompatUtf8(answer.MainAnswer)}, {"alt", JamoToCompatUtf8(answer.AltAnswer)}});
  }
  return {{"index", index},
          {"stem", JamoToCompatUtf8(entry.Stem)},
          {"category", entry.Category},
          {"categoryName", CategoryName(entry.Category)},
          {"note", entry.Note},
          {"answers", answers}};
}

// Plain text: one tab-separated line per entry (index, dictionary form,
// category, category name, note, the six answers), problems on stderr.
void PrintPlain(const ExerciseFile& file) {
  int index = 0;
  for (const auto& entry : file.entries) {
    std::cout << ++index << '\t' << JamoToComposedUtf8(entry.Stem + "ㄷㅏ"_jamo) << '\t' << entry.Category << '\t'
              << CategoryName(entry.Category) << '\t' << entry.Note;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind)
      std::cout << '\t' << CorrectText(BuildAnswer(entry.Stem, entry.Category, kind));
    std::cout << '\n';
  }
}

// --check: the entries whose stem does not fit their category, among the
// problems of loading in the order of the entries.
// With --dict also the entries whose dictionary form is no word of the
// Korean dictionary (none when it is not installed).
void AddCheckProblems(const ExerciseFile& file, const Dictionary* dictionary,
                      std::vector<ExerciseFileProblem>& problems) {
  for (std::size_t i = 0; i < file.entries.size(); ++i) {
    const ExerciseEntry& entry = file.entries[i];
    const int number = static_cast<int>(i) + 1;
    if (auto misfit = StemCategoryMisfit(entry.Stem, entry.Category))
      problems.push_back({number, file.entryLines[i], std::move(*misfit)});
    const JamoString form = entry.Stem + "ㄷㅏ"_jamo;
    if (dictionary && dictionary->Installed() && EntryIsUsable(entry) && !dictionary->IsDictionaryForm(form))
      problems.push_back({number, file.entryLines[i],
                          "「" + JamoToComposedUtf8(form) + "」は辞書に見つかりません（綴りを確かめてください）"});
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const ExerciseFileProblem& a, const ExerciseFileProblem& b) { return a.entry < b.entry; });
}

int RunExercises(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {}, {"--json", "--check", "--dict"});
  if (args.positionals.size() != 1) throw UsageError("expected one exercise file");
  if (args.Has("--dict") && !args.Has("--check")) throw UsageError("--dict goes with --check");
  const std::string& path = args.positionals[0];
  const bool json = args.Has("--json");
  const ExerciseFile file = LoadExerciseFile(path);

  std::vector<ExerciseFileProblem> problems = file.problems;
  if (!file.readable) problems.push_back({0, 0, file.error});
  if (args.Has("--check"))
    AddCheckProblems(file, DictionaryForFlag(args, "exercises", "the dictionary forms are not looked up"), problems);

  if (json) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < file.entries.size(); ++i)
      entries.push_back(EntryJson(static_cast<int>(i) + 1, file.entries[i]));
    nlohmann::ordered_json problemList = nlohmann::ordered_json::array();
    for (const auto& problem : problems)
      problemList.push_back({{"entry", problem.entry}, {"line", problem.line}, {"message", problem.message}});
    const nlohmann::ordered_json result{
        {"file", path}, {"count", file.entries.size()}, {"entries", entries}, {"problems", problemList}};
    std::cout << result.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else {
    PrintPlain(file);
  }
  ReportExerciseProblems(path, problems, "mestul-cli exercises");
  if (!file.readable) return kExitUnreadable;
  return problems.empty() ? 0 : kExitProblems;
}

const CommandRegistration kRegistration{"exercises", "exercises [--json] [--check [--dict]] FILE", RunExercises};

}  // namespace
}  // namespace mestul::cli
