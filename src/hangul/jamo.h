// Korean text as the system keeps it: a JamoString, one byte per jamo.
//
//   vowels      0xA7..0xBB  ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ
//   (divider)   0xBC
//   consonants  0xBD..0xDA  ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄸ ㄹ ㄺ ... ㅎ (compatibility-jamo order)
//
// Rule code writes jamo literals readably: "ㅂㄴㅣㄷㅏ"_jamo is checked and
// converted at compile time; a character that is not a compatibility jamo (or
// the filler letter x) does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

using JamoString = std::string;

inline constexpr unsigned char kFirstVowelByte = 0xA7;      // ㅏ
inline constexpr unsigned char kLastVowelByte = 0xBB;       // ㅣ
inline constexpr unsigned char kDividerByte = 0xBC;         // between vowels and consonants
inline constexpr unsigned char kFirstConsonantByte = 0xBD;  // ㄱ
inline constexpr unsigned char kLastConsonantByte = 0xDA;   // ㅎ

inline constexpr char32_t kFirstCompatConsonant = U'\u3131';  // ㄱ
inline constexpr char32_t kLastCompatConsonant = U'\u314E';   // ㅎ
inline constexpr char32_t kFirstCompatVowel = U'\u314F';      // ㅏ
inline constexpr char32_t kLastCompatVowel = U'\u3163';       // ㅣ

constexpr bool IsCompatJamo(char32_t c) { return c >= kFirstCompatConsonant && c <= kLastCompatVowel; }
constexpr bool IsJamoByte(unsigned char b) {
  return (b >= kFirstVowelByte && b <= kLastVowelByte) || (b >= kFirstConsonantByte && b <= kLastConsonantByte);
}

// Compatibility jamo <-> jamo byte.  Returns 0 when the argument is not a jamo.
constexpr unsigned char JamoByteFromCompat(char32_t c) {
  if (c >= kFirstCompatVowel && c <= kLastCompatVowel)
    return static_cast<unsigned char>(kFirstVowelByte + (c - kFirstCompatVowel));
  if (c >= kFirstCompatConsonant && c <= kLastCompatConsonant)
    return static_cast<unsigned char>(kFirstConsonantByte + (c - kFirstCompatConsonant));
  return 0;
}
constexpr char32_t CompatFromJamoByte(unsigned char b) {
  if (b >= kFirstVowelByte && b <= kLastVowelByte) return kFirstCompatVowel + (b - kFirstVowelByte);
  if (b >= kFirstConsonantByte && b <= kLastConsonantByte) return kFirstCompatConsonant + (b - kFirstConsonantByte);
  return 0;
}

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// Decodes one UTF-8 sequence starting at text[i]; advances i.
constexpr char32_t DecodeUtf8At(const char* text, std::size_t& i) {
  auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t c = b & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra; ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return c;
}

template <Utf8Literal L>
consteval auto EncodeJamoLiteral() {
  struct Result {
    std::array<char, sizeof(L.bytes)> bytes{};
    std::size_t size = 0;
  } result;
  for (std::size_t i = 0; L.bytes[i] != 0;) {
    char32_t c = DecodeUtf8At(L.bytes, i);
    if (c == U'x') {
      result.bytes[result.size++] = 'x';
      continue;
    }
    unsigned char b = JamoByteFromCompat(c);
    if (b == 0) throw "a _jamo literal holds only compatibility jamo (and the filler x)";
    result.bytes[result.size++] = static_cast<char>(b);
  }
  return result;
}

}  // namespace detail

template <detail::Utf8Literal L>
const JamoString& operator""_jamo() {
  static constexpr auto encoded = detail::EncodeJamoLiteral<L>();
  static const JamoString text(encoded.bytes.data(), encoded.size);
  return text;
}

// ---- The jamo lists: every jamo's index is its 1-based position (0: none). ----

