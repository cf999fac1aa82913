#include "conjugation/stem_alternants.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace mestul {

std::string_view StemChangeName(StemChange change) {
  switch (change) {
    case StemChange::None: return "";
    case StemChange::RieulDrop: return "ㄹ脱落";
    case StemChange::EuDrop: return "으脱落";
    case StemChange::ReuDoubling: return "르→ㄹㄹ";
    case StemChange::ReoInsertion: return "러挿入";
    case StemChange::UDrop: return "우脱落";
    case StemChange::BToU: return "ㅂ→우";
    case StemChange::BToO: return "ㅂ→오";
    case StemChange::BShort: return "ㅂ脱落";
    case StemChange::DToRieul: return "ㄷ→ㄹ";
    case StemChange::SDrop: return "ㅅ脱落";
    case StemChange::HDrop: return "ㅎ脱落";
    case StemChange::HDropVowelChange: return "ㅎ脱落・母音変化";
    case StemChange::HaYeo: return "하→하여/해";
    case StemChange::VowelContraction: return "母音縮約";
    case StemChange::EoToAe: return "어→애";
    case StemChange::CopulaContraction: return "이縮約";
    case StemChange::CopulaDrop: return "이省略";
    case StemChange::Honorific: return "시어→세";
  }
  return "";
}

std::string_view StemShapeName(StemShape shape) {
  switch (shape) {
    case StemShape::Vowel: return "母音語幹";
    case StemShape::Ha: return "하変則";
    case StemShape::Eo: return "어変則";
    case StemShape::Eu: return "으変則";
    case StemShape::Reu: return "르変則";
    case StemShape::ReuEuDrop: return "으変則";
    case StemShape::Reo: return "러変則";
    case StemShape::Pu: return "우変則";
    case StemShape::O: return "母音語幹";
    case StemShape::Rieul: return "ㄹ語幹";
    case StemShape::Consonant: return "子音語幹";
    case StemShape::B: return "ㅂ変則";
    case StemShape::BO: return "ㅂ変則";
    case StemShape::BShortStem: return "ㅂ変則特殊語幹";
    case StemShape::D: return "ㄷ変則";
    case StemShape::S: return "ㅅ変則";
    case StemShape::H: return "ㅎ変則";
    case StemShape::Existential: return "存在詞";
    case StemShape::Honorific: return "存在詞（尊敬）";
    case StemShape::Copula: return "指定詞";
  }
  return "";
}

