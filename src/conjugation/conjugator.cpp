/*
 * Decides the stem class of a predicate, names that class in Japanese, and assembles the words of
 * a form with a trace of the rule applied. The class is either worked out from an analysed stem or
 * taken from the row of an exercise category. The helpers that work it out also set flags on the
 * predicate, so its facts and part of speech must be filled in before they run. FormMaker gathers
 * the words in order, and the trace describes the first word if that came through Record, plus at
 * most one contraction.
 */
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
  // The final ㅎ is taken off first so that the vowel before it can be tested: 누렇 has ㅓ and goes on
  // to the exceptions, while 까맣 has ㅏ and fails at once.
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
    // Both readings are valid for the verb, so the class holds the first and the flag tells that
    // there is a second.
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
  // What matches none of the lists lands here, such as 모르, whose ㄹ doubles (몰라).
  return StemClass::Reu;
}

// Narrow tests come before the wider ones that would swallow them: 하 and the listed stems before ㅏ
// and ㅓ, 오 before ㅗ, 푸 before ㅜ, 르 before ㅡ. So 오 becomes VowelOStem, while 보 passes that test and
// becomes VowelO. Keep this order when adding a class.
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
  // Reached by vowels not tested above, such as the ㅟ of 쉬.
  return StemClass::VowelNoContract;
}

StemClass ConsonantClass(Predicate& p) {
  const JamoString& s = p.Stem();
  const bool adjectiveOrCopula = p.Part == PartOfSpeech::Adjective || p.Part == PartOfSpeech::Copula;
  // This is tested before the final consonant and for any part of speech that gets here, so the
  // adjective 맛있 is Existential too.
  if (EndsInIssOrEops(s)) return StemClass::Existential;  // 있, 없, 맛있, 재미없 ...
  // In the cases below, a break means that the stem is regular after all and ends up as Consonant.
  // A stem without a final type takes the same way through default.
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
      // The whole stem is compared, so a longer stem that merely ends in 돕 or 곱 is not BToO.
      if (IsOneOf(s, {"ㄷㅗㅂ"_jamo, "ㄱㅗㅂ"_jamo})) return StemClass::BToO;
      return IsBShortStem(s) ? StemClass::BShort : StemClass::BToU;
    default: break;
  }
  return StemClass::Consonant;
}

}  // namespace

// The two tests that depend on the part of speech come first, because 계시 and 이 also end in a vowel
// and would otherwise be classed as VowelI. The facts and the part are stored before that, since
// the class helpers read them through the predicate.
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

