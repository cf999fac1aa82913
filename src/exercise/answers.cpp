// The answers of exercise questions.  Each builder is a rule table over the
// entry's category, written in the order the rules are tried; s is the stem,
// P the past ending -ㅆ습니다.
#include "exercise/answers.h"

#include <string_view>

#include "conjugation/stem.h"

namespace mestul {
namespace {

// What every builder sees: the stem facts of the entry and its category.
struct AnswerContext {
  StemFacts facts;
  int category = 0;

  const JamoString& s() const { return facts.Stem; }
  bool In(CategorySet set) const { return set.Contains(category); }
};

// Kind 1: by stem type only.
JamoString PresentEndingAnswer(const AnswerContext& a) {
  if (a.facts.StemType == kVowelStem) return a.s() + "ㅂㄴㅣㄷㅏ"_jamo;
  if (a.facts.StemType == kRieulStem) return DropLastJamo(a.s()) + "ㅂㄴㅣㄷㅏ"_jamo;
  return a.s() + "ㅅㅡㅂㄴㅣㄷㅏ"_jamo;
}

// Kind 2.
JamoString PresentPrenominalAnswer(const AnswerContext& a) {
  if (a.category < kFirstCategoryWithoutNeun)
    return (a.facts.StemType == kRieulStem ? DropLastJamo(a.s()) : a.s()) + "ㄴㅡㄴ"_jamo;
  if (a.In(kVowelEndingNonVerbs)) return a.s() + "ㄴ"_jamo;
  if (a.In(kBAdjectives)) return DropLastJamo(a.s()) + "ㅇㅜㄴ"_jamo;
  if (a.In(kSAdjectives)) return DropLastJamo(a.s()) + "ㅇㅡㄴ"_jamo;
  if (a.In(kHAdjectives)) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.In(kRieulAdjectives)) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  return a.s() + "ㅇㅡㄴ"_jamo;
}

// Kind 3.
JamoString PastPrenominalAnswer(const AnswerContext& a) {
  if (a.In(kVowelEndingVerbs)) return a.s() + "ㄴ"_jamo;
  if (a.In(kConsonantVerbs)) return a.s() + "ㅇㅡㄴ"_jamo;
  if (a.In(kBVerbs)) return DropLastJamo(a.s()) + "ㅇㅜㄴ"_jamo;
  if (a.In(kBShortVerbs)) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.In(kDVerbs)) return DropLastJamo(a.s()) + "ㄹㅇㅡㄴ"_jamo;
  if (a.In(kSVerbs)) return DropLastJamo(a.s()) + "ㅇㅡㄴ"_jamo;
  if (a.In(kRieulVerbs)) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.In(kNonVerbs)) return a.s() + "ㄷㅓㄴ"_jamo;
  return {};
}

// Kind 4.
JamoString FuturePrenominalAnswer(const AnswerContext& a) {
  if (a.In(kVowelEndingVerbs | kVowelEndingNonVerbs)) return a.s() + "ㄹ"_jamo;
  if (a.In(kBVerbs | kBAdjectives)) return DropLastJamo(a.s()) + "ㅇㅜㄹ"_jamo;
  if (a.In(kBShortVerbs)) return DropLastJamo(a.s()) + "ㄹ"_jamo;
  if (a.In(kDVerbs)) return DropLastJamo(a.s()) + "ㄹㅇㅡㄹ"_jamo;
  if (a.In(kSVerbs | kSAdjectives)) return DropLastJamo(a.s()) + "ㅇㅡㄹ"_jamo;
  if (a.In(kRieulVerbs | kRieulAdjectives)) return a.s();  // the ㄹ-stem itself
  if (a.In(kHAdjectives)) return DropLastJamo(a.s()) + "ㄹ"_jamo;
  return a.s() + "ㅇㅡㄹ"_jamo;
}

// Kind 5: vowel and ㄹ stems by stem type, consonant stems by category.
JamoString ConditionalAnswer(const AnswerContext& a) {
  if (a.facts.StemType != kConsonantStem) return a.s() + "ㅁㅕㄴ"_jamo;
  if (a.In(kDVerbs)) return DropLastJamo(a.s()) + "ㄹㅇㅡㅁㅕㄴ"_jamo;
  if (a.In(kSVerbs | kSAdjectives)) return DropLastJamo(a.s()) + "ㅇㅡㅁㅕㄴ"_jamo;
  if (a.In(kHAdjectives)) return DropLastJamo(a.s()) + "ㅁㅕㄴ"_jamo;
  if (a.In(kBShortVerbs)) return DropLastJamo(a.s()) + "ㅁㅕㄴ"_jamo;
  if (a.In(kBVerbs | kBAdjectives)) return DropLastJamo(a.s()) + "ㅇㅜㅁㅕㄴ"_jamo;
  return a.s() + "ㅇㅡㅁㅕㄴ"_jamo;
}

