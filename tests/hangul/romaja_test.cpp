// 発音ローマ字: letters typed one by one through the keyboard dispatch, the
// Korean they give (written here from the reading rules of hangul/romaja.h),
// Backspace letter by letter, refused letters, and the cells, state and pen
// compared with the two-set layout typing the same text.
#include "hangul/romaja.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hangul/typed_text.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

using testing::RecordingSurface;

struct CountingBeeper : Beeper {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

struct Typist {
  explicit Typist(KeyboardMode mode = KeyboardMode::Romaja, int16_t x = 200, int16_t y = 40) : draw{&surface, x, y} {
    UseKeyboardMode(typing, mode);
  }
  void Type(std::string_view keys) {
    for (char key : keys) TypeKey(context, static_cast<unsigned char>(key));
  }
  std::string Korean() const { return JamoToComposedUtf8(typing.InputJamo); }

  RecordingSurface surface;
  DrawTarget draw;
  TypingState typing;
  CountingBeeper beeper;
  TypingContext context{typing, draw, beeper};
};

struct WordCase {
  const char* letters;
  const char* korean;
};

void CheckWords(std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    Typist typist;
    typist.Type(c.letters);
    EXPECT_EQ(typist.Korean(), c.korean) << c.letters;
    EXPECT_EQ(typist.beeper.beeps, 0) << c.letters;
  }
}

// clang-format off
TEST(Romaja, WordsAsLearnersWriteThem) {
  CheckWords({
      {"annyeonghaseyo", "안녕하세요"},
      {"meog-eoss-seub-ni-da", "먹었습니다"},
      {"han-gug-eo", "한국어"},
      {"han'gug'eo", "한국어"},        // ' ends a syllable as - does
      {"han-geul", "한글"},
      {"gang-a-ji", "강아지"},
      {"Saranghae", "사랑해"},         // capitals are small letters
      {"gamsahabnida", "감사합니다"},
      {"gwaenchanh-a-yo", "괜찮아요"},
      {"ilg-eo", "읽어"},
      {"gath-a-yo", "같아요"},         // ㅌ ㅍ ㅋ as finals take an h
      {"siph-eo", "싶어"},
      {"bu-eokh", "부엌"},
      {"hanguk", "한국"},              // k as a final is ㄱ, as an initial ㅋ
      {"hakgyo", "학교"},
      {"kal", "칼"},
      {"chukha", "축하"},              // k then h: ㄱ and ㅎ
      {"kkakk-a", "깎아"},
      {"ttal-gi", "딸기"},
      {"ppang", "빵"},
      {"jjigae", "찌개"},
      {"uyu", "우유"},                 // a vowel with no consonant gets ㅇ
      {"ui-sa", "의사"},
      {"oeguk", "외국"},
      {"gyeol-hon", "결혼"},
      {"dalg", "닭"},                  // two finals at the end
      {"anj-a", "앉아"},
      {"ann", "안ㄴ"},                 // a consonant waiting for its vowel
      {"g", "ㄱ"},
      {"han-", "한"},
  });
}

TEST(Romaja, ConsonantsBetweenVowelsBeginTheNextSyllableUnlessADashSplits) {
  CheckWords({
      {"hangugeo", "한구거"},
      {"hangeul", "한글"},             // n g before a vowel: ㄴ and ㄱ
      {"hang-eul", "항을"},
      {"gangaji", "간가지"},
      {"isseoyo", "이써요"},           // a double consonant begins the syllable whole
      {"iss-eo-yo", "있어요"},
      {"issda", "있다"},
      {"ilgeo", "일거"},
      {"ganggeo", "강거"},
      {"halthda", "핥다"},
      {"a-e", "아에"},                 // the longest vowel first: ae is ㅐ
      {"ae", "애"},
  });
}

