// Hangul drawing: cell composition for every syllable shape (checked against
// rows worked out by hand from the sample glyphs), the cell operations, and
// DrawJamoText's pen advance, print position and printed characters.
#include "hangul/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "hangul/glyphs.h"
#include "hangul/null_surface.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

using testing::RecordingSurface;
using Rows = std::array<uint32_t, 16>;

// Copies the sixteen rows into a std::array, so that whole cells compare with one EXPECT_EQ and
// can be used row by row as plain numbers. Entry 0 is the top row, and in each entry bit 0x8000 is
// the leftmost column and 0x0001 the rightmost.
Rows RowsOf(const CellRows& cell) {
  Rows rows{};
  for (int r = 0; r < 16; ++r) rows[static_cast<std::size_t>(r)] = cell.row[r];
  return rows;
}
// Reads back what was plotted in the 16 by 16 cell whose top left corner is (x, y), in the same
// form as RowsOf, so a drawn cell can be held against a composed one.
Rows RowsAt(const RecordingSurface& surface, int x, int y) {
  auto drawn = surface.CellRowsAt(x, y);
  Rows rows{};
  for (std::size_t r = 0; r < 16; ++r) rows[r] = drawn[r];
  return rows;
}

// ---- Composition: the seven shapes, each with the sample glyphs (ㄱ, ㅏ, ㅗ, final ㄱ) ----

struct ShapeCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in kShapes capture nothing; each fixes
  // the indices of its own shape.
  CellRows (*compose)();
  Rows expected;  // worked out from the sample glyphs by the composition table
};

// Part indices count from 1: here initial 1 is ㄱ, vowels 1, 10 and 15 are ㅏ, ㅗ and ㅘ, and final 1
// is ㄱ. Parts that share a row merge their bits: in the second row of 각 the initial gives 0x7F80
// and the vowel 0x0010, which makes 0x7F90. Keep 곽 as the seventh entry, since
// DrawnCellsMatchTheComposedRows picks it by position.
const ShapeCase kShapes[] = {
    {"lone ㄱ",
     [] { return ComposeLoneConsonant(1); },
     {0x0000, 0x0000, 0x3FFC, 0x1004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004, 0x0004,
      0x0000, 0x0000}},
    {"가: open, right vowel",
     [] { return ComposeOpenSyllable(1, 1); },
     {0x0020, 0x0010, 0x0010, 0x7F90, 0x2190, 0x0110, 0x0110, 0x0210, 0x021F, 0x0410, 0x0810, 0x1010, 0x6010, 0x0010,
      0x0010, 0x0010}},
    {"고: open, lower vowel",
     [] { return ComposeOpenSyllable(1, 10); },
     {0x0000, 0x0000, 0x1FFC, 0x0004, 0x0004, 0x0004, 0x0004, 0x0008, 0x0088, 0x0088, 0x0090, 0x0080, 0x0082, 0x7FFF,
      0x0000, 0x0000}},
    {"과: open, compound vowel",
     [] { return ComposeOpenSyllable(1, 15); },
     {0x0020, 0x0010, 0x0010, 0x7F90, 0x0090, 0x0090, 0x0090, 0x0090, 0x0490, 0x049E, 0x0410, 0x0410, 0x04D0, 0x7F10,
      0x0010, 0x0010}},
    {"각: closed, right vowel",
     [] { return ComposeClosedSyllable(1, 1, 1); },
     {0x0010, 0x7F90, 0x2190, 0x0110, 0x021F, 0x0410, 0x0810, 0x1010, 0x2010, 0x0000, 0x0FF8, 0x0008, 0x0008, 0x0008,
      0x0008, 0x0008}},
    {"곡: closed, lower vowel",
     [] { return ComposeClosedSyllable(1, 10, 1); },
     {0x1FFC, 0x0004, 0x0004, 0x0004, 0x0008, 0x0088, 0x0088, 0x0084, 0x3FFE, 0x0000, 0x0FF8, 0x0008, 0x0008, 0x0008,
      0x0008, 0x0008}},
    {"곽: closed, compound vowel",
     [] { return ComposeClosedSyllable(1, 15, 1); },
     {0x3F88, 0x0088, 0x0088, 0x0088, 0x0088, 0x048F, 0x0508, 0x0408, 0x7FC8, 0x0008, 0x0FF8, 0x0008, 0x0008, 0x0008,
      0x0008, 0x0008}},
};

TEST(Composition, EachShapeCombinesItsPartsRowByRow) {
  for (const ShapeCase& shape : kShapes) EXPECT_EQ(RowsOf(shape.compose()), shape.expected) << shape.name;
}

