/*
 * Explains a wrong conjugation answer by rebuilding the form with one property of the stem
 * changed, then by reading the typed word as some other form. DiagnoseAnswer returns at the first
 * check that holds, so the order of the checks decides the result when a word fits several. The
 * stem checks pass altered copies of the predicate through BuildForm, while the later ones rely on
 * the analyser's readings and finally on the dictionary. An empty result covers both a right
 * answer and a wrong one that no check explains.
 */
#include "analysis/answer_diagnosis.h"

#include <algorithm>

#include "analysis/analyze_any.h"
#include "conjugation/textbook_forms.h"
#include "dictionary/dictionary.h"

namespace mestul {

namespace {

// A form can have several words, and an exact match with one of them is enough.
bool Builds(const FormRow& form, const Predicate& p, const JamoString& word) {
  const FormResult built = BuildForm(form, p);
  return std::any_of(built.Words.begin(), built.Words.end(), [&](const FormWord& w) { return w.Jamo == word; });
}

std::string Text(const JamoString& jamo) { return JamoToComposedUtf8(jamo); }

// The stem read as regular: a consonant stem, or a vowel stem that only joins.
Predicate Regular(const Predicate& p) {
  Predicate regular = p;
  regular.SecondReading = false;
  regular.RegularPresentPrenominal = false;
  const bool consonant = !p.Stem().empty() && IsConsonantByte(static_cast<unsigned char>(p.Stem().back()));
  regular.Class = consonant ? StemClass::Consonant : StemClass::VowelNoContract;
  // A ㄹ stem ends in a consonant but has a stem type of its own, so the type must change together
  // with the class or the two would disagree.
  if (consonant && p.Facts.StemType != kConsonantStem) regular.Facts.StemType = kConsonantStem;
  return regular;
}

bool IsIrregular(StemClass c) {
  switch (c) {
    case StemClass::Eu:
    case StemClass::Reu:
    case StemClass::Reo:
    case StemClass::Pu:
    case StemClass::Ha:
    case StemClass::Eo:
    case StemClass::BToO:
    case StemClass::BToU:
    case StemClass::BShort:
    case StemClass::D:
    case StemClass::S:
    case StemClass::HAe:
    case StemClass::HYae:
    case StemClass::HYe:
    case StemClass::HE: return true;
    default: return false;
  }
}

}  // namespace

AnswerDiagnosis DiagnoseAnswer(const JamoString& given, const Predicate& predicate, const FormRow& form,
                               const Dictionary* dictionary) {
  if (given.empty() || Builds(form, predicate, given)) return {};
  const JamoString base = predicate.Stem() + DaEnding();
  // The leading "の " is cut by its length in bytes; substr would throw if the label were shorter
  // than that.
  const std::string question = "（問題は " + AnyReadingLabel(form, 0).substr(std::string_view("の ").size()) + "）";
  // A rule of the stem undone.
  if (IsIrregular(predicate.Class) && Builds(form, Regular(predicate), given))
    return {AnswerMistake::RegularRule,
            Text(given) + ": " + std::string(FormClassName(predicate)) + "の語幹を規則活用しています"};
  if (predicate.Class == StemClass::Rieul && Builds(form, Regular(predicate), given))
    return {AnswerMistake::RieulKept, Text(given) + ": ㄹ語幹の ㄹ が脱落していません"};
  Predicate otherHarmony = predicate;
  otherHarmony.Facts.Harmony = predicate.Facts.Harmony == kBright ? kDark : kBright;
  if (Builds(form, otherHarmony, given))
    return {AnswerMistake::VowelHarmony,
            Text(given) + ": 母音調和が違います（" + Text(predicate.Stem()) +
                (predicate.Facts.Harmony == kBright ? " は陽語幹: 아）" : " は陰語幹: 어）")};
  // Another form of the same predicate.
  const std::vector<AnyReading> readings = ReadingsBuildingBack(given);
  // Rows are compared by address, so `form` has to be the table's own row; with a copy, the form
  // asked for would itself count as another form.
  for (const AnyReading& r : readings)
    if (r.Base == base && (r.Form != &form || r.Markers != 0))
      return {AnswerMistake::OtherForm, Text(given) + " は " + Text(base) + " " + r.Label + "です" + question};
  // Another predicate.
  const AnyAnalysis shown = AnalyzeAnyEnding(given, dictionary);
  for (const AnyReading& r : shown.Readings)
    if (r.Base != base)
      return {AnswerMistake::OtherPredicate,
              Text(given) + " は " + Text(r.Base) + " " + r.Label + "です（別の語）" + question};
  if (dictionary != nullptr && dictionary->Installed() && !dictionary->Knows(given))
    return {AnswerMistake::NoWord, "辞書にない形です"};
  return {};
}

}  // namespace mestul