// x + 아/어 + P, chosen by the harmony of the whole stem as analysed.
JamoString PastWithHarmony(const AnswerContext& a, std::string_view x) {
  return mestul::PastWithHarmony(x, a.facts.Harmony);
}

// x: a stem whose final ㅡ has been removed.  No vowel found before its last
// jamo (no valid entry gives that) takes ㅓ.
JamoString PastAfterEuDrop(const JamoString& x) {
  return mestul::PastAfterEuDrop(x).value_or(x + "ㅓ"_jamo + PastEnding());
}

// Kind 6: the only kind with a second accepted form.  A category outside
// 1..61 has no past ending form: both answers stay empty.
ExerciseAnswer PastEndingAnswer(const AnswerContext& a) {
  const JamoString& s = a.s();
  const JamoString& P = PastEnding();
  auto both = [](JamoString main, JamoString alt) { return ExerciseAnswer{std::move(main), std::move(alt)}; };
  auto only = [](JamoString main) { return ExerciseAnswer{std::move(main), {}}; };

  if (a.In(kPastVowelMerges)) return only(s + P);
  if (a.In(kPastAeE)) return both(PastWithHarmony(a, s), s + P);
  if (a.In(kPastWiUi)) return only(PastWithHarmony(a, s));
  if (a.In(kPastO)) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅘ"_jamo + P);
  if (a.In(kPastOe)) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅙ"_jamo + P);
  if (a.In(kPastU)) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅝ"_jamo + P);
  if (a.In(kPastI)) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅕ"_jamo + P);
  if (a.In(kPastOStem)) return only(DropLastTwo(s) + "ㅇㅘ"_jamo + P);
  if (a.In(kEuVerbs | kEuAdjectives)) return only(PastAfterEuDrop(DropLastJamo(s)));
  if (a.In(kReuVerbs | kReuAdjectives)) return only(PastAfterEuDrop(DropLastTwo(s) + "ㄹㄹ"_jamo));
  if (a.In(kReoVerbs | kReoAdjectives)) return only(s + "ㄹㅓ"_jamo + P);
  if (a.In(kPuVerbs)) return only(DropLastJamo(s) + "ㅓ"_jamo + P);
  if (a.In(kHaVerbs | kHaAdjectives)) return both(s + "ㅇㅕ"_jamo + P, DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.In(kEoVerbs | kEoAdjectives)) return only(DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.In(kBPastWa)) return only(DropLastJamo(s) + "ㅇㅘ"_jamo + P);
  if (a.In(kBPastWo)) return only(DropLastJamo(s) + "ㅇㅝ"_jamo + P);
  if (a.In(kBShortVerbs))
    return both(DropLastJamo(s) + "ㅇㅓ"_jamo + P, DropLastTwo(s) + ShortBieupContraction(DropLastJamo(s)) + P);
  if (a.In(kDVerbs)) return only(PastWithHarmony(a, DropLastJamo(s) + "ㄹ"_jamo));
  if (a.In(kSVerbs | kSAdjectives)) return only(PastWithHarmony(a, DropLastJamo(s)));
  if (a.In(kHPastYae)) return only(DropLastTwo(s) + "ㅒ"_jamo + P);
  if (a.In(kHPastYe)) return only(DropLastTwo(s) + "ㅖ"_jamo + P);
  if (a.In(kHAdjectives)) return only(DropLastTwo(s) + "ㅐ"_jamo + P);
  if (a.In(kConsonantVerbs | kRieulVerbs | kExistentials | kCopulas | kConsonantAdjectives | kRieulAdjectives))
    return only(PastWithHarmony(a, s));
  return {};
}

}  // namespace

ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind) {
  const AnswerContext context{AnalyzeStem(stemText), category};
  switch (kind) {
    case kPresentEndingKind: return {PresentEndingAnswer(context), {}};
    case kPresentPrenominalKind: return {PresentPrenominalAnswer(context), {}};
    case kPastPrenominalKind: return {PastPrenominalAnswer(context), {}};
    case kFuturePrenominalKind: return {FuturePrenominalAnswer(context), {}};
    case kConditionalKind: return {ConditionalAnswer(context), {}};
    case kPastEndingKind: return PastEndingAnswer(context);
    default: return {};
  }
}

