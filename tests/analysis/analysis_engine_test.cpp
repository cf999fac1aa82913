// The shared stem tests, the output model and the engine's robustness on any input.
#include <random>

#include "analysis/analysis_layout.h"
#include "analysis/stem_tests.h"
#include "analysis_cases.h"
#include "support/recording_surface.h"

namespace mestul::testing {
namespace {

// The vowel decides, not the last jamo: 갔 ends in ㅆ and is still bright because of its ㅏ. The
// compound ㅘ of 과 counts as bright, ㅐ of 배 as dark. A stem with no vowel, empty or consonants
// alone, falls to dark.
TEST(VowelHarmony, BrightForAYaOWaOnly) {
  struct Case {
    const char* stem;
    int16_t harmony;
  } cases[] = {
      {"막", kBright}, {"보", kBright}, {"앉", kBright}, {"과", kBright}, {"야", kBright}, {"먹", kDark},
      {"주", kDark},   {"", kDark},     {"ㄱ", kDark},   {"ㄱㄱ", kDark}, {"배", kDark},   {"갔", kBright},
  };
  for (const auto& c : cases) EXPECT_EQ(VowelHarmony(Jamo(c.stem)), c.harmony) << c.stem;
}

// The tests look at the end of the stem, so text in front does not matter: 먹겠 passes on its 겠. The
// empty stem has no common answer: it passes the first test here but fails PassesDIrregularTest
// and PassesPastTest.
TEST(StemTests, FollowTheStemLists) {
  EXPECT_TRUE(PassesSIrregularTest(""));  // an empty part is always found
  EXPECT_TRUE(PassesSIrregularTest(Jamo("지")));
  EXPECT_FALSE(PassesSIrregularTest(Jamo("가")));
  EXPECT_TRUE(PassesDIrregularTest(Jamo("들")));
  EXPECT_FALSE(PassesDIrregularTest(Jamo("듣")));  // needs the ㄹ
  EXPECT_FALSE(PassesDIrregularTest(""));
  EXPECT_TRUE(PassesUTest(Jamo("배")));
  EXPECT_TRUE(PassesUTest(Jamo("새배")));  // the last two jamo
  EXPECT_FALSE(PassesUTest(Jamo("더")));
  EXPECT_TRUE(PassesBVerbTest(Jamo("누")));
  EXPECT_TRUE(PassesReoTest(Jamo("누")));
  EXPECT_FALSE(PassesReoTest(Jamo("바")));
  EXPECT_TRUE(PassesIssTest(Jamo("먹었있")));
  EXPECT_TRUE(PassesGessTest(Jamo("먹겠")));
  EXPECT_TRUE(PassesPastTest(Jamo("갔")));
  EXPECT_FALSE(PassesPastTest(""));
}

// The classes come from comparing the last byte with a divider, not from a list of jamo. An ASCII
// byte such as x therefore counts as a vowel, and the divider byte itself falls on the consonant
// side. Empty text counts as vowel-final, which callers with an empty stem depend on.
TEST(JamoClasses, OfTheLastJamo) {
  EXPECT_TRUE(IsVowelFinal(""));
  EXPECT_FALSE(IsConsonantFinal(""));
  EXPECT_TRUE(IsATypeFinal(""));
  EXPECT_TRUE(IsVowelFinal("x"));  // below the divider
  const std::string divider(1, static_cast<char>(kDividerByte));
  EXPECT_FALSE(IsVowelFinal(divider));
  EXPECT_TRUE(IsConsonantFinal(divider));  // above ㅣ
  EXPECT_TRUE(IsATypeFinal(Jamo("ㅖ")));
  EXPECT_FALSE(IsATypeFinal(Jamo("ㅗ")));
  EXPECT_FALSE(IsATypeFinal(Jamo("ㄱ")));
}

// Gap records whether an empty line precedes a reading, not how many print calls were made. Two
// BeginAnalysisLine calls with only a reading between them give adjacent lines; NextAnalysisLine
// is what sets the gap on the third.
TEST(AnalysisOutput, GapsFollowTheEmptyLines) {
  AnalysisOutput out;
  out.PrintEmptyLine();  // ends the input line: no empty line yet
  out.BeginAnalysisLine();
  out.Reading("ㄱㅏㄷㅏ"_jamo, "<己語幹>", "の現在");
  out.BeginAnalysisLine();  // directly below
  out.Reading("ㄴㅏㄷㅏ"_jamo, "a");
  out.NextAnalysisLine();
  out.PrintMessage(kNotAnalyzable);
  const AnalysisResult& r = out.Result();
  // Must stop the test on failure, since the lines are indexed below.
  ASSERT_EQ(r.Lines.size(), 3u);
  EXPECT_FALSE(r.Lines[0].Gap);
  EXPECT_EQ(r.Lines[0].LabelPieces, (std::vector<std::string>{"<己語幹>", "の現在"}));
  EXPECT_FALSE(r.Lines[1].Gap);
  EXPECT_TRUE(r.Lines[2].Gap);
  EXPECT_EQ(r.Lines[2].Message, kNotAnalyzable);
}

// ---- Layout in the window ----

class AnalysisLayout : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // Separate from SetUp so that one test can draw several forms, each on a fresh surface;
  // otherwise texts of the form before would be counted again.
  void Reset() {
    surface = RecordingSurface();
    target.DrawWindow = &surface;
    target.PenX = 65;  // right of the input label
    target.PenY = 24;
    surface.SetPrintPosition({80, 37});  // where drawing the typed input left it
  }
  // Keeps the print order, so index 0 is the 分析 prefix and index 1 the first label piece or the
  // message. The texts are copies and outlive a Reset.
  std::vector<RecordingSurface::PrintedText> TextsAt(int y) const {
    std::vector<RecordingSurface::PrintedText> found;
    for (const auto& t : surface.texts)
      if (t.at.y == y) found.push_back(t);
    return found;
  }

