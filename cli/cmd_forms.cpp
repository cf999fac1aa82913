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

namespace mestul::cli {
namespace {

PartOfSpeech ParsePart(const std::optional<std::string>& value) {
  if (!value) throw UsageError("--pos is required (1 動詞, 2 形容詞, 3 存在詞, 4 指定詞)");
  if (*value == "1") return PartOfSpeech::Verb;
  if (*value == "2") return PartOfSpeech::Adjective;
  if (*value == "3") return PartOfSpeech::Existential;
  if (*value == "4") return PartOfSpeech::Copula;
  throw UsageError("--pos must be 1, 2, 3 or 4, not " + Shown(*value));
}

// Each word of a form of two words (먹을 거예요) looked up: true when the
// dictionary knows every one, null when it cannot say.
nlohmann::ordered_json FormKnown(const Dictionary& dictionary, const JamoString& form) {
  bool known = true;
  std::size_t begin = 0;
  while (begin <= form.size()) {
    std::size_t end = form.find(' ', begin);
    if (end == JamoString::npos) end = form.size();
    const nlohmann::ordered_json value = KnownValue(dictionary, form.substr(begin, end - begin));
    if (value.is_null()) return nullptr;
    known = known && value.get<bool>();
    begin = end + 1;
  }
  return known;
}

nlohmann::ordered_json FormsJson(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                                 const Dictionary* dictionary, bool explain) {
  const Predicate predicate = PredicateFromAnalysis(AnalyzeStem(base), part);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const BuiltForm& form : forms) {
    nlohmann::ordered_json words = nlohmann::ordered_json::array(), known = nlohmann::ordered_json::array();
    for (const FormWord& word : form.Result.Words) {
      words.push_back(JamoToCompatUtf8(word.Jamo));
      if (dictionary) known.push_back(FormKnown(*dictionary, word.Jamo));
    }
    nlohmann::ordered_json item{{"id", form.Row->Id}, {"name", form.Row->Name}, {"words", std::move(words)}};
    if (explain) item["explanation"] = FormExplanationSteps(predicate, form.Result);
    if (dictionary) item["known"] = std::move(known);
    list.push_back(std::move(item));
  }
  return {{"base", JamoToCompatUtf8(base)}, {"partOfSpeech", static_cast<int>(part)}, {"forms", std::move(list)}};
}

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
  const PartOfSpeech part = ParsePart(args.Option("--pos"));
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