TEST(Romaja, EverySyllableShape) {
  CheckWords({
      // every initial
      {"ga", "가"}, {"kka", "까"}, {"na", "나"}, {"da", "다"}, {"tta", "따"}, {"ra", "라"}, {"la", "라"},
      {"ma", "마"}, {"ba", "바"}, {"ppa", "빠"}, {"sa", "사"}, {"ssa", "싸"}, {"a", "아"}, {"ja", "자"},
      {"jja", "짜"}, {"cha", "차"}, {"ka", "카"}, {"ta", "타"}, {"pa", "파"}, {"ha", "하"},
      // every vowel, after ㄱ and alone
      {"ga", "가"}, {"gae", "개"}, {"gya", "갸"}, {"gyae", "걔"}, {"geo", "거"}, {"ge", "게"}, {"gyeo", "겨"},
      {"gye", "계"}, {"gi", "기"}, {"go", "고"}, {"gyo", "교"}, {"gu", "구"}, {"gyu", "규"}, {"geu", "그"},
      {"gwa", "과"}, {"gwae", "괘"}, {"goe", "괴"}, {"gwo", "궈"}, {"gwe", "궤"}, {"gwi", "귀"}, {"gui", "긔"},
      {"a", "아"}, {"ae", "애"}, {"ya", "야"}, {"yae", "얘"}, {"eo", "어"}, {"e", "에"}, {"yeo", "여"},
      {"ye", "예"}, {"i", "이"}, {"o", "오"}, {"yo", "요"}, {"u", "우"}, {"yu", "유"}, {"eu", "으"},
      {"wa", "와"}, {"wae", "왜"}, {"oe", "외"}, {"wo", "워"}, {"we", "웨"}, {"wi", "위"}, {"ui", "의"},
      // every final, simple and double, in each spelling
      {"bag", "박"}, {"bak", "박"}, {"bakk", "밖"}, {"bakh", "밬"}, {"ban", "반"}, {"bad", "받"}, {"bat", "받"},
      {"bath", "밭"}, {"bal", "발"}, {"bar", "발"}, {"bam", "밤"}, {"bab", "밥"}, {"bap", "밥"}, {"baph", "밮"},
      {"bas", "밧"}, {"bass", "밨"}, {"bang", "방"}, {"baj", "밪"}, {"bach", "밫"}, {"bah", "밯"},
      {"bags", "밗"}, {"baks", "밗"}, {"banj", "밙"}, {"banh", "밚"}, {"balg", "밝"}, {"balk", "밝"},
      {"barg", "밝"}, {"balm", "밞"}, {"balb", "밟"}, {"balp", "밟"}, {"bals", "밠"}, {"balth", "밡"},
      {"balph", "밢"}, {"balh", "밣"}, {"babs", "밦"}, {"baps", "밦"},
  });
}
// clang-format on

TEST(Romaja, LettersThatReadAsNothingAreRefusedAndChangeNothing) {
  struct Case {
    const char* typed;
    const char* refused;
    const char* korean;  // what stays
  };
  const Case cases[] = {
      {"", "x", ""},      {"", "-", ""},      {"", "1", ""},      {"g", "g", "ㄱ"},
      {"g", "-", "ㄱ"},   {"ha", "--", "하"}, {"ga", "q", "가"},  {"gw", "u", "ㄱ"},
      {"han", " ", "한"}, {"c", "a", ""},     {"gal", "x", "갈"}, {"a", "\xea", "아"},
  };
  for (const Case& c : cases) {
    Typist typist;
    typist.Type(c.typed);
    const auto before = typist.surface.pixels;
    const int16_t penX = typist.draw.PenX;
    typist.Type(c.refused);
    EXPECT_EQ(typist.Korean(), c.korean) << c.typed << " + " << c.refused;
    EXPECT_GE(typist.beeper.beeps, 1) << c.typed << " + " << c.refused;
    EXPECT_EQ(typist.surface.pixels, before) << c.typed << " + " << c.refused;
    EXPECT_EQ(typist.draw.PenX, penX);
  }
}

TEST(Romaja, BackspaceTakesBackOneLetter) {
  Typist typist;
  typist.Type("han-gug-eo");
  const char* const shown[] = {"한국에", "한국", "한국", "한구", "한ㄱ", "한", "한", "하", "ㅎ", ""};
  for (const char* korean : shown) {
    typist.Type("\b");
    EXPECT_EQ(typist.Korean(), korean);
  }
  EXPECT_EQ(typist.beeper.beeps, 0);
  EXPECT_EQ(typist.draw.PenX, 200);
  EXPECT_TRUE(typist.surface.pixels.empty());  // every cell and underline cleared
  typist.Type("\b");
  EXPECT_EQ(typist.beeper.beeps, 1);

  Typist hang;
  hang.Type("hang\b");  // the g goes: back to 한
  EXPECT_EQ(hang.Korean(), "한");
}

