#include "conjugation/conjugator.h"

#include <utility>

#include "conjugation/categories.h"

namespace mestul {

namespace {

JamoString Join(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}

// An ㅎ-irregular stem takes ㅔ after ㅓ (누렇 → 누렜), except the demonstratives
// 그렇, 이렇, 저렇, 어떻, 아무렇 and the small 요렇, 고렇, 조렇, which keep ㅐ (그랬, 아무랬).
bool TakesEAfterEo(const JamoString& stem) {
  return LastN(DropLastJamo(stem), 1) == "ㅓ"_jamo &&
         !IsOneOf(stem, {"ㄱㅡㄹㅓㅎ"_jamo, "ㅇㅣㄹㅓㅎ"_jamo, "ㅈㅓㄹㅓㅎ"_jamo, "ㅇㅓㄸㅓㅎ"_jamo,
                         "ㅇㅏㅁㅜㄹㅓㅎ"_jamo, "ㅇㅛㄹㅓㅎ"_jamo, "ㄱㅗㄹㅓㅎ"_jamo, "ㅈㅗㄹㅓㅎ"_jamo});
}

// The classes of the stems in 르.
StemClass RuClass(Predicate& p) {
  const JamoString& s = p.Stem();
  const JamoString last4 = LastN(s, 4);
  const bool isIreu = s == "ㅇㅣㄹㅡ"_jamo;
  const bool isNureu = last4 == "ㄴㅜㄹㅡ"_jamo;
  if (IsOneOf(last4, {"ㅍㅜㄹㅡ"_jamo, "ㄴㅗㄹㅡ"_jamo})) return StemClass::Reo;  // 푸르, 노르
  if (isIreu && p.Part == PartOfSpeech::Verb) {  // 이르 (to reach), then 이르 (to tell)
    p.SecondReading = true;
    return StemClass::Reo;
  }
  if (isIreu) return StemClass::Reu;
  if (isNureu && p.Part == PartOfSpeech::Adjective) return StemClass::Reo;  // 누르 (yellow)
  if (isNureu) return StemClass::Reu;                                       // 누르 (to press)
  // 따르, 치르, 다다르, 우러르, and 들르: its ㄹ is there already and cannot double (들렀).
  if (last4 == "ㄸㅏㄹㅡ"_jamo || IsOneOf(s, {"ㅊㅣㄹㅡ"_jamo, "ㄷㅏㄷㅏㄹㅡ"_jamo}) ||
      EndsWith(s, "ㅇㅜㄹㅓㄹㅡ"_jamo) || LastN(s, 3) == "ㄹㄹㅡ"_jamo)
    return StemClass::Eu;
  return StemClass::Reu;
}

StemClass VowelClass(Predicate& p) {
  const JamoString& s = p.Stem();
  const JamoString last2 = LastN(s, 2);
  const JamoString v = LastN(s, 1);
  if (last2 == "ㅎㅏ"_jamo) return StemClass::Ha;
  if (IsOneOf(v, {"ㅏ"_jamo, "ㅓ"_jamo}) &&
      IsOneOf(s, {"ㄱㅡㄹㅓ"_jamo, "ㅇㅣㄹㅓ"_jamo, "ㅈㅓㄹㅓ"_jamo, "ㅇㅓㅉㅓ"_jamo}))
    return StemClass::Eo;
  if (IsOneOf(v, {"ㅏ"_jamo, "ㅓ"_jamo})) return StemClass::VowelMerge;
  if (IsOneOf(v, {"ㅐ"_jamo, "ㅔ"_jamo})) return StemClass::VowelAeE;
  if (last2 == "ㅇㅗ"_jamo) return StemClass::VowelOStem;
  if (v == "ㅗ"_jamo) return StemClass::VowelO;
  if (v == "ㅚ"_jamo) return StemClass::VowelOe;
  if (v == "ㅜ"_jamo && s == "ㅍㅜ"_jamo) return StemClass::Pu;
  if (v == "ㅜ"_jamo) return StemClass::VowelU;
  if (v == "ㅣ"_jamo) return StemClass::VowelI;
  if (last2 == "ㄹㅡ"_jamo) return RuClass(p);
  if (v == "ㅡ"_jamo) return StemClass::Eu;
  if (v == "ㅕ"_jamo) return StemClass::VowelMerge;  // 켜, 펴: ㅕ already holds 어 (켰습니다)
  return StemClass::VowelNoContract;
}

StemClass ConsonantClass(Predicate& p) {
  const JamoString& s = p.Stem();
  const bool adjectiveOrCopula = p.Part == PartOfSpeech::Adjective || p.Part == PartOfSpeech::Copula;
  if (EndsInIssOrEops(s)) return StemClass::Existential;  // 있, 없, 맛있, 재미없 ...
  switch (p.Facts.FinalType.value_or(kFinalOther)) {
    case kFinalD:
      if (!IsDIrregular(s)) break;
      p.SecondReading = HasBothDReadings(s);
      return StemClass::D;
    case kFinalS:
      if (!IsSIrregular(s)) break;
      p.RegularPresentPrenominal = adjectiveOrCopula && !IsSIrregularAdjective(s);
      return StemClass::S;
    case kFinalH: {
      if (IsHRegular(s, p.Part)) break;
      const JamoString last3 = LastN(s, 3);
      if (last3 == "ㅇㅑㅎ"_jamo) return StemClass::HYae;
      if (last3 == "ㅇㅕㅎ"_jamo) return StemClass::HYe;
      return TakesEAfterEo(s) ? StemClass::HE : StemClass::HAe;
    }
    case kFinalB:
      if (IsBRegular(s, p.Part)) break;
      p.SecondReading = IsGup(s) || IsGop(s);
      p.RegularPresentPrenominal = p.Part == PartOfSpeech::Copula && IsBRegularAdjectiveHalf(s);
      if (IsOneOf(s, {"ㄷㅗㅂ"_jamo, "ㄱㅗㅂ"_jamo})) return StemClass::BToO;
      return IsBShortStem(s) ? StemClass::BShort : StemClass::BToU;
    default: break;
  }
  return StemClass::Consonant;
}

}  // namespace

Predicate PredicateFromAnalysis(const StemFacts& facts, PartOfSpeech part) {
  Predicate p;
  p.Facts = facts;
  p.Part = part;
  p.Strict = true;
  const JamoString& s = facts.Stem;
  if (part == PartOfSpeech::Existential && EndsWith(s, "ㅅㅣ"_jamo))
    p.Class = StemClass::HonorificExistential;  // 계시
  else if (part == PartOfSpeech::Copula && EndsWith(s, "ㅇㅣ"_jamo))
    p.Class = StemClass::Copula;  // 이 after a noun
  else if (facts.StemType == kVowelStem)
    p.Class = VowelClass(p);
  else if (facts.StemType == kRieulStem)
    p.Class = StemClass::Rieul;
  else
    p.Class = ConsonantClass(p);
  return p;
}

Predicate PredicateFromCategory(const JamoString& stem, int category) {
  Predicate p;
  p.Facts = AnalyzeStem(stem);
  const CategoryRow* row = FindCategory(category);
  p.Part = row != nullptr ? row->Part : category < kFirstCategory ? PartOfSpeech::Verb : PartOfSpeech::Adjective;
  p.Class = row != nullptr ? row->Class : StemClass::Unclassified;
  // Only 뵙 and 만나뵙 lose the ㅂ; any other ㅂ stem of their category is ㅂ→우 (여쭙 → 여쭈워).
  if (p.Class == StemClass::BShort && !IsBShortStem(p.Stem())) p.Class = StemClass::BToU;
  return p;
}

bool EndsInVowel(StemClass c) {
  switch (c) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI:
    case StemClass::VowelOStem:
    case StemClass::Eu:
    case StemClass::Reu:
    case StemClass::Reo:
    case StemClass::Pu:
    case StemClass::Ha:
    case StemClass::Eo:
    case StemClass::HonorificExistential:
    case StemClass::Copula: return true;
    default: return false;
  }
}
bool EndsInIssOrEops(std::string_view stem) { return EndsWith(stem, "ㅇㅣㅆ"_jamo) || EndsWith(stem, "ㅇㅓㅄ"_jamo); }
bool IsBClass(StemClass c) { return c == StemClass::BToO || c == StemClass::BToU; }
bool IsHClass(StemClass c) {
  return c == StemClass::HAe || c == StemClass::HYae || c == StemClass::HYe || c == StemClass::HE;
}