const std::array<std::string, kLastCategory + 1>& CategoryNames() {
  static const std::array<std::string, kLastCategory + 1> names{
      "",
      "動詞母音陽語幹[1]]", "動詞母音陰語幹[2]]", "動詞母音陰語幹[3]]", "動詞母音陰語幹[4]]",
      "動詞母音陽語幹[5]]", "動詞母音陰語幹[6]]", "動詞母音陰語幹[7]]", "動詞母音陰語幹[8]]",
      "動詞母音陽語幹[9]]", "動詞母音陽語幹[10]]", "動詞子音陽語幹[11]]", "動詞子音陰語幹[12]]",
      "動詞母音陽語幹[13]]", "動詞ㅇㅡ変則陽語幹[14]]", "動詞ㅇㅡ変則陰語幹[15]]", "動詞ㄹㅡ変則陽語幹[16]]",
      "動詞ㄹㅡ変則陰語幹[17]]", "動詞ㄹㅓ変則[18]]", "動詞ㅍㅜ変則[19]]", "動詞ㅎㅏ変則[20]]",
      "動詞ㅇㅓ変則[21]]", "動詞ㅂ変則陽語幹[22]]", "動詞ㅂ変則陰語幹[23]]", "動詞ㅂ変則特殊語幹[24]]",
      "動詞ㄷ変則陽語幹[25]]", "動詞ㄷ変則陰語幹[26]]", "動詞ㅅ変則陽語幹[27]]", "動詞ㅅ変則陰語幹[28]]",
      "動詞ㄹ語幹陽語幹[29]]", "動詞ㄹ語幹陰語幹[30]]", "存在詞存在[31]]", "存在詞非存在[32]]",
      "存在詞敬語形[33]]", "指定詞肯定[34]]", "指定詞否定[35]]", "形容詞母音陽語幹[36]]",
      "形容詞母音陰語幹[37]]", "形容詞母音陰語幹[38]]", "形容詞母音陽語幹[39]]", "形容詞母音陰語幹[40]]",
      "形容詞母音陰語幹[41]]", "形容詞子音陽語幹[42]]", "形容詞子音陰語幹[43]]", "形容詞子音陽語幹[44]]",
      "形容詞ㅇㅡ変則陽語幹[45]]", "形容詞ㅇㅡ変則陰語幹[46]]", "形容詞ㄹㅡ変則陽語幹[47]]", "形容詞ㄹㅡ変則陰語幹[48]]",
      "形容詞ㄹㅓ変則[49]]", "形容詞ㅎㅏ変則[50]]", "形容詞ㅇㅓ変則[51]]", "形容詞ㅂ変則特殊語幹[52]]",
      "形容詞ㅂ変則陽語幹[53]]", "形容詞ㅂ変則陰語幹[54]]", "形容詞ㅅ変則陽語幹[55]]", "形容詞ㅎ変則[56]]",
      "形容詞ㅎ変則特殊語幹[57]]", "形容詞ㅎ変則[58]]", "形容詞ㅎ変則特殊語幹[59]]", "形容詞ㄹ語幹陽語幹[60]]",
      "形容詞ㄹ語幹陰語幹[61]]",
  };
  return names;
}

const std::array<std::string, kLastExerciseKind + 1>& KindNames() {
  static const std::array<std::string, kLastExerciseKind + 1> names{
      "", "現在終止形", "現在連体形", "過去連体形", "未来連体形", "仮定形", "過去終止形",
  };
  return names;
}

const std::array<std::string, 2>& ResultMarks() {
  static const std::array<std::string, 2> marks{"×", "○"};
  return marks;
}

namespace {
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& CategoryName(int category) {
  return IsValidCategory(category) ? CategoryNames()[static_cast<std::size_t>(category)] : EmptyText();
}

const std::string& KindName(int kind) {
  return IsValidExerciseKind(kind) ? KindNames()[static_cast<std::size_t>(kind)] : EmptyText();
}

const std::string& ResultMark(int result) {
  static const std::string unknown = "?";
  if (result == 0 || result == 1) return ResultMarks()[static_cast<std::size_t>(result)];
  return unknown;
}

void InitExerciseNames() {
  CategoryNames();
  KindNames();
  ResultMarks();
}

}  // namespace mestul
