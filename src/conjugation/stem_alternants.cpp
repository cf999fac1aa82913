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

// The shapes the alternants are built for, read from the predicate's class.
enum class Shape {
  Vowel,
  Ha,
  Eo,
  Eu,
  Reu,
  Reo,
  Pu,
  O,
  Rieul,
  Consonant,
  B,
  BO,
  BShort,
  D,
  S,
  H,
  Existential,
  Honorific,
  Copula
};

Shape ShapeOf(const Predicate& p) {
  if (IsCopula(p)) return Shape::Copula;
  if (IsHonorificExistential(p)) return Shape::Honorific;
  if (EndsInExistential(p)) return Shape::Existential;
  switch (p.Class) {
    case StemClass::VowelMerge:
    case StemClass::VowelAeE:
    case StemClass::VowelNoContract:
    case StemClass::VowelO:
    case StemClass::VowelOe:
    case StemClass::VowelU:
    case StemClass::VowelI: return Shape::Vowel;
    case StemClass::VowelOStem: return Shape::O;
    case StemClass::Consonant: return Shape::Consonant;
    case StemClass::Rieul: return Shape::Rieul;
    case StemClass::Eu: return Shape::Eu;
    case StemClass::Reu: return Shape::Reu;
    case StemClass::Reo: return Shape::Reo;
    case StemClass::Pu: return Shape::Pu;
    case StemClass::Ha: return Shape::Ha;
    case StemClass::Eo: return Shape::Eo;
    case StemClass::BToO: return Shape::BO;
    case StemClass::BToU: return Shape::B;
    case StemClass::BShort: return Shape::BShort;
    case StemClass::D: return Shape::D;
    case StemClass::S: return Shape::S;
    case StemClass::HAe:
    case StemClass::HYae:
    case StemClass::HYe:
    case StemClass::HE: return Shape::H;
    case StemClass::Existential: return Shape::Existential;
    case StemClass::HonorificExistential: return Shape::Honorific;
    case StemClass::Copula: return Shape::Copula;
    case StemClass::Unclassified: break;
  }
  if (p.Facts.StemType == kVowelStem) return Shape::Vowel;
  return p.Facts.StemType == kRieulStem ? Shape::Rieul : Shape::Consonant;
}

bool IsConsonantShape(Shape shape) {
  switch (shape) {
    case Shape::Consonant:
    case Shape::B:
    case Shape::BO:
    case Shape::BShort:
    case Shape::D:
    case Shape::S:
    case Shape::H:
    case Shape::Existential: return true;
    default: return false;
  }
}

AlternantWord Word(JamoString jamo, StemChange change, JamoString ending) {
  return {std::move(jamo), change, std::move(ending)};
}

}  // namespace

bool IsCopula(const Predicate& p) { return p.Part == PartOfSpeech::Copula || p.Class == StemClass::Copula; }
bool IsVowelCopula(const Predicate& p) {
  const JamoString& s = p.Stem();
  return IsCopula(p) && s.size() >= 3 && EndsWith(s, "ㅇㅣ"_jamo) && IsVowelJamo(s[s.size() - 3]);
}
bool IsHonorificExistential(const Predicate& p) {
  return p.Class == StemClass::HonorificExistential ||
         (p.Part == PartOfSpeech::Existential && EndsWith(p.Stem(), "ㅅㅣ"_jamo));  // 계시, 있으시
}
bool EndsInExistential(const Predicate& p) {
  return EndsWith(p.Stem(), "ㅇㅣㅆ"_jamo) || EndsWith(p.Stem(), "ㅇㅓㅄ"_jamo);
}
JamoString CopulaNoun(const Predicate& p) { return AllButLastN(p.Stem(), 2); }