std::string CompatText(std::string_view jamo) { return JamoToCompatUtf8(jamo); }
std::string ContractionText(std::string_view stemVowel, std::string_view endingVowel, std::string_view merged) {
  return CompatText(stemVowel) + std::string(kMeetsText) + CompatText(endingVowel) + std::string(kBecomesText) +
         CompatText(merged);
}

FormWord& FormMaker::Record(JamoString word, std::string change, const JamoString& ending) {
  if (result_.Words.empty()) result_.Trace = FormTrace{true, std::move(change), ending, word};
  result_.Words.emplace_back();
  result_.Words.back().Jamo = std::move(word);
  return result_.Words.back();
}

FormWord& FormMaker::Keep(const JamoString& ending) {
  return Record(Join(s(), ending), std::string(kNoChangeText), ending);
}

FormWord& FormMaker::Drop(std::size_t n, const JamoString& ending) {
  return Record(Join(AllButLastN(s(), n), ending), CompatText(LastN(s(), n)) + std::string(kDroppedText), ending);
}

FormWord& FormMaker::Replace(std::size_t n, const JamoString& by, const JamoString& ending) {
  return Record(Join(Join(AllButLastN(s(), n), by), ending),
                CompatText(LastN(s(), n)) + std::string(kBecomesText) + CompatText(by), ending);
}

FormWord& FormMaker::Add(JamoString word) {
  result_.Words.emplace_back();
  result_.Words.back().Jamo = std::move(word);
  return result_.Words.back();
}

}  // namespace mestul
