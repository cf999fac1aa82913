/*
 * Holds a picture in two parts: four bytes a pixel for dots, glyphs and rectangles, and a list of
 * printed texts that are kept as strings and not drawn into the pixels. Drawing below the last row
 * makes the surface taller, and Clear brings it back to its first height. Drawing also widens one
 * pending rectangle of changes, which TakeChanged hands out and empties, while the texts' version
 * goes up whenever their list changes.
 */
#include "pixel_surface.h"

#include <algorithm>
#include <climits>

namespace mestul::web {

PixelSurface::PixelSurface(int width, int height, int background)
    : width_(width),
      height_(height),
      firstHeight_(height),
      background_(background),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
  Clear();
}

void PixelSurface::Clear() {
  height_ = firstHeight_;
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  const Rgb rgb = PaletteRgb(background_);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = static_cast<uint8_t>(rgb.r);
    pixels_[i + 1] = static_cast<uint8_t>(rgb.g);
    pixels_[i + 2] = static_cast<uint8_t>(rgb.b);
    pixels_[i + 3] = 255;
  }
  texts_.clear();
  ++textsVersion_;
  position_ = {};
  changedX1_ = 0;
  changedY1_ = 0;
  changedX2_ = width_ - 1;
  changedY2_ = height_ - 1;
}

void PixelSurface::Cover(int bottom) {
  if (bottom < height_ || bottom >= kMaxHeight) return;
  // Heights grow in steps of 64: row 400 of a surface 400 high gives (6 + 1) * 64 = 448. The width
  // is fixed, so new rows go at the end and old pixels keep their index, but the resize can move
  // the buffer, so an address taken earlier must be fetched again.
  const int height = std::min(kMaxHeight, (bottom / 64 + 1) * 64);
  const Rgb rgb = PaletteRgb(background_);
  const std::size_t old = pixels_.size();
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = old; i < pixels_.size(); i += 4) {
    pixels_[i] = static_cast<uint8_t>(rgb.r);
    pixels_[i + 1] = static_cast<uint8_t>(rgb.g);
    pixels_[i + 2] = static_cast<uint8_t>(rgb.b);
    pixels_[i + 3] = 255;
  }
  // Must come before height_ is updated: the old height is the first new row.
  Touch(0, height_, width_ - 1, height - 1);
  height_ = height;
}

void PixelSurface::Set(int x, int y, int color) {
  // Growing comes before the bounds test, or a point below the last row would be dropped. The
  // changed area is left to the callers, which report a whole shape at once.
  Cover(y);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const Rgb rgb = PaletteRgb(color);
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  pixels_[at] = static_cast<uint8_t>(rgb.r);
  pixels_[at + 1] = static_cast<uint8_t>(rgb.g);
  pixels_[at + 2] = static_cast<uint8_t>(rgb.b);
}

void PixelSurface::Touch(int x1, int y1, int x2, int y2) {
  if (changedX1_ > changedX2_) {
    changedX1_ = x1;
    changedY1_ = y1;
    changedX2_ = x2;
    changedY2_ = y2;
    return;
  }
  changedX1_ = std::min(changedX1_, x1);
  changedY1_ = std::min(changedY1_, y1);
  changedX2_ = std::max(changedX2_, x2);
  changedY2_ = std::max(changedY2_, y2);
}

void PixelSurface::PlotPixel(int x, int y, int color) {
  Set(x, y, color);
  Touch(x, y, x, y);
  position_ = {x, y};
}

// Bit 0x8000 is the leftmost column, so a row of 0xC000 colours columns 0 and 1. Clear bits leave
// the pixels under them alone.
void PixelSurface::PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 16; ++c)
      if (rows[r] & (0x8000u >> c)) Set(x + c, y + static_cast<int>(r), color);
  Touch(x, y, x + 15, y + static_cast<int>(rows.size()) - 1);
  LastGlyphPixel(x, y, rows, position_);
}

void PixelSurface::FillRect(int x1, int y1, int x2, int y2, int color) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  // Capped because Cover ignores a row at or past kMaxHeight; the rows beyond are dropped in Set.
  Cover(std::min(bottom, kMaxHeight - 1));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) Set(x, y, color);
  // Text the rectangle covers whole is gone with the pixels under it.
  if (std::erase_if(texts_, [&](const PrintedText& text) {
        return text.x >= left && text.y >= top && text.x + TextAdvance(text.text) - 1 <= right &&
               text.y + kTextHeight - 1 <= bottom;
      }) > 0)
    ++textsVersion_;
  Touch(left, top, right, bottom);
  position_ = {x2, y2};
}

int PixelSurface::TextAdvance(std::string_view utf8) {
  int advance = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      advance += 8;
    else if ((byte & 0xC0) != 0x80)
      advance += 16;  // the first byte of a character that is no ASCII
  }
  return advance;
}

// Prints on one line without wrapping: "P：" at x 16 advances 8 + 16, so the next text starts at x
// 40.
void PixelSurface::PrintText(std::string_view utf8) {
  if (utf8.empty()) return;
  Cover(position_.y + kTextHeight - 1);
  texts_.push_back({position_.x, position_.y, std::string(utf8), textColor_});
  ++textsVersion_;
  const int advance = TextAdvance(utf8);
  Touch(position_.x, position_.y, position_.x + advance - 1, position_.y + kTextHeight - 1);
  position_.x += advance;
}

Rect PixelSurface::TakeChanged() {
  Rect changed;
  if (changedX1_ <= changedX2_) {
    // The limits let a change wholly outside come out empty: on a width of 640, 650..665 becomes
    // 640..639, and -20..-5 becomes 0..-1. Both ends are inclusive, hence the + 1 in the sizes.
    const int x1 = std::clamp(changedX1_, 0, width_), x2 = std::clamp(changedX2_, -1, width_ - 1);
    const int y1 = std::clamp(changedY1_, 0, height_), y2 = std::clamp(changedY2_, -1, height_ - 1);
    if (x1 <= x2 && y1 <= y2) changed = {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
  }
  changedX1_ = INT_MAX;
  changedX2_ = INT_MIN;
  changedY1_ = INT_MAX;
  changedY2_ = INT_MIN;
  return changed;
}

}  // namespace mestul::web
