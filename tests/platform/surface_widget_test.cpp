// The print model of the drawing surface: where text lands and where the
// print position is left by printing, zones, tabs, plotting, filling and Cls.
#include "ui/platform/surface_widget.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "hangul/draw.h"
#include "ui/platform/program_window.h"
#include "ui/platform/twips.h"

namespace mestul {
namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() {
    surface.resize(640, 400);
    surface.SetWindowFont(ProgramWindow::JapaneseFont(14));
    surface.SetBackColor(PaletteColor(kDarkBlue));
    surface.SetForeColor(PaletteColor(kYellow));
  }
  SurfaceWidget surface;
};

TEST_F(SurfaceTest, PrintWithoutEndingTheLineMovesRightByTheTextWidth) {
  surface.SetPrintPosition({16, 57});
  surface.PrintInline(QStringLiteral("現在終止形 : "));
  int width = surface.TextWidth(QStringLiteral("現在終止形 : "));
  EXPECT_GT(width, 0);
  EXPECT_EQ(surface.PrintPosition(), (Point{16 + width, 57}));
  surface.PrintText("語幹");  // the engines' UTF-8 entry point
  EXPECT_EQ(surface.PrintPosition().x, 16 + width + surface.TextWidth(QStringLiteral("語幹")));
  ASSERT_EQ(surface.PrintedTexts().size(), 2u);
  EXPECT_EQ(surface.PrintedTexts()[1].at, (Point{16 + width, 57}));
  EXPECT_EQ(surface.PrintedTexts()[1].text, QStringLiteral("語幹"));
}

TEST_F(SurfaceTest, PrintEndsTheLineAtTheLeftEdgeOneLineLower) {
  surface.SetPrintPosition({100, 40});
  surface.Print(QStringLiteral("< 正則 >"));
  EXPECT_EQ(surface.PrintPosition(), (Point{0, 40 + surface.TextHeight()}));
  surface.Print(QString());  // an empty Print is an empty line
  EXPECT_EQ(surface.PrintPosition(), (Point{0, 40 + 2 * surface.TextHeight()}));
}

TEST_F(SurfaceTest, PrintedTextIsDrawnInTheTextColourBelowThePrintPosition) {
  surface.SetPrintPosition({10, 10});
  surface.PrintInline(QStringLiteral("■"));
  int found = 0;
  for (int y = 10; y < 10 + surface.TextHeight(); ++y)
    for (int x = 10; x < 10 + surface.TextWidth(QStringLiteral("■")); ++x)
      found += surface.PixelAt(x, y) == PaletteColor(kYellow).rgb();
  EXPECT_GT(found, 20);
  EXPECT_EQ(surface.PixelAt(9, 9), PaletteColor(kDarkBlue).rgb());
}

// Hangul cells are drawn from the top of a line: Japanese printed on the
// same line stands level with them, its full-width characters filling the
// first em of the line as on the screen fonts the windows were laid out for.
TEST_F(SurfaceTest, FullWidthTextStandsAtTheTopOfItsLine) {
  const int em = PointsToPixels(14);
  for (const char* text : {"現在終止形", "《原形》", "■"}) {
    surface.Cls();
    surface.SetPrintPosition({10, 40});
    surface.PrintInline(QString::fromUtf8(text));
    int top = -1, bottom = -1;
    for (int y = 30; y < 40 + surface.TextHeight(); ++y)
      for (int x = 10; x < 10 + surface.TextWidth(QString::fromUtf8(text)); ++x)
        if (surface.PixelAt(x, y) != PaletteColor(kDarkBlue).rgb()) {
          if (top < 0) top = y;
          bottom = y;
        }
    EXPECT_GE(top, 40) << text;
    EXPECT_LE(top, 40 + em / 6) << text;
    EXPECT_LT(bottom, 40 + em) << text;
  }
}

TEST_F(SurfaceTest, CommaMovesToTheNextFourteenColumnZone) {
  int zone = SurfaceWidget::kPrintZoneColumns * surface.ColumnWidth();
  struct Case {
    int from, to;
  } cases[] = {{0, zone}, {1, zone}, {zone - 1, zone}, {zone, 2 * zone}, {zone + 5, 2 * zone}};
  for (auto c : cases) {
    surface.SetPrintPosition({c.from, 30});
    surface.NextPrintZone();
    EXPECT_EQ(surface.PrintPosition(), (Point{c.to, 30})) << "from x=" << c.from;
  }
}