  RecordingSurface surface;
  DrawTarget target;
  const AnalysisFontMetrics font{16};
  // RecordingSurface advances 8 pixels a byte: "分析 : " is 9 bytes.
  const int afterPrefix = 72;
};

// With the print position at y 37 and 16-pixel text lines, the first line lands at 37 + 16 = 53,
// and a gap makes each next one 32 lower: 85, then 117. The label's x depends on the base: 사다 and
// 살다 take two 16-pixel cells, 사 takes one.
TEST_F(AnalysisLayout, LinesFallBelowTheInputWithEmptyLinesBetween) {
  ShowAnalysis(AnalyzeInput(Jamo("삽니다"), kFinal), target, font);
  // First line: one text line below the print position; then every 2 lines.
  const int rows[] = {53, 85, 117};
  const int labelX[] = {afterPrefix + 32 + kLabelSpacing, afterPrefix + 32 + kLabelSpacing,
                        afterPrefix + 16 + kLabelSpacing};
  for (int i = 0; i < 3; ++i) {
    auto texts = TextsAt(rows[i]);
    ASSERT_GE(texts.size(), 2u) << "line " << i;
    EXPECT_EQ(texts[0].at, (Point{0, rows[i]}));
    EXPECT_EQ(texts[0].text, "分析 : ");
    EXPECT_EQ(texts[1].at.x, labelX[i]);
    // The base is drawn as glyph pixels, not printed as text, so it is looked for in the 16 pixel
    // rows of its first cell; one set pixel is enough.
    EXPECT_NE(surface.CellRowsAt(afterPrefix, rows[i]), std::vector<unsigned>(16, 0)) << "base drawn, line " << i;
  }
  EXPECT_EQ(TextsAt(53)[1].text, "の上称現在平叙文");
  // The two label pieces follow each other without space.
  auto pieces = TextsAt(85);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].text, "<己語幹> ");
  // The width counts UTF-8 bytes, not characters: the first piece is 12 bytes long, so the second
  // starts 96 pixels further right.
  EXPECT_EQ(pieces[2].at.x, pieces[1].at.x + 8 * static_cast<int>(pieces[1].text.size()));
  // Two texts for the first line, three for the second with its split label, two for the third.
  EXPECT_EQ(surface.texts.size(), 7u);
}

// Without a gap the second line is one text line down, 53 + 16 = 69, and the row at 85, where a
// gap would have put it, stays empty.
TEST_F(AnalysisLayout, LineDirectlyBelowHasNoEmptyLine) {
  ShowAnalysis(AnalyzeInput(Jamo("빨갰다"), kFinal), target, font);
  EXPECT_EQ(TextsAt(53).size(), 2u);
  EXPECT_EQ(TextsAt(69).size(), 3u);  // the prefix and a label in two pieces
  EXPECT_TRUE(TextsAt(85).empty());
}

TEST_F(AnalysisLayout, MessagesBarePrefixesAndEmptyBases) {
  ShowAnalysis(AnalyzeInput(Jamo("먹오"), kFinal), target, font);
  auto texts = TextsAt(53);
  ASSERT_EQ(texts.size(), 2u);
  // A message starts right after the prefix, without the spacing a label gets.
  EXPECT_EQ(texts[1].at, (Point{afterPrefix, 53}));
  EXPECT_EQ(texts[1].text, "この形は分析できません");

  Reset();
  ShowAnalysis(AnalyzeInput(Jamo("가을"), kAttr), target, font);
  texts = TextsAt(53);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].at.x, afterPrefix + kLabelSpacing);  // no base: the label 10 px after the prefix

  // A prefix left alone prints one text and draws no glyph, so the pixel list must stay empty too.
  Reset();
  ShowAnalysis(AnalyzeInput(Jamo("책야"), kFinal), target, font);
  ASSERT_EQ(surface.texts.size(), 1u);
  EXPECT_EQ(surface.texts[0].text, "分析 : ");
  EXPECT_TRUE(surface.pixels.empty());
}

