/*
 * Draws into an RGB32 image in memory, turning palette indexes into opaque pixels and clipping at
 * the edges. One print position links the calls: plotting a pixel or filling moves it, and text
 * starts there and advances it, so call order decides where text lands.
 */
#include "image_surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <stdexcept>

namespace mestul::cli {

namespace {
QRgb PaletteQRgb(int index) {
  const Rgb c = PaletteRgb(index);
  return qRgb(c.r, c.g, c.b);
}
}  // namespace

QFont ImageSurface::WindowFont() {
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  return font;
}

// Sizes below 1 become 1, since a QImage with a zero dimension is null and has no pixels.
ImageSurface::ImageSurface(int width, int height, int background, int textColor)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), textColor_(textColor) {
  image_.fill(PaletteQRgb(background));
}

void ImageSurface::PlotPixel(int x, int y, int color) {
  if (image_.valid(x, y)) image_.setPixel(x, y, PaletteQRgb(color));
  position_ = {x, y};
}

void ImageSurface::PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) {
  // The image is RGB32 throughout: a pixel is one QRgb of its scanline.
  const QRgb rgb = PaletteQRgb(color);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = y + static_cast<int>(r);
    uint32_t rest = rows[r] & 0xFFFFu;
    if (rest == 0 || row < 0 || row >= image_.height()) continue;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    for (; rest != 0; rest &= rest - 1) {
      // Bit 15 is the leftmost column and each pass clears the lowest set bit, so 0x8001 paints x
      // + 15, then x.
      const int column = x + 15 - std::countr_zero(rest);
      if (column >= 0 && column < image_.width()) line[column] = rgb;
    }
  }
  LastGlyphPixel(x, y, rows, position_);
}

void ImageSurface::FillRect(int x1, int y1, int x2, int y2, int color) {
  const QRgb rgb = PaletteQRgb(color);
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), image_.width() - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), image_.height() - 1);
  // A rectangle wholly right of a 640 pixel image, x 700 to 710, gives left 700 and right 639; the
  // left <= right test keeps std::fill from a reversed range.
  for (int y = top; y <= bottom && left <= right; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + left, line + right + 1, rgb);
  }
  position_ = {x2, y2};
}

void ImageSurface::PrintText(std::string_view utf8) {
  if (QGuiApplication::instance() == nullptr)
    throw std::logic_error("ImageSurface::PrintText needs a QGuiApplication for its fonts");
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  if (!font_) font_ = WindowFont();
  const QFontMetrics metrics(*font_);
  {
    QPainter painter(&image_);
    painter.setFont(*font_);
    painter.setPen(QColor(PaletteQRgb(textColor_)));
    // drawText takes the baseline, so the ascent is added to the top.
    painter.drawText(position_.x, position_.y + metrics.ascent(), text);
  }
  position_.x += metrics.horizontalAdvance(text);
}

}  // namespace mestul::cli
