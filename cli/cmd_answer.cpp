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
#include "exercise/stem_fit.h"

namespace mestul::cli {
namespace {

// The exit status when some stem did not fit the category (2 stays for usage errors).
constexpr int kExitMisfit = 1;

// An integer option that must lie in first..last (a category or a kind that
// does not exist is a usage error, not a question to build answers for).
int RequiredInt(const Args& args, const std::string& name, int first, int last) {
  auto value = args.Option(name);
  if (!value) throw UsageError(name + " is required");
  const int number = ParseIntOption(name, *value);
  if (number < first || number > last)
    throw UsageError("option " + name + " must be " + std::to_string(first) + ".." + std::to_string(last) + ", not " +
                     std::to_string(number));
  return number;
}

int RunAnswer(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--category", "--kind", "--terms", "--given"}, {"--json", "--dict", "--explain"});
  const int category = RequiredInt(args, "--category", kFirstCategory, kLastCategory);
  const int kind = RequiredInt(args, "--kind", kFirstExerciseKind, kLastExerciseKind);
  const bool json = args.Has("--json");
  const bool explain = args.Has("--explain");
  const TermStyle terms = ParseTermsOption(args.Option("--terms"));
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
  bool misfits = false;
  const int status = RunOnWords(args, json, [&](const std::string& word) {
    const JamoString stem = ParseKorean(word);
    AnswerTrace trace;
    const ExerciseAnswer answer = BuildAnswer(stem, category, kind, explain ? &trace : nullptr);
    const JamoString base = stem + "ㄷㅏ"_jamo;
    // A stem of another class than the category's gets the category's answers
    // all the same (they are what a drill would ask), and the reason beside
    // them as exercises --check gives it: "misfit" in JSON, else on stderr.
    const std::optional<std::string> misfit = StemCategoryMisfit(stem, category);
    if (misfit) {
      misfits = true;
      if (!json) std::cerr << "mestul-cli answer: " << *misfit << '\n';
    }
    if (json) {
      nlohmann::ordered_json result{{"stem", JamoToCompatUtf8(stem)},
                                    {"category", category},
                                    {"kind", kind},
                                    {"main", JamoToCompatUtf8(answer.MainAnswer)},
                                    {"alt", JamoToCompatUtf8(answer.AltAnswer)}};
      if (dictionary) {  // "known" for main, "altKnown" for alt (null when there is no second form)
        result["known"] = FormKnownValue(*dictionary, answer.MainAnswer, base);
        result["altKnown"] = FormKnownValue(*dictionary, answer.AltAnswer, base);
      }
      if (explain) {  // jamo as compatibility jamo
        std::vector<std::string> steps = ExplanationSteps(trace);
        for (std::string& step : steps) step = InTerms(step, terms);
        result["explanation"] = steps;
      }
      if (misfit) result["misfit"] = *misfit;
      if (given) result["diagnosis"] = diagnosis(stem);  // "" for a right answer
      std::cout << result.dump() << '\n';
      return;
    }
    // As the exercise window shows a correct text: the second form after a
    // slash; with a dictionary, a form it does not know followed by "?".
    const auto marked = [&](const JamoString& form) {
      std::string text = JamoToComposedUtf8(form);
      if (dictionary) text += UnknownFormMark(*dictionary, form, base);
      return text;
    };
    std::string shown = marked(answer.MainAnswer);
    if (!answer.AltAnswer.empty()) {
      shown += '/';
      shown += marked(answer.AltAnswer);
    }
    std::cout << shown << '\n';
    // The derivation on the next line, its Korean composed (empty when no rule applied).
    if (explain) std::cout << ComposeMixedText(InTerms(ExplanationLine(trace), terms)) << '\n';
    if (given) std::cout << diagnosis(stem) << '\n';
  });
  return status == 0 && misfits ? kExitMisfit : status;
}

const CommandRegistration kRegistration{
    "answer",
    "answer --category N --kind K [--json] [--dict] [--explain [--given ANSWER]] [--terms textbook|traditional] STEM",
    RunAnswer};

}  // namespace
}  // namespace mestul::cli
