#include "hangul/surface.h"

#include <array>

namespace mestul {

Rgb PaletteRgb(int index) {
  static constexpr std::array<Rgb, 16> kPalette{{
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
      {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
  }};
  return kPalette[static_cast<std::size_t>(((index % 16) + 16) % 16)];
}

}  // namespace mestul