namespace {

JamoString Join(std::string_view left, std::string_view right) {
  JamoString joined(left);
  joined += right;
  return joined;
}

bool StartsWithOneOf(std::string_view text, std::initializer_list<std::string_view> heads) {
  for (std::string_view head : heads)
    if (text.starts_with(head)) return true;
  return false;
}

bool IsVowelJamo(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= kFirstVowelByte && b <= kLastVowelByte;
}

// The ending begins with a whole syllable (a consonant and its vowel), so it
// joins no final to the stem's last syllable: -면, -세요, -니까, -고.
bool BeginsWithSyllable(std::string_view ending) {
  return ending.size() >= 2 && !IsVowelJamo(ending[0]) && IsVowelJamo(ending[1]);
}

// A ㄹ stem loses its ㄹ before ㄴ ㅂ ㅅ, and before a ㄹ that is a final (살 + ㄹ → 살).
bool DropsRieul(std::string_view ending) {
  if (StartsWithOneOf(ending, {"ㄴ"_jamo, "ㅂ"_jamo, "ㅅ"_jamo})) return true;
  return ending.starts_with("ㄹ"_jamo) && !(ending.size() >= 2 && IsVowelJamo(ending[1]));
}

// 아 after a bright stem, 어 otherwise.
JamoString HarmonyVowel(const Predicate& p) { return p.Facts.Harmony == kBright ? "ㅇㅏ"_jamo : "ㅇㅓ"_jamo; }

// x with ㅏ or ㅓ joined to its last consonant after a 으 has dropped, the
// vowel chosen by the vowel before it, as the past row chooses it (바ㅃ → 바빠).
JamoString AfterEuDrop(std::string_view x) {
  std::optional<JamoString> past = PastAfterEuDrop(x);
  if (!past) return Join(x, "ㅓ"_jamo);
  return AllButLastN(*past, PastEnding().size());
}

// ㅎ stems whose 어 + 어 gives ㅔ (누렇 → 누레) rather than ㅐ: all but the demonstratives.
bool HTakesE(std::string_view stem) {
  return LastN(AllButLastN(stem, 1), 1) == "ㅓ"_jamo &&
         !IsOneOf(stem, {"ㄱㅡㄹㅓㅎ"_jamo, "ㅇㅣㄹㅓㅎ"_jamo, "ㅈㅓㄹㅓㅎ"_jamo, "ㅇㅓㄸㅓㅎ"_jamo,
                         "ㅇㅏㅁㅜㄹㅓㅎ"_jamo, "ㅇㅛㄹㅓㅎ"_jamo, "ㄱㅗㄹㅓㅎ"_jamo, "ㅈㅗㄹㅓㅎ"_jamo});
}

StemShape ReuShape(const JamoString& s, PartOfSpeech part) {
  const JamoString last4 = LastN(s, 4);
  if (IsOneOf(last4, {"ㅍㅜㄹㅡ"_jamo, "ㄴㅗㄹㅡ"_jamo})) return StemShape::Reo;
  if (s == "ㅇㅣㄹㅡ"_jamo) return part == PartOfSpeech::Verb ? StemShape::Reo : StemShape::Reu;
  if (last4 == "ㄴㅜㄹㅡ"_jamo) return part == PartOfSpeech::Adjective ? StemShape::Reo : StemShape::Reu;
  if (last4 == "ㄸㅏㄹㅡ"_jamo || IsOneOf(s, {"ㅊㅣㄹㅡ"_jamo, "ㄷㅏㄷㅏㄹㅡ"_jamo, "ㅇㅜㄹㅓㄹㅡ"_jamo}) ||
      LastN(s, 3) == "ㄹㄹㅡ"_jamo)
    return StemShape::ReuEuDrop;
  return StemShape::Reu;
}

bool EndsInExistential(std::string_view s) { return EndsWith(s, "ㅇㅣㅆ"_jamo) || EndsWith(s, "ㅇㅓㅄ"_jamo); }

StemShape ConsonantShape(const StemFacts& f, PartOfSpeech part) {
  const JamoString& s = f.Stem;
  if (EndsInExistential(s)) return StemShape::Existential;
  switch (f.FinalType.value_or(kFinalOther)) {
    case kFinalD:  // a compound keeps the class of its last verb (알아듣, 캐묻)
      return IsDIrregular(s) || (s.size() > 3 && IsDIrregular(LastN(s, 3))) ? StemShape::D : StemShape::Consonant;
    case kFinalS: return IsSIrregular(s) ? StemShape::S : StemShape::Consonant;
    case kFinalH: return IsHRegular(s, part) ? StemShape::Consonant : StemShape::H;
    case kFinalB:
      if (IsBRegular(s, part)) return StemShape::Consonant;
      if (IsOneOf(s, {"ㄷㅗㅂ"_jamo, "ㄱㅗㅂ"_jamo})) return StemShape::BO;
      return IsBShortStem(s) ? StemShape::BShortStem : StemShape::B;
    default: return StemShape::Consonant;
  }
}

StemShape VowelShape(const JamoString& s, PartOfSpeech part) {
  const JamoString last2 = LastN(s, 2);
  if (last2 == "ㅎㅏ"_jamo) return StemShape::Ha;
  if (IsOneOf(s, {"ㄱㅡㄹㅓ"_jamo, "ㅇㅣㄹㅓ"_jamo, "ㅈㅓㄹㅓ"_jamo, "ㅇㅓㅉㅓ"_jamo})) return StemShape::Eo;
  if (last2 == "ㄹㅡ"_jamo) return ReuShape(s, part);
  if (EndsWith(s, "ㅡ"_jamo)) return StemShape::Eu;
  if (s == "ㅍㅜ"_jamo) return StemShape::Pu;
  if (last2 == "ㅇㅗ"_jamo) return StemShape::O;
  if (s == "ㄱㅖㅅㅣ"_jamo) return StemShape::Honorific;
  return StemShape::Vowel;
}

bool IsConsonantShape(StemShape shape) {
  switch (shape) {
    case StemShape::Consonant:
    case StemShape::B:
    case StemShape::BO:
    case StemShape::BShortStem:
    case StemShape::D:
    case StemShape::S:
    case StemShape::H:
    case StemShape::Existential: return true;
    default: return false;
  }
}

FormWord Word(JamoString jamo, StemChange change, const Predicate& p, JamoString ending) {
  return {std::move(jamo), change, p.Facts.Stem, std::move(ending)};
}

// The noun of a copula after a vowel (의사 of 의사이).
JamoString CopulaNoun(const Predicate& p) { return AllButLastN(p.Facts.Stem, 2); }

}  // namespace

