// The answers of exercise questions: the words of the kind's form, built by
// the conjugator for the predicate the entry's category describes.
#include "exercise/answers.h"

#include <algorithm>
#include <string_view>

#include "conjugation/conjugator.h"
#include "conjugation/forms.h"

namespace mestul {
namespace {

std::string Compat(std::string_view jamo) { return JamoToCompatUtf8(jamo); }

}  // namespace

// Builds the form and keeps at most two of its words. The trace is reset before the early return,
// so a caller that reuses one finds Rule false instead of the steps of an earlier question.
ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace) {
  const Predicate predicate = PredicateFromCategory(stemText, category);
  if (trace != nullptr) *trace = AnswerTrace{false, predicate.Stem(), StemClassName(predicate), {}, {}, {}, {}, {}};
  const FormRow* form = FormOfDrillKind(kind);
  if (form == nullptr || !form->AppliesTo(predicate.Part)) return {};
  const FormResult result = BuildForm(*form, predicate);
  ExerciseAnswer answer;
  // The first word becomes MainAnswer and the next one that is no SecondReading becomes AltAnswer;
  // words after these are dropped.
  for (const FormWord& word : result.Words) {
    if (answer.MainAnswer.empty())
      answer.MainAnswer = word.Jamo;
    else if (answer.AltAnswer.empty() && !word.SecondReading)
      answer.AltAnswer = word.Jamo;
  }
  // Without a rule the trace keeps its empty Change, Ending and Result, and ExplanationSteps then
  // returns no steps.
  if (trace != nullptr && result.Trace.Rule) {
    trace->Rule = true;
    trace->Change = result.Trace.Change;
    trace->Ending = result.Trace.Ending;
    trace->Result = result.Trace.Result;
    trace->ContractionChange = result.Trace.ContractionChange;
    trace->Contracted = result.Trace.Contracted;
  }
  return answer;
}

std::vector<JamoString> AcceptedAnswers(const JamoString& stemText, int category, int kind) {
  // The six table forms go through BuildAnswer, so a word it passes over as a SecondReading is not
  // accepted either. The other kinds accept each word of the form.
  if (IsValidExerciseKind(kind)) {
    const ExerciseAnswer answer = BuildAnswer(stemText, category, kind);
    std::vector<JamoString> words;
    if (!answer.MainAnswer.empty()) words.push_back(answer.MainAnswer);
    if (!answer.AltAnswer.empty()) words.push_back(answer.AltAnswer);
    return words;
  }
  const FormRow* form = FormOfDrillKind(kind);
  const Predicate predicate = PredicateFromCategory(stemText, category);
  if (form == nullptr || !form->AppliesTo(predicate.Part)) return {};
  std::vector<JamoString> words;
  // Two readings may give the same word; it is kept once, in the order the builder gave, because
  // CheckAnswer joins this list into the text shown to the learner.
  for (const FormWord& word : BuildForm(*form, predicate).Words)
    if (std::find(words.begin(), words.end(), word.Jamo) == words.end()) words.push_back(word.Jamo);
  return words;
}

bool KindAppliesToCategory(int kind, int category) {
  const FormRow* form = FormOfDrillKind(kind);
  // A category without a part of speech gives nullopt, so part must be tested before it is
  // dereferenced below.
  const std::optional<PartOfSpeech> part = CategoryPartOfSpeech(category);
  return form != nullptr && part && form->AppliesTo(*part);
}

std::vector<std::string> ExplanationSteps(const AnswerTrace& trace) {
  if (!trace.Rule) return {};
  std::string change = trace.Class.empty() ? trace.Change : trace.Class + ": " + trace.Change;
  std::vector<std::string> steps{Compat(trace.Stem) + " " + std::string(kMeetsText) + " " + Compat(trace.Ending),
                                 std::move(change), Compat(trace.Result)};
  if (!trace.Contracted.empty()) {
    steps.push_back(std::string(kContractionStepText) + ": " + trace.ContractionChange);
    steps.push_back(Compat(trace.Contracted));
  }
  return steps;
}

namespace {
// Must equal the number of steps ExplanationSteps writes ahead of the contraction, since
// ExplanationLines cuts the list there.
constexpr std::size_t kDerivationSteps = 3;  // stem ＋ ending, class: change, answer
// Joins the steps in the half-open range from..to; a bound past the end stops at the last step, so
// a short list needs no check by the caller.
std::string JoinSteps(const std::vector<std::string>& steps, std::size_t from, std::size_t to) {
  std::string line;
  for (std::size_t i = from; i < to && i < steps.size(); ++i) {
    if (!line.empty()) line += std::string(" ") + std::string(kBecomesText) + " ";
    line += steps[i];
  }
  return line;
}
}  // namespace

std::string ExplanationLine(const AnswerTrace& trace) {
  const std::vector<std::string> steps = ExplanationSteps(trace);
  return JoinSteps(steps, 0, steps.size());
}

std::vector<std::string> ExplanationLines(const AnswerTrace& trace) {
  const std::vector<std::string> steps = ExplanationSteps(trace);
  if (steps.empty()) return {};
  std::vector<std::string> lines{JoinSteps(steps, 0, kDerivationSteps)};
  // With a contraction there are five steps: 0 to 2 make the first line, 3 and 4 the second.
  if (steps.size() > kDerivationSteps) lines.push_back(JoinSteps(steps, kDerivationSteps, steps.size()));
  return lines;
}

const std::array<std::string, kLastExerciseKind + 1>& KindNames() {
  static const auto names = [] {
    std::array<std::string, kLastExerciseKind + 1> all;
    // Index 0 is left empty because kinds count from 1. FormOfKind is dereferenced directly, so
    // each kind in this range needs a row in the forms table.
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
// KindName returns a reference, so the empty text has to outlive the call.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& KindName(int kind) {
  if (IsValidExerciseKind(kind)) return KindNames()[static_cast<std::size_t>(kind)];
  static const std::vector<std::string> others = [] {
    std::vector<std::string> names;
    for (int k = kLastExerciseKind + 1; k <= LastDrillKind(); ++k) names.emplace_back(FormOfDrillKind(k)->Name);
    return names;
  }();
  static const std::string mixed = kMixedFormsName;
  if (kind == kMixedFormsKind) return mixed;
  // The names after the exercise kinds start at index 0: the kind right after kLastExerciseKind
  // gives others[0], the following one others[1].
  if (IsDrillKind(kind)) return others[static_cast<std::size_t>(kind - kLastExerciseKind - 1)];
  return EmptyText();
}

const std::string& ResultMark(int result) {
  static const std::string unknown = "?";
  // The value is tested before the cast, as a negative result would turn into a huge index.
  if (result == 0 || result == 1) return ResultMarks()[static_cast<std::size_t>(result)];
  return unknown;
}

void InitExerciseNames() {
  KindNames();
  ResultMarks();
}

}  // namespace mestul