// Ties the two ways to a cell together: DrawClosedSyllable must plot at the pen just what
// ComposeClosedSyllable returns. Index 6 is 곽, the case with all four kinds of ink: initial, both
// parts of a compound vowel, and final. The target names no colour, so the pixels must come out in
// the default, white.
TEST(Composition, DrawnCellsMatchTheComposedRows) {
  RecordingSurface surface;
  DrawTarget target{&surface, 48, 20};
  DrawClosedSyllable(target, 1, 15, 1);
  EXPECT_EQ(RowsAt(surface, 48, 20), kShapes[6].expected);
  EXPECT_EQ(target.PenX, 48) << "cell operations leave the pen";
  for (const auto& [at, color] : surface.pixels) EXPECT_EQ(color, kWhite);
}

// Index 0 stands for "no such part" and adds no bits, while the layout stays that of the function
// called. For 가 the ninth row is 0x021F; without the initial it is 0x001F, so the initial's share
// was 0x0200.
TEST(Composition, IndexZeroDrawsNoPart) {
  // No vowel: the initial and the final of the closed layout only.
  Rows initialAndFinal = RowsOf(ComposeClosedSyllable(1, 0, 1));
  // The array counts rows from 0 and the glyph tables from 1, so entry 1 is row 2 of a table that
  // starts at the top of the cell. The final's row 2 is at entry 10, cell row 11, because the
  // finals start at cell row 10.
  EXPECT_EQ(initialAndFinal[1], 0x7F80u);   // ClosedRightInitials ㄱ row 2
  EXPECT_EQ(initialAndFinal[10], 0x0FF8u);  // FinalGlyphs ㄱ row 2
  // No initial: the vowel alone in its place.
  EXPECT_EQ(RowsOf(ComposeOpenSyllable(0, 1))[8], 0x001Fu);
  // The x fillers of the final list are empty finals.
  for (int filler : {5, 9, 14})
    EXPECT_EQ(RowsOf(ComposeClosedSyllable(1, 1, filler)), RowsOf(ComposeClosedSyllable(1, 1, 0)));
}

// firstCellRow counts from 1, so a table's last row falls on firstCellRow + rows - 1. A table of
// seven rows that starts at row 10 ends at 10 + 7 - 1 = 16, the last row allowed; one row more
// would reach into the cell below.
TEST(Composition, EveryTablesRowsLieInsideTheCell) {
  for (const GlyphTableShape& shape : GlyphTableShapes()) {
    EXPECT_GE(shape.firstCellRow, 1) << shape.name;
    EXPECT_LE(shape.firstCellRow + shape.rows - 1, kCellSize) << shape.name;
  }
}

// Plotting whole glyph rows at once (NullSurface) leaves the print position
// where plotting every set bit one by one leaves it, for every composed cell.
TEST(CellOperations, RowPlottingLeavesThePrintPositionOfPixelByPixelPlotting) {
  // The reference surface. It overrides PlotPixel but not PlotGlyphRows, so it runs the inherited
  // version and its position is that of the last pixel plotted.
  struct PixelByPixel : DrawingSurface {
    void PlotPixel(int x, int y, int) override { position = {x, y}; }
    void FillRect(int, int, int, int, int) override {}
    Point PrintPosition() const override { return position; }
    void SetPrintPosition(Point p) override { position = p; }
    void PrintText(std::string_view) override {}
    Point position{-1, -1};
  };
  // Both surfaces must start from the same print position: a cell without ink moves neither, and
  // the comparison would then fail on the starting values alone.
  auto check = [](const CellRows& cell, const std::string& what) {
    PixelByPixel expected;
    NullSurface rows;
    rows.SetPrintPosition(expected.position);
    expected.PlotGlyphRows(40, 20, cell.row, kWhite);
    rows.PlotGlyphRows(40, 20, cell.row, kWhite);
    EXPECT_EQ(rows.PrintPosition(), expected.PrintPosition()) << what;
  };
  // Runs through 19 lone consonants, 20 × 21 = 420 open and 20 × 22 × 30 = 13200 closed cells.
  // Index 0 is included for initials and vowels, so cells with parts left out are covered. Finals
  // start at 1, but the fillers 5, 9 and 14 still bring in the empty final.
  for (int a = 0; a <= 19; ++a) {
    if (a > 0) check(ComposeLoneConsonant(a), "lone " + std::to_string(a));
    for (int b = 0; b <= 21; ++b) {
      if (b > 0) check(ComposeOpenSyllable(a, b), "open " + std::to_string(a) + " " + std::to_string(b));
      for (int f = 1; f <= 30; ++f)
        check(ComposeClosedSyllable(a, b, f),
              "closed " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(f));
    }
  }
  NullSurface empty;
  empty.SetPrintPosition({7, 8});
  DrawTarget emptyTarget{&empty, 0, 0};
  PlotGlyphRow(emptyTarget, 30, 30, 0);
  EXPECT_EQ(empty.PrintPosition(), (Point{7, 8})) << "an empty row plots nothing and leaves the print position";
}