TEST_F(SurfaceTest, TabGoesToItsColumnOrToTheNextLineWhenAlreadyPast) {
  int column = surface.ColumnWidth();
  surface.SetPrintPosition({0, 20});
  surface.TabTo(5);
  EXPECT_EQ(surface.PrintPosition(), (Point{4 * column, 20}));
  surface.TabTo(5);  // already there: stays on the line
  EXPECT_EQ(surface.PrintPosition(), (Point{4 * column, 20}));
  surface.PrintInline(QStringLiteral("正解です！！"));
  surface.TabTo(2);
  EXPECT_EQ(surface.PrintPosition(), (Point{column, 20 + surface.TextHeight()}));
}

TEST_F(SurfaceTest, PlottingAPointMovesThePrintPositionToIt) {
  surface.PlotPixel(130, 57, kWhite);
  EXPECT_EQ(surface.PrintPosition(), (Point{130, 57}));
  EXPECT_EQ(surface.PixelAt(130, 57), PaletteColor(kWhite).rgb());
  surface.PlotPixel(700, 500, kRed);  // past the window's edge: the drawing grows
  EXPECT_EQ(surface.PixelAt(700, 500), PaletteColor(kRed).rgb());
}

TEST_F(SurfaceTest, FillRectFillsBothCornersAndLeavesThePrintPositionAtTheSecond) {
  surface.FillRect(20, 30, 35, 45, kBlack);
  EXPECT_EQ(surface.PrintPosition(), (Point{35, 45}));
  EXPECT_EQ(surface.PixelAt(20, 30), PaletteColor(kBlack).rgb());
  EXPECT_EQ(surface.PixelAt(35, 45), PaletteColor(kBlack).rgb());
  EXPECT_EQ(surface.PixelAt(36, 45), PaletteColor(kDarkBlue).rgb());
  EXPECT_EQ(surface.PixelAt(35, 46), PaletteColor(kDarkBlue).rgb());
}

TEST_F(SurfaceTest, ClsErasesEverythingAndReturnsToTheTopLeft) {
  surface.PlotPixel(5, 5, kWhite);
  surface.SetPrintPosition({50, 50});
  surface.PrintInline(QStringLiteral("分析 : "));
  surface.Cls();
  EXPECT_EQ(surface.PrintPosition(), (Point{0, 0}));
  EXPECT_TRUE(surface.PrintedTexts().empty());
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(surface.PixelAt(x, y), PaletteColor(kDarkBlue).rgb()) << x << "," << y;
}

TEST_F(SurfaceTest, TheDrawingSurvivesARepaint) {
  surface.PlotPixel(3, 4, kWhite);
  surface.repaint();
  surface.resize(200, 100);  // shrinking the window keeps what lies outside it
  surface.resize(640, 400);
  EXPECT_EQ(surface.PixelAt(3, 4), PaletteColor(kWhite).rgb());
}

// Glyph rows written at once give the drawing, its size and the print position
// that plotting their set bits one by one gives: inside the drawing, across
// its edge (it grows), at negative coordinates and as the first drawing after Cls.
TEST_F(SurfaceTest, GlyphRowsDrawAsTheirPixelsPlottedOneByOne) {
  SurfaceWidget byPixel;
  byPixel.resize(640, 400);
  byPixel.SetBackColor(PaletteColor(kDarkBlue));
  const CellRows cells[] = {ComposeClosedSyllable(1, 15, 23), ComposeOpenSyllable(19, 1), ComposeLoneConsonant(12)};
  const Point places[] = {{200, 40}, {630, 100}, {-5, -3}, {100, 395}, {16, 16}};
  for (bool afterCls : {false, true}) {
    for (const CellRows& cell : cells)
      for (Point at : places) {
        if (afterCls) {
          surface.Cls();
          byPixel.Cls();
        }
        surface.PlotGlyphRows(at.x, at.y, cell.row, kWhite);
        for (int r = 0; r < 16; ++r)
          for (int c = 0; c < 16; ++c)
            if (cell.row[r] & (0x8000u >> c)) byPixel.PlotPixel(at.x + c, at.y + r, kWhite);
        EXPECT_EQ(surface.PrintPosition(), byPixel.PrintPosition()) << at.x << "," << at.y;
      }
    EXPECT_EQ(surface.Image(), byPixel.Image()) << (afterCls ? "after Cls" : "");
  }
}

