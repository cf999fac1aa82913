// Legibility floors of the glyph art: jamo that readers confuse must stay
// apart in every layout, and the stems of ㅜ/ㅠ must be long enough to see.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/draw.h"
#include "hangul/glyphs.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

// Precomposed syllables are indexed initial * 588 + vowel * 28 + final in
// these orders.
constexpr std::u32string_view kInitials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u32string_view kVowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr std::u32string_view kFinals = U" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

// The cell of a syllable, reached as the program reaches it: its jamo grouped.
CellRows CellOf(int initial, int vowel, int final) {
  const char32_t syllable = static_cast<char32_t>(0xAC00 + initial * 588 + vowel * 28 + final);
  const std::string utf8 = U32ToUtf8(std::u32string(1, syllable));
  const std::optional<JamoString> jamo = JamoFromKorean(utf8);
  if (!jamo) ADD_FAILURE() << utf8 << " is not Korean";
  const std::vector<JamoGroup> groups = GroupSyllables(ToMixedText(jamo ? *jamo : JamoString{}));
  if (groups.size() != 1) {
    ADD_FAILURE() << utf8 << " is not one group";
    return CellRows{};
  }
  const JamoGroup& g = groups[0];
  return g.kind == GroupKind::OpenSyllable ? ComposeOpenSyllable(g.initial, g.vowel)
                                           : ComposeClosedSyllable(g.initial, g.vowel, g.final);
}

int PixelsApart(const CellRows& a, const CellRows& b) {
  int n = 0;
  for (int r = 0; r < kCellSize; ++r) n += std::popcount(a.row[r] ^ b.row[r]);
  return n;
}

std::string Utf8(int initial, int vowel, int final) {
  return U32ToUtf8(std::u32string(1, static_cast<char32_t>(0xAC00 + initial * 588 + vowel * 28 + final)));
}

int IndexIn(std::u32string_view list, char32_t jamo) {
  const std::size_t at = list.find(jamo);
  EXPECT_NE(at, std::u32string_view::npos);
  return static_cast<int>(at);
}

// Every syllable with jamo a against the same syllable with jamo b, open and
// closed, over all the other parts: at least two pixels apart.
TEST(GlyphPairs, ConfusableVowelsDifferByTwoPixelsInEveryLayout) {
  const char32_t pairs[][2] = {
      {U'ㅜ', U'ㅠ'},
      {U'ㅜ', U'ㅡ'},
      {U'ㅠ', U'ㅡ'},
      {U'ㅗ', U'ㅛ'},
      {U'ㅓ', U'ㅕ'},
      {U'ㅏ', U'ㅑ'},
      // confusions the OCR yardstick found in earlier art
      {U'ㅐ', U'ㅔ'},
      {U'ㅓ', U'ㅔ'},
      {U'ㅝ', U'ㅟ'},
      {U'ㅝ', U'ㅞ'},
      {U'ㅘ', U'ㅙ'},
      {U'ㅗ', U'ㅡ'},
  };
  for (const auto& pair : pairs) {
    const int a = IndexIn(kVowels, pair[0]), b = IndexIn(kVowels, pair[1]);
    int worst = kCellSize * kCellSize;
    std::string where;
    for (int initial = 0; initial < 19; ++initial)
      for (int final = 0; final < 28; ++final) {
        const int apart = PixelsApart(CellOf(initial, a, final), CellOf(initial, b, final));
        if (apart < worst) worst = apart, where = Utf8(initial, a, final) + "/" + Utf8(initial, b, final);
      }
    EXPECT_GE(worst, 2) << where << " differ by " << worst << " pixel(s)";
  }
}

TEST(GlyphPairs, ConfusableConsonantsDifferByTwoPixelsAsInitialAndAsFinal) {
  const char32_t pairs[][2] = {
      {U'ㅈ', U'ㅊ'}, {U'ㄱ', U'ㅋ'}, {U'ㄷ', U'ㅌ'}, {U'ㅂ', U'ㅍ'}, {U'ㅇ', U'ㅎ'}, {U'ㅅ', U'ㅆ'},
      {U'ㅈ', U'ㅉ'}, {U'ㄷ', U'ㄸ'}, {U'ㅂ', U'ㅃ'}, {U'ㄱ', U'ㄲ'}, {U'ㅁ', U'ㅂ'},
  };
  for (const auto& pair : pairs) {
    int worst = kCellSize * kCellSize;
    std::string where;
    auto note = [&](int apart, const std::string& x, const std::string& y) {
      if (apart < worst) worst = apart, where = x + "/" + y;
    };
    const int a = IndexIn(kInitials, pair[0]), b = IndexIn(kInitials, pair[1]);
    for (int vowel = 0; vowel < 21; ++vowel)
      for (int final = 0; final < 28; ++final)
        note(PixelsApart(CellOf(a, vowel, final), CellOf(b, vowel, final)), Utf8(a, vowel, final),
             Utf8(b, vowel, final));
    const std::size_t fa = kFinals.find(pair[0]), fb = kFinals.find(pair[1]);
    if (fa != std::u32string_view::npos && fb != std::u32string_view::npos)
      for (int initial = 0; initial < 19; ++initial)
        for (int vowel = 0; vowel < 21; ++vowel)
          note(PixelsApart(CellOf(initial, vowel, static_cast<int>(fa)), CellOf(initial, vowel, static_cast<int>(fb))),
               Utf8(initial, vowel, static_cast<int>(fa)), Utf8(initial, vowel, static_cast<int>(fb)));
    EXPECT_GE(worst, 2) << where << " differ by " << worst << " pixel(s)";
  }
}

