// Text typed whole (an input method's commit, a paste): the key presses each
// mode types it with, the texts refused as a whole, and the automaton's state
// afterwards, tested by typing a key after the text.
#include "hangul/typed_text.h"

#include <gtest/gtest.h>

#include "hangul/null_surface.h"

namespace mestul {
namespace {

struct Beeps : Beeper {
  void Beep() override { ++count; }
  int count = 0;
};

// The typing state of a window in the mode, after keys typed by hand.
struct Line {
  explicit Line(KeyboardMode mode, std::u32string_view typed = U"") {
    UseKeyboardMode(typing, mode);
    Type(typed);
  }
  void Type(std::u32string_view keys) {
    for (char32_t key : keys) TypeKey(context, key);
  }
  // The text as a commit would type it; false (nothing typed) when refused.
  bool TypeText(std::string_view utf8) {
    const auto keys = KeysTypingText(typing, utf8);
    if (keys) Type(*keys);
    return keys.has_value();
  }
  NullSurface surface;
  DrawTarget draw{&surface, 130, 40};
  TypingState typing;
  Beeps beeps;
  TypingContext context{typing, draw, beeps};
};

TEST(TypedText, EveryVowelHasARunOfKeysInEveryModeAndTheRomanGlidesAreUsed) {
  for (KeyboardMode mode : {KeyboardMode::Roman, KeyboardMode::KOA2, KeyboardMode::Korean}) {
    TypingState s;
    UseKeyboardMode(s, mode);
    const auto runs = VowelKeyRuns(s);
    for (int v = 1; v <= 21; ++v) {
      ASSERT_FALSE(runs[static_cast<std::size_t>(v)].empty()) << "vowel " << v;
      Line line(mode, std::u32string(1, static_cast<unsigned char>(s.CurrentInitialKeys.view()[0])));
      line.Type(runs[static_cast<std::size_t>(v)]);
      EXPECT_EQ(line.typing.Syllable[2], v) << "vowel " << v;
      EXPECT_EQ(line.beeps.count, 0);
    }
  }
  TypingState roman;
  const auto runs = VowelKeyRuns(roman);
  const std::pair<char, std::u32string> expected[] = {
      {"ㅏ"_jamo[0], U"a"},  {"ㅐ"_jamo[0], U"`"},  {"ㅕ"_jamo[0], U"yr"},  {"ㅖ"_jamo[0], U"yri"},
      {"ㅔ"_jamo[0], U"ri"}, {"ㅘ"_jamo[0], U"oa"}, {"ㅞ"_jamo[0], U"uri"}, {"ㅢ"_jamo[0], U"ei"}};
  for (const auto& [vowel, keys] : expected) EXPECT_EQ(runs[static_cast<std::size_t>(VowelIndex(vowel))], keys);
}

TEST(TypedText, SyllablesAndJamoBecomeTheKeysOfTheCurrentMode) {
  struct Case {
    KeyboardMode mode;
    const char* text;
    std::u32string keys;
    JamoString jamo;
  };
  const Case cases[] = {
      {KeyboardMode::Korean, "읽어", U"dlfrdj", "ㅇㅣㄺㅇㅓ"_jamo},
      {KeyboardMode::Korean, "까닭", U"Rkekfr", "ㄲㅏㄷㅏㄺ"_jamo},
      {KeyboardMode::KOA2, "까닭", U"]kekfr", "ㄲㅏㄷㅏㄺ"_jamo},
      {KeyboardMode::KOA2, "예뻐", U"d;:j", "ㅇㅖㅃㅓ"_jamo},
      {KeyboardMode::Roman, "겨울", U"kyrful", "ㄱㅕㅇㅜㄹ"_jamo},
      {KeyboardMode::Roman, "괜찮아",
       U"ko`nca"
       U"nhfa",
       "ㄱㅙㄴㅊㅏㄶㅇㅏ"_jamo},
      {KeyboardMode::Roman, "ㄱ", U"k", "ㄱ"_jamo},                      // a compatibility jamo
      {KeyboardMode::Korean, " 먹다\r\n", U"ajrek", "ㅁㅓㄱㄷㅏ"_jamo},  // a copied line
  };
  for (const Case& c : cases) {
    Line line(c.mode);
    EXPECT_EQ(KeysTypingText(line.typing, c.text), c.keys) << c.text;
    ASSERT_TRUE(line.TypeText(c.text)) << c.text;
    EXPECT_EQ(line.typing.InputJamo, c.jamo) << c.text;
    EXPECT_EQ(line.beeps.count, 0) << c.text;
  }
}

TEST(TypedText, ATextThatCannotBeTypedWholeIsRefusedAndChangesNothing) {
  const char* refused[] = {
      "",       "  \n",             // nothing to type
      "abc",    "먹a",    "먹 다",  // Latin, an inner blank
      "食べる", "가\xFF",           // Japanese, broken UTF-8
      "ㅏ",     "ㄱㄴ",   "ㄳ",     // a vowel, a consonant, a compound final where the automaton needs another jamo
  };
  for (const char* text : refused) {
    Line fresh(KeyboardMode::Korean);
    EXPECT_FALSE(fresh.TypeText(text)) << text;
    EXPECT_TRUE(fresh.typing.InputJamo.empty()) << text;
    EXPECT_EQ(fresh.typing.InputState, CellState::Empty) << text;
  }
  // After 가 a vowel that does not combine with ㅏ is refused too.
  Line line(KeyboardMode::Korean, U"rk");
  EXPECT_FALSE(line.TypeText("ㅓ"));
  EXPECT_EQ(line.typing.InputJamo, "ㄱㅏ"_jamo);
  EXPECT_EQ(line.beeps.count, 0);  // refusing is the caller's beep, not the scratch typing's
}

TEST(TypedText, PunctuationAndBlanksAroundTheTextGoAndAnythingElseIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> kept[] = {
      {"먹었어요.", "먹었어요"}, {"「먹다」", "먹다"}, {"\u201c가요!\u201d\n", "가요"},
      {"(읽어)", "읽어"},        {"…가…", "가"},       {"　？한국어。", "한국어"},
  };
  for (const auto& [text, typed] : kept) {
    Line line(KeyboardMode::Korean);
    ASSERT_TRUE(line.TypeText(text)) << text;
    EXPECT_EQ(JamoToComposedUtf8(line.typing.InputJamo), typed) << text;
  }
  const struct {
    const char* text;
    TypedTextRefusal why;
    char32_t offending;
  } refused[] = {
      {"먹어요. 가요", TypedTextRefusal::NotHangul, U'.'},  // inside, the first that is no Hangul
      {"가,나", TypedTextRefusal::NotHangul, U','},
      {"가1", TypedTextRefusal::NotHangul, U'1'},
      {"食べる", TypedTextRefusal::NotHangul, U'食'},
      {"...", TypedTextRefusal::NoHangul, 0},
      {"ㅏ", TypedTextRefusal::CannotType, 0},
  };
  for (const auto& r : refused) {
    Line line(KeyboardMode::Korean);
    const TypedTextKeys typed = KeysForTypedText(line.typing, &line.draw, r.text);
    EXPECT_EQ(typed.refusal, r.why) << r.text;
    EXPECT_EQ(typed.offending, r.offending) << r.text;
    EXPECT_TRUE(typed.keys.empty()) << r.text;
  }
}

TEST(TypedText, ATextLongerThanTheRestOfTheLineIsRefusedBeforeAnyOfItIsTyped) {
  Line line(KeyboardMode::Korean);
  line.draw.PenX = kLineEndX - 3 * kCellSize;  // three cells left
  EXPECT_EQ(KeysForTypedText(line.typing, &line.draw, "가나다").refusal, TypedTextRefusal::None);
  const TypedTextKeys four = KeysForTypedText(line.typing, &line.draw, "가나다라");
  EXPECT_EQ(four.refusal, TypedTextRefusal::TooLong);
  EXPECT_EQ(four.characters, 4u);
  EXPECT_EQ(four.room, 3u);
  line.Type(U"rk");  // 가 in the first cell: two left after it, and a jamo still joins it
  EXPECT_EQ(KeysForTypedText(line.typing, &line.draw, "나다").refusal, TypedTextRefusal::None);
  EXPECT_EQ(KeysForTypedText(line.typing, &line.draw, "ㄴ나다").refusal, TypedTextRefusal::None);
  EXPECT_EQ(KeysForTypedText(line.typing, &line.draw, "나다라").refusal, TypedTextRefusal::TooLong);
  // A megabyte of text is refused as it stands, the automaton untouched.
  std::string huge;
  for (int k = 0; k < 350'000; ++k) huge += "가";
  const TypedTextKeys refused = KeysForTypedText(line.typing, &line.draw, huge);
  EXPECT_EQ(refused.refusal, TypedTextRefusal::TooLong);
  EXPECT_EQ(refused.characters, 350'000u);
  EXPECT_EQ(line.typing.InputJamo, "ㄱㅏ"_jamo);
  // Without a line to fit, as the command line types, the length is free.
  EXPECT_TRUE(KeysTypingText(line.typing, "나다라마바사아자차카타파하"));
}

TEST(TypedText, TheAutomatonGoesOnFromTheTextAsIfItHadBeenTyped) {
  struct Case {
    std::u32string before;  // typed by hand (韓国2ﾎﾞﾙ)
    const char* text;
    std::u32string after;  // typed by hand
    JamoString jamo;
    CellState state;
  };
  const Case cases[] = {
      {U"", "닭", U"k", "ㄷㅏㄹㄱㅏ"_jamo, CellState::OpenSyllable},  // the compound final splits
      {U"", "가", U"s", "ㄱㅏㄴ"_jamo, CellState::SimpleFinal},       // the final joins the pasted syllable
      {U"", "과", U"l", "ㄱㅙ"_jamo, CellState::OpenSyllable},        // the compound vowel combines on
      {U"rk", "ㄴ", U"", "ㄱㅏㄴ"_jamo, CellState::SimpleFinal},      // a jamo joins the typed syllable
      {U"rkf", "게", U"", "ㄱㅏㄹㄱㅔ"_jamo, CellState::OpenSyllable},
      {U"rkf", "ㄱ", U"", "ㄱㅏㄺ"_jamo, CellState::CompoundFinal},
  };
  for (const Case& c : cases) {
    Line line(KeyboardMode::Korean, c.before);
    ASSERT_TRUE(line.TypeText(c.text)) << c.text;
    line.Type(c.after);
    EXPECT_EQ(JamoToCompatUtf8(line.typing.InputJamo), JamoToCompatUtf8(c.jamo)) << c.text;
    EXPECT_EQ(line.typing.InputState, c.state) << c.text;
    EXPECT_EQ(line.beeps.count, 0) << c.text;
  }
}

}  // namespace
}  // namespace mestul
