/*
 * Checks the jamo text layer from the bottom up: single bytes, their places in the lists, the
 * grouping of a jamo string into syllables, and conversion from and to Unicode. The later steps
 * rest on the earlier ones, since composed text depends on where the groups are cut. Expected
 * values are mostly written as jamo literals, so a wrong literal encoding would upset the other
 * tests as well.
 */
#include "hangul/jamo.h"

#include <gtest/gtest.h>

namespace mestul {
namespace {

// Each jamo is one byte, so five jamo give five bytes, where UTF-8 would take fifteen.
TEST(JamoEncoding, LiteralsAreTheSystemBytes) {
  EXPECT_EQ("ㅂㄴㅣㄷㅏ"_jamo, std::string("\xCE\xC0\xBB\xC3\xA7"));
  EXPECT_EQ("ㅏ"_jamo, "\xA7");
  EXPECT_EQ("ㅎ"_jamo, "\xDA");
  EXPECT_EQ("ㄱ"_jamo, "\xBD");
  EXPECT_EQ("ㅇ"_jamo, "\xD3");
}

// Indices start at 1, and 0 means absent: ㄳ cannot be an initial, nor ㄸ a final. ㄹ is 6 and ㄱ is 1
// as they enter CompoundFinalOf, which returns 23, the index of ㄺ; ㄴ + ㄴ has no compound and gives
// 0.
TEST(JamoLists, IndicesFollowTheLists) {
  EXPECT_EQ(InitialIndex("ㄱ"_jamo[0]), 1);
  EXPECT_EQ(InitialIndex("ㅎ"_jamo[0]), 19);
  EXPECT_EQ(InitialIndex("ㄳ"_jamo[0]), 0);
  EXPECT_EQ(VowelIndex("ㅣ"_jamo[0]), 9);
  EXPECT_EQ(VowelIndex("ㅗ"_jamo[0]), 10);
  EXPECT_EQ(VowelIndex("ㅢ"_jamo[0]), 21);
  EXPECT_EQ(FinalIndex("ㄺ"_jamo[0]), 23);
  EXPECT_EQ(FinalIndex("ㅄ"_jamo[0]), 30);
  EXPECT_EQ(FinalIndex('x'), 5);  // the first filler
  EXPECT_EQ(FinalIndex("ㄸ"_jamo[0]), 0);
  EXPECT_EQ(CompoundFinalOf(6, 1), 23);  // ㄹ + ㄱ = ㄺ
  EXPECT_EQ(CompoundFinalOf(3, 3), 0);
}

TEST(JamoClass, ByByteValue) {
  EXPECT_TRUE(IsVowelByte(0xBB));      // ㅣ, the greatest vowel
  EXPECT_TRUE(IsConsonantByte(0xBD));  // ㄱ, the smallest consonant
  EXPECT_FALSE(EndsWithConsonant(""));
  EXPECT_TRUE(EndsWithConsonant("ㄱㅏㄴ"_jamo));
  EXPECT_FALSE(EndsWithConsonant("ㄱㅏ"_jamo));
}

// Groups rendered as "|"-separated compatibility jamo.
std::string Grouped(const JamoString& jamo) {
  // The groups hold only a start and a length, so the text they index is kept for the substr
  // calls.
  MixedText text = ToMixedText(jamo);
  std::string out;
  for (const auto& g : GroupSyllables(text)) {
    if (!out.empty()) out += "|";
    out += U32ToUtf8(std::u32string_view(text).substr(g.start, g.length));
  }
  return out;
}

// After an initial and a vowel, a consonant joins as final only if no vowel follows: ㄱㅏㄴ is one
// group, ㄱㅏㄴㅏ two.
TEST(Grouping, FollowsTheRule) {
  struct Case {
    JamoString text;
    const char* groups;
  } cases[] = {
      {"ㄱㅏㅂㄴㅣㄷㅏ"_jamo, "ㄱㅏㅂ|ㄴㅣ|ㄷㅏ"},
      {"ㅁㅓㄱㅇㅓㅆㄷㅏ"_jamo, "ㅁㅓㄱ|ㅇㅓㅆ|ㄷㅏ"},
      {"ㅇㅣㄹㄱㅓ"_jamo, "ㅇㅣㄹ|ㄱㅓ"},
      {"ㅇㅣㄺㄷㅏ"_jamo, "ㅇㅣㄺ|ㄷㅏ"},
      {"ㄱㅏㄴㅏ"_jamo, "ㄱㅏ|ㄴㅏ"},
      {"ㄱㅏㄴ"_jamo, "ㄱㅏㄴ"},
      {"ㄱㅏㄴㄴ"_jamo, "ㄱㅏㄴ|ㄴ"},
      {"ㄱㅏㄸㅏ"_jamo, "ㄱㅏ|ㄸㅏ"},
      {"ㄱㅏㄸ"_jamo, "ㄱㅏ|ㄸ"},
      {"ㄱㅏx"_jamo, "ㄱㅏx"},
      {"xㄱㅏ"_jamo, "x|ㄱㅏ"},
      {"ㅏㄴ"_jamo, "ㅏ|ㄴ"},
      {"ㅏㄴㅏ"_jamo, "ㅏㄴ|ㅏ"},
      {"ㄳ"_jamo, "ㄳ"},
      // An initial followed by a final-capable consonant is a lone consonant
      // taking one character: ㄱㄴㄷ is three lone consonants.
      {"ㄱㄴㄷ"_jamo, "ㄱ|ㄴ|ㄷ"},
  };
  for (const auto& c : cases) EXPECT_EQ(Grouped(c.text), c.groups) << JamoToCompatUtf8(c.text);
}

TEST(Grouping, OtherCharactersAreGroupsOfTheirOwn) {
  // A and 語 must not merge into one run, which would give two groups instead of three.
  auto groups = GroupSyllables(U"ㄱㅏA語");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].kind, GroupKind::Other);
  EXPECT_EQ(groups[2].kind, GroupKind::Other);
}