Predicate MakePredicate(const JamoString& base, PartOfSpeech part) {
  Predicate p;
  p.Facts = AnalyzeStem(base);
  p.Part = part;
  const JamoString& s = p.Facts.Stem;
  if (part == PartOfSpeech::Copula) {
    p.Shape = StemShape::Copula;
    p.VowelBeforeCopula = s.size() >= 3 && EndsWith(s, "ㅇㅣ"_jamo) && IsVowelJamo(s[s.size() - 3]);
  } else if (part == PartOfSpeech::Existential && EndsWith(s, "ㅅㅣ"_jamo)) {
    p.Shape = StemShape::Honorific;  // 계시, 있으시
  } else if (p.Facts.StemType == kVowelStem) {
    p.Shape = VowelShape(s, part);
  } else if (p.Facts.StemType == kRieulStem) {
    p.Shape = StemShape::Rieul;
  } else {
    p.Shape = ConsonantShape(p.Facts, part);
  }
  return p;
}

FormWords VowelAlternants(const Predicate& p) {
  const JamoString& s = p.Facts.Stem;
  const JamoString s1 = DropLastJamo(s), s2 = DropLastTwo(s);
  const JamoString harmony = HarmonyVowel(p);
  const auto one = [&](JamoString jamo, StemChange change, JamoString vowel) {
    return FormWords{Word(std::move(jamo), change, p, std::move(vowel))};
  };
  // The contracted word first, then the full one.
  const auto two = [&](JamoString contracted, JamoString vowel) {
    return FormWords{Word(std::move(contracted), StemChange::VowelContraction, p, vowel),
                     Word(Join(s, vowel), StemChange::None, p, vowel)};
  };
  switch (p.Shape) {
    case StemShape::Ha:
      return {Word(Join(s1, "ㅐ"_jamo), StemChange::HaYeo, p, "ㅇㅕ"_jamo),
              Word(Join(s, "ㅇㅕ"_jamo), StemChange::HaYeo, p, "ㅇㅕ"_jamo)};
    case StemShape::Eo: return one(Join(s1, "ㅐ"_jamo), StemChange::EoToAe, "ㅇㅓ"_jamo);
    case StemShape::Eu:
    case StemShape::ReuEuDrop: return one(AfterEuDrop(s1), StemChange::EuDrop, "ㅇㅓ"_jamo);
    case StemShape::Reu: return one(AfterEuDrop(Join(s2, "ㄹㄹ"_jamo)), StemChange::ReuDoubling, "ㅇㅓ"_jamo);
    case StemShape::Reo: return one(Join(s, "ㄹㅓ"_jamo), StemChange::ReoInsertion, "ㅇㅓ"_jamo);
    case StemShape::Pu: return one(Join(s1, "ㅓ"_jamo), StemChange::UDrop, "ㅇㅓ"_jamo);
    case StemShape::O: return one(Join(s2, "ㅇㅘ"_jamo), StemChange::VowelContraction, "ㅇㅏ"_jamo);
    case StemShape::Honorific: return two(Join(s1, "ㅕ"_jamo), "ㅇㅓ"_jamo);
    case StemShape::B: return one(Join(s1, "ㅇㅝ"_jamo), StemChange::BToU, "ㅇㅓ"_jamo);
    case StemShape::BO: return one(Join(s1, "ㅇㅘ"_jamo), StemChange::BToO, "ㅇㅏ"_jamo);
    case StemShape::BShortStem:
      return {Word(Join(s2, ShortBieupContraction(s1)), StemChange::BShort, p, "ㅇㅓ"_jamo),
              Word(Join(s1, "ㅇㅓ"_jamo), StemChange::BShort, p, "ㅇㅓ"_jamo)};
    case StemShape::D: return one(Join(s1, Join("ㄹ"_jamo, harmony)), StemChange::DToRieul, harmony);
    case StemShape::S: return one(Join(s1, harmony), StemChange::SDrop, harmony);
    case StemShape::H: {
      const JamoString last3 = LastN(s, 3);
      const JamoString& vowel = last3 == "ㅇㅑㅎ"_jamo   ? "ㅒ"_jamo
                                : last3 == "ㅇㅕㅎ"_jamo ? "ㅖ"_jamo
                                : HTakesE(s)             ? "ㅔ"_jamo
                                                         : "ㅐ"_jamo;
      return one(Join(s2, vowel), StemChange::HDropVowelChange, harmony);
    }
    case StemShape::Copula:
      if (p.VowelBeforeCopula)
        return {Word(Join(CopulaNoun(p), "ㅇㅕ"_jamo), StemChange::CopulaContraction, p, "ㅇㅓ"_jamo),
                Word(Join(s, "ㅇㅓ"_jamo), StemChange::None, p, "ㅇㅓ"_jamo)};
      return one(Join(s, "ㅇㅓ"_jamo), StemChange::None, "ㅇㅓ"_jamo);
    case StemShape::Rieul:
    case StemShape::Consonant:
    case StemShape::Existential:
      if (s == "ㄴㅗㅎ"_jamo) return two("ㄴㅘ"_jamo, "ㅇㅏ"_jamo);  // 놓 + 아 → 놔 beside 놓아
      return one(Join(s, harmony), StemChange::None, harmony);
    case StemShape::Vowel: break;
  }
  const JamoString v = LastN(s, 1);
  if (IsOneOf(v, {"ㅏ"_jamo, "ㅓ"_jamo, "ㅕ"_jamo, "ㅑ"_jamo}))  // the ending's vowel merges: 가, 서, 켜
    return one(s, StemChange::VowelContraction, harmony);
  if (IsOneOf(v, {"ㅐ"_jamo, "ㅔ"_jamo})) return two(s, "ㅇㅓ"_jamo);
  if (v == "ㅗ"_jamo) return two(Join(s1, "ㅘ"_jamo), "ㅇㅏ"_jamo);
  if (v == "ㅚ"_jamo) return two(Join(s1, "ㅙ"_jamo), "ㅇㅓ"_jamo);
  if (v == "ㅜ"_jamo) return two(Join(s1, "ㅝ"_jamo), "ㅇㅓ"_jamo);
  if (v == "ㅣ"_jamo) return two(Join(s1, "ㅕ"_jamo), "ㅇㅓ"_jamo);
  return one(Join(s, "ㅇㅓ"_jamo), StemChange::None, "ㅇㅓ"_jamo);  // 쉬어, 띄어
}

