// The drawing surface the Hangul drawing and the engines' output go to.
//
// It is the part of a window's drawing that the system relies on: pixel
// units, a 16-colour palette, a current print position that plotting and
// filling move, and text printed at that position.  The Qt windows implement
// it on a persistent image; tests and the command line use recording or image
// surfaces that need no display.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace mestul {

// The standard 16-colour palette indices the system uses by number.
enum PaletteColor : int {
  kBlack = 0,
  kDarkBlue = 1,  // background of the typing windows
  kDarkGreen = 2,
  kDarkCyan = 3,
  kDarkRed = 4,
  kDarkMagenta = 5,
  kDarkYellow = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kBlue = 9,
  kGreen = 10,
  kCyan = 11,
  kRed = 12,
  kMagenta = 13,
  kYellow = 14,  // text colour of the typing windows
  kWhite = 15,   // glyph colour
};

struct Rgb {
  int r, g, b;
};
Rgb PaletteRgb(int index);  // index 0..15; anything else is taken modulo 16

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Plots one pixel and moves the print position to it.
  virtual void PlotPixel(int x, int y, int color) = 0;
  // Plots the set bits of glyph rows (the low 16 bits of each, bit 15 the
  // leftmost): row i at y + i, bit 15 - c at x + c.  The result, print
  // position included, is that of PlotPixel on each set bit, top row first,
  // left to right; this default does just that.  Surfaces that can write a
  // row of pixels at once override it.
  virtual void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color);
  // Fills the rectangle with corners (x1,y1) and (x2,y2), both included, and
  // moves the print position to (x2,y2).
  virtual void FillRect(int x1, int y1, int x2, int y2, int color) = 0;

  virtual Point PrintPosition() const = 0;
  virtual void SetPrintPosition(Point p) = 0;
  // Prints UTF-8 text at the print position in the window's font and text
  // colour without ending the line; the print position moves right past it.
  virtual void PrintText(std::string_view utf8) = 0;
};

// The pixel that plotting these glyph rows at (x, y) plots last, the rightmost
// set bit of the lowest non-empty row, into `last`; false when no bit is set.
inline bool LastGlyphPixel(int x, int y, std::span<const uint32_t> rows, Point& last) {
  for (std::size_t r = rows.size(); r-- > 0;)
    if (const uint32_t bits = rows[r] & 0xFFFFu) {
      last = {x + 15 - std::countr_zero(bits), y + static_cast<int>(r)};
      return true;
    }
  return false;
}

}  // namespace mestul
