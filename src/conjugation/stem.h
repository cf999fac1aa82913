// Predicate classification: the stem of a base form, its type, the kind of
// its final consonant and its vowel harmony, and the lists of irregular
// stems the conjugation rules consult.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "hangul/jamo.h"

namespace mestul {

// Stems that conjugate irregularly, each list a run of jamo that is searched
// by substring test (InList).
const JamoString& StemListB();    // ㅂ-irregular stems
const JamoString& StemListS();    // ㅅ-irregular stems
const JamoString& StemListD();    // ㄷ-irregular stems
const JamoString& StemListU();    // 우-irregular stems
const JamoString& StemListReo();  // 러-irregular stems
const JamoString& DaEnding();     // "ㄷㅏ", the ending every base form carries

// The rules drop jamo from the end with these two; AllButLastN (hangul/jamo.h)
// drops any other number.
JamoString DropLastJamo(std::string_view s);                // "" stays ""
JamoString DropLastTwo(std::string_view s);                 // "" when shorter than two
bool InList(std::string_view list, std::string_view part);  // substring test, "" always found
// text is exactly one of the choices.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices);

enum StemTypeCode : int16_t { kConsonantStem = 10, kRieulStem = 20, kVowelStem = 30 };
enum FinalTypeCode : int16_t { kFinalD = 21, kFinalB = 22, kFinalS = 23, kFinalH = 24, kFinalOther = 29 };
enum HarmonyCode : int16_t { kBright = 1, kDark = 2 };

// Two bright (陽) sets: a stem's Harmony counts ㅏ ㅑ ㅗ only; rules that seek the last vowel add ㅘ (it holds ㅗ).
bool IsBrightStemVowel(std::string_view jamo);  // ㅏ ㅑ ㅗ
bool IsBrightLastVowel(char jamo);              // ㅏ ㅑ ㅗ ㅘ

struct StemFacts {
  JamoString Stem;
  int16_t StemType;
  std::optional<int16_t> FinalType;  // only for consonant stems
  int16_t Harmony;
};

StemFacts AnalyzeStem(const JamoString& baseForm);

// ---- Part of speech (品詞), as the learner names it in the input box ----

enum class PartOfSpeech : int16_t { Verb = 1, Adjective = 2, Existential = 3, Copula = 4 };
std::string_view PartOfSpeechName(PartOfSpeech part);  // "動詞", "形容詞", "存在詞", "指定詞"

// The input box that asks for the part of speech.
inline constexpr std::string_view kPartOfSpeechPrompt = "１＝動詞，\r\n２＝形容詞，\r\n３＝存在詞，\r\n４＝指定詞";
inline constexpr std::string_view kPartOfSpeechTitle = "品詞入力";
inline constexpr std::string_view kPartOfSpeechDefault = "1";
inline constexpr int kPartOfSpeechBoxLeftTwips = 5000;
inline constexpr int kPartOfSpeechBoxTopTwips = 2500;

struct PartOfSpeechAnswer {
  enum Outcome { Chosen, NotANumber, Overflow };
  Outcome outcome;
  PartOfSpeech part;  // meaningful when Chosen
};
// The box's answer (a Cancel is the empty answer) read as a number: blanks
// around it allowed, a fraction rounded half to even, then 2 形容詞, 3 存在詞,
// 4 指定詞 and every other whole number 動詞.  A number outside -32768..32767
// once rounded is an overflow; anything else is not a number.
PartOfSpeechAnswer MapPartOfSpeechAnswer(std::string_view answer);

// ---- Regularity tests (the last syllable is the last three jamo of the stem) ----

// The whole stem occurs in StemListD, is 일컫 or 붇, or is a compound ending in 듣 묻 싣 긷 (not 파묻).
bool IsDIrregular(std::string_view stem);
bool HasBothDReadings(std::string_view stem);               // 묻, 걷, 닫
bool IsSIrregular(std::string_view stem);                   // the whole stem occurs in StemListS
bool IsSIrregularAdjective(std::string_view stem);          // 낫
bool IsHRegular(std::string_view stem, PartOfSpeech part);  // verbs, and 좋
// ㅂ-regular: a verb whose last syllable is not in StemListB, or the adjectives 좁 and 줍.
bool IsBRegular(std::string_view stem, PartOfSpeech part);
bool IsBRegularVerbHalf(std::string_view stem);       // the last syllable is not in StemListB
bool IsBRegularAdjectiveHalf(std::string_view stem);  // the last syllable is 좁 or 줍
bool IsBShortStem(std::string_view stem);             // 뵙, 만나뵙: the ㅂ goes without becoming 우
bool IsGup(std::string_view stem);                    // 굽: both ㅂ readings
bool IsGop(std::string_view stem);                    // 곱: both ㅂ readings

// ---- Past endings, shared by the past final row and the exercise answers ----

const JamoString& PastEnding();  // "ㅆㅅㅡㅂㄴㅣㄷㅏ": the past -ㅆ followed by -습니다
// x + 았습니다 for a bright harmony, x + 었습니다 otherwise.
JamoString PastWithHarmony(std::string_view x, int16_t harmony);
// x, a stem whose final ㅡ has dropped, with ㅏ/ㅓ + PastEnding joined to its
// last jamo: ㅏ when the nearest vowel before that jamo is bright (ㅏ ㅑ ㅗ ㅘ),
// ㅓ otherwise or for a single jamo.  nullopt when x is empty or has no vowel
// before its last jamo.
std::optional<JamoString> PastAfterEuDrop(std::string_view x);
// The same with any rest of an ending in 아/어 after its vowel (아요: "ㅇㅛ").
std::optional<JamoString> AfterEuDrop(std::string_view x, std::string_view tail);
// The vowel a short ㅂ stem without its ㅂ contracts to with 어: 뵈 → 봬 (ㅙ),
// 여쭈 → 여쭤 (ㅝ after ㅜ).
const JamoString& ShortBieupContraction(std::string_view withoutBieup);

}  // namespace mestul