FormWords WithVowelEnding(const Predicate& p, std::string_view ending) {
  FormWords words = VowelAlternants(p);
  for (FormWord& w : words) {
    w.Jamo += ending;
    w.Ending += ending;
  }
  return words;
}

FormWords WithConsonantEnding(const Predicate& p, std::string_view ending) {
  const JamoString& s = p.Facts.Stem;
  const JamoString e(ending);
  if (p.Shape == StemShape::Rieul && DropsRieul(ending))
    return {Word(Join(DropLastJamo(s), ending), StemChange::RieulDrop, p, e)};
  if (p.Shape == StemShape::H && ending.starts_with("ㄴㅔ"_jamo))  // 빨갛네요 and 빨가네요
    return {Word(Join(s, ending), StemChange::None, p, e),
            Word(Join(DropLastJamo(s), ending), StemChange::HDrop, p, e)};
  if (p.VowelBeforeCopula && ending != "ㄱㅔ"_jamo)  // 의사이고 and 의사고, but 의사이게 only
    return {Word(Join(s, ending), StemChange::None, p, e),
            Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, p, e)};
  return {Word(Join(s, ending), StemChange::None, p, e)};
}

FormWords WithEuEnding(const Predicate& p, std::string_view ending) {
  const JamoString& s = p.Facts.Stem;
  const JamoString s1 = DropLastJamo(s);
  const JamoString e(ending);
  const JamoString withEu = Join("ㅇㅡ"_jamo, ending);
  switch (p.Shape) {
    case StemShape::Rieul:
      if (DropsRieul(ending)) return {Word(Join(s1, ending), StemChange::RieulDrop, p, e)};
      return {Word(Join(s, ending), StemChange::None, p, e)};
    case StemShape::H: return {Word(Join(s1, ending), StemChange::HDrop, p, withEu)};
    case StemShape::B:
    case StemShape::BO: return {Word(Join(s1, Join("ㅇㅜ"_jamo, ending)), StemChange::BToU, p, withEu)};
    case StemShape::BShortStem: return {Word(Join(s1, ending), StemChange::BShort, p, withEu)};
    case StemShape::D: return {Word(Join(s1, Join("ㄹ"_jamo, withEu)), StemChange::DToRieul, p, withEu)};
    case StemShape::S: return {Word(Join(s1, withEu), StemChange::SDrop, p, withEu)};
    case StemShape::Consonant:
    case StemShape::Existential: return {Word(Join(s, withEu), StemChange::None, p, withEu)};
    default: break;
  }
  FormWords words{Word(Join(s, ending), StemChange::None, p, e)};
  if (p.VowelBeforeCopula && BeginsWithSyllable(ending))  // 의사이면 and 의사면, but 의사일 only
    words.push_back(Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, p, e));
  return words;
}

FormWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel) {
  const JamoString& s = p.Facts.Stem;
  if (IsConsonantShape(p.Shape))
    return {Word(Join(s, afterConsonant), StemChange::None, p, JamoString(afterConsonant))};
  if (p.Shape == StemShape::Rieul)
    return {Word(Join(DropLastJamo(s), afterVowel), StemChange::RieulDrop, p, JamoString(afterVowel))};
  return {Word(Join(s, afterVowel), StemChange::None, p, JamoString(afterVowel))};
}

}  // namespace mestul
