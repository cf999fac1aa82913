// The rows of the conjugation table: the forms of the forms table that have
// a row, built by the conjugator for the predicate the stem analysis finds,
// their words laid out as the table's items.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "conjugation/table.h"

namespace mestul {

std::string ErrorMessageText(int16_t number) { return "エラー" + std::to_string(number) + "が発生しました"; }

namespace {

// Harmony matters for the Harmony label alone, and a value other than kBright reads as dark. None
// yields an empty text, which RowOfForm avoids by testing the label first.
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

// clang-format off
constexpr HomographReading kHomographReadings[] = {
    {JamoView<"ㄷㅏㄷ">, Reading::BuiltFirst, "走る", false, true},
    {JamoView<"ㄷㅏㄷ">, Reading::Other, "閉める", true, false},
    {JamoView<"ㅁㅜㄷ">, Reading::BuiltFirst, "尋ねる", true, false},
    {JamoView<"ㅁㅜㄷ">, Reading::Other, "埋める", false, false},
    {JamoView<"ㄱㅓㄷ">, Reading::BuiltFirst, "歩く", true, false},
    {JamoView<"ㄱㅓㄷ">, Reading::Other, "まくり上げる", false, false},
    {JamoView<"ㄱㅜㅂ">, Reading::BuiltFirst, "焼く", true, false},
    {JamoView<"ㄱㅜㅂ">, Reading::Other, "曲がる", false, false},
    {JamoView<"ㄱㅗㅂ">, Reading::BuiltFirst, "美しい", true, false},
    {JamoView<"ㄱㅗㅂ">, Reading::Other, "かじかむ", false, false},
    {JamoView<"ㅇㅣㄹㅡ">, Reading::BuiltFirst, "至る", true, false},
    {JamoView<"ㅇㅣㄹㅡ">, Reading::Other, "言う", false, false},
};
// clang-format on

const HomographReading* FindReading(const JamoString& stem, Reading which) {
  // A stem has two entries here, so both the stem and the reading must match. Stems without an
  // entry give nullptr, which WithMeanings takes as "no meanings to show".
  for (const HomographReading& reading : kHomographReadings)
    if (reading.Stem == stem && reading.Which == which) return &reading;
  return nullptr;
}

// A form with both readings: each reading's words name its meaning (the
// first reading's first word, or its own words where a word both share comes
// first), the common reading first.
FormResult WithMeanings(FormResult form, const JamoString& stem, std::vector<std::string>& meanings) {
  // Sized before any early return, so the caller gets one text per word in all cases; an empty one
  // means that no meaning is shown.
  meanings.assign(form.Words.size(), std::string());
  const HomographReading* first = FindReading(stem, Reading::BuiltFirst);
  const HomographReading* other = FindReading(stem, Reading::Other);
  const bool both =
      std::any_of(form.Words.begin(), form.Words.end(), [](const FormWord& w) { return w.SecondReading; });
  // Without a word of the second reading there is nothing to tell apart, so the words stay
  // unannotated even for a listed stem.
  if (first == nullptr || other == nullptr || !both) return form;
  // Decides how the first reading's words are found. If some are flagged FirstReading, those get
  // the meaning and a shared word at the front gets none; if none is flagged, the first word
  // stands for the reading.
  const bool ownWords =
      std::any_of(form.Words.begin(), form.Words.end(), [](const FormWord& w) { return w.FirstReading; });
  for (std::size_t i = 0; i < form.Words.size(); ++i) {
    const FormWord& word = form.Words[i];
    if (word.SecondReading)
      meanings[i] = MeaningText(*other);
    else if (ownWords ? word.FirstReading : i == 0)
      meanings[i] = MeaningText(*first);
  }
  if (!other->Common) return form;
  // The other reading is the common one: its words first.
  std::vector<std::size_t> order(form.Words.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indexes rather than words, so that words and meanings can follow the same permutation.
  // It must be stable to keep the order within a reading: for two words of the first reading
  // followed by one of the second, the order becomes 2, 0, 1.
  std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return form.Words[i].SecondReading; });
  // Copying the whole form carries its trace and error along; the loop below then replaces the
  // words.
  FormResult sorted = form;
  std::vector<std::string> sortedMeanings(meanings.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.Words[i] = form.Words[order[i]];
    // The word before this one may have changed, and SameLine refers to that neighbour, so after
    // reordering the words go on separate lines.
    sorted.Words[i].SameLine = false;
    sortedMeanings[i] = meanings[order[i]];
  }
  meanings = std::move(sortedMeanings);
  return sorted;
}

}  // namespace

