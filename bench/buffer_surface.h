// The benchmarks' window: a 640 × 480 pixel buffer, one palette index a
// pixel, with a print position that printing only moves (7 px a byte).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "hangul/surface.h"

namespace mestul::bench {

// Pixels are stored row by row, so (130, 60) is at index 60 * 640 + 130 = 38530. Colours are cut
// to one byte.
class BufferSurface : public DrawingSurface {
 public:
  static constexpr int kWidth = 640, kHeight = 480;
  explicit BufferSurface(int background = 0)
      : pixels_(static_cast<std::size_t>(kWidth * kHeight), static_cast<unsigned char>(background)) {}
  // A point outside the buffer is not stored, but the print position still moves there.
  void PlotPixel(int x, int y, int color) override {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
      pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<unsigned char>(color);
    position_ = {x, y};
  }
  // Both corners are included. The fill is clipped to the buffer, while the position takes the
  // unclipped x2, y2; reversed corners fill nothing.
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, kWidth - 1); ++x)
        pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<unsigned char>(color);
    position_ = {x2, y2};
  }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  // Counts bytes, not characters: a Hangul syllable of three bytes moves x by 21.
  void PrintText(std::string_view utf8) override { position_.x += static_cast<int>(utf8.size()) * 7; }
  // Does no range check, so x and y must lie inside the buffer.
  unsigned char At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kWidth + x)]; }

 private:
  std::vector<unsigned char> pixels_;
  Point position_;
};

}  // namespace mestul::bench
