/*
 * Maps palette numbers to RGB values and supplies the pixel-by-pixel glyph plotting that surfaces
 * inherit unless they override it.
 */
#include "hangul/surface.h"

#include <array>
#include <bit>

namespace mestul {

Rgb PaletteRgb(int index) {
  static constexpr std::array<Rgb, 16> kPalette{{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  // C++ remainders keep the sign, so -1 % 16 is -1; adding 16 before the second remainder gives
  // 15, a valid index.
  return kPalette[static_cast<std::size_t>(((index % 16) + 16) % 16)];
}

void DrawingSurface::PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (uint32_t rest = rows[r] & 0xFFFFu; rest != 0;) {  // the set bits only, still left to right
      // The 16-bit cast makes the count start at bit 15: 0x4000 gives column 1.
      const int column = std::countl_zero(static_cast<uint16_t>(rest));
      PlotPixel(x + column, y + static_cast<int>(r), color);
      rest &= ~(0x8000u >> column);
    }
}

}  // namespace mestul
