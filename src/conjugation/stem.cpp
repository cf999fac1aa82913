#include "conjugation/stem.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace mestul {

// 굽 깁 눕 줍 돕 뵙 만나뵙 여쭙
const JamoString& StemListB() { return "ㄱㅜㅂㄱㅣㅂㄴㅜㅂㅈㅜㅂㄷㅗㅂㅂㅚㅂㅁㅏㄴㄴㅏㅂㅚㅂㅇㅕㅉㅜㅂ"_jamo; }
// 낫 짓 젓 붓 긋 잇
const JamoString& StemListS() { return "ㄴㅏㅅㅈㅣㅅㅈㅓㅅㅂㅜㅅㄱㅡㅅㅇㅣㅅ"_jamo; }
// 닫 듣 걷 긷 묻 깨닫 싣
const JamoString& StemListD() { return "ㄷㅏㄷㄷㅡㄷㄱㅓㄷㄱㅣㄷㅁㅜㄷㄲㅐㄷㅏㄷㅅㅣㄷ"_jamo; }
// 싸 깨 때 배 새 재 채 태 게 데 메 세 에 계 띄 씌 틔 끼 비 지 찌 치 피 돋 걸 상 외
const JamoString& StemListU() {
  return "ㅆㅏㄲㅐㄸㅐㅂㅐㅅㅐㅈㅐㅊㅐㅌㅐㄱㅔㄷㅔㅁㅔㅅㅔㅇㅔㄱㅖㄸㅢㅆㅢㅌㅢㄲㅣㅂㅣㅈㅣㅉㅣㅊㅣㅍㅣㄷㅗㄷㄱㅓㄹㅅㅏㅇㅇㅚ"_jamo;
}
// 이 푸 노 누 (이르, 푸르, 노르, 누르)
const JamoString& StemListReo() { return "ㅇㅣㅍㅜㄴㅗㄴㅜ"_jamo; }
const JamoString& DaEnding() { return "ㄷㅏ"_jamo; }

JamoString DropLastJamo(std::string_view s) { return AllButLastN(s, 1); }
JamoString DropLastTwo(std::string_view s) { return AllButLastN(s, 2); }
bool InList(std::string_view list, std::string_view part) { return list.find(part) != std::string_view::npos; }

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  for (std::string_view choice : choices)
    if (text == choice) return true;
  return false;
}

bool IsBrightStemVowel(std::string_view jamo) { return IsOneOf(jamo, {"ㅏ"_jamo, "ㅑ"_jamo, "ㅗ"_jamo}); }
bool IsBrightLastVowel(char jamo) {
  return IsOneOf(std::string_view(&jamo, 1), {"ㅏ"_jamo, "ㅑ"_jamo, "ㅗ"_jamo, "ㅘ"_jamo});
}

namespace {

int16_t HarmonyOf(std::string_view vowel) { return IsBrightStemVowel(vowel) ? kBright : kDark; }

int16_t FinalTypeOf(std::string_view last) {
  if (last == "ㅎ"_jamo) return kFinalH;
  if (last == "ㅂ"_jamo) return kFinalB;
  if (last == "ㅅ"_jamo) return kFinalS;
  if (last == "ㄷ"_jamo) return kFinalD;
  return kFinalOther;
}

}  // namespace

StemFacts AnalyzeStem(const JamoString& baseForm) {
  StemFacts facts;
  facts.Stem = LastN(baseForm, 2) == DaEnding() ? DropLastTwo(baseForm) : baseForm;
  const JamoString last = LastN(facts.Stem, 1);
  const JamoString vowelBeforeFinal = LastN(DropLastJamo(facts.Stem), 1);
  if (last.empty() || IsVowelByte(static_cast<unsigned char>(last[0]))) {
    facts.StemType = kVowelStem;
    facts.Harmony = HarmonyOf(last);
  } else if (last == "ㄹ"_jamo) {
    facts.StemType = kRieulStem;
    facts.Harmony = HarmonyOf(vowelBeforeFinal);
  } else {
    facts.StemType = kConsonantStem;
    facts.Harmony = HarmonyOf(vowelBeforeFinal);
    facts.FinalType = FinalTypeOf(last);
  }
  return facts;
}

// ---- Part of speech ----

std::string_view PartOfSpeechName(PartOfSpeech part) {
  switch (part) {
    case PartOfSpeech::Adjective: return "形容詞";
    case PartOfSpeech::Existential: return "存在詞";
    case PartOfSpeech::Copula: return "指定詞";
    case PartOfSpeech::Verb: break;
  }
  return "動詞";
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numeric value of an answer, the way the input box's text is read as a
// number: blanks around it, an optional sign, digits with an optional decimal
// point and an optional exponent.  nullopt when the text is no number.
std::optional<double> ReadNumber(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != number.size()) return std::nullopt;
  // strtod gives ±HUGE_VAL for a number beyond double (1e511), which then
  // counts as an overflow like any other number outside the 16-bit range.
  return std::strtod(std::string(number).c_str(), nullptr);
}

// Rounds half to even, as the conversion of a number to a 16-bit integer does.
double RoundHalfToEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

}  // namespace