AlternantWords VowelAlternants(const Predicate& p) {
  const JamoString& s = p.Stem();
  const JamoString s1 = DropLastJamo(s), s2 = DropLastTwo(s);
  const JamoString harmony = HarmonyVowel(p);
  const auto one = [&](JamoString jamo, StemChange change, JamoString vowel) {
    return AlternantWords{Word(std::move(jamo), change, std::move(vowel))};
  };
  // The contracted word first, then the full one.
  const auto two = [&](JamoString contracted, JamoString vowel) {
    return AlternantWords{Word(std::move(contracted), StemChange::VowelContraction, vowel),
                          Word(Join(s, vowel), StemChange::None, vowel)};
  };
  switch (ShapeOf(p)) {
    case Shape::Ha:
      return {Word(Join(s1, "ㅐ"_jamo), StemChange::HaYeo, "ㅇㅕ"_jamo),
              Word(Join(s, "ㅇㅕ"_jamo), StemChange::HaYeo, "ㅇㅕ"_jamo)};
    case Shape::Eo: return one(Join(s1, "ㅐ"_jamo), StemChange::EoToAe, "ㅇㅓ"_jamo);
    case Shape::Eu: return one(AfterEuDrop(s1), StemChange::EuDrop, "ㅇㅓ"_jamo);
    case Shape::Reu: return one(AfterEuDrop(Join(s2, "ㄹㄹ"_jamo)), StemChange::ReuDoubling, "ㅇㅓ"_jamo);
    case Shape::Reo: return one(Join(s, "ㄹㅓ"_jamo), StemChange::ReoInsertion, "ㅇㅓ"_jamo);
    case Shape::Pu: return one(Join(s1, "ㅓ"_jamo), StemChange::UDrop, "ㅇㅓ"_jamo);
    case Shape::O: return one(Join(s2, "ㅇㅘ"_jamo), StemChange::VowelContraction, "ㅇㅏ"_jamo);
    case Shape::Honorific: return two(Join(s1, "ㅕ"_jamo), "ㅇㅓ"_jamo);
    case Shape::B: return one(Join(s1, "ㅇㅝ"_jamo), StemChange::BToU, "ㅇㅓ"_jamo);
    case Shape::BO: return one(Join(s1, "ㅇㅘ"_jamo), StemChange::BToO, "ㅇㅏ"_jamo);
    case Shape::BShort:
      return {Word(Join(s2, ShortBieupContraction(s1)), StemChange::BShort, "ㅇㅓ"_jamo),
              Word(Join(s1, "ㅇㅓ"_jamo), StemChange::BShort, "ㅇㅓ"_jamo)};
    case Shape::D: return one(Join(s1, Join("ㄹ"_jamo, harmony)), StemChange::DToRieul, harmony);
    case Shape::S: return one(Join(s1, harmony), StemChange::SDrop, harmony);
    case Shape::H: {
      const JamoString& vowel = p.Class == StemClass::HYae  ? "ㅒ"_jamo
                                : p.Class == StemClass::HYe ? "ㅖ"_jamo
                                : p.Class == StemClass::HE  ? "ㅔ"_jamo
                                                            : "ㅐ"_jamo;
      return one(Join(s2, vowel), StemChange::HDropVowelChange, harmony);
    }
    case Shape::Copula:
      if (IsVowelCopula(p))
        return {Word(Join(CopulaNoun(p), "ㅇㅕ"_jamo), StemChange::CopulaContraction, "ㅇㅓ"_jamo),
                Word(Join(s, "ㅇㅓ"_jamo), StemChange::None, "ㅇㅓ"_jamo)};
      return one(Join(s, "ㅇㅓ"_jamo), StemChange::None, "ㅇㅓ"_jamo);
    case Shape::Rieul:
    case Shape::Consonant:
    case Shape::Existential:
      if (s == "ㄴㅗㅎ"_jamo) return two("ㄴㅘ"_jamo, "ㅇㅏ"_jamo);  // 놓 + 아 → 놔 beside 놓아
      return one(Join(s, harmony), StemChange::None, harmony);
    case Shape::Vowel: break;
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

AlternantWords WithVowelEnding(const Predicate& p, std::string_view ending) {
  AlternantWords words = VowelAlternants(p);
  for (AlternantWord& w : words) {
    w.Jamo += ending;
    w.Ending += ending;
  }
  return words;
}

AlternantWords WithConsonantEnding(const Predicate& p, std::string_view ending) {
  const JamoString& s = p.Stem();
  const JamoString e(ending);
  if (ShapeOf(p) == Shape::Rieul && DropsRieul(ending))
    return {Word(Join(DropLastJamo(s), ending), StemChange::RieulDrop, e)};
  if (ShapeOf(p) == Shape::H && ending.starts_with("ㄴㅔ"_jamo))  // 빨갛네요 and 빨가네요
    return {Word(Join(s, ending), StemChange::None, e), Word(Join(DropLastJamo(s), ending), StemChange::HDrop, e)};
  if (IsVowelCopula(p) && ending != "ㄱㅔ"_jamo)  // 의사이고 and 의사고, but 의사이게 only
    return {Word(Join(s, ending), StemChange::None, e), Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, e)};
  return {Word(Join(s, ending), StemChange::None, e)};
}

AlternantWords WithEuEnding(const Predicate& p, std::string_view ending) {
  const JamoString& s = p.Stem();
  const JamoString s1 = DropLastJamo(s);
  const JamoString e(ending);
  const JamoString withEu = Join("ㅇㅡ"_jamo, ending);
  switch (ShapeOf(p)) {
    case Shape::Rieul:
      if (DropsRieul(ending)) return {Word(Join(s1, ending), StemChange::RieulDrop, e)};
      return {Word(Join(s, ending), StemChange::None, e)};
    case Shape::H: return {Word(Join(s1, ending), StemChange::HDrop, withEu)};
    case Shape::B:
    case Shape::BO: return {Word(Join(s1, Join("ㅇㅜ"_jamo, ending)), StemChange::BToU, withEu)};
    case Shape::BShort: return {Word(Join(s1, ending), StemChange::BShort, withEu)};
    case Shape::D: return {Word(Join(s1, Join("ㄹ"_jamo, withEu)), StemChange::DToRieul, withEu)};
    case Shape::S: return {Word(Join(s1, withEu), StemChange::SDrop, withEu)};
    case Shape::Consonant:
    case Shape::Existential: return {Word(Join(s, withEu), StemChange::None, withEu)};
    default: break;
  }
  AlternantWords words{Word(Join(s, ending), StemChange::None, e)};
  if (IsVowelCopula(p) && BeginsWithSyllable(ending))  // 의사이면 and 의사면, but 의사일 only
    words.push_back(Word(Join(CopulaNoun(p), ending), StemChange::CopulaDrop, e));
  return words;
}

AlternantWords WithFormalEnding(const Predicate& p, std::string_view afterConsonant, std::string_view afterVowel) {
  const JamoString& s = p.Stem();
  if (IsConsonantShape(ShapeOf(p)))
    return {Word(Join(s, afterConsonant), StemChange::None, JamoString(afterConsonant))};
  if (ShapeOf(p) == Shape::Rieul)
    return {Word(Join(DropLastJamo(s), afterVowel), StemChange::RieulDrop, JamoString(afterVowel))};
  return {Word(Join(s, afterVowel), StemChange::None, JamoString(afterVowel))};
}

}  // namespace mestul
