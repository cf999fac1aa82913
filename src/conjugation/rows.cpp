// The rows of the conjugation table: the forms of the forms table that have
// a row, built by the conjugator for the predicate the stem analysis finds,
// their words laid out as the table's items.
#include <string>
#include <utility>

#include "conjugation/table.h"

namespace mestul {

std::string ErrorMessageText(int16_t number) { return "エラー" + std::to_string(number) + "が発生しました"; }

namespace {

std::string_view LabelText(WordLabel label, int16_t harmony) {
  switch (label) {
    case WordLabel::Harmony: return harmony == kBright ? kBrightStemLabel : kDarkStemLabel;
    case WordLabel::Contracted: return kContractedLabel;
    case WordLabel::Obligatory: return kObligatoryLabel;
    case WordLabel::Regular: return kRegularLabel;
    case WordLabel::None: break;
  }
  return {};
}

int16_t MarkerColumnOf(MarkerPlace place) {
  switch (place) {
    case MarkerPlace::AfterHarmonyLabel: return kMarkerColumnAfterHarmonyLabel;
    case MarkerPlace::Pu: return kMarkerColumnPu;
    case MarkerPlace::Normal: break;
  }
  return kMarkerColumn;
}

}  // namespace

TableRow RowOfForm(RowKind kind, std::string caption, const FormResult& form, int16_t harmony) {
  TableRow row{kind, std::move(caption), {TableLine{}}};
  for (std::size_t i = 0; i < form.Words.size(); ++i) {
    const FormWord& word = form.Words[i];
    if (i > 0 && word.SameLine)
      row.Lines.back().push_back({ItemKind::Separator, {}, std::string(kHaSeparator)});
    else if (i > 0)
      row.Lines.emplace_back();
    TableLine& line = row.Lines.back();
    line.push_back({ItemKind::Word, word.Jamo, {}});
    if (word.Label != WordLabel::None)
      line.push_back({ItemKind::Label, {}, std::string(LabelText(word.Label, harmony))});
    if (word.Marker == MarkerKind::Rieul)
      line.push_back({ItemKind::Marker, word.MarkerJamo, std::string(kRieulStemLabel)});
    if (word.Marker == MarkerKind::Irregular)
      line.push_back({ItemKind::Marker, word.MarkerJamo, std::string(kIrregularLabel), MarkerColumnOf(word.Place)});
  }
  return row;
}

void BuildRows(const Predicate& predicate, ConjugationTable& table) {
  for (const FormRow& form : Forms()) {
    if (!form.TableRow) continue;
    const FormResult result = BuildForm(form, predicate);
    table.Rows.push_back(RowOfForm(*form.TableRow, TableCaption(form), result, predicate.Facts.Harmony));
    if (result.Error) {
      table.Error = result.Error;
      return;
    }
  }
}

ConjugationTable BuildConjugationTable(const JamoString& base, std::string_view partOfSpeechAnswer) {
  ConjugationTable table;
  table.Base = base;
  table.Facts = AnalyzeStem(base);
  const PartOfSpeechAnswer answer = MapPartOfSpeechAnswer(partOfSpeechAnswer);
  if (answer.outcome == PartOfSpeechAnswer::Overflow) {
    table.Error = kOverflowError;
    return table;
  }
  if (answer.outcome == PartOfSpeechAnswer::NotANumber) return table;
  table.Part = answer.part;
  BuildRows(PredicateFromAnalysis(table.Facts, answer.part), table);
  return table;
}

}  // namespace mestul