// "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ": the 19 consonants that begin a syllable.
const JamoString& InitialsList();
// "ㅏㅐㅑㅒㅓㅔㅕㅖㅣㅗㅛㅜㅠㅡㅘㅙㅚㅝㅞㅟㅢ": 1-9 right of the initial, 10-14 below, 15-21 compound.
const JamoString& VowelsList();
// "ㄱㄲㄴㄷxㄹㅁㅂxㅅㅆㅇㅈxㅊㅋㅌㅍㅎㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ": 1-19 like the initials, x fillers, 20-30 compounds.
const JamoString& FinalsList();

// 1-based index of the first occurrence of byte c in list, 0 when absent.
int ListIndex(const JamoString& list, char c);
int InitialIndex(char c);
int VowelIndex(char c);
int FinalIndex(char c);
// The jamo at a 1-based index of a list (the index must be valid).
char InitialAt(int index);
char VowelAt(int index);
char FinalAt(int index);

inline constexpr int kFirstLowerVowel = 10;     // ㅗ
inline constexpr int kFirstCompoundVowel = 15;  // ㅘ
inline constexpr int kFirstCompoundFinal = 20;  // ㄳ

struct VowelParts {
  int lower;
  int right;
};  // indices into VowelsList
// The two vowels a compound vowel (index 15..21) is made of.
VowelParts CompoundVowelParts(int vowelIndex);
struct FinalParts {
  int first;
  int second;
};  // indices into InitialsList
// The two consonants of a compound final (final index 20..30).
FinalParts CompoundFinalParts(int finalIndex);
// The compound final index (20..30) of a simple final followed by a consonant, 0 when they form none.
int CompoundFinalOf(int firstInitialIndex, int secondInitialIndex);

// ---- Classification by byte value ----

// A jamo is a vowel below 0xBC and a consonant above it; the empty tail counts as below.
inline bool IsVowelByte(unsigned char b) { return b < kDividerByte; }
inline bool IsConsonantByte(unsigned char b) { return b > kDividerByte; }
// The last character of s is a consonant (false for the empty string).
bool EndsWithConsonant(std::string_view s);

// ---- Text operations on JamoStrings (one jamo = one character) ----

JamoString LastN(std::string_view s, std::size_t n);        // the last n characters (all when shorter)
JamoString AllButLastN(std::string_view s, std::size_t n);  // empty when s is shorter than n
bool EndsWith(std::string_view s, std::string_view tail);

// ---- Grouping into syllables ----

enum class GroupKind {
  OpenSyllable,    // initial + vowel
  ClosedSyllable,  // initial + vowel + final (vowel 0: an initial and a final without vowel)
  LoneConsonant,   // an initial alone
  VowelInitial,    // vowel (+ final), no initial consonant
  FinalOnly,       // a compound final or the filler x alone
  Other,           // any other character, printed as text
};

struct JamoGroup {
  GroupKind kind;
  int initial = 0;         // index in InitialsList
  int vowel = 0;           // index in VowelsList
  int final = 0;           // index in FinalsList
  std::size_t start = 0;   // first character of the group
  std::size_t length = 0;  // characters taken
};

// Text to group: each element one character, jamo as compatibility jamo
// (U+3131..U+3163), the filler as 'x', anything else as itself.
using MixedText = std::u32string;

MixedText ToMixedText(std::string_view jamo);  // JamoString -> characters
std::vector<JamoGroup> GroupSyllables(std::u32string_view text);
void GroupSyllables(std::u32string_view text, std::vector<JamoGroup>& groups);  // into groups, emptied first

// ---- Unicode ----

// UTF-8 of precomposed syllables and/or compatibility jamo -> JamoString.
// Returns nullopt when the text holds anything else.
std::optional<JamoString> JamoFromKorean(std::string_view utf8);
// Each jamo as its compatibility jamo (lossless); the filler as 'x'.
std::string JamoToCompatUtf8(std::string_view jamo);
// Grouped into syllables by the grouping rule and composed; a jamo that forms
// no syllable stays a compatibility jamo.
std::string JamoToComposedUtf8(std::string_view jamo);
void AppendComposedUtf8(std::string& out, std::string_view jamo);  // the same, appended to out

// UTF-8 helpers shared by the text code.
std::u32string Utf8ToU32(std::string_view utf8);
std::string U32ToUtf8(std::u32string_view text);

}  // namespace mestul