// At 拡大 the same drawing shows each of its pixels as a 2x2 block: glyphs,
// points, rectangles and the overlay are the drawing at 1x scaled without
// smoothing, positions and sizes stay in drawing pixels, and a drawing made
// at one zoom is kept whole at the other.
TEST_F(SurfaceTest, AtZoomTwoEveryDrawingPixelIsATwoByTwoBlock) {
  auto draw = [](SurfaceWidget& s) {
    s.PlotGlyphRows(200, 40, ComposeClosedSyllable(1, 15, 23).row, kWhite);
    s.PlotGlyphRows(630, 390, ComposeOpenSyllable(19, 1).row, kWhite);  // across the edge: the drawing grows
    s.PlotPixel(3, 4, kYellow);
    s.FillRect(10, 300, 40, 310, kYellow);
  };
  SurfaceWidget large;
  large.SetZoom(2);
  large.resize(1280, 800);
  large.SetBackColor(PaletteColor(kDarkBlue));
  EXPECT_EQ(large.DrawingWidth(), 640);
  EXPECT_EQ(large.DrawingHeight(), 400);
  draw(surface);
  draw(large);
  EXPECT_EQ(large.PrintPosition(), surface.PrintPosition());
  const QImage small = surface.Image();
  EXPECT_EQ(large.Image(), small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  for (const Point p : {Point{3, 4}, Point{10, 300}, Point{205, 45}, Point{639, 399}})
    EXPECT_EQ(large.PixelAt(p.x, p.y), surface.PixelAt(p.x, p.y)) << p.x << "," << p.y;

  // Zoomed back, what was drawn is the 1x drawing again; zoomed again, the same blocks.
  large.SetZoom(1);
  large.resize(640, 400);
  EXPECT_EQ(large.Image(), small);
  large.SetZoom(2);
  large.resize(1280, 800);
  EXPECT_EQ(large.Image(), small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST_F(SurfaceTest, AtZoomTwoTextIsDrawnAtTwiceTheSizeWhereItsDoubledLineIs) {
  SurfaceWidget large;
  large.SetZoom(2);
  large.resize(1280, 800);
  large.SetWindowFont(ProgramWindow::JapaneseFont(14));
  large.SetBackColor(PaletteColor(kDarkBlue));
  large.SetForeColor(PaletteColor(kYellow));
  large.SetPrintPosition({16, 57});
  large.PrintInline(QStringLiteral("現在終止形"));
  // The print position moves as at 1x: the layout of a window does not change.
  EXPECT_EQ(large.PrintPosition().x, 16 + surface.TextWidth(QStringLiteral("現在終止形")));
  // The ink lies in the doubled line of the text and is drawn at twice the size,
  // not as the 1x ink with its pixels made larger.
  const QImage image = large.Image();
  int inkInside = 0, inkOutside = 0;
  const QRect line(32, 114, 2 * surface.TextWidth(QStringLiteral("現在終止形")) + 1, 2 * surface.TextHeight());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != PaletteColor(kDarkBlue).rgb()) ++(line.contains(x, y) ? inkInside : inkOutside);
  EXPECT_GT(inkInside, 0);
  EXPECT_EQ(inkOutside, 0);
  bool notBlocky = false;  // some ink pixel whose 2x2 block is not all ink
  for (int y = line.top(); y < line.bottom() && !notBlocky; y += 2)
    for (int x = line.left(); x < line.right() && !notBlocky; x += 2)
      notBlocky = image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1);
  EXPECT_TRUE(notBlocky);
}

TEST(Twips, FifteenTwipsToThePixelRounded) {
  struct Case {
    int twips, pixels;
  } cases[] = {{0, 0}, {15, 1}, {735, 49}, {360, 24}, {1095, 73}, {7, 0}, {8, 1}, {-15, -1}};
  for (auto c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
}

}  // namespace
}  // namespace mestul
