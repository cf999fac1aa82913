#include "exercise/stem_fit.h"

#include <optional>
#include <string_view>

#include "conjugation/categories.h"
#include "conjugation/stem.h"
#include "exercise/answers.h"
#include "exercise/entry_checks.h"

namespace mestul {
namespace {

bool EndsIn(const StemFacts& facts, std::string_view tail) { return EndsWith(facts.Stem, tail); }

// What a category's fit test needs of the stem, for the message, and whether
// the stem facts show it; nullopt for the regular classes, which the answers
// decide (below).
struct FitNeed {
  std::string_view needs;
  bool fits;
};
std::optional<FitNeed> Need(StemFitTest test, const StemFacts& f) {
  switch (test) {
    case StemFitTest::Regular: return std::nullopt;
    case StemFitTest::EndsInB:
    case StemFitTest::EndsInListedB: return FitNeed{"「ㅂ」で終わる語幹", f.FinalType == kFinalB};
    case StemFitTest::EndsInD: return FitNeed{"「ㄷ」で終わる語幹", f.FinalType == kFinalD};
    case StemFitTest::EndsInS: return FitNeed{"「ㅅ」で終わる語幹", f.FinalType == kFinalS};
    case StemFitTest::EndsInH: return FitNeed{"「ㅎ」で終わる語幹", f.FinalType == kFinalH};
    case StemFitTest::RieulStem: return FitNeed{"「ㄹ」で終わる語幹", f.StemType == kRieulStem};
    case StemFitTest::EndsInEu: return FitNeed{"「ㅡ」で終わる語幹", EndsIn(f, "ㅡ"_jamo)};
    case StemFitTest::EndsInReu: return FitNeed{"「르」で終わる語幹", EndsIn(f, "ㄹㅡ"_jamo)};
    case StemFitTest::EndsInPu: return FitNeed{"「푸」で終わる語幹", EndsIn(f, "ㅍㅜ"_jamo)};
    case StemFitTest::EndsInHa: return FitNeed{"「하」で終わる語幹", EndsIn(f, "ㅎㅏ"_jamo)};
    // 그러다 → 그랬다, and the 하 adjectives whose past is 했- only.
    case StemFitTest::EndsInEoOrA:
      return FitNeed{"「ㅓ」か「ㅏ」で終わる語幹", EndsIn(f, "ㅓ"_jamo) || EndsIn(f, "ㅏ"_jamo)};
    // The existentials and the copula are closed classes: 있다, 없다 (and
    // words ending in them), 계시다-like honorifics, 이다 after a noun, 아니다.
    case StemFitTest::EndsInIss: return FitNeed{"「있」で終わる語幹", EndsIn(f, "ㅇㅣㅆ"_jamo)};
    case StemFitTest::EndsInEops: return FitNeed{"「없」で終わる語幹", EndsIn(f, "ㅇㅓㅄ"_jamo)};
    case StemFitTest::EndsInSi: return FitNeed{"「시」で終わる語幹", EndsIn(f, "ㅅㅣ"_jamo)};
    case StemFitTest::EndsInI: return FitNeed{"「이」で終わる語幹", EndsIn(f, "ㅇㅣ"_jamo)};
    case StemFitTest::IsAni: return FitNeed{"「아니」", f.Stem == "ㅇㅏㄴㅣ"_jamo};
  }
  return std::nullopt;
}

// Every jamo of the form stands in a whole syllable (an initial and a vowel).
bool InWholeSyllables(const JamoString& form) {
  for (const JamoGroup& group : GroupSyllables(ToMixedText(form))) {
    const bool whole =
        group.kind == GroupKind::OpenSyllable || (group.kind == GroupKind::ClosedSyllable && group.vowel != 0);
    if (!whole) return false;
  }
  return true;
}

// The irregular class of a consonant stem by the lists and tests the
// conjugation table uses, or nothing for a regular one (and for the stems
// with both readings: 묻/걷/닫, 굽, 곱).
std::optional<std::string_view> IrregularClassByLists(const StemFacts& facts, PartOfSpeech part) {
  const JamoString& s = facts.Stem;
  if (facts.FinalType == kFinalB && !IsBRegular(s, part) && !IsGup(s) && !IsGop(s)) return "ㅂ変則";
  if (facts.FinalType == kFinalD && IsDIrregular(s) && !HasBothDReadings(s)) return "ㄷ変則";
  if (facts.FinalType == kFinalS && (part == PartOfSpeech::Adjective ? IsSIrregularAdjective(s) : IsSIrregular(s)))
    return "ㅅ変則";
  if (facts.FinalType == kFinalH && !IsHRegular(s, part)) return "ㅎ変則";
  return std::nullopt;
}

// The past ending answers contract the stem's last vowel with 아/어: s + ㅆ
// (가+았 → 갔) needs a vowel that takes 아/어 in, D(s) + ㅘ/ㅙ/ㅝ/ㅕ the vowel
// that contracts into it (보 → 봐, 되 → 돼, 주 → 줘, 마시 → 마셔), and
// D(D(s)) + 와 a stem in 오 (오 → 와).  A past form of such a shape whose
// stem has another vowel is no Korean form.
std::optional<std::string> ContractionReason(const JamoString& stem, int category) {
  const JamoString& p = "ㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo;
  struct Contraction {
    std::string_view vowel, from;
  };
  static constexpr Contraction kContractions[] = {{"ㅘ", "ㅗ"}, {"ㅙ", "ㅚ"}, {"ㅝ", "ㅜ"}, {"ㅕ", "ㅣ"}};
  const ExerciseAnswer past = BuildAnswer(stem, category, kPastEndingKind);
  const JamoString last = LastN(stem, 1);
  for (const JamoString& form : {past.MainAnswer, past.AltAnswer}) {
    if (form.empty()) continue;
    if (form == stem + p) {
      for (std::string_view vowel : {"ㅏ", "ㅓ", "ㅕ", "ㅐ", "ㅔ"})
        if (last == JamoFromKorean(vowel)) return std::nullopt;
      return "「ㅏ ㅓ ㅕ ㅐ ㅔ」で終わる語幹ではありません（過去形「" + JamoToComposedUtf8(form) + "」）";
    }
    for (const Contraction& c : kContractions)
      if (form == DropLastJamo(stem) + *JamoFromKorean(c.vowel) + p && last != JamoFromKorean(c.from))
        return "「" + std::string(c.from) + "」で終わる語幹ではありません（過去形「" + JamoToComposedUtf8(form) +
               "」）";
    if (form == DropLastTwo(stem) + "ㅇㅘ"_jamo + p && !EndsWith(stem, "ㅇㅗ"_jamo))
      return "「오」で終わる語幹ではありません（過去形「" + JamoToComposedUtf8(form) + "」）";
  }
  return std::nullopt;
}

std::optional<std::string> Reason(const JamoString& stem, const StemFacts& facts, const CategoryRow& row) {
  const int category = row.Number;
  const PartOfSpeech part = row.Part == PartOfSpeech::Adjective ? PartOfSpeech::Adjective : PartOfSpeech::Verb;
  if (const std::optional<FitNeed> need = Need(row.Fit, facts)) {
    if (!need->fits) return std::string(need->needs) + "ではありません";
    // The ㅂ verbs' list is whole (the table knows every ㅂ変則 verb): 잡다 is regular.
    if (row.Fit == StemFitTest::EndsInListedB && IsBRegular(facts.Stem, part))
      return "規則どおり活用する語幹です（ㅂ変則ではありません）";
    return std::nullopt;
  }

  {
    // The regular classes: the future prenominal answer joins ㄹ to a vowel and 을 to a consonant.
    const JamoString future = BuildAnswer(stem, category, kFuturePrenominalKind).MainAnswer;
    if (future == stem + "ㄹ"_jamo && facts.StemType != kVowelStem) return "母音で終わる語幹ではありません";
    if (future == stem + "ㅇㅡㄹ"_jamo && facts.StemType != kConsonantStem)
      return "子音（ㄹ以外）で終わる語幹ではありません";
    if (facts.StemType == kConsonantStem)
      if (auto irregular = IrregularClassByLists(facts, part))
        return std::string(*irregular) + "の語幹です（規則どおりには活用しません）";
  }
  if (auto reason = ContractionReason(stem, category)) return reason;

  for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
    const ExerciseAnswer answer = BuildAnswer(stem, category, kind);
    for (const JamoString& form : {answer.MainAnswer, answer.AltAnswer})
      if (!form.empty() && !InWholeSyllables(form))
        return KindName(kind) + "の答え「" + JamoToComposedUtf8(form) + "」が音節になりません";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StemCategoryMisfit(const JamoString& stem, int category) {
  const CategoryRow* row = FindCategory(category);
  if (stem.empty() || !IsJamoText(stem) || row == nullptr) return std::nullopt;
  const auto reason = Reason(stem, AnalyzeStem(stem), *row);
  if (!reason) return std::nullopt;
  return "「" + JamoToComposedUtf8(stem + "ㄷㅏ"_jamo) + "」は分類番号 " + std::to_string(category) + "（" +
         CategoryName(category) + "）に合いません：" + *reason;
}

}  // namespace mestul
