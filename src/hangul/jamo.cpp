#include "hangul/jamo.h"

#include <array>

namespace mestul {

const JamoString& InitialsList() { return "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"_jamo; }
const JamoString& VowelsList() { return "ㅏㅐㅑㅒㅓㅔㅕㅖㅣㅗㅛㅜㅠㅡㅘㅙㅚㅝㅞㅟㅢ"_jamo; }
const JamoString& FinalsList() { return "ㄱㄲㄴㄷxㄹㅁㅂxㅅㅆㅇㅈxㅊㅋㅌㅍㅎㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ"_jamo; }

int ListIndex(const JamoString& list, char c) {
  auto pos = list.find(c);
  return pos == JamoString::npos ? 0 : static_cast<int>(pos) + 1;
}
int InitialIndex(char c) { return ListIndex(InitialsList(), c); }
int VowelIndex(char c) { return ListIndex(VowelsList(), c); }
int FinalIndex(char c) { return ListIndex(FinalsList(), c); }
char InitialAt(int index) { return InitialsList().at(static_cast<std::size_t>(index - 1)); }
char VowelAt(int index) { return VowelsList().at(static_cast<std::size_t>(index - 1)); }
char FinalAt(int index) { return FinalsList().at(static_cast<std::size_t>(index - 1)); }

namespace {

// Compound vowels 15..21 (ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ) as lower part + right part (vowel indices).
constexpr std::array<VowelParts, 7> kCompoundVowels{{
    {10, 1},  // ㅘ = ㅗ + ㅏ
    {10, 2},  // ㅙ = ㅗ + ㅐ
    {10, 9},  // ㅚ = ㅗ + ㅣ
    {12, 5},  // ㅝ = ㅜ + ㅓ
    {12, 6},  // ㅞ = ㅜ + ㅔ
    {12, 9},  // ㅟ = ㅜ + ㅣ
    {14, 9},  // ㅢ = ㅡ + ㅣ
}};

// Compound finals 20..30 as first + second consonant (initial indices).
constexpr std::array<FinalParts, 11> kCompoundFinals{{
    {1, 10},  // ㄳ = ㄱ + ㅅ
    {3, 13},  // ㄵ = ㄴ + ㅈ
    {3, 19},  // ㄶ = ㄴ + ㅎ
    {6, 1},   // ㄺ = ㄹ + ㄱ
    {6, 7},   // ㄻ = ㄹ + ㅁ
    {6, 8},   // ㄼ = ㄹ + ㅂ
    {6, 10},  // ㄽ = ㄹ + ㅅ
    {6, 17},  // ㄾ = ㄹ + ㅌ
    {6, 18},  // ㄿ = ㄹ + ㅍ
    {6, 19},  // ㅀ = ㄹ + ㅎ
    {8, 10},  // ㅄ = ㅂ + ㅅ
}};

}  // namespace

VowelParts CompoundVowelParts(int vowelIndex) {
  return kCompoundVowels.at(static_cast<std::size_t>(vowelIndex - kFirstCompoundVowel));
}
FinalParts CompoundFinalParts(int finalIndex) {
  return kCompoundFinals.at(static_cast<std::size_t>(finalIndex - kFirstCompoundFinal));
}

int CompoundFinalOf(int first, int second) {
  for (std::size_t i = 0; i < kCompoundFinals.size(); ++i)
    if (kCompoundFinals[i].first == first && kCompoundFinals[i].second == second)
      return kFirstCompoundFinal + static_cast<int>(i);
  return 0;
}

bool EndsWithConsonant(std::string_view s) {
  return !s.empty() && IsConsonantByte(static_cast<unsigned char>(s.back()));
}

JamoString LastN(std::string_view s, std::size_t n) { return JamoString(n >= s.size() ? s : s.substr(s.size() - n)); }
JamoString AllButLastN(std::string_view s, std::size_t n) {
  return n >= s.size() ? JamoString() : JamoString(s.substr(0, s.size() - n));
}
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// ---- Grouping ----

namespace {

// Index of a character of a MixedText in a list given as a JamoString (its
// first occurrence, 0 when absent), looked up in a table made once per list.
class IndexOfChar {
 public:
  explicit IndexOfChar(const JamoString& list) {
    for (std::size_t i = list.size(); i-- > 0;)
      index_[static_cast<unsigned char>(list[i])] = static_cast<uint8_t>(i + 1);
  }
  int operator()(char32_t c) const {
    if (c == U'x') return index_['x'];
    const unsigned char b = JamoByteFromCompat(c);
    return b == 0 ? 0 : index_[b];
  }

