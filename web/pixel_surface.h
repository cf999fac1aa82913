// The page's drawing surface: RGBA pixels in the module's memory, which the
// page copies to its canvas (ImageData) as they are, one pixel a glyph pixel;
// the canvas scales them by whole device pixels.  What changed since the page
// last took the pixels is kept as one rectangle, so that a key redraws only
// the cells it touched.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hangul/surface.h"

namespace mestul::web {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Text printed in the window's font, which the page draws over the pixels,
// at most as wide as its advance (8 pixels an ASCII character, 16 any other,
// as DrawJamoText counts them), its line's top at y.
struct PrintedText {
  int x = 0, y = 0;
  std::string text;
  int color = 0;
};

class PixelSurface : public DrawingSurface {
 public:
  PixelSurface(int width, int height, int background);

  void PlotPixel(int x, int y, int color) override;
  void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) override;
  void FillRect(int x1, int y1, int x2, int y2, int color) override;
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  // Kept for the page to draw (Texts); the print position moves on by the
  // text's advance.
  void PrintText(std::string_view utf8) override;
  // The colour text is printed in.
  void SetTextColor(int color) { textColor_ = color; }
  const std::vector<PrintedText>& Texts() const { return texts_; }
  // Counts the changes of Texts(), so that the page asks for them only when they changed.
  int TextsVersion() const { return textsVersion_; }
  // The advance of printed text: 8 pixels an ASCII character, 16 any other.
  static int TextAdvance(std::string_view utf8);
  // The height of a printed text line: 16-pixel cells with room between the
  // lines, as the desktop's 10-point window font has it.
  static constexpr int kTextHeight = 20;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, row after row, four bytes (R, G, B, 255) each.
  const uint8_t* Pixels() const { return pixels_.data(); }
  // The rectangle changed since the last call (width 0: none), and forgets it.
  Rect TakeChanged();
  // Every pixel in the background colour, no text, the print position at
  // the top left, and the surface back at its first height.
  void Clear();
  // Drawing below the bottom makes the surface taller (as the desktop's
  // windows grow for a long summary), up to kMaxHeight.
  static constexpr int kMaxHeight = 4096;

 private:
  void Set(int x, int y, int color);
  void Cover(int bottom);  // taller, so that row `bottom` is on the surface
  void Touch(int x1, int y1, int x2, int y2);

  int width_, height_, firstHeight_, background_;
  std::vector<uint8_t> pixels_;
  Point position_;
  int textColor_ = kYellow;
  std::vector<PrintedText> texts_;
  int textsVersion_ = 0;
  int changedX1_, changedY1_, changedX2_, changedY2_;  // empty while x1 > x2
};

}  // namespace mestul::web