// The romaja cells, state and pen are those the two-set layout leaves for the
// same text, across a line end too, and the syllable being composed is
// underlined below its cell.
TEST(Romaja, CellsStateAndPenAsTheAutomatonLeavesThem) {
  struct Case {
    const char* letters;
    const char* korean2;
  };
  const Case cases[] = {{"annyeonghaseyo", "dkssudgktpdy"},
                        {"dalg", "ekfr"},
                        {"ann", "dkss"},
                        {"meog-eoss", "ajrdjT"},
                        {"g", "r"},
                        {"hange", "gksrp"}};
  for (const int16_t startX : {int16_t{200}, int16_t{546}}) {
    for (const Case& c : cases) {
      Typist romaja(KeyboardMode::Romaja, startX), korean(KeyboardMode::Korean, startX);
      romaja.Type(c.letters);
      korean.Type(c.korean2);
      EXPECT_EQ(romaja.typing.InputJamo, korean.typing.InputJamo) << c.letters;
      EXPECT_EQ(romaja.typing.InputState, korean.typing.InputState) << c.letters;
      for (int k = 1; k <= (korean.typing.InputState >= CellState::OpenSyllable ? 2 : 1); ++k)
        EXPECT_EQ(romaja.typing.Syllable[k], korean.typing.Syllable[k]) << c.letters;
      EXPECT_EQ(romaja.draw.PenX, korean.draw.PenX) << c.letters;
      EXPECT_EQ(romaja.draw.PenY, korean.draw.PenY) << c.letters;
      EXPECT_EQ(romaja.typing.WrappedFrom.size(), korean.typing.WrappedFrom.size()) << c.letters;
      // Same glyphs; the underline below the pen's cell is the only other ink.
      int underlined = 0;
      for (const auto& [at, color] : romaja.surface.pixels) {
        const bool underline = at.second == romaja.draw.PenY + kCellSize + 1;
        if (underline) {
          ++underlined;
          EXPECT_GE(at.first, romaja.draw.PenX) << c.letters;
          EXPECT_LT(at.first, romaja.draw.PenX + kCellSize) << c.letters;
        } else {
          EXPECT_TRUE(korean.surface.pixels.contains(at)) << c.letters << " at " << at.first << "," << at.second;
        }
      }
      for (const auto& [at, color] : korean.surface.pixels)
        EXPECT_TRUE(romaja.surface.pixels.contains(at)) << c.letters << " at " << at.first << "," << at.second;
      EXPECT_EQ(underlined, kCellSize) << c.letters;
    }
  }
}

TEST(Romaja, TheUnderlineMovesWithTheComposedSyllableAndGoesAtEnter) {
  Typist typist;
  auto underlined = [&](int x) {
    int count = 0;
    for (int dx = 0; dx < kCellSize; ++dx) count += typist.surface.pixels.contains({x + dx, 40 + kCellSize + 1});
    return count;
  };
  typist.Type("han");
  EXPECT_EQ(underlined(200), kCellSize);
  typist.Type("ge");  // 한게: the second cell is composed now
  EXPECT_EQ(underlined(200), 0);
  EXPECT_EQ(underlined(216), kCellSize);
  EndRomajaComposing(typist.typing, typist.draw);
  EXPECT_EQ(underlined(216), 0);
  EXPECT_EQ(typist.Korean(), "한게");  // the text stays
}

TEST(Romaja, BackspaceGoesBackOverALineEnd) {
  Typist typist(KeyboardMode::Romaja, 562);
  typist.Type("hangugeo");  // 한 구 | 거 on the next line
  EXPECT_EQ(typist.draw.PenX, kContinuationLineX);
  for (int k = 0; k < 3; ++k) typist.Type("\b");  // o, e, g: 한구
  EXPECT_EQ(typist.Korean(), "한구");
  EXPECT_EQ(typist.draw.PenX, 578);
  EXPECT_EQ(typist.draw.PenY, 40);
  EXPECT_TRUE(typist.typing.WrappedFrom.empty());
}

TEST(Romaja, AnotherLayoutsTextGoesOnInLetters) {
  Typist typist(KeyboardMode::Korean);
  typist.Type("gks");  // 한
  UseKeyboardMode(typist.typing, KeyboardMode::Romaja);
  typist.Type("-gug");
  EXPECT_EQ(typist.Korean(), "한국");
  typist.Type("\b\b\b\b");  // g u g -
  EXPECT_EQ(typist.Korean(), "한");
  EXPECT_EQ(typist.beeper.beeps, 0);
}

TEST(Romaja, EverySyllableHasASpellingThatReadsBack) {
  for (char32_t syllable = 0xAC00; syllable <= 0xD7A3; ++syllable) {
    const std::string korean = U32ToUtf8(std::u32string(1, syllable));
    const JamoString jamo = *JamoFromKorean(korean);
    const std::optional<std::string> letters = RomajaSpelling(jamo);
    ASSERT_TRUE(letters) << korean;
    Typist typist;
    typist.Type(*letters);
    EXPECT_EQ(typist.typing.InputJamo, jamo) << korean << " spelt " << *letters;
  }
}

TEST(Romaja, PastedTextIsTypedAsItsSpelling) {
  Typist typist;
  typist.Type("han");
  const std::optional<std::u32string> keys = KeysTypingText(typist.typing, "국어");
  ASSERT_TRUE(keys);
  EXPECT_EQ(*keys, U"-gug-eo");
  for (char32_t key : *keys) TypeKey(typist.context, key);
  EXPECT_EQ(typist.Korean(), "한국어");
  Typist lone;
  lone.Type("g");
  EXPECT_FALSE(KeysTypingText(lone.typing, "가"));  // after a lone consonant, as in every layout
}

}  // namespace
}  // namespace mestul