// Below its bar, ㅜ has one and ㅠ two vertical strokes of at least two
// pixels, in each table that draws them (lower vowels and lower parts, open
// and closed, lower vowels above a double final).  The bar is the part's
// widest row.  Above a double final, ㅠ and the ㅜ of a compound vowel (뷁)
// keep stems of one pixel: their initial ends at row 5, and row 9 is the gap
// above the final's letters, where only ㅜ's middle stem fits between them.
TEST(GlyphPairs, TheStemsOfUAndYuReachTwoPixelsBelowTheBar) {
  struct Part {
    GlyphTableId table;
    int index;
    int stems;
    const char* name;
  };
  const Part parts[] = {
      {GlyphTableId::OpenLowerVowels, 3, 1, "OpenLowerVowels ㅜ"},
      {GlyphTableId::OpenLowerVowels, 4, 2, "OpenLowerVowels ㅠ"},
      {GlyphTableId::ClosedLowerVowels, 3, 1, "ClosedLowerVowels ㅜ"},
      {GlyphTableId::ClosedLowerVowels, 4, 2, "ClosedLowerVowels ㅠ"},
      {GlyphTableId::OpenLowerParts, 2, 1, "OpenLowerParts ㅜ"},
      {GlyphTableId::ClosedLowerParts, 2, 1, "ClosedLowerParts ㅜ"},
      {GlyphTableId::DoubleLowerVowels, 3, 1, "DoubleLowerVowels ㅜ"},
  };
  const GlyphSet& glyphs = LoadGlyphTables();
  for (const Part& p : parts) {
    const GlyphTable& table = glyphs[p.table];
    const int rows = table.shape().rows;
    int bar = 1;
    for (int row = 1; row <= rows; ++row)
      if (std::popcount(table.Row(p.index, row)) > std::popcount(table.Row(p.index, bar))) bar = row;
    ASSERT_GE(std::popcount(table.Row(p.index, bar)), 7) << p.name << " has no bar";
    int longStems = 0;
    for (int column = 0; column < 16; ++column) {
      const uint32_t bit = 0x8000u >> column;
      int length = 0;
      for (int row = bar + 1; row <= rows && (table.Row(p.index, row) & bit); ++row) ++length;
      if (length >= 2) ++longStems;
    }
    EXPECT_EQ(longStems, p.stems) << p.name << ": stems of two pixels or more below the bar in row " << bar;
  }
}

// A double final (읽 닭 앉 없 뚫 끊 뷁 ...) has cell rows 10-16 to itself,
// all seven of them, as two letters with an empty column between them, each
// at least six rows tall; nothing of the initial or the vowel stands on it
// (only ㅜ's stem comes down to row 9, between the two letters).
TEST(GlyphPairs, ADoubleFinalHasTheBottomSevenRowsToItselfWithItsLettersApart) {
  constexpr std::u32string_view kDoubleFinals = U"ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ";  // from kFirstCompoundFinal on
  for (std::size_t d = 0; d < kDoubleFinals.size(); ++d) {
    const std::string name = U32ToUtf8(std::u32string(1, kDoubleFinals[d]));
    const CellRows alone = ComposeClosedSyllable(0, 0, kFirstCompoundFinal + static_cast<int>(d));
    for (int r = 0; r < 9; ++r) EXPECT_EQ(alone.row[r], 0u) << name << " above row 10";
    EXPECT_NE(alone.row[9], 0u) << name << " leaves row 10 empty";
    EXPECT_NE(alone.row[15], 0u) << name << " leaves row 16 empty";
    uint32_t columns = 0;
    for (int r = 9; r < kCellSize; ++r) columns |= alone.row[r];
    std::vector<uint32_t> letters;  // the columns of each run of used columns
    for (int c = 0; c < 16; ++c) {
      const uint32_t bit = 0x8000u >> c;
      if (!(columns & bit)) continue;
      if (c == 0 || !(columns & (bit << 1))) letters.push_back(0);
      letters.back() |= bit;
    }
    ASSERT_EQ(letters.size(), 2u) << name << ": letters not apart";
    for (const uint32_t letter : letters) {
      int top = -1, bottom = -1;
      for (int r = 9; r < kCellSize; ++r)
        if (alone.row[r] & letter) {
          if (top < 0) top = r;
          bottom = r;
        }
      EXPECT_GE(bottom - top + 1, 6) << name << ": a letter " << bottom - top + 1 << " rows tall";
    }
    const int final = IndexIn(kFinals, kDoubleFinals[d]);
    for (int initial = 0; initial < 19; ++initial)
      for (int vowel = 0; vowel < 21; ++vowel) {
        const CellRows cell = CellOf(initial, vowel, final);
        const std::string where = Utf8(initial, vowel, final);
        for (int r = 9; r < kCellSize; ++r) EXPECT_EQ(cell.row[r], alone.row[r]) << where << " row " << r + 1;
        EXPECT_EQ(cell.row[8] & cell.row[9], 0u) << where << " stands on its final";
      }
  }
}

}  // namespace
}  // namespace mestul
