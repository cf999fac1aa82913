/*
 * Builds a predicate's forms and words the explanations of how they came about. BuildAllForms
 * yields the results; FormExplanationSteps turns a result's trace into separate steps, which
 * FormExplanationLine joins. WordChangeText works apart from the trace, from the marker and label
 * of a single word.
 */
#include "conjugation/textbook_forms.h"

#include <utility>

namespace mestul {

// The stem is analysed once and the same predicate serves each row. A BuiltForm points at its row
// instead of copying it, so the rows behind Forms() must outlive the returned vector.
std::vector<BuiltForm> BuildAllForms(const JamoString& base, PartOfSpeech part) {
  const Predicate p = PredicateFromAnalysis(AnalyzeStem(base), part);
  std::vector<BuiltForm> forms;
  for (const FormRow& row : Forms())
    if (row.AppliesTo(part)) forms.push_back({&row, BuildForm(row, p)});
  return forms;
}

std::string_view FormClassName(const Predicate& p) {
  if (IsCopula(p)) return "指定詞";
  if (IsHonorificExistential(p)) return "存在詞敬語形";
  switch (p.Class) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI:
    case StemClass::VowelOStem: return "母音語幹";
    case StemClass::Consonant: return "子音語幹";
    case StemClass::Rieul: return "ㄹ語幹";
    case StemClass::Eu: return "ㅇㅡ変則";
    case StemClass::Reu: return "ㄹㅡ変則";
    case StemClass::Reo: return "ㄹㅓ変則";
    case StemClass::Pu: return "ㅍㅜ変則";
    case StemClass::Ha: return "ㅎㅏ変則";
    case StemClass::Eo: return "ㅇㅓ変則";
    case StemClass::BToO:
    case StemClass::BToU: return "ㅂ変則";
    case StemClass::BShort: return "ㅂ変則特殊語幹";
    case StemClass::D: return "ㄷ変則";
    case StemClass::S: return "ㅅ変則";
    case StemClass::HAe:
    case StemClass::HYae:
    case StemClass::HYe:
    case StemClass::HE: return "ㅎ変則";
    case StemClass::Existential: return "存在詞";
    case StemClass::HonorificExistential: return "存在詞敬語形";
    case StemClass::Copula: return "指定詞";
    case StemClass::Unclassified: break;
  }
  return "";
}

// Without a rule in the trace there are no steps; otherwise there are three: stem and ending,
// change, result. An empty ending leaves the stem alone in the first.
std::vector<std::string> FormExplanationSteps(const Predicate& p, const FormResult& result) {
  if (!result.Trace.Rule) return {};
  std::string first = CompatText(p.Stem());
  if (!result.Trace.Ending.empty()) first += " " + std::string(kMeetsText) + " " + CompatText(result.Trace.Ending);
  std::string change(FormClassName(p));
  change += change.empty() ? result.Trace.Change : ": " + result.Trace.Change;
  return {std::move(first), std::move(change), CompatText(result.Trace.Result)};
}

std::string FormExplanationLine(const Predicate& p, const FormResult& result) {
  std::string line;
  for (const std::string& step : FormExplanationSteps(p, result)) {
    if (!line.empty()) line += " " + std::string(kBecomesText) + " ";
    line += step;
  }
  return line;
}

// The marker's text comes first, and a label adds "・" only if the marker wrote something: ㅂ with
// Contracted gives "ㅂ変則・縮約形", no marker gives "縮約形". Harmony adds nothing.
std::string WordChangeText(const FormWord& word) {
  std::string text;
  if (word.Marker == MarkerKind::Rieul) text = "ㄹ語幹";
  if (word.Marker == MarkerKind::Irregular) text = CompatText(word.MarkerJamo) + "変則";
  switch (word.Label) {
    case WordLabel::Contracted: text += text.empty() ? "縮約形" : "・縮約形"; break;
    case WordLabel::Obligatory: text += text.empty() ? "義務形" : "・義務形"; break;
    case WordLabel::Regular: text += text.empty() ? "正則" : "・正則"; break;
    case WordLabel::Harmony:
    case WordLabel::None: break;
  }
  return text;
}

}  // namespace mestul