// The compiled-in tables hold the sample glyphs exactly.
TEST(GlyphTables, HoldTheSampleGlyphs) {
  // The sample file maps a table's name to its glyph labels, and each label to the glyph's rows as
  // hexadecimal numbers parted by blanks, top row first.
  std::ifstream file(std::string(MESTUL_TEST_DATA_DIR) + "/hangul/sample_glyphs.json");
  ASSERT_TRUE(file) << "sample_glyphs.json";
  const auto samples = nlohmann::json::parse(file);
  const GlyphSet& glyphs = LoadGlyphTables();
  int checked = 0;
  for (const GlyphTableShape& shape : GlyphTableShapes()) {
    // Tables without samples are passed over, which is why the count at the end matters: it fails
    // if a renamed table or a missing label makes the loop compare fewer glyphs than the 19
    // expected.
    if (!samples.contains(std::string(shape.name))) continue;
    for (const auto& [label, rowText] : samples[std::string(shape.name)].items()) {
      const std::u32string labelText = Utf8ToU32(label);
      const auto position = shape.labels.find(labelText);
      ASSERT_NE(position, std::u32string_view::npos) << shape.name << " " << label;
      std::istringstream rows(rowText.get<std::string>());
      std::string hex;
      // Rows are numbered from 1, and so are glyphs, hence the + 1 on the label's position, which
      // find counts from 0.
      for (int r = 1; rows >> hex; ++r)
        EXPECT_EQ(glyphs[shape.id].Row(static_cast<int>(position) + 1, r), std::stoul(hex, nullptr, 16))
            << shape.name << " " << label << " row " << r;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 19);
}

// ---- Cell operations ----

TEST(CellOperations, ClearCellFillsTheCellInTheBackgroundAndLeavesThePrintPositionAtItsCorner) {
  // A syllable is drawn first so that the check for no remaining pixels has something to prove.
  // The rectangle includes both corners: a cell at (100, 40) ends at 100 + 15 = 115 and 40 + 15 =
  // 55. The print position ends at that lower right corner.
  RecordingSurface surface;
  DrawTarget target{&surface, 100, 40};
  DrawOpenSyllable(target, 1, 1);
  ClearCell(target);
  ASSERT_EQ(surface.fills.size(), 1u);
  const auto& fill = surface.fills[0];
  // int{kDarkBlue} keeps all five elements the same type, which std::array needs to deduce its
  // own.
  EXPECT_EQ((std::array{fill.x1, fill.y1, fill.x2, fill.y2, fill.color}),
            (std::array{100, 40, 115, 55, int{kDarkBlue}}));
  EXPECT_TRUE(surface.pixels.empty());
  EXPECT_EQ(surface.PrintPosition(), (Point{115, 55}));
}

// In 0x8001 only the outermost bits are set: 0x8000 lands on x = 10 and 0x0001 on x = 10 + 15 =
// 25. The row of zeros afterwards must leave the count of plots at 2.
TEST(CellOperations, PlotGlyphRowPlotsSetBitsLeftToRightInTheGlyphColour) {
  RecordingSurface surface;
  DrawTarget target{&surface, 0, 0, kRed};
  PlotGlyphRow(target, 10, 5, 0x8001);
  EXPECT_EQ(surface.pixels, (std::map<std::pair<int, int>, int>{{{10, 5}, kRed}, {{25, 5}, kRed}}));
  EXPECT_EQ(surface.PrintPosition(), (Point{25, 5})) << "the last plotted pixel is the rightmost";
  PlotGlyphRow(target, 10, 6, 0);
  EXPECT_EQ(surface.plotCount, 2) << "clear bits are not drawn";
}

// Cell operations do not move the pen, so both syllables land in the same cell and the result is
// the OR of their rows. Whoever redraws a cell with other text has to call ClearCell first.
TEST(CellOperations, CellsAreNotErasedBeforeDrawing) {
  RecordingSurface surface;
  DrawTarget target{&surface, 0, 0};
  DrawOpenSyllable(target, 1, 1);
  DrawClosedSyllable(target, 1, 1, 1);
  Rows open = RowsOf(ComposeOpenSyllable(1, 1)), closed = RowsOf(ComposeClosedSyllable(1, 1, 1)), both{};
  for (std::size_t r = 0; r < 16; ++r) both[r] = open[r] | closed[r];
  EXPECT_EQ(RowsAt(surface, 0, 0), both);
}

// ---- DrawJamoText ----

TEST(DrawJamoText, DrawsEachSyllableInItsCellAndAdvancesThePen) {
  RecordingSurface surface;
  DrawTarget target{&surface, 100, 30};
  DrawJamoText(target, "ㄱㅏ"_jamo + "ㅂㄴㅣㄷㅏ"_jamo);  // 갑니다
  EXPECT_EQ(target.PenX, 148);
  EXPECT_EQ(target.PenY, 30);
  EXPECT_EQ(RowsAt(surface, 100, 30), RowsOf(ComposeClosedSyllable(1, 1, 8)));
  EXPECT_EQ(RowsAt(surface, 116, 30), RowsOf(ComposeOpenSyllable(3, 9)));
  EXPECT_EQ(RowsAt(surface, 132, 30), RowsOf(ComposeOpenSyllable(4, 1)));
  EXPECT_TRUE(surface.fills.empty()) << "cells are not cleared first";
}

TEST(Composition, ALoneVowelIsTheWholeLetterInTheMiddleOfTheCell) {
  // Every vowel, right, lower and compound: the pixels of its parts as a
  // syllable without an initial places them, moved as one, centred.
  auto inkBox = [](const Rows& rows) {
    // The start values lie outside the cell, so the first set pixel replaces them all. The result
    // holds the empty margins left, right, above and below the ink, then the number of pixels.
    int left = 16, right = -1, top = 16, bottom = -1, count = 0;
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c)
        if (rows[static_cast<std::size_t>(r)] & (0x8000u >> c)) {
          left = std::min(left, c), right = std::max(right, c), top = std::min(top, r), bottom = std::max(bottom, r);
          ++count;
        }
    return std::array<int, 5>{left, 15 - right, top, 15 - bottom, count};
  };
  for (int vowel = 1; vowel <= 21; ++vowel) {
    const auto piece = inkBox(RowsOf(ComposeOpenSyllable(0, vowel)));
    const auto whole = inkBox(RowsOf(ComposeLoneVowel(vowel)));
    // An equal pixel count shows that no stroke was cut off or merged when the letter moved.
    // Margins may differ by 1 because ink of odd width cannot be centred in 16 columns: 5 columns
    // leave 11, split 5 and 6.
    EXPECT_EQ(whole[4], piece[4]) << vowel;
    EXPECT_LE(std::abs(whole[0] - whole[1]), 1) << vowel << " left/right margins";
    EXPECT_LE(std::abs(whole[2] - whole[3]), 1) << vowel << " top/bottom margins";
  }
  // ㅏ stands right of where an initial would go in a syllable; alone it does not.
  EXPECT_NE(RowsOf(ComposeLoneVowel(1)), RowsOf(ComposeOpenSyllable(0, 1)));
}