std::span<const HomographReading> HomographReadings() { return kHomographReadings; }

std::string MeaningText(const HomographReading& reading) {
  return std::string(reading.Meaning) + (reading.Archaic ? "（古）" : "");
}

TableRow RowOfForm(RowKind kind, std::string caption, const FormResult& form, int16_t harmony,
                   const std::vector<std::string>& meanings) {
  // Starts with one empty line, so Lines.back() is valid for the first word and a form without
  // words still yields a captioned row.
  TableRow row{kind, std::move(caption), {TableLine{}}};
  for (std::size_t i = 0; i < form.Words.size(); ++i) {
    const FormWord& word = form.Words[i];
    if (i > 0 && word.SameLine)
      row.Lines.back().push_back({ItemKind::Separator, {}, std::string(kHaSeparator)});
    else if (i > 0)
      row.Lines.emplace_back();
    // Taken after a line may have been added, since growing the vector can move the lines and
    // leave an older reference dangling.
    TableLine& line = row.Lines.back();
    line.push_back({ItemKind::Word, word.Jamo, {}});
    // The bound lets a caller pass fewer meanings than words, or none. The items of a word go in
    // as word, meaning, label, marker.
    if (i < meanings.size() && !meanings[i].empty()) line.push_back({ItemKind::Meaning, {}, meanings[i]});
    if (word.Label != WordLabel::None)
      line.push_back({ItemKind::Label, {}, std::string(LabelText(word.Label, harmony))});
    if (word.Marker == MarkerKind::Rieul)
      line.push_back({ItemKind::Marker, word.MarkerJamo, std::string(kRieulStemLabel)});
    // The marker's place is used for irregular stems alone; a ㄹ stem's marker above leaves the
    // column at its default.
    if (word.Marker == MarkerKind::Irregular)
      line.push_back({ItemKind::Marker, word.MarkerJamo, std::string(kIrregularLabel), MarkerColumnOf(word.Place)});
  }
  return row;
}

void BuildRows(const Predicate& predicate, ConjugationTable& table) {
  for (const FormRow& form : Forms()) {
    if (!form.TableRow) continue;
    std::vector<std::string> meanings;
    const FormResult result = WithMeanings(BuildForm(form, predicate), predicate.Stem(), meanings);
    // The row is added before the error is looked at, so words built before the failure still
    // show. The return below then leaves out the rows after it.
    table.Rows.push_back(RowOfForm(*form.TableRow, TableCaption(form), result, predicate.Facts.Harmony, meanings));
    if (result.Error) {
      table.Error = result.Error;
      return;
    }
  }
}

ConjugationTable BuildConjugationTable(const JamoString& base, std::string_view partOfSpeechAnswer) {
  ConjugationTable table;
  table.Base = base;
  // Filled in before the answer is read, so a table returned early still carries its base and stem
  // facts.
  table.Facts = AnalyzeStem(base);
  const PartOfSpeechAnswer answer = MapPartOfSpeechAnswer(partOfSpeechAnswer);
  if (answer.outcome == PartOfSpeechAnswer::Overflow) {
    table.Error = kOverflowError;
    return table;
  }
  // An answer that is not a number gives a table without rows and without an error, unlike an
  // overflowing one, which reports error 6 above.
  if (answer.outcome == PartOfSpeechAnswer::NotANumber) return table;
  table.Part = answer.part;
  // The part of speech must be known by now, since the stem class chosen for the predicate depends
  // on it as well as on the stem.
  BuildRows(PredicateFromAnalysis(table.Facts, answer.part), table);
  return table;
}

}  // namespace mestul
