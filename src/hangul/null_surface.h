// A drawing surface that keeps nothing but the print position: for running
// the typing and drawing code where no pixels are wanted (the command line,
// fuzzing, benchmarks).
#pragma once

#include "hangul/surface.h"

namespace mestul {

class NullSurface : public DrawingSurface {
 public:
  void PlotPixel(int x, int y, int) override { position_ = {x, y}; }
  void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int) override {
    LastGlyphPixel(x, y, rows, position_);
  }
  void FillRect(int, int, int x2, int y2, int) override { position_ = {x2, y2}; }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view) override {}

 private:
  Point position_;
};

}  // namespace mestul