TEST(DrawJamoText, GroupsOfEveryKind) {
  struct Case {
    const char* name;
    JamoString text;
    std::vector<Rows> cells;
  };
  // A group that starts with a vowel takes the next consonant as its final even when a vowel
  // follows: ㅏㄴㅏ becomes 안 without its ㅇ, then a lone ㅏ. After a syllable with an initial, such a
  // consonant opens the next syllable instead. An x selects the closed layout with an empty final,
  // so ㄱㅏx is not drawn like the open 가.
  const Case cases[] = {
      {"vowel-initial with a final, then a vowel",
       "ㅏㄴㅏ"_jamo,
       {RowsOf(ComposeClosedSyllable(0, 1, 3)), RowsOf(ComposeLoneVowel(1))}},
      {"final-only group", "ㄳㄱㅏ"_jamo, {RowsOf(ComposeClosedSyllable(0, 0, 20)), RowsOf(ComposeOpenSyllable(1, 1))}},
      {"lone consonant after a syllable",
       "ㄱㅏㄴㄴ"_jamo,
       {RowsOf(ComposeClosedSyllable(1, 1, 3)), RowsOf(ComposeLoneConsonant(3))}},
      {"x is an empty final, never printed", "ㄱㅏx"_jamo, {RowsOf(ComposeClosedSyllable(1, 1, 0))}},
      {"x alone at the start is a final-only group", "xㄱㅏ"_jamo, {Rows{}, RowsOf(ComposeOpenSyllable(1, 1))}},
  };
  for (const Case& c : cases) {
    RecordingSurface surface;
    DrawTarget target{&surface, 0, 0};
    DrawJamoText(target, c.text);
    // Each group moves the pen by one cell, even the blank one that a leading x produces.
    EXPECT_EQ(target.PenX, 16 * static_cast<int>(c.cells.size())) << c.name;
    for (std::size_t k = 0; k < c.cells.size(); ++k)
      EXPECT_EQ(RowsAt(surface, 16 * static_cast<int>(k), 0), c.cells[k]) << c.name << " cell " << k;
    EXPECT_TRUE(surface.texts.empty()) << c.name;
  }
}

