/*
 * Checks the rules that classify a stem and form its past ending, together with the parsing of the
 * part-of-speech answer. A typed word becomes a jamo string, from which AnalyzeStem takes the
 * stem, its type and its vowel harmony. List lookups and regularity checks then place the stem in
 * a class, some of them depending on the part of speech, and the past helpers attach the ending.
 * The tests share no state, so their order does not matter.
 */
#include "conjugation/stem.h"

#include <gtest/gtest.h>

namespace mestul {
namespace {

// Lone letters are accepted as well as syllables, which lets the tests pass half-finished strings
// such as 바ㅃ.
JamoString Jamo(const char* korean) { return JamoFromKorean(korean).value(); }

// The expected analysis of one typed word. The final type has a value for consonant stems only; ㄹ
// stems and open stems leave it unset, even though ㄹ is itself a final.
struct StemCase {
  const char* base;
  const char* stem;
  int16_t stemType;
  std::optional<int16_t> finalType;
  int16_t harmony;
};

class AnalyzeStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(AnalyzeStemTest, ClassifiesTheStem) {
  const StemCase& c = GetParam();
  const StemFacts facts = AnalyzeStem(Jamo(c.base));
  // Both sides are converted to readable letters, so a failure prints the stems in a legible form.
  EXPECT_EQ(JamoToCompatUtf8(facts.Stem), JamoToCompatUtf8(Jamo(c.stem)));
  EXPECT_EQ(facts.StemType, c.stemType);
  EXPECT_EQ(facts.FinalType, c.finalType);
  EXPECT_EQ(facts.Harmony, c.harmony);
}

// For a closed stem the harmony comes from the vowel before the final: 돕 is bright through ㅗ and 듣
// is dark through ㅡ. Where there is no vowel to look at, as in the empty stem or a lone ㄱ, the
// result is dark. 놓다다 loses one 다 and is then judged by the ㅏ of the remaining 다, which makes it a
// bright vowel stem.
INSTANTIATE_TEST_SUITE_P(
    Stems, AnalyzeStemTest,
    ::testing::Values(StemCase{"먹다", "먹", kConsonantStem, kFinalOther, kDark},
                      StemCase{"살다", "살", kRieulStem, std::nullopt, kBright},
                      StemCase{"열다", "열", kRieulStem, std::nullopt, kDark},
                      StemCase{"가다", "가", kVowelStem, std::nullopt, kBright},
                      StemCase{"보다", "보", kVowelStem, std::nullopt, kBright},
                      StemCase{"야다", "야", kVowelStem, std::nullopt, kBright},
                      StemCase{"돕다", "돕", kConsonantStem, kFinalB, kBright},
                      StemCase{"듣다", "듣", kConsonantStem, kFinalD, kDark},
                      StemCase{"짓다", "짓", kConsonantStem, kFinalS, kDark},
                      StemCase{"빨갛다", "빨갛", kConsonantStem, kFinalH, kBright},
                      StemCase{"있다", "있", kConsonantStem, kFinalOther, kDark},
                      StemCase{"가", "가", kVowelStem, std::nullopt, kBright},  // typed without 다
                      StemCase{"다", "", kVowelStem, std::nullopt, kDark},      // the empty stem
                      StemCase{"", "", kVowelStem, std::nullopt, kDark},
                      StemCase{"봐", "봐", kVowelStem, std::nullopt, kDark},            // ㅘ is one jamo, dark
                      StemCase{"ㄱ", "ㄱ", kConsonantStem, kFinalOther, kDark},         // no vowel before the final
                      StemCase{"놓다다", "놓다", kVowelStem, std::nullopt, kBright}));  // only one 다 is cut

// The sizes count jamo and not stems, so an open syllable adds two and a closed one three. Adding
// a stem to a list means raising its number here by that amount.
TEST(StemListsTest, HoldTheirEntriesAtTheirLengths) {
  EXPECT_EQ(StemListB().size(), 31u);
  EXPECT_EQ(StemListS().size(), 18u);
  EXPECT_EQ(StemListD().size(), 23u);
  EXPECT_EQ(StemListU().size(), 57u);
  EXPECT_EQ(StemListReo().size(), 8u);
  EXPECT_EQ(DaEnding(), Jamo("다"));
  EXPECT_TRUE(InList(StemListB(), Jamo("만나뵙")));
  EXPECT_TRUE(InList(StemListU(), Jamo("외")));
  EXPECT_TRUE(InList(StemListReo(), Jamo("누")));
}

TEST(StringHelpersTest, DropAndSearch) {
  // Cutting more than there is gives an empty string instead of running past the start, so callers
  // need no length check first.
  EXPECT_EQ(DropLastJamo(""), "");
  EXPECT_EQ(DropLastJamo(Jamo("가")), Jamo("ㄱ"));
  EXPECT_EQ(DropLastTwo(Jamo("ㄱ")), "");
  EXPECT_EQ(DropLastTwo(Jamo("갈")), Jamo("ㄱ"));
  // InList searches for a run of jamo anywhere in the joined list. An empty stem therefore always
  // matches, and a hit does not prove that the stem is an entry of its own.
  EXPECT_TRUE(InList(StemListD(), ""));
  EXPECT_TRUE(InList(StemListD(), Jamo("ㄷㄷ")));  // straddles 닫 and 듣
  EXPECT_FALSE(InList(StemListD(), Jamo("받")));
}

// The past endings shared by the past final row and the exercise answers.
TEST(PastEndingTest, HarmonyEuDropAndShortBieup) {
  // The harmony is supplied by the caller and not worked out from the stem, so a wrong value would
  // produce a wrong ending without complaint.
  EXPECT_EQ(PastWithHarmony(Jamo("막"), kBright), Jamo("막았습니다"));
  EXPECT_EQ(PastWithHarmony(Jamo("먹"), kDark), Jamo("먹었습니다"));
  // After a dropped ㅡ the vowel joins the last consonant, chosen by the vowel
  // before it: ㅘ counts as bright here although a stem ending in ㅘ is dark.
  EXPECT_EQ(PastAfterEuDrop(Jamo("바ㅃ")), Jamo("바빴습니다"));
  // The vowel before the last consonant decides: ㅘ gives ㅏ and so 빴, while ㅣ on the next line
  // gives ㅓ and so 뻤. A single consonant with nothing before it takes ㅓ, as in 썼.
  EXPECT_EQ(PastAfterEuDrop(Jamo("과ㅃ")), Jamo("과빴습니다"));
  EXPECT_EQ(PastAfterEuDrop(Jamo("기ㅃ")), Jamo("기뻤습니다"));
  EXPECT_EQ(PastAfterEuDrop(Jamo("ㅆ")), Jamo("썼습니다"));
  // No result is possible from an empty string, nor from two consonants with no vowel before them.
  // Callers have to test for nullopt before using the word.
  EXPECT_EQ(PastAfterEuDrop(""), std::nullopt);
  EXPECT_EQ(PastAfterEuDrop(Jamo("ㄱㄱ")), std::nullopt);
  // Two different vowel checks exist on purpose and disagree about ㅘ. Replacing one with the other
  // would change either 과빴습니다 or the harmony of 봐.
  EXPECT_EQ(AnalyzeStem(Jamo("봐")).Harmony, kDark);
  EXPECT_TRUE(IsBrightLastVowel(Jamo("ㅘ")[0]));
  EXPECT_FALSE(IsBrightStemVowel(Jamo("ㅘ")));
  // Only the merged vowel is returned, not the whole word: ㅚ with ㅓ gives ㅙ, as in 뵀, and ㅜ with ㅓ
  // gives ㅝ.
  EXPECT_EQ(ShortBieupContraction(Jamo("뵈")), Jamo("ㅙ"));
  EXPECT_EQ(ShortBieupContraction(Jamo("여쭈")), Jamo("ㅝ"));
}

TEST(RegularityTest, ListsAndLiteralStems) {
  // A compound keeps the class of the verb it ends in; the regular ㄷ stems stay regular.
  for (const char* stem : {"깨닫", "듣", "알아듣", "엿듣", "귀담아듣", "캐묻", "되묻", "일컫", "붇", "싣", "옮겨싣"})
    EXPECT_TRUE(IsDIrregular(Jamo(stem))) << stem;
  // The ending syllable alone is not enough to decide: 파묻 is regular although 캐묻 and 되묻 are not,
  // and 컫 is refused although 일컫 is accepted.
  for (const char* stem : {"받", "믿", "얻", "쏟", "뜯", "파묻", "여닫", "곧", "굳", "컫"})
    EXPECT_FALSE(IsDIrregular(Jamo(stem))) << stem;
  // 걷 has a regular and an irregular reading, so it needs two lines in a table, whereas 듣 has one.
  EXPECT_TRUE(HasBothDReadings(Jamo("걷")));
  EXPECT_FALSE(HasBothDReadings(Jamo("듣")));
  EXPECT_TRUE(IsSIrregular(Jamo("잇")));
  EXPECT_FALSE(IsSIrregular(Jamo("씻")));
  // Adjectives have a narrower check of their own, so 짓 is refused here although it is irregular
  // as a verb.
  EXPECT_TRUE(IsSIrregularAdjective(Jamo("낫")));
  EXPECT_FALSE(IsSIrregularAdjective(Jamo("짓")));
  // For ㅎ the part of speech comes first: 빨갛 is regular as a verb and irregular as an adjective,
  // while 좋 is regular as an adjective too.
  EXPECT_TRUE(IsHRegular(Jamo("빨갛"), PartOfSpeech::Verb));
  EXPECT_TRUE(IsHRegular(Jamo("좋"), PartOfSpeech::Adjective));
  EXPECT_FALSE(IsHRegular(Jamo("빨갛"), PartOfSpeech::Adjective));
  EXPECT_TRUE(IsBShortStem(Jamo("만나뵙")));
  EXPECT_FALSE(IsBShortStem(Jamo("여쭙")));  // 여쭈워: ㅂ→우
  EXPECT_FALSE(IsBShortStem(Jamo("돕")));
}

// The part picks which final syllables count as regular. 잡 is regular as a verb, but under the
// existential and the copula it comes out irregular, which explains forms such as 자울 in the table.
TEST(RegularityTest, BRegularByPartOfSpeechAndLastSyllable) {
  struct Case {
    const char* stem;
    PartOfSpeech part;
    bool regular;
  };
  const Case cases[] = {
      {"잡", PartOfSpeech::Verb, true},       {"돕", PartOfSpeech::Verb, false},
      {"만나뵙", PartOfSpeech::Verb, false},  {"곱", PartOfSpeech::Verb, true},
      {"좁", PartOfSpeech::Adjective, true},  {"줍", PartOfSpeech::Adjective, true},
      {"덥", PartOfSpeech::Adjective, false}, {"잡", PartOfSpeech::Existential, false},
      {"잡", PartOfSpeech::Copula, false},    {"가깝", PartOfSpeech::Adjective, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBRegular(Jamo(c.stem), c.part), c.regular) << c.stem;
}

// These are the texts and the position of the input box. A twip is 1/1440 inch, so 5000 is roughly
// 3.5 inches from the left.
TEST(PartOfSpeechTest, InputBoxTexts) {
  EXPECT_EQ(kPartOfSpeechPrompt, "１＝動詞，\r\n２＝形容詞，\r\n３＝存在詞，\r\n４＝指定詞");
  EXPECT_EQ(kPartOfSpeechTitle, "品詞入力");
  EXPECT_EQ(kPartOfSpeechDefault, "1");
  EXPECT_EQ(kPartOfSpeechBoxLeftTwips, 5000);
  EXPECT_EQ(kPartOfSpeechBoxTopTwips, 2500);
}

TEST(PartOfSpeechTest, AnswersMapToPartsOfSpeech) {
  struct Case {
    const char* answer;
    PartOfSpeechAnswer::Outcome outcome;
    const char* name;
  };
  // The value is rounded first and checked against the 16-bit range afterwards. So 32767.4 becomes
  // 32767 and passes, 32767.5 goes to the even 32768 and overflows, and -32768.5 goes to -32768
  // and still fits. Any number in range other than 2, 3 or 4 means verb, negative ones included.
  // Full-width digits are not read as numbers, although the prompt displays them.
  const Case cases[] = {
      {"1", PartOfSpeechAnswer::Chosen, "動詞"},
      {"2", PartOfSpeechAnswer::Chosen, "形容詞"},
      {"3", PartOfSpeechAnswer::Chosen, "存在詞"},
      {"4", PartOfSpeechAnswer::Chosen, "指定詞"},
      {"  3  ", PartOfSpeechAnswer::Chosen, "存在詞"},
      {"0", PartOfSpeechAnswer::Chosen, "動詞"},
      {"9", PartOfSpeechAnswer::Chosen, "動詞"},
      {"-2", PartOfSpeechAnswer::Chosen, "動詞"},
      {"-7", PartOfSpeechAnswer::Chosen, "動詞"},
      {"+4", PartOfSpeechAnswer::Chosen, "指定詞"},
      {"2.4", PartOfSpeechAnswer::Chosen, "形容詞"},
      {"1.6", PartOfSpeechAnswer::Chosen, "形容詞"},
      // half-way fractions go to the even neighbour
      {"2.5", PartOfSpeechAnswer::Chosen, "形容詞"},
      {"3.5", PartOfSpeechAnswer::Chosen, "指定詞"},
      {"1.5", PartOfSpeechAnswer::Chosen, "形容詞"},
      {"4.5", PartOfSpeechAnswer::Chosen, "指定詞"},
      {".3e1", PartOfSpeechAnswer::Chosen, "存在詞"},
      {"32767", PartOfSpeechAnswer::Chosen, "動詞"},
      {"-32768", PartOfSpeechAnswer::Chosen, "動詞"},
      {"32767.4", PartOfSpeechAnswer::Chosen, "動詞"},
      {"-32768.5", PartOfSpeechAnswer::Chosen, "動詞"},
      {"32767.5", PartOfSpeechAnswer::Overflow, ""},
      {"32768", PartOfSpeechAnswer::Overflow, ""},
      {"99999", PartOfSpeechAnswer::Overflow, ""},
      {"-32769", PartOfSpeechAnswer::Overflow, ""},
      {"1e9", PartOfSpeechAnswer::Overflow, ""},
      // Beyond what a double holds: still an overflow, not a crash.
      {"1e511", PartOfSpeechAnswer::Overflow, ""},
      {"-1e400", PartOfSpeechAnswer::Overflow, ""},
      {"", PartOfSpeechAnswer::NotANumber, ""},
      {"   ", PartOfSpeechAnswer::NotANumber, ""},
      {"abc", PartOfSpeechAnswer::NotANumber, ""},
      {"2x", PartOfSpeechAnswer::NotANumber, ""},
      {".", PartOfSpeechAnswer::NotANumber, ""},
      {"-", PartOfSpeechAnswer::NotANumber, ""},
      {"1e", PartOfSpeechAnswer::NotANumber, ""},
      {"２", PartOfSpeechAnswer::NotANumber, ""},
      {"1 2", PartOfSpeechAnswer::NotANumber, ""},
  };
  for (const Case& c : cases) {
    const PartOfSpeechAnswer answer = MapPartOfSpeechAnswer(c.answer);
    EXPECT_EQ(answer.outcome, c.outcome) << '"' << c.answer << '"';
    // The part is compared only for a chosen answer; the other outcomes carry no meaningful part,
    // which is why their names are empty.
    if (c.outcome == PartOfSpeechAnswer::Chosen) {
      EXPECT_EQ(PartOfSpeechName(answer.part), c.name) << c.answer;
    }
  }
}

}  // namespace
}  // namespace mestul
