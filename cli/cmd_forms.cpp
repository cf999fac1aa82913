// mestul-cli forms: every form a first-year textbook teaches of a base form,
// the six of the conjugation table first, from the same forms table the
// 全活用表 window draws.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "conjugation/textbook_forms.h"
#include "dict_flag.h"
#include "json_answers.h"

namespace mestul::cli {
namespace {

// One line per form, "name : word / word"; with a dictionary a word it does
// not know is followed by "?"; with --explain how the main word was made below it.
void PrintForms(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                const Dictionary* dictionary, bool explain) {
  const Predicate predicate = PredicateFromAnalysis(AnalyzeStem(base), part);
  for (const BuiltForm& form : forms) {
    const std::vector<FormWord>& words = form.Result.Words;
    std::string line = std::string(form.Row->Name) + " : ";
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) line += " / ";
      line += JamoToComposedUtf8(words[i].Jamo);
      if (dictionary) {
        const nlohmann::ordered_json known = FormKnown(*dictionary, words[i].Jamo);
        if (known.is_boolean() && !known.get<bool>()) line += kUnknownMark;
      }
    }
    std::cout << line << '\n';
    if (explain) std::cout << "    " << ComposeMixedText(FormExplanationLine(predicate, form.Result)) << '\n';
  }
}

int RunForms(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--pos"}, {"--json", "--dict", "--explain"});
  const PartOfSpeech part = ParsePartOption(args.Option("--pos"));
  const bool json = args.Has("--json");
  const bool explain = args.Has("--explain");
  const Dictionary* dictionary = DictionaryForFlag(args, "forms");
  return RunOnWords(args, json, [&](const std::string& word) {
    const JamoString base = ParseKorean(word);
    if (base.empty()) throw UsageError("no base form");
    const std::vector<BuiltForm> forms = BuildAllForms(base, part);
    if (json)
      std::cout << FormsJson(base, part, forms, dictionary, explain).dump() << '\n';
    else
      PrintForms(base, part, forms, dictionary, explain);
  });
}

const CommandRegistration kRegistration{"forms", "forms --pos 1|2|3|4 [--json] [--dict] [--explain] BASE", RunForms};

}  // namespace
}  // namespace mestul::cli