 private:
  std::array<uint8_t, 256> index_{};
};

}  // namespace

namespace {

void WriteMixedText(std::string_view jamo, MixedText& text) {
  text.resize(jamo.size());
  for (std::size_t i = 0; i < jamo.size(); ++i) {
    const auto b = static_cast<unsigned char>(jamo[i]);
    if (char32_t c = CompatFromJamoByte(b))
      text[i] = c;
    else if (b < 0x80)
      text[i] = b;
    else
      text[i] = U'\uFFFD';
  }
}

}  // namespace

MixedText ToMixedText(std::string_view jamo) {
  MixedText text;
  WriteMixedText(jamo, text);
  return text;
}

std::vector<JamoGroup> GroupSyllables(std::u32string_view text) {
  std::vector<JamoGroup> groups;
  GroupSyllables(text, groups);
  return groups;
}

void GroupSyllables(std::u32string_view text, std::vector<JamoGroup>& groups) {
  static const IndexOfChar initials(InitialsList()), vowels(VowelsList()), finals(FinalsList());
  const std::size_t n = text.size();
  groups.clear();
  groups.reserve(n);
  auto initialOf = [&](std::size_t i) { return i < n ? initials(text[i]) : 0; };
  auto vowelOf = [&](std::size_t i) { return i < n ? vowels(text[i]) : 0; };
  auto finalOf = [&](std::size_t i) { return i < n ? finals(text[i]) : 0; };

  for (std::size_t i = 0; i < n;) {
    JamoGroup g{GroupKind::Other};
    g.start = i;
    if (int a = initialOf(i)) {
      g.initial = a;
      g.vowel = vowelOf(i + 1);
      bool nextStartsSyllable = vowelOf(i + 3) > 0;
      g.final = (nextStartsSyllable || i + 2 >= n) ? 0 : finalOf(i + 2);
      if (g.vowel && !g.final) {
        g.kind = GroupKind::OpenSyllable;
        g.length = 2;
      } else if (g.vowel) {
        g.kind = GroupKind::ClosedSyllable;
        g.length = 3;
      } else {
        g.kind = GroupKind::LoneConsonant;
        g.final = 0;
        g.length = 1;
      }  // with or without a final after it
    } else if (int b = vowelOf(i)) {
      g.kind = GroupKind::VowelInitial;
      g.vowel = b;
      g.final = i + 2 < n ? finalOf(i + 1) : 0;
      g.length = g.final ? 2 : 1;
    } else if (int f = finalOf(i)) {
      g.kind = GroupKind::FinalOnly;
      g.final = f;
      g.length = 1;
    } else {
      g.length = 1;
    }
    groups.push_back(g);
    i += g.length;
  }
}

// ---- UTF-8 ----

std::u32string Utf8ToU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : static_cast<char32_t>(b & (0x3F >> extra));
    bool ok = true;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(extra); ++k) {
      auto cb = static_cast<unsigned char>(utf8[i + k]);
      if ((cb & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80)
    out.push_back(static_cast<char>(c));
  else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
    out.append(bytes, 3);
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::string U32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

// ---- Precomposed syllables ----

namespace {

constexpr char32_t kFirstSyllable = U'\uAC00';  // 가
constexpr char32_t kLastSyllable = U'\uD7A3';   // 힣

// Unicode orders vowels and finals differently from our lists: the vowels in
// compatibility order, the finals as below (ㄸ ㅃ ㅉ absent).  Map through the
// compatibility jamo.
constexpr std::u32string_view kUnicodeVowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr std::u32string_view kUnicodeInitials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u32string_view kUnicodeFinals = U"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";  // 1..27

// Where each entry of InitialsList, VowelsList and FinalsList (by list index)
// stands in Unicode's order: initial and vowel 0-based, final 1..27 and 0 for
// the filler x (no final).
struct UnicodeOrder {
  std::array<uint8_t, 20> initial{};
  std::array<uint8_t, 22> vowel{};
  std::array<uint8_t, 31> final{};
  UnicodeOrder() {
    auto place = [](std::u32string_view order, char jamo) {
      return order.find(CompatFromJamoByte(static_cast<unsigned char>(jamo)));
    };
    for (std::size_t i = 1; i < initial.size(); ++i)
      initial[i] = static_cast<uint8_t>(place(kUnicodeInitials, InitialAt(static_cast<int>(i))));
    for (std::size_t i = 1; i < vowel.size(); ++i)
      vowel[i] = static_cast<uint8_t>(place(kUnicodeVowels, VowelAt(static_cast<int>(i))));
    for (std::size_t i = 1; i < final.size(); ++i) {
      const auto position = place(kUnicodeFinals, FinalAt(static_cast<int>(i)));
      final[i] = position == std::u32string_view::npos ? 0 : static_cast<uint8_t>(position + 1);
    }
  }
};

}  // namespace

std::optional<JamoString> JamoFromKorean(std::string_view utf8) {
  JamoString out;
  for (char32_t c : Utf8ToU32(utf8)) {
    if (IsCompatJamo(c)) {
      out.push_back(static_cast<char>(JamoByteFromCompat(c)));
    } else if (c >= kFirstSyllable && c <= kLastSyllable) {
      unsigned s = c - kFirstSyllable;
      unsigned initial = s / (21 * 28), vowel = (s / 28) % 21, final = s % 28;
      out.push_back(static_cast<char>(JamoByteFromCompat(kUnicodeInitials[initial])));
      out.push_back(static_cast<char>(JamoByteFromCompat(kUnicodeVowels[vowel])));
      if (final) out.push_back(static_cast<char>(JamoByteFromCompat(kUnicodeFinals[final - 1])));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::string JamoToCompatUtf8(std::string_view jamo) { return U32ToUtf8(ToMixedText(jamo)); }

std::string JamoToComposedUtf8(std::string_view jamo) {
  std::string out;
  AppendComposedUtf8(out, jamo);
  return out;
}

void AppendComposedUtf8(std::string& out, std::string_view jamo) {
  // Unicode's place of each entry of the lists, by list index, made once.
  static const UnicodeOrder unicode;
  // Buffers kept from call to call: a batch converts one line after another.
  thread_local MixedText text;
  thread_local std::vector<JamoGroup> groups;
  WriteMixedText(jamo, text);
  GroupSyllables(text, groups);
  out.reserve(out.size() + jamo.size() * 3);
  for (const JamoGroup& g : groups) {
    bool syllable = g.kind == GroupKind::OpenSyllable || (g.kind == GroupKind::ClosedSyllable && g.vowel);
    if (syllable) {
      const int ii = unicode.initial[static_cast<std::size_t>(g.initial)],
                vi = unicode.vowel[static_cast<std::size_t>(g.vowel)];
      const int fi = g.kind == GroupKind::ClosedSyllable ? unicode.final[static_cast<std::size_t>(g.final)] : 0;
      AppendUtf8(out, kFirstSyllable + static_cast<char32_t>((ii * 21 + vi) * 28 + fi));
    } else {
      for (std::size_t k = 0; k < g.length; ++k)
        if (text[g.start + k] != U'x') AppendUtf8(out, text[g.start + k]);
    }
  }
}

}  // namespace mestul
