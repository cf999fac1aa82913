// mestul-cli answer: the accepted answers of one exercise question.
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/answer_diagnosis.h"
#include "cli_common.h"
#include "conjugation/forms.h"
#include "dict_flag.h"
#include "exercise/answers.h"

namespace mestul::cli {
namespace {

int RequiredInt(const Args& args, const std::string& name) {
  auto value = args.Option(name);
  if (!value) throw UsageError(name + " is required");
  return ParseIntOption(name, *value);
}

int RunAnswer(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--category", "--kind", "--given"}, {"--json", "--dict", "--explain"});
  const int category = RequiredInt(args, "--category");
  const int kind = RequiredInt(args, "--kind");
  const bool json = args.Has("--json");
  const bool explain = args.Has("--explain");
  const Dictionary* dictionary = DictionaryForFlag(args, "answer");
  // --given ANSWER (with --explain): what that answer is, when it is not a right one.
  const auto givenText = args.Option("--given");
  if (givenText && !explain) throw UsageError("--given needs --explain");
  const std::optional<JamoString> given = givenText ? std::optional<JamoString>(ParseKorean(*givenText)) : std::nullopt;
  const auto diagnosis = [&](const JamoString& stem) {
    const FormRow* form = FormOfKind(kind);
    if (!given || form == nullptr) return std::string();
    return DiagnoseAnswer(*given, PredicateFromCategory(stem, category), *form, dictionary).Text;
  };
  return RunOnWords(args, json, [&](const std::string& word) {
    const JamoString stem = ParseKorean(word);
    AnswerTrace trace;
    const ExerciseAnswer answer = BuildAnswer(stem, category, kind, explain ? &trace : nullptr);
    if (json) {
      nlohmann::ordered_json result{{"stem", JamoToCompatUtf8(stem)},
                                    {"category", category},
                                    {"kind", kind},
                                    {"main", JamoToCompatUtf8(answer.MainAnswer)},
                                    {"alt", JamoToCompatUtf8(answer.AltAnswer)}};
      if (dictionary) {  // "known" for main, "altKnown" for alt (null when there is no second form)
        result["known"] = KnownValue(*dictionary, answer.MainAnswer);
        result["altKnown"] = KnownValue(*dictionary, answer.AltAnswer);
      }
      if (explain) result["explanation"] = ExplanationSteps(trace);  // jamo as compatibility jamo
      if (given) result["diagnosis"] = diagnosis(stem);              // "" for a right answer
      std::cout << result.dump() << '\n';
      return;
    }
    // As the exercise window shows a correct text: the second form after a
    // slash; with a dictionary, a form it does not know followed by "?".
    const auto marked = [&](const JamoString& form) {
      std::string text = JamoToComposedUtf8(form);
      if (dictionary) text += UnknownMark(*dictionary, form);
      return text;
    };
    std::string shown = marked(answer.MainAnswer);
    if (!answer.AltAnswer.empty()) {
      shown += '/';
      shown += marked(answer.AltAnswer);
    }
    std::cout << shown << '\n';
    // The derivation on the next line, its Korean composed (empty when no rule applied).
    if (explain) std::cout << ComposeMixedText(ExplanationLine(trace)) << '\n';
    if (given) std::cout << diagnosis(stem) << '\n';
  });
}

const CommandRegistration kRegistration{
    "answer", "answer --category N --kind K [--json] [--dict] [--explain [--given ANSWER]] STEM", RunAnswer};

}  // namespace
}  // namespace mestul::cli
