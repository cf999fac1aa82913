#include "exercise/stem_fit.h"

#include <functional>
#include <string_view>

#include "conjugation/stem.h"
#include "exercise/answers.h"
#include "exercise/entry_checks.h"

namespace mestul {
namespace {

// A stem class as a category's name states it, and what the stem facts must show.
struct StemClass {
  std::string_view token;  // in the category name
  std::string_view needs;  // what the stem must be, for the message
  std::function<bool(const StemFacts&)> fits;
};

bool EndsIn(const StemFacts& facts, std::string_view tail) { return EndsWith(facts.Stem, tail); }

const std::vector<StemClass>& IrregularClasses() {
  static const std::vector<StemClass> classes{
      {"ㅂ変則", "「ㅂ」で終わる語幹", [](const StemFacts& f) { return f.FinalType == kFinalB; }},
      {"ㄷ変則", "「ㄷ」で終わる語幹", [](const StemFacts& f) { return f.FinalType == kFinalD; }},
      {"ㅅ変則", "「ㅅ」で終わる語幹", [](const StemFacts& f) { return f.FinalType == kFinalS; }},
      {"ㅎ変則", "「ㅎ」で終わる語幹", [](const StemFacts& f) { return f.FinalType == kFinalH; }},
      {"ㄹ語幹", "「ㄹ」で終わる語幹", [](const StemFacts& f) { return f.StemType == kRieulStem; }},
      {"ㅇㅡ変則", "「ㅡ」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅡ"_jamo); }},
      {"ㄹㅡ変則", "「르」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㄹㅡ"_jamo); }},
      {"ㄹㅓ変則", "「르」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㄹㅡ"_jamo); }},
      {"ㅍㅜ変則", "「푸」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅍㅜ"_jamo); }},
      {"ㅎㅏ変則", "「하」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅎㅏ"_jamo); }},
      // 그러다 → 그랬다, and the 하 adjectives whose past is 했- only.
      {"ㅇㅓ変則", "「ㅓ」か「ㅏ」で終わる語幹",
       [](const StemFacts& f) { return EndsIn(f, "ㅓ"_jamo) || EndsIn(f, "ㅏ"_jamo); }},
      // The existentials and the copula are closed classes: 있다, 없다 (and
      // words ending in them), 계시다-like honorifics, 이다 after a noun, 아니다.
      {"存在詞存在", "「있」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅇㅣㅆ"_jamo); }},
      {"存在詞非存在", "「없」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅇㅓㅄ"_jamo); }},
      {"存在詞敬語形", "「시」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅅㅣ"_jamo); }},
      {"指定詞肯定", "「이」で終わる語幹", [](const StemFacts& f) { return EndsIn(f, "ㅇㅣ"_jamo); }},
      {"指定詞否定", "「아니」", [](const StemFacts& f) { return f.Stem == "ㅇㅏㄴㅣ"_jamo; }},
  };
  return classes;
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

std::optional<std::string> Reason(const JamoString& stem, const StemFacts& facts, int category) {
  const std::string& name = CategoryName(category);
  const PartOfSpeech part = name.rfind("形容詞", 0) == 0 ? PartOfSpeech::Adjective : PartOfSpeech::Verb;
  for (const StemClass& stemClass : IrregularClasses()) {
    if (name.find(stemClass.token) == std::string::npos) continue;
    if (!stemClass.fits(facts)) return std::string(stemClass.needs) + "ではありません";
    // The ㅂ verbs' list is whole (the table knows every ㅂ変則 verb): 잡다 is regular.
    if (stemClass.token == "ㅂ変則" && part == PartOfSpeech::Verb && name.find("特殊語幹") == std::string::npos &&
        IsBRegular(facts.Stem, part))
      return "規則どおり活用する語幹です（ㅂ変則ではありません）";
    return std::nullopt;
  }

  if (name.find("母音") != std::string::npos || name.find("子音") != std::string::npos) {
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
  if (stem.empty() || !IsJamoText(stem) || !IsValidCategory(category)) return std::nullopt;
  const auto reason = Reason(stem, AnalyzeStem(stem), category);
  if (!reason) return std::nullopt;
  return "「" + JamoToComposedUtf8(stem + "ㄷㅏ"_jamo) + "」は分類番号 " + std::to_string(category) + "（" +
         CategoryName(category) + "）に合いません：" + *reason;
}

}  // namespace mestul
