// The answers of exercise questions: the words of the kind's form, built by
// the conjugator for the predicate the entry's category describes.
#include "exercise/answers.h"

#include <string_view>

#include "conjugation/conjugator.h"
#include "conjugation/forms.h"

namespace mestul {
namespace {

std::string Compat(std::string_view jamo) { return JamoToCompatUtf8(jamo); }

}  // namespace

ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace) {
  const Predicate predicate = PredicateFromCategory(stemText, category);
  if (trace != nullptr) *trace = AnswerTrace{false, predicate.Stem(), CategoryClass(category), {}, {}, {}};
  const FormRow* form = FormOfKind(kind);
  if (form == nullptr) return {};
  const FormResult result = BuildForm(*form, predicate);
  ExerciseAnswer answer;
  for (const FormWord& word : result.Words) {
    if (answer.MainAnswer.empty())
      answer.MainAnswer = word.Jamo;
    else if (answer.AltAnswer.empty() && !word.SecondReading)
      answer.AltAnswer = word.Jamo;
  }
  if (trace != nullptr && result.Trace.Rule) {
    trace->Rule = true;
    trace->Change = result.Trace.Change;
    trace->Ending = result.Trace.Ending;
    trace->Result = result.Trace.Result;
  }
  return answer;
}

std::vector<std::string> ExplanationSteps(const AnswerTrace& trace) {
  if (!trace.Rule) return {};
  std::string change = trace.Class.empty() ? trace.Change : trace.Class + ": " + trace.Change;
  return {Compat(trace.Stem) + " " + std::string(kMeetsText) + " " + Compat(trace.Ending), std::move(change),
          Compat(trace.Result)};
}

std::string ExplanationLine(const AnswerTrace& trace) {
  std::string line;
  for (const std::string& step : ExplanationSteps(trace)) {
    if (!line.empty()) line += std::string(" ") + std::string(kBecomesText) + " ";
    line += step;
  }
  return line;
}

const std::array<std::string, kLastExerciseKind + 1>& KindNames() {
  static const auto names = [] {
    std::array<std::string, kLastExerciseKind + 1> all;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind)
      all[static_cast<std::size_t>(kind)] = std::string(FormOfKind(kind)->Name);
    return all;
  }();
  return names;
}

const std::array<std::string, 2>& ResultMarks() {
  static const std::array<std::string, 2> marks{"×", "○"};
  return marks;
}

namespace {
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& KindName(int kind) {
  return IsValidExerciseKind(kind) ? KindNames()[static_cast<std::size_t>(kind)] : EmptyText();
}

const std::string& ResultMark(int result) {
  static const std::string unknown = "?";
  if (result == 0 || result == 1) return ResultMarks()[static_cast<std::size_t>(result)];
  return unknown;
}

void InitExerciseNames() {
  KindNames();
  ResultMarks();
}

}  // namespace mestul
