// A drawing surface for tests: keeps every pixel plotted (as a map) and every
// text printed with its position, so that tests assert positions, not images.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hangul/surface.h"

namespace mestul::testing {

class RecordingSurface : public DrawingSurface {
 public:
  struct PrintedText {
    Point at;
    std::string text;
  };
  struct Fill {
    int x1, y1, x2, y2, color;
  };

  void PlotPixel(int x, int y, int color) override {
    pixels[{x, y}] = color;
    ++plotCount;
    position = {x, y};
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    fills.push_back({x1, y1, x2, y2, color});
    for (auto it = pixels.begin(); it != pixels.end();) {
      const auto& [p, c] = *it;
      bool inside = p.first >= x1 && p.first <= x2 && p.second >= y1 && p.second <= y2;
      it = inside ? pixels.erase(it) : std::next(it);
    }
    position = {x2, y2};
  }
  Point PrintPosition() const override { return position; }
  void SetPrintPosition(Point p) override { position = p; }
  void PrintText(std::string_view utf8) override {
    texts.push_back({position, std::string(utf8)});
    position.x += static_cast<int>(utf8.size()) * 8;  // a nominal advance; tests assert the start point
  }

  // The 16 rows of the cell whose top left is (x, y), bit 15 the leftmost pixel.
  std::vector<unsigned> CellRowsAt(int x, int y) const {
    std::vector<unsigned> rows(16, 0);
    for (const auto& [p, c] : pixels)
      if (p.first >= x && p.first < x + 16 && p.second >= y && p.second < y + 16)
        rows[static_cast<std::size_t>(p.second - y)] |= 0x8000u >> (p.first - x);
    return rows;
  }

  std::map<std::pair<int, int>, int> pixels;  // (x, y) -> colour of what is drawn now
  std::vector<PrintedText> texts;
  std::vector<Fill> fills;
  Point position;
  long plotCount = 0;
};

}  // namespace mestul::testing