// One text line below a print position of 0 would be y 16, on top of the input row at 24. The
// layout must start no higher than the pen's row plus one cell.
TEST_F(AnalysisLayout, EmptyInputStillStartsBelowTheInputRow) {
  surface.SetPrintPosition({0, 0});  // nothing was drawn since the window was cleared
  ShowAnalysis(AnalyzeInput("", kFinal), target, font);
  ASSERT_FALSE(surface.texts.empty());
  EXPECT_EQ(surface.texts[0].at, (Point{0, 24 + kCellSize}));
}

// ---- Any input ----

TEST(AnalyzeInputOnAnyText, ReturnsSaneOutput) {
  // The fixed seed makes a failing round repeatable. Plain modulo is used on mt19937, whose
  // sequence the standard fixes, while the results of the library's distributions may differ
  // between implementations.
  std::mt19937 random(20240601);
  // Real endings are mixed in because random bytes would seldom spell one, and the rules behind
  // them would hardly be reached.
  const std::vector<JamoString> endings = {
      "ㅂㄴㅣㄷㅏ"_jamo, "ㅅㅡㅂㄴㅣㄲㅏ"_jamo, "ㅇㅛ"_jamo,       "ㅈㅛ"_jamo,   "ㅇㅡㅇㅗ"_jamo, "ㅇㅜㅇㅗ"_jamo,
      "ㅅㅗ"_jamo,       "ㄴㅡㄴㄷㅏ"_jamo,     "ㄴㄷㅏ"_jamo,     "ㅈㅣ"_jamo,   "ㄴㅡㄴㅑ"_jamo, "ㅇㅡㄴㅣ"_jamo,
      "ㄴㅑ"_jamo,       "ㅇㅡㄴㄱㅏ"_jamo,     "ㄴㄱㅏ"_jamo,     "ㅇㅑ"_jamo,   "ㅇㅓㅆ"_jamo,   "ㅎㅏㅇㅕㅆ"_jamo,
      "ㄹㅡㄹㅓㅆ"_jamo, "ㅐㅆ"_jamo,           "ㄱㅔㅆ"_jamo,     "ㅇㅣㅆ"_jamo, "ㄷㅓㄴ"_jamo,   "ㅇㅜㄴ"_jamo,
      "ㅇㅡㄹ"_jamo,     "ㅇㅡㅁㅕㄴ"_jamo,     "ㅇㅜㅁㅕㄴ"_jamo, "ㅁㅕㄴ"_jamo, "ㅇㅣ"_jamo,     "ㄹㄹ"_jamo,
      "ㄷㅏ"_jamo,
  };
  // A quarter of the bytes are arbitrary, a quarter are x, and half lie in the jamo range.
  auto randomByte = [&]() -> char {
    switch (random() % 4) {
      case 0: return static_cast<char>(random() % 256);  // anything, ASCII and 0xBC included
      case 1: return 'x';
      default: return static_cast<char>(kFirstVowelByte + random() % (kLastConsonantByte - kFirstVowelByte + 1));
    }
  };
  for (int round = 0; round < 20000; ++round) {
    JamoString text;
    const std::size_t length = random() % 41;
    while (text.size() < length) {
      if (random() % 3 == 0) {
        text += endings[random() % endings.size()];
      } else {
        text += randomByte();
      }
    }
    // An ending added near the limit can overshoot: 39 bytes plus a four-byte ending gives 43. The
    // cut may leave part of an ending, which is also useful input.
    if (text.size() > 40) text.resize(40);
    const JamoString before = text;
    // Kinds 0 to 4, two more than the three the case tables name.
    const int kind = static_cast<int>(random() % 5);
    const AnalysisResult result = AnalyzeInput(text, kind);
    SCOPED_TRACE("input " + JamoToCompatUtf8(text) + ", kind " + std::to_string(kind));
    ASSERT_EQ(text, before);
    // Guards the front() call below.
    ASSERT_FALSE(result.Lines.empty());
    ASSERT_LE(result.Lines.size(), 8u);
    ASSERT_LE(result.Beeps, 1);
    EXPECT_FALSE(result.Lines.front().Gap);
    for (const AnalysisLine& line : result.Lines) {
      if (line.HasMessage()) {
        EXPECT_FALSE(line.BaseShown);
        EXPECT_TRUE(line.LabelPieces.empty());
      }
      // Holds in one direction only: a shown base needs a label, but a label may stand without a
      // base, as for 가을.
      if (line.BaseShown) {
        EXPECT_FALSE(line.LabelPieces.empty());
      }
      // A base form may be longer than the input, since an analysis puts back jamo the ending had
      // replaced, but by six bytes at most.
      EXPECT_LE(line.Base.size(), text.size() + 6);
    }
    // One round in ten is also drawn, 2000 in all. Every line prints at least its prefix, hence no
    // fewer texts than lines.
    if (round % 10 == 0) {
      RecordingSurface surface;
      DrawTarget target{&surface, 65, 24, kWhite};
      ShowAnalysis(result, target, AnalysisFontMetrics{16});
      ASSERT_GE(surface.texts.size(), result.Lines.size());
    }
  }
}

}  // namespace
}  // namespace mestul::testing