TEST(Unicode, DecomposesSyllablesAndCompatJamo) {
  EXPECT_EQ(JamoFromKorean("살다"), "ㅅㅏㄹㄷㅏ"_jamo);
  EXPECT_EQ(JamoFromKorean("ㅅㅏㄹㄷㅏ"), "ㅅㅏㄹㄷㅏ"_jamo);
  EXPECT_EQ(JamoFromKorean("사ㄹ다"), "ㅅㅏㄹㄷㅏ"_jamo);
  EXPECT_EQ(JamoFromKorean("읽었습니다"), "ㅇㅣㄺㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  EXPECT_EQ(JamoFromKorean("괜찮아"), "ㄱㅙㄴㅊㅏㄶㅇㅏ"_jamo);
  // Empty input succeeds with an empty string, unlike the refusals below, which return no value.
  EXPECT_EQ(JamoFromKorean(""), ""_jamo);
  EXPECT_FALSE(JamoFromKorean("abc"));
  EXPECT_FALSE(JamoFromKorean("살 다"));
}

TEST(Unicode, ComposesByTheGroupingRule) {
  EXPECT_EQ(JamoToComposedUtf8("ㅅㅏㅂㄴㅣㄷㅏ"_jamo), "삽니다");
  EXPECT_EQ(JamoToComposedUtf8("ㅇㅣㄹㄱㅓ"_jamo), "일거");
  EXPECT_EQ(JamoToComposedUtf8("ㄱㅏㄴㄴ"_jamo), "간ㄴ");
  // The filler x belongs to the group but adds nothing to the composed syllable.
  EXPECT_EQ(JamoToComposedUtf8("ㄱㅏx"_jamo), "가");
  EXPECT_EQ(JamoToComposedUtf8("ㅂㅙㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo), "뵀습니다");
  EXPECT_EQ(JamoToCompatUtf8("ㅅㅏㅂ"_jamo), "ㅅㅏㅂ");
  // Every syllable survives a round trip.
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    std::string s = U32ToUtf8(std::u32string(1, c));
    auto jamo = JamoFromKorean(s);
    ASSERT_TRUE(jamo);
    ASSERT_EQ(JamoToComposedUtf8(*jamo), s);
  }
}

}  // namespace
}  // namespace mestul