// The category decides the class, and whether the stem fits it is not checked here.
Predicate PredicateFromCategory(const JamoString& stem, int category) {
  Predicate p;
  p.Facts = AnalyzeStem(stem);
  const CategoryRow* row = FindCategory(category);
  // A number out of range still gets a part of speech: verb below 1, adjective above 61. Its class
  // is then Unclassified, for which StemClassName returns an empty name.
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
// BShort is left out because its stems lose the ㅂ instead of turning it into a vowel.
bool IsBClass(StemClass c) { return c == StemClass::BToO || c == StemClass::BToU; }
bool IsHClass(StemClass c) {
  return c == StemClass::HAe || c == StemClass::HYae || c == StemClass::HYe || c == StemClass::HE;
}

namespace {

// The harmony that chose the vowel of 아/어: for a stem in ㅡ the nearest vowel
// before the ㅡ's syllable (잠그 → 잠가: bright; 쓰 → 써: none, dark), for the
// others the stem's harmony.
int16_t ChoosingHarmony(const Predicate& p) {
  if (p.Class != StemClass::Eu && p.Class != StemClass::Reu) return p.Facts.Harmony;
  // Two jamo are the ㅡ and the consonant before it: 잠그 leaves ㅈㅏㅁ, where the loop skips ㅁ and
  // finds ㅏ.
  const JamoString before = AllButLastN(p.Stem(), 2);
  // The index is tested before it is decremented, so position 0 is still visited and the unsigned
  // value does not wrap inside the loop. For 쓰 nothing is left and the loop does not run.
  for (std::size_t i = before.size(); i-- > 0;) {
    if (static_cast<unsigned char>(before[i]) > kLastVowelByte) continue;
    return IsBrightLastVowel(before[i]) ? kBright : kDark;
  }
  return kDark;
}

std::string WithHarmony(std::string_view name, int16_t harmony) {
  return std::string(name) + (harmony == kBright ? "陽語幹" : "陰語幹");
}

}  // namespace

std::string StemClassName(const Predicate& p) {
  StemClass c = p.Class;
  if (c == StemClass::Unclassified) return "";
  // 하 stems filed with 어変則 are 하 stems all the same.
  if (c == StemClass::Eo && EndsWith(p.Stem(), "ㅎㅏ"_jamo)) c = StemClass::Ha;
  const int16_t harmony = ChoosingHarmony(p);
  const PartOfSpeech part = p.Part;
  // The name of the first category of the same part of speech and class whose name states this harmony or none.
  for (const CategoryRow& row : Categories()) {
    // A row that states no harmony fits either one. The verb 돕, BToO and bright, stops at row 22
    // and is named "ㅂ変則陽語幹".
    if (row.Part != part || row.Class != c || (row.Harmony && *row.Harmony != harmony)) continue;
    if (row.Fit == StemFitTest::EndsInIss && EndsWith(p.Stem(), "ㅇㅓㅄ"_jamo)) continue;  // 없: 非存在
    if (row.Fit == StemFitTest::EndsInI && p.Stem() == "ㅇㅏㄴㅣ"_jamo) continue;          // 아니: 否定
    return CategoryClass(row.Number);
  }
  // Names the pairs of part and class that have no row. No row has class HE, so 누렇 gets its name
  // here, and so does the adjective 맛있, because the Existential rows belong to another part of
  // speech.
  switch (c) {
    case StemClass::Consonant: return WithHarmony("子音", harmony);
    case StemClass::Rieul: return WithHarmony("ㄹ語幹", harmony);
    case StemClass::Eu: return WithHarmony("ㅇㅡ変則", harmony);
    case StemClass::Reu: return WithHarmony("ㄹㅡ変則", harmony);
    case StemClass::Reo: return "ㄹㅓ変則";
    case StemClass::Pu: return "ㅍㅜ変則";
    case StemClass::Ha: return "ㅎㅏ変則";
    case StemClass::Eo: return "ㅇㅓ変則";
    case StemClass::BToO:
    case StemClass::BToU: return WithHarmony("ㅂ変則", harmony);
    case StemClass::BShort: return "ㅂ変則特殊語幹";
    case StemClass::D: return WithHarmony("ㄷ変則", harmony);
    case StemClass::S: return WithHarmony("ㅅ変則", harmony);
    case StemClass::HAe:
    case StemClass::HE: return "ㅎ変則";
    case StemClass::HYae:
    case StemClass::HYe: return "ㅎ変則特殊語幹";
    case StemClass::Existential: return EndsWith(p.Stem(), "ㅇㅓㅄ"_jamo) ? "非存在" : "存在";
    case StemClass::HonorificExistential: return "敬語形";
    case StemClass::Copula: return p.Stem() == "ㅇㅏㄴㅣ"_jamo ? "否定" : "肯定";
    default: return WithHarmony("母音", harmony);
  }
}

std::string CompatText(std::string_view jamo) { return JamoToCompatUtf8(jamo); }
std::string ContractionText(std::string_view stemVowel, std::string_view endingVowel, std::string_view merged) {
  return CompatText(stemVowel) + std::string(kMeetsText) + CompatText(endingVowel) + std::string(kBecomesText) +
         CompatText(merged);
}

FormWord& FormMaker::Record(JamoString word, std::string change, const JamoString& ending) {
  // This must run before the word is added, since an empty list is what marks the first word. The
  // trace takes a copy of the word, which is moved into the list only afterwards.
  if (result_.Words.empty()) result_.Trace = FormTrace{true, std::move(change), ending, word, {}, {}};
  result_.Words.emplace_back();
  result_.Words.back().Jamo = std::move(word);
  return result_.Words.back();
}

FormWord& FormMaker::Keep(const JamoString& ending) {
  return Record(Join(s(), ending), std::string(kNoChangeText), ending);
}

// `n` counts jamo from the end of the stem: 살 with n = 1 gives 사 plus the ending, and the trace
// text names the ㄹ.
FormWord& FormMaker::Drop(std::size_t n, const JamoString& ending) {
  return Record(Join(AllButLastN(s(), n), ending), CompatText(LastN(s(), n)) + std::string(kDroppedText), ending);
}

// With 듣, n = 1 and ㄹ as the replacement, the ending 어 gives 들어.
FormWord& FormMaker::Replace(std::size_t n, const JamoString& by, const JamoString& ending) {
  return Record(Join(Join(AllButLastN(s(), n), by), ending),
                CompatText(LastN(s(), n)) + std::string(kBecomesText) + CompatText(by), ending);
}

// The word is added in any case, but it enters the trace only if Record has already set a rule and
// no contraction is there yet. Call it after the uncontracted word has been recorded.
FormWord& FormMaker::AddContraction(JamoString word, std::string change) {
  if (result_.Trace.Rule && result_.Trace.Contracted.empty()) {
    result_.Trace.ContractionChange = std::move(change);
    result_.Trace.Contracted = word;
  }
  return Add(std::move(word));
}

// Leaves the trace alone. If this adds the very first word, a later Record no longer finds the
// list empty and sets no trace either.
FormWord& FormMaker::Add(JamoString word) {
  result_.Words.emplace_back();
  result_.Words.back().Jamo = std::move(word);
  return result_.Words.back();
}

}  // namespace mestul
