// The keyboard automaton: keystroke strings per keyboard mode ('\b' is one
// Backspace) with the InputJamo, state, beeps and pen they end with, and what
// is drawn in the cells.
#include "hangul/typing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/recording_surface.h"

namespace mestul {
namespace {

using testing::RecordingSurface;

struct CountingBeeper : Beeper {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

constexpr int16_t kStartX = 200, kStartY = 40;

// A typing window in miniature: its surface, pen, beep and typing state.
struct Typist {
  explicit Typist(KeyboardMode mode, int16_t x = kStartX, int16_t y = kStartY) : draw{&surface, x, y} {
    UseKeyboardMode(typing, mode);
  }
  void Type(std::string_view keys) {
    for (char key : keys) TypeKey(context, static_cast<unsigned char>(key));
  }
  std::vector<unsigned> CellAtPen() const { return surface.CellRowsAt(draw.PenX, draw.PenY); }

  RecordingSurface surface;
  DrawTarget draw;
  TypingState typing;
  CountingBeeper beeper;
  TypingContext context{typing, draw, beeper};
};

std::vector<unsigned> Rows(const CellRows& cell) { return {std::begin(cell.row), std::end(cell.row)}; }

struct KeystrokeCase {
  const char* keys;
  JamoString jamo;
  int state;
  int beeps;
  int penX = kStartX;
  int penY = kStartY;
};

void CheckKeystrokes(KeyboardMode mode, const std::vector<KeystrokeCase>& cases) {
  for (const KeystrokeCase& c : cases) {
    Typist typist(mode);
    typist.Type(c.keys);
    std::string keys = c.keys;
    for (auto p = keys.find('\b'); p != std::string::npos; p = keys.find('\b')) keys.replace(p, 1, "{BS}");
    EXPECT_EQ(JamoToCompatUtf8(typist.typing.InputJamo), JamoToCompatUtf8(c.jamo)) << keys;
    EXPECT_EQ(static_cast<int>(typist.typing.InputState), c.state) << keys;
    EXPECT_EQ(typist.beeper.beeps, c.beeps) << keys;
    EXPECT_EQ(typist.draw.PenX, c.penX) << keys;
    EXPECT_EQ(typist.draw.PenY, c.penY) << keys;
  }
}

// clang-format off
TEST(Typing, RomanMode) {
  CheckKeystrokes(KeyboardMode::Roman, {
      {"k", "ㄱ"_jamo, 2, 0},
      {"ka", "ㄱㅏ"_jamo, 3, 0},
      {"k`", "ㄱㅐ"_jamo, 3, 0},  // the backquote's first position is ㅐ
      {"a", JamoString(), 1, 1},  // a syllable never starts with a vowel
      {"fa", "ㅇㅏ"_jamo, 3, 0},
      // the y-glide and the other combinations
      {"kya", "ㄱㅑ"_jamo, 3, 0},
      {"kyr", "ㄱㅕ"_jamo, 3, 0},
      {"kyi", "ㄱㅒ"_jamo, 3, 0},
      {"kyo", "ㄱㅛ"_jamo, 3, 0},
      {"kyu", "ㄱㅠ"_jamo, 3, 0},
      {"kyri", "ㄱㅖ"_jamo, 3, 0},
      {"kai", "ㄱㅐ"_jamo, 3, 0},
      {"kri", "ㄱㅔ"_jamo, 3, 0},
      {"koa", "ㄱㅘ"_jamo, 3, 0},
      {"koai", "ㄱㅙ"_jamo, 3, 0},
      {"koe", "ㄱㅙ"_jamo, 3, 0},
      {"koi", "ㄱㅚ"_jamo, 3, 0},
      {"kur", "ㄱㅝ"_jamo, 3, 0},
      {"kuri", "ㄱㅞ"_jamo, 3, 0},
      {"kui", "ㄱㅟ"_jamo, 3, 0},
      {"fei", "ㅇㅢ"_jamo, 3, 0},
      {"kaa", "ㄱㅏ"_jamo, 3, 1},   // no such combination: the vowel stays
      {"kiu", "ㄱㅣ"_jamo, 3, 1},
      {"kaia", "ㄱㅐ"_jamo, 3, 1},
      // finals
      {"kal", "ㄱㅏㄹ"_jamo, 4, 0},
      {"kalk", "ㄱㅏㄺ"_jamo, 5, 0},
      {"kalka", "ㄱㅏㄹㄱㅏ"_jamo, 3, 0, kStartX + 16},  // the compound splits
      {"kalkk", "ㄱㅏㄺㄱ"_jamo, 2, 0, kStartX + 16},
      {"kana", "ㄱㅏㄴㅏ"_jamo, 3, 0, kStartX + 16},     // the final moves on
      {"kann", "ㄱㅏㄴㄴ"_jamo, 2, 0, kStartX + 16},     // ㄴ+ㄴ is no compound
      {"kaw", "ㄱㅏㄸ"_jamo, 2, 0, kStartX + 16},        // ㄸ never ends a syllable
      {"kab", "ㄱㅏㅃ"_jamo, 2, 0, kStartX + 16},
      {"kaz", "ㄱㅏㅉ"_jamo, 2, 0, kStartX + 16},
      {"kaq", "ㄱㅏㅆ"_jamo, 4, 0},                      // ㅆ does
      {"kaqa", "ㄱㅏㅆㅏ"_jamo, 3, 0, kStartX + 16},
      // refused keys in every state
      {"1", JamoString(), 1, 1},
      {"kk", "ㄱ"_jamo, 2, 1},
      {"k ", "ㄱ"_jamo, 2, 1},
      {"ka1", "ㄱㅏ"_jamo, 3, 1},
      {"kal1", "ㄱㅏㄹ"_jamo, 4, 1},
      {"kalk1", "ㄱㅏㄺ"_jamo, 5, 1},
      {"K", JamoString(), 1, 1},  // keys are case-sensitive
  });
}

TEST(Typing, Korean2Mode) {
  CheckKeystrokes(KeyboardMode::Korean, {
      {"dlfrj", "ㅇㅣㄹㄱㅓ"_jamo, 3, 0, kStartX + 16},  // 읽 then 일거
      {"dlfr", "ㅇㅣㄺ"_jamo, 5, 0},
      {"R", "ㄲ"_jamo, 2, 0},
      {"Rk", "ㄲㅏ"_jamo, 3, 0},
      {"rkE", "ㄱㅏㄸ"_jamo, 2, 0, kStartX + 16},
      {"rhk", "ㄱㅘ"_jamo, 3, 0},
      {"rhkl", "ㄱㅙ"_jamo, 3, 0},
      {"rho", "ㄱㅙ"_jamo, 3, 0},
      {"rhm", "ㄱㅙ"_jamo, 3, 0},
      {"rnjl", "ㄱㅞ"_jamo, 3, 0},
      {"rnp", "ㄱㅞ"_jamo, 3, 0},
      {"rkp", "ㄱㅐ"_jamo, 3, 0},
      {"rul", "ㄱㅖ"_jamo, 3, 0},
      {"rP", "ㄱㅖ"_jamo, 3, 0},
      {"rhh", "ㄱㅗ"_jamo, 3, 1},
      {"rkqtk", "ㄱㅏㅂㅅㅏ"_jamo, 3, 0, kStartX + 16},
      {"rkfrr", "ㄱㅏㄺㄱ"_jamo, 2, 0, kStartX + 16},
      {"rkT", "ㄱㅏㅆ"_jamo, 4, 0},
      {"rkW", "ㄱㅏㅉ"_jamo, 2, 0, kStartX + 16},
      {"rk]", "ㄱㅏ"_jamo, 3, 1},
  });
}

TEST(Typing, KOA2Mode) {
  CheckKeystrokes(KeyboardMode::KOA2, {
      {"dlfrj", "ㅇㅣㄹㄱㅓ"_jamo, 3, 0, kStartX + 16},
      {"]", "ㄲ"_jamo, 2, 0},
      {"R", JamoString(), 1, 1},  // shift-r types nothing here
      {"]k", "ㄲㅏ"_jamo, 3, 0},
      {"r;", "ㄱㅖ"_jamo, 3, 0},
      {"rO", "ㄱㅒ"_jamo, 3, 0},
      {"rk[", "ㄱㅏㄸ"_jamo, 2, 0, kStartX + 16},
      {"rk:", "ㄱㅏㅃ"_jamo, 2, 0, kStartX + 16},
      {"rk@", "ㄱㅏㅉ"_jamo, 2, 0, kStartX + 16},
      {"rk/", "ㄱㅏㅆ"_jamo, 4, 0},
      {"rkP", "ㄱㅏ"_jamo, 3, 1},
  });
}

TEST(Typing, CompoundFinals) {
  // Korean two-set keys: a final, then the second consonant of each compound.
  CheckKeystrokes(KeyboardMode::Korean, {
      {"rkrt", "ㄱㅏㄳ"_jamo, 5, 0},
      {"rksw", "ㄱㅏㄵ"_jamo, 5, 0},
      {"rksg", "ㄱㅏㄶ"_jamo, 5, 0},
      {"rkfr", "ㄱㅏㄺ"_jamo, 5, 0},
      {"rkfa", "ㄱㅏㄻ"_jamo, 5, 0},
      {"rkfq", "ㄱㅏㄼ"_jamo, 5, 0},
      {"rkft", "ㄱㅏㄽ"_jamo, 5, 0},
      {"rkfx", "ㄱㅏㄾ"_jamo, 5, 0},
      {"rkfv", "ㄱㅏㄿ"_jamo, 5, 0},
      {"rkfg", "ㄱㅏㅀ"_jamo, 5, 0},
      {"rkqt", "ㄱㅏㅄ"_jamo, 5, 0},
      {"rkfs", "ㄱㅏㄹㄴ"_jamo, 2, 0, kStartX + 16},
      {"rkrr", "ㄱㅏㄱㄱ"_jamo, 2, 0, kStartX + 16},
  });
}

TEST(Typing, Backspace) {
  CheckKeystrokes(KeyboardMode::Roman, {
      {"\b", JamoString(), 1, 1},                    // state 1, nothing typed: beep
      {"k\b", JamoString(), 1, 0},                   // state 2: the lone initial goes, the pen stays
      {"ka\b", "ㄱ"_jamo, 2, 0},                     // state 3
      {"koai\b", "ㄱ"_jamo, 2, 0},                   // a compound vowel goes as a whole
      {"kal\b", "ㄱㅏ"_jamo, 3, 0},                  // state 4
      {"kalk\b", "ㄱㅏ"_jamo, 3, 0},                 // state 5: the compound final as a whole
      {"kal\ba", "ㄱㅏ"_jamo, 3, 1},                 // back in state 3 with the vowel ㅏ
      {"kal\bi", "ㄱㅐ"_jamo, 3, 0},
      {"ka\b\b", JamoString(), 1, 0},
      {"ka\b\b\b", JamoString(), 1, 1},
      {"kanaw\b", "ㄱㅏㄴㅏ"_jamo, 1, 0, kStartX + 32},
      {"kanaw\b\b", "ㄱㅏ"_jamo, 1, 0, kStartX + 16},      // state 1: a syllable without final, two jamo
      {"kanaln\b\b", "ㄱㅏ"_jamo, 1, 0, kStartX + 16},     // with a final: three jamo
      {"kanaln\b\b\b", JamoString(), 1, 0, kStartX},
      {"kalkkr\b\b\b", JamoString(), 1, 0, kStartX},       // 갉 goes as three jamo
      {"kanaw\b\bk", "ㄱㅏㄱ"_jamo, 2, 0, kStartX + 16},   // typing goes on in the freed cell
  });
}
// clang-format on

TEST(Typing, NewCellStepWrapsAtTheRightEdge) {
  struct Case {
    int16_t fromX;
    PenPosition expected;
    bool wraps;
  };
  for (const Case c : {Case{562, {578, 40}, false}, Case{578, {130, 58}, true}, Case{576, {130, 58}, true},
                       Case{575, {591, 40}, false}, Case{32760, {130, 58}, true}}) {
    DrawTarget draw{nullptr, c.fromX, 40};
    EXPECT_EQ(NewCellStep(draw), c.wraps) << c.fromX;
    EXPECT_EQ((PenPosition{draw.PenX, draw.PenY}), c.expected) << c.fromX;
  }
}

TEST(Typing, EveryWayToANewCellWraps) {
  // Continuation lines start at x = 130 whatever x the line began at.
  for (const char* keys : {"rkrk", "rkE", "rksr", "rkfrr", "rkfrk"}) {
    Typist typist(KeyboardMode::Korean, 578, 40);
    typist.Type(keys);
    EXPECT_EQ((PenPosition{typist.draw.PenX, typist.draw.PenY}), (PenPosition{130, 58})) << keys;
  }
  Typist stays(KeyboardMode::Korean, 562, 40);
  stays.Type("rkrk");
  EXPECT_EQ((PenPosition{stays.draw.PenX, stays.draw.PenY}), (PenPosition{578, 40}));
}

TEST(Typing, BackspaceAtTheStartOfAContinuationLineGoesBackToTheLineAbove) {
  Typist typist(KeyboardMode::Korean, 578, 40);
  typist.Type("rkfs");  // 갈 at 578, ㄴ wraps to (130, 58)
  ASSERT_EQ((PenPosition{typist.draw.PenX, typist.draw.PenY}), (PenPosition{130, 58}));
  typist.Type("\b\b");
  EXPECT_EQ((PenPosition{typist.draw.PenX, typist.draw.PenY}), (PenPosition{578, 40}));
  EXPECT_EQ(typist.typing.InputJamo, JamoString());
  EXPECT_EQ(typist.surface.CellRowsAt(578, 40), std::vector<unsigned>(16, 0))
      << "the deleted syllable is gone from the screen";
  typist.Type("sk");
  EXPECT_EQ(typist.typing.InputJamo, "ㄴㅏ"_jamo);
  EXPECT_EQ(typist.CellAtPen(), Rows(ComposeOpenSyllable(3, 1)));
  EXPECT_EQ((PenPosition{typist.draw.PenX, typist.draw.PenY}), (PenPosition{578, 40}));

  // A window that starts a fresh input (InputJamo emptied, state 1) leaves no
  // trace of the old line breaks: here 갈 ㄴ at 114 and 130 on the second line.
  Typist restarted(KeyboardMode::Korean, 578, 40);
  restarted.Type("rkfs");
  restarted.typing.InputJamo.clear();
  restarted.typing.InputState = CellState::Empty;
  restarted.draw.PenX = 114;
  restarted.draw.PenY = 58;
  restarted.Type("rkfs\b\b");
  EXPECT_EQ((PenPosition{restarted.draw.PenX, restarted.draw.PenY}), (PenPosition{114, 58}));

  // Within a line, and on a line the input started on, Backspace steps back 16.
  Typist startsAt130(KeyboardMode::Korean, 130, 40);
  startsAt130.Type("rkE\b\b");
  EXPECT_EQ((PenPosition{startsAt130.draw.PenX, startsAt130.draw.PenY}), (PenPosition{130, 40}));
}

TEST(Typing, RefusedKeysChangeNothing) {
  // One refused key in each state: the state, InputJamo, Syllable, the pen and the screen stay.
  for (const char* before : {"", "r", "rk", "rkf", "rkfr", "rhh" /* refused combination */}) {
    Typist typist(KeyboardMode::Korean);
    typist.Type(before);
    const TypingState saved = typist.typing;
    const auto pixels = typist.surface.pixels;
    const auto fills = typist.surface.fills.size();
    const int beeps = typist.beeper.beeps;
    typist.Type(std::string_view(before) == "rhh" ? "h" : "1");
    EXPECT_EQ(typist.beeper.beeps, beeps + 1) << before;
    EXPECT_EQ(typist.typing.InputJamo, saved.InputJamo) << before;
    EXPECT_EQ(typist.typing.InputState, saved.InputState) << before;
    EXPECT_TRUE(std::equal(std::begin(saved.Syllable), std::end(saved.Syllable), std::begin(typist.typing.Syllable)))
        << before;
    EXPECT_EQ(typist.draw.PenX, kStartX) << before;
    EXPECT_EQ(typist.surface.pixels, pixels) << before;
    EXPECT_EQ(typist.surface.fills.size(), fills) << before;
  }
}

TEST(Typing, TheCellAtThePenShowsTheSyllableBeingTyped) {
  struct Case {
    const char* keys;
    CellRows cell;
  };
  const Case cases[] = {
      {"k", ComposeLoneConsonant(1)},
      {"ka", ComposeOpenSyllable(1, 1)},
      {"koa", ComposeOpenSyllable(1, 15)},
      {"kal", ComposeClosedSyllable(1, 1, 6)},
      {"kalk", ComposeClosedSyllable(1, 1, 23)},
      {"kalka", ComposeOpenSyllable(1, 1)},
      {"kal\b", ComposeOpenSyllable(1, 1)},  // cleared before the redraw: no trace of the final
      {"kalk\b", ComposeOpenSyllable(1, 1)},
      {"koa\b", ComposeLoneConsonant(1)},
      {"kaa", ComposeOpenSyllable(1, 1)},  // a refused combination redraws the same syllable
      {"kana\b\b", CellRows{}},            // state 1 after Backspace: an empty cell
  };
  for (const Case& c : cases) {
    Typist typist(KeyboardMode::Roman);
    typist.Type(c.keys);
    EXPECT_EQ(typist.CellAtPen(), Rows(c.cell)) << c.keys;
  }
  // 가 row 9 with the sample glyphs.
  Typist ga(KeyboardMode::Roman);
  ga.Type("ka");
  EXPECT_EQ(ga.CellAtPen()[8], 0x021Fu);
  // After a split the previous cell keeps the first consonant as its final.
  Typist split(KeyboardMode::Roman);
  split.Type("kalka");
  EXPECT_EQ(split.surface.CellRowsAt(kStartX, kStartY), Rows(ComposeClosedSyllable(1, 1, 6)));
  EXPECT_EQ(split.surface.CellRowsAt(kStartX + 16, kStartY), Rows(ComposeOpenSyllable(1, 1)));
}

TEST(Typing, ClearingUsesTheBackgroundAndTheFirstConsonantDrawsOverTheCell) {
  Typist typist(KeyboardMode::Roman);
  typist.surface.PlotPixel(kStartX + 15, kStartY, kYellow);  // something already in the cell
  typist.Type("k");
  EXPECT_EQ(typist.surface.pixels.count({kStartX + 15, kStartY}), 1u)
      << "the first consonant is not preceded by ClearCell";
  EXPECT_TRUE(typist.surface.fills.empty());
  typist.Type("a");
  ASSERT_EQ(typist.surface.fills.size(), 1u);
  EXPECT_EQ(typist.surface.fills[0].color, kDarkBlue);
  EXPECT_EQ(typist.surface.pixels.count({kStartX + 15, kStartY}), 0u);
}

TEST(Typing, KeyLookupTakesTheFirstOccurrenceAndResetKeepsTheMode) {
  TypingState state;
  EXPECT_EQ(VowelKeyIndex(state, U'`'), 2);
  EXPECT_EQ(ConsonantKeyIndex(state, U'h'), 19);
  EXPECT_EQ(ConsonantKeyIndex(state, U'가'), 0);
  UseKeyboardMode(state, KeyboardMode::KOA2);
  state.InputJamo = "ㄱㅏ"_jamo;
  state.InputState = CellState::OpenSyllable;
  ResetTyping(state);
  EXPECT_EQ(state.InputJamo, JamoString());
  EXPECT_EQ(state.InputState, CellState::Empty);
  EXPECT_EQ(state.CurrentInitialKeys, KOA2InitialKeys);
  EXPECT_EQ(ConsonantKeyIndex(state, U']'), 2);
  EXPECT_EQ(ConsonantKeyIndex(state, U'k'), 0) << "the keys of the mode before are gone";
  // Key strings assigned directly (as the mode menus do) are looked up as they are now.
  state.CurrentVowelKeys = std::string("abca");
  EXPECT_EQ(VowelKeyIndex(state, U'a'), 1);
  EXPECT_EQ(VowelKeyIndex(state, U'c'), 3);
  EXPECT_EQ(VowelKeyIndex(state, U'k'), 0);
  EXPECT_EQ(VowelKeyIndex(state, 0), 0);
  EXPECT_EQ(VowelKeyIndex(state, U'a' + 0x100), 0);
}

// The key rows name their jamo in list order and give the modes' key strings.
TEST(KeyStrings, EachRowTypesTheJamoOfItsIndexInEveryMode) {
  ASSERT_EQ(std::size(kConsonantKeyRows), InitialsList().size());
  ASSERT_EQ(std::size(kVowelKeyRows), 14u);
  for (std::size_t k = 0; k < std::size(kConsonantKeyRows); ++k)
    EXPECT_EQ(kConsonantKeyRows[k].jamo,
              CompatFromJamoByte(static_cast<unsigned char>(InitialAt(static_cast<int>(k) + 1))))
        << k + 1;
  for (std::size_t k = 0; k < std::size(kVowelKeyRows); ++k)
    EXPECT_EQ(kVowelKeyRows[k].jamo, CompatFromJamoByte(static_cast<unsigned char>(VowelAt(static_cast<int>(k) + 1))))
        << k + 1;

  EXPECT_EQ(RomanInitialKeys, "kgndwlmvbsqfjzcxtph");
  EXPECT_EQ(RomanVowelKeys, "a`y`r```io`u`e");
  EXPECT_EQ(KOA2InitialKeys, "r]se[faq:t/dw@czxvg");
  EXPECT_EQ(KOA2VowelKeys, "koiOjpu;lhynbm");
  EXPECT_EQ(KoreanInitialKeys, "rRseEfaqQtTdwWczxvg");
  EXPECT_EQ(KoreanVowelKeys, "koiOjpuPlhynbm");
  for (KeyboardMode mode : {KeyboardMode::Roman, KeyboardMode::KOA2, KeyboardMode::Korean})
    for (char key : InitialKeysOf(mode))
      EXPECT_EQ(VowelKeysOf(mode).find(key), std::string_view::npos)
          << "consonant and vowel keys are disjoint: " << key;
}

}  // namespace
}  // namespace mestul