PartOfSpeechAnswer MapPartOfSpeechAnswer(std::string_view answer) {
  std::optional<double> value = ReadNumber(answer);
  if (!value) return {PartOfSpeechAnswer::NotANumber, PartOfSpeech::Verb};
  double rounded = RoundHalfToEven(*value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) return {PartOfSpeechAnswer::Overflow, PartOfSpeech::Verb};
  switch (static_cast<int16_t>(rounded)) {
    case 2: return {PartOfSpeechAnswer::Chosen, PartOfSpeech::Adjective};
    case 3: return {PartOfSpeechAnswer::Chosen, PartOfSpeech::Existential};
    case 4: return {PartOfSpeechAnswer::Chosen, PartOfSpeech::Copula};
    default: return {PartOfSpeechAnswer::Chosen, PartOfSpeech::Verb};
  }
}

// ---- Regularity tests ----

namespace {
JamoString LastSyllable(std::string_view stem) { return LastN(stem, 3); }
}  // namespace

// A compound ends in the verb it is made of and conjugates as that verb does
// (알아듣 엿듣 귀담아듣 like 듣, 캐묻 되묻 like 묻 尋ねる, 옮겨싣 like 싣); 파묻
// is the regular 묻 (to bury).  닫 and 걷 end no ㄷ-irregular compound (여닫 is
// regular).  일컫 and 붇 are ㄷ-irregular stems of their own.
bool IsDIrregular(std::string_view stem) {
  if (InList(StemListD(), stem) || IsOneOf(stem, {"ㅇㅣㄹㅋㅓㄷ"_jamo, "ㅂㅜㄷ"_jamo})) return true;
  if (stem.size() <= 3 || EndsWith(stem, "ㅍㅏㅁㅜㄷ"_jamo)) return false;
  return IsOneOf(LastSyllable(stem), {"ㄷㅡㄷ"_jamo, "ㅁㅜㄷ"_jamo, "ㅅㅣㄷ"_jamo, "ㄱㅣㄷ"_jamo});
}
bool HasBothDReadings(std::string_view stem) { return IsOneOf(stem, {"ㅁㅜㄷ"_jamo, "ㄱㅓㄷ"_jamo, "ㄷㅏㄷ"_jamo}); }
bool IsSIrregular(std::string_view stem) { return InList(StemListS(), stem); }
bool IsSIrregularAdjective(std::string_view stem) { return stem == "ㄴㅏㅅ"_jamo; }
bool IsHRegular(std::string_view stem, PartOfSpeech part) {
  return part == PartOfSpeech::Verb || stem == "ㅈㅗㅎ"_jamo;
}
bool IsBRegularVerbHalf(std::string_view stem) { return !InList(StemListB(), LastSyllable(stem)); }
bool IsBRegularAdjectiveHalf(std::string_view stem) {
  return IsOneOf(LastSyllable(stem), {"ㅈㅗㅂ"_jamo, "ㅈㅜㅂ"_jamo});
}
bool IsBRegular(std::string_view stem, PartOfSpeech part) {
  return (part == PartOfSpeech::Verb && IsBRegularVerbHalf(stem)) ||
         (part == PartOfSpeech::Adjective && IsBRegularAdjectiveHalf(stem));
}
bool IsBShortStem(std::string_view stem) { return IsOneOf(stem, {"ㅂㅚㅂ"_jamo, "ㅁㅏㄴㄴㅏㅂㅚㅂ"_jamo}); }
bool IsGup(std::string_view stem) { return stem == "ㄱㅜㅂ"_jamo; }
bool IsGop(std::string_view stem) { return stem == "ㄱㅗㅂ"_jamo; }

// ---- Past endings ----

const JamoString& PastEnding() { return "ㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo; }

namespace {
JamoString PastWord(std::string_view x, std::string_view vowel) {
  JamoString word(x);
  word += vowel;
  word += PastEnding();
  return word;
}
}  // namespace

JamoString PastWithHarmony(std::string_view x, int16_t harmony) {
  return PastWord(x, harmony == kBright ? "ㅇㅏ"_jamo : "ㅇㅓ"_jamo);
}

std::optional<JamoString> AfterEuDrop(std::string_view x, std::string_view tail) {
  auto word = [&](std::string_view vowel) {
    JamoString joined(x);
    joined += vowel;
    joined += tail;
    return joined;
  };
  if (x.size() == 1) return word("ㅓ"_jamo);
  for (std::size_t i = x.size(); i-- > 1;) {
    const char jamo = x[i - 1];
    if (static_cast<unsigned char>(jamo) > kLastVowelByte) continue;  // a consonant: anything above ㅣ
    return word(IsBrightLastVowel(jamo) ? "ㅏ"_jamo : "ㅓ"_jamo);
  }
  return std::nullopt;
}

std::optional<JamoString> PastAfterEuDrop(std::string_view x) { return AfterEuDrop(x, PastEnding()); }

const JamoString& ShortBieupContraction(std::string_view withoutBieup) {
  return EndsWith(withoutBieup, "ㅜ"_jamo) ? "ㅝ"_jamo : "ㅙ"_jamo;
}

}  // namespace mestul
