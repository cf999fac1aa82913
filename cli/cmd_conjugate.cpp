// mestul-cli conjugate: the conjugation table of a base form, built by the
// same row builders the conjugation window draws.
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "conjugation/stem.h"
#include "conjugation/table.h"
#include "conjugation/table_text.h"
#include "dict_flag.h"

namespace mestul::cli {
namespace {

// With a dictionary, a word also says whether it is a real form of the base: {"word": ..., "known": ...}.
// In the textbook terms a marker's label is its class's tag with the marker in it ("<ㄷ変則>").
nlohmann::ordered_json ItemJson(const TableItem& item, const JamoString& base, const Dictionary* dictionary,
                                TermStyle terms) {
  switch (item.Kind) {
    case ItemKind::Word:
      if (dictionary)
        return {{"word", JamoToCompatUtf8(item.Jamo)}, {"known", FormKnownValue(*dictionary, item.Jamo, base)}};
      return {{"word", JamoToCompatUtf8(item.Jamo)}};
    case ItemKind::Marker:
      return {{"marker", JamoToCompatUtf8(item.Jamo)},
              {"label", terms == TermStyle::Textbook ? TextbookTerms(MarkerInLabel(item)) : item.Text}};
    case ItemKind::Label: return {{"label", InTerms(item.Text, terms)}};
    case ItemKind::Meaning: return {{"meaning", item.Text}};
    case ItemKind::Separator: break;
  }
  return {{"separator", InTerms(item.Text, terms)}};
}

nlohmann::ordered_json TableJson(const ConjugationTable& table, const Dictionary* dictionary, TermStyle terms) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const TableRow& row : table.Rows) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const TableLine& line : row.Lines) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      for (const TableItem& item : line) items.push_back(ItemJson(item, table.Base, dictionary, terms));
      lines.push_back(std::move(items));
    }
    rows.push_back({{"caption", InTerms(row.Caption, terms)}, {"lines", std::move(lines)}});
  }
  const StemFacts& facts = table.Facts;
  return {{"base", JamoToCompatUtf8(table.Base)},
          {"stem", JamoToCompatUtf8(facts.Stem)},
          {"stemType", facts.StemType},
          {"finalType", facts.FinalType ? nlohmann::ordered_json(*facts.FinalType) : nlohmann::ordered_json(nullptr)},
          {"harmony", facts.Harmony},
          {"partOfSpeech", table.Part ? nlohmann::ordered_json(std::string(PartOfSpeechName(*table.Part)))
                                      : nlohmann::ordered_json(nullptr)},
          {"error", table.Error ? nlohmann::ordered_json(*table.Error) : nlohmann::ordered_json(nullptr)},
          {"rows", std::move(rows)}};
}

// With a dictionary, a word it does not know as a form of the base is followed by "?".
void PrintTable(const ConjugationTable& table, const Dictionary* dictionary, TermStyle terms) {
  WordMark mark;
  if (dictionary)
    mark = [dictionary, &table](const JamoString& word) { return UnknownFormMark(*dictionary, word, table.Base); };
  for (const std::string& line : TableText(table, mark)) std::cout << InTerms(line, terms) << '\n';
  if (table.Error) std::cout << ErrorMessageText(*table.Error) << '\n';
}

// --pos is the answer to the part-of-speech box, mapped as the box maps it;
// but a number that names no part of speech (0, 5, 99, -1), which the box
// takes for 動詞, is a usage error.  Text that is no number (a Cancel) and a
// number beyond the box's 16-bit range (its error 6) stay the box's.
void CheckPartOfSpeechNumber(const std::string& answer) {
  const PartOfSpeechAnswer mapped = MapPartOfSpeechAnswer(answer);
  if (mapped.outcome != PartOfSpeechAnswer::Chosen || mapped.part != PartOfSpeech::Verb) return;
  // The box rounds half to even: only what rounds to 1 is 動詞 by name.
  const double value = std::strtod(answer.c_str(), nullptr);
  if (value > 0.5 && value < 1.5) return;
  throw UsageError("option --pos must be 1 (動詞), 2 (形容詞), 3 (存在詞) or 4 (指定詞), not " + Shown(answer));
}

int RunConjugate(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--pos", "--terms"}, {"--json", "--dict"});
  const std::optional<std::string> answer = args.Option("--pos");
  if (!answer) throw UsageError("--pos is required (the answer to the part-of-speech box)");
  CheckText(*answer, "--pos", /*encodingOnly=*/true);
  CheckPartOfSpeechNumber(*answer);
  const bool json = args.Has("--json");
  const TermStyle terms = ParseTermsOption(args.Option("--terms"));
  const Dictionary* dictionary = DictionaryForFlag(args, "conjugate");
  return RunOnWords(args, json, [&](const std::string& word) {
    const ConjugationTable table = BuildConjugationTable(ParseKorean(word), *answer);
    if (json)
      std::cout << TableJson(table, dictionary, terms).dump() << '\n';
    else
      PrintTable(table, dictionary, terms);
  });
}

const CommandRegistration kRegistration{
    "conjugate", "conjugate --pos ANSWER [--json] [--dict] [--terms textbook|traditional] BASE", RunConjugate};

}  // namespace
}  // namespace mestul::cli