// A text of a single jamo takes a path of its own: the glyph is drawn at the pen, but the pen
// stays, unlike with longer texts. A caller that draws letter by letter must move the pen itself.
TEST(DrawJamoText, OneCharacterIsALoneGlyphThatLeavesThePen) {
  RecordingSurface surface;
  DrawTarget target{&surface, 400, 10};
  DrawJamoText(target, "ㄹ"_jamo);
  EXPECT_EQ(target.PenX, 400);
  EXPECT_EQ(RowsAt(surface, 400, 10), RowsOf(ComposeLoneConsonant(6)));

  RecordingSurface vowelSurface;
  DrawTarget vowelTarget{&vowelSurface, 0, 0};
  DrawJamoText(vowelTarget, "ㅏ"_jamo);
  EXPECT_EQ(RowsAt(vowelSurface, 0, 0), RowsOf(ComposeLoneVowel(1)));
  EXPECT_EQ(vowelTarget.PenX, 0);

  // Alone, a compound final, a Latin letter and the filler x are neither plotted nor printed.
  // Within a longer text, A is printed, as the next test shows.
  for (std::u32string_view single :
       {std::u32string_view(U"ㄳ"), std::u32string_view(U"A"), std::u32string_view(U"x")}) {
    RecordingSurface other;
    DrawTarget otherTarget{&other, 0, 0};
    DrawJamoText(otherTarget, single);
    EXPECT_EQ(other.plotCount, 0);
    EXPECT_TRUE(other.texts.empty());
    EXPECT_EQ(otherTarget.PenX, 0);
  }
  DrawJamoText(target, JamoString());
  EXPECT_EQ(target.PenX, 400);
}

// The pen starts at 20 and moves by 16 for 가, 8 for A, 16 for あ, 8 for 1 and 16 for 나, which gives
// 36, 44, 60, 68 and 84. Each foreign character is printed by a call of its own.
TEST(DrawJamoText, PrintsOtherCharactersAtThePenEightOrSixteenPixelsWide) {
  RecordingSurface surface;
  DrawTarget target{&surface, 20, 50};
  DrawJamoText(target, std::u32string_view(U"ㄱㅏAあ1ㄴㅏ"));
  ASSERT_EQ(surface.texts.size(), 3u);
  EXPECT_EQ(surface.texts[0].at, (Point{36, 50}));
  EXPECT_EQ(surface.texts[0].text, "A");
  EXPECT_EQ(surface.texts[1].at, (Point{44, 50}));
  EXPECT_EQ(surface.texts[1].text, "あ");
  EXPECT_EQ(surface.texts[2].at, (Point{60, 50}));
  EXPECT_EQ(RowsAt(surface, 68, 50), RowsOf(ComposeOpenSyllable(3, 1)));
  EXPECT_EQ(target.PenX, 84);
}

TEST(DrawJamoText, LeavesThePrintPositionAtTheLastPlottedPixel) {
  // The rightmost set pixel of the lowest non-empty row of the last cell.
  struct Case {
    JamoString text;
    Point expected;
  };
  // A row's lowest set bit gives x: 0x0010 is column 11, 0x0008 column 12, and 0x3F02 ends in bit
  // 0x0002, column 14. In ㄱㅏㄱㅏㄱ the second cell starts at 16, so x is 16 + 12 = 28.
  const Case cases[] = {
      {"ㄱㅏ"_jamo, {11, 15}},        // 가: OpenRightVowels ㅏ row 16 is 0010
      {"ㄱㅏㄱ"_jamo, {12, 15}},      // 각: FinalGlyphs ㄱ row 7 is 0008
      {"ㄱㅏㄱㅏㄱ"_jamo, {28, 15}},  // the last cell counts
      {"ㄱㅏㄺ"_jamo, {14, 15}},      // FinalGlyphs ㄺ row 7 is 3F02
  };
  for (const Case& c : cases) {
    RecordingSurface surface;
    DrawTarget target{&surface, 0, 0};
    DrawJamoText(target, c.text);
    EXPECT_EQ(surface.PrintPosition(), c.expected) << JamoToCompatUtf8(c.text);
  }
}

}  // namespace
}  // namespace mestul
