// The answers of exercise questions.  Each builder is a rule table over the
// entry's category, written in the order the rules are tried; s is the stem,
// P the past ending -ㅆ습니다.
#include "exercise/answers.h"

#include <initializer_list>
#include <string_view>

#include "conjugation/stem.h"

namespace mestul {
namespace {

// What every builder sees: the stem facts of the entry and its category.
struct AnswerContext {
  StemFacts facts;
  int category = 0;

  const JamoString& s() const { return facts.Stem; }
  bool In(int first, int last) const { return category >= first && category <= last; }
  bool Is(std::initializer_list<int> categories) const {
    for (int c : categories)
      if (c == category) return true;
    return false;
  }
};

// Kind 1: by stem type only.
JamoString PresentEndingAnswer(const AnswerContext& a) {
  if (a.facts.StemType == kVowelStem) return a.s() + "ㅂㄴㅣㄷㅏ"_jamo;
  if (a.facts.StemType == kRieulStem) return DropLastJamo(a.s()) + "ㅂㄴㅣㄷㅏ"_jamo;
  return a.s() + "ㅅㅡㅂㄴㅣㄷㅏ"_jamo;
}

// Kind 2.
JamoString PresentPrenominalAnswer(const AnswerContext& a) {
  if (a.category < 33) return (a.facts.StemType == kRieulStem ? DropLastJamo(a.s()) : a.s()) + "ㄴㅡㄴ"_jamo;
  if (a.In(33, 41) || a.In(45, 51)) return a.s() + "ㄴ"_jamo;
  if (a.In(52, 54)) return DropLastJamo(a.s()) + "ㅇㅜㄴ"_jamo;
  if (a.Is({55})) return DropLastJamo(a.s()) + "ㅇㅡㄴ"_jamo;
  if (a.In(56, 59)) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.Is({60, 61})) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  return a.s() + "ㅇㅡㄴ"_jamo;
}

// Kind 3.
JamoString PastPrenominalAnswer(const AnswerContext& a) {
  if (a.In(1, 10) || a.In(14, 21)) return a.s() + "ㄴ"_jamo;
  if (a.In(11, 13)) return a.s() + "ㅇㅡㄴ"_jamo;
  if (a.Is({22, 23})) return DropLastJamo(a.s()) + "ㅇㅜㄴ"_jamo;
  if (a.Is({24})) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.Is({25, 26})) return DropLastJamo(a.s()) + "ㄹㅇㅡㄴ"_jamo;
  if (a.Is({27, 28})) return DropLastJamo(a.s()) + "ㅇㅡㄴ"_jamo;
  if (a.Is({29, 30})) return DropLastJamo(a.s()) + "ㄴ"_jamo;
  if (a.In(31, 61)) return a.s() + "ㄷㅓㄴ"_jamo;
  return {};
}

// Kind 4.
JamoString FuturePrenominalAnswer(const AnswerContext& a) {
  if (a.In(1, 10) || a.In(14, 21) || a.In(33, 41) || a.In(45, 51)) return a.s() + "ㄹ"_jamo;
  if (a.Is({22, 23}) || a.In(52, 54)) return DropLastJamo(a.s()) + "ㅇㅜㄹ"_jamo;
  if (a.Is({24})) return DropLastJamo(a.s()) + "ㄹ"_jamo;
  if (a.Is({25, 26})) return DropLastJamo(a.s()) + "ㄹㅇㅡㄹ"_jamo;
  if (a.Is({27, 28, 55})) return DropLastJamo(a.s()) + "ㅇㅡㄹ"_jamo;
  if (a.Is({29, 30, 60, 61})) return a.s();  // the ㄹ-stem itself
  if (a.In(56, 59)) return DropLastJamo(a.s()) + "ㄹ"_jamo;
  return a.s() + "ㅇㅡㄹ"_jamo;
}

// Kind 5: vowel and ㄹ stems by stem type, consonant stems by category.
JamoString ConditionalAnswer(const AnswerContext& a) {
  if (a.facts.StemType != kConsonantStem) return a.s() + "ㅁㅕㄴ"_jamo;
  if (a.Is({25, 26})) return DropLastJamo(a.s()) + "ㄹㅇㅡㅁㅕㄴ"_jamo;
  if (a.Is({27, 28, 55})) return DropLastJamo(a.s()) + "ㅇㅡㅁㅕㄴ"_jamo;
  if (a.In(56, 59)) return DropLastJamo(a.s()) + "ㅁㅕㄴ"_jamo;
  if (a.Is({24})) return DropLastJamo(a.s()) + "ㅁㅕㄴ"_jamo;
  if (a.Is({22, 23}) || a.In(52, 54)) return DropLastJamo(a.s()) + "ㅇㅜㅁㅕㄴ"_jamo;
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

  if (a.Is({1, 2, 9, 36})) return only(s + P);
  if (a.Is({3, 37})) return both(PastWithHarmony(a, s), s + P);
  if (a.Is({4, 38})) return only(PastWithHarmony(a, s));
  if (a.Is({5, 39})) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅘ"_jamo + P);
  if (a.Is({6, 40})) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅙ"_jamo + P);
  if (a.Is({7})) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅝ"_jamo + P);
  if (a.Is({8, 33, 41})) return both(PastWithHarmony(a, s), DropLastJamo(s) + "ㅕ"_jamo + P);
  if (a.Is({10})) return only(DropLastTwo(s) + "ㅇㅘ"_jamo + P);
  if (a.Is({14, 15, 45, 46})) return only(PastAfterEuDrop(DropLastJamo(s)));
  if (a.Is({16, 17, 47, 48})) return only(PastAfterEuDrop(DropLastTwo(s) + "ㄹㄹ"_jamo));
  if (a.Is({18, 49})) return only(s + "ㄹㅓ"_jamo + P);
  if (a.Is({19})) return only(DropLastJamo(s) + "ㅓ"_jamo + P);
  if (a.Is({20, 50})) return both(s + "ㅇㅕ"_jamo + P, DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.Is({21, 51})) return only(DropLastJamo(s) + "ㅐ"_jamo + P);
  if (a.Is({22, 52})) return only(DropLastJamo(s) + "ㅇㅘ"_jamo + P);
  if (a.Is({23, 53, 54})) return only(DropLastJamo(s) + "ㅇㅝ"_jamo + P);
  if (a.Is({24}))
    return both(DropLastJamo(s) + "ㅇㅓ"_jamo + P, DropLastTwo(s) + ShortBieupContraction(DropLastJamo(s)) + P);
  if (a.Is({25, 26})) return only(PastWithHarmony(a, DropLastJamo(s) + "ㄹ"_jamo));
  if (a.Is({27, 28, 55})) return only(PastWithHarmony(a, DropLastJamo(s)));
  if (a.Is({57})) return only(DropLastTwo(s) + "ㅒ"_jamo + P);
  if (a.Is({59})) return only(DropLastTwo(s) + "ㅖ"_jamo + P);
  if (a.Is({56, 58})) return only(DropLastTwo(s) + "ㅐ"_jamo + P);
  if (a.In(11, 13) || a.In(29, 32) || a.Is({34, 35}) || a.In(42, 44) || a.Is({60, 61}))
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
