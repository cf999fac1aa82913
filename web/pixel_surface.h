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

class PixelSurface : public DrawingSurface {
 public:
  PixelSurface(int width, int height, int background);

  void PlotPixel(int x, int y, int color) override;
  void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) override;
  void FillRect(int x1, int y1, int x2, int y2, int color) override;
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  // Text in the window's font is the page's to draw: the engines' typing
  // prints none; the position moves on by the cell widths of DrawJamoText.
  void PrintText(std::string_view utf8) override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, row after row, four bytes (R, G, B, 255) each.
  const uint8_t* Pixels() const { return pixels_.data(); }
  // The rectangle changed since the last call (width 0: none), and forgets it.
  Rect TakeChanged();
  // Every pixel in the background colour.
  void Clear();

 private:
  void Set(int x, int y, int color);
  void Touch(int x1, int y1, int x2, int y2);

  int width_, height_, background_;
  std::vector<uint8_t> pixels_;
  Point position_;
  int changedX1_, changedY1_, changedX2_, changedY2_;  // empty while x1 > x2
};

}  // namespace mestul::web
