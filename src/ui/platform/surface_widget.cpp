#include "ui/platform/surface_widget.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

namespace mestul {

QColor PaletteColor(int index) {
  Rgb rgb = PaletteRgb(index);
  return QColor(rgb.r, rgb.g, rgb.b);
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void SurfaceWidget::SetBackColor(QColor color) {
  backColor_ = color;
  Cls();
}

void SurfaceWidget::SetWindowFont(const QFont& font) { font_ = font; }

int SurfaceWidget::TextWidth(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }

int SurfaceWidget::TextHeight() const { return QFontMetrics(font_).height(); }

int SurfaceWidget::BaselineOffset() const {
  // A Japanese face keeps its full-width characters in an em box that stands
  // 0.88 em above the baseline, and reserves more room above that for other
  // scripts.  The windows were laid out for screen fonts without that room:
  // their text filled the top em of its line, level with a Hangul cell drawn
  // at the same y.  So the baseline goes 0.88 em below the print position
  // (or the ascent below it, for a face that rises less).
  const QFontMetrics metrics(font_);
  const int em = font_.pixelSize() > 0 ? font_.pixelSize() : metrics.height();
  return std::min(metrics.ascent(), static_cast<int>(std::lround(em * 0.88)));
}

int SurfaceWidget::ColumnWidth() const { return std::max(1, QFontMetrics(font_).averageCharWidth()); }

void SurfaceWidget::SetOverlay(QPoint at, const QImage& image) {
  if (!overlay_.isNull()) update(QRect(overlayAt_ * zoom_, overlay_.size() * zoom_));
  overlay_ = image;
  overlayAt_ = at;
  if (!overlay_.isNull()) update(QRect(overlayAt_ * zoom_, overlay_.size() * zoom_));
}

void SurfaceWidget::SetZoom(int zoom) {
  zoom = std::max(zoom, 1);
  if (zoom == zoom_) return;
  if (!image_.isNull())
    image_ = image_.scaled(image_.width() / zoom_ * zoom, image_.height() / zoom_ * zoom, Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
  zoom_ = zoom;
  update();
}

void SurfaceWidget::Cls() {
  image_ = QImage();  // nothing drawn: the background alone, no memory held
  overlay_ = QImage();
  position_ = {0, 0};
  printed_.clear();
  update();
}

void SurfaceWidget::PrintInline(const QString& text) {
  if (!text.isEmpty()) {
    if (EnsureImageCovers(position_.x + TextWidth(text), position_.y + TextHeight())) {
      // At the zoom the text is laid out as at 1x (where each character goes,
      // how wide it is) and its outlines are drawn at zoom times the size:
      // a font of that size, not larger pixels.
      QPainter painter(&image_);
      painter.scale(zoom_, zoom_);
      painter.setFont(font_);
      painter.setPen(foreColor_);
      painter.drawText(position_.x, position_.y + BaselineOffset(), text);
    }
    printed_.push_back({position_, text});
    update();
  }
  position_.x += TextWidth(text);
}

void SurfaceWidget::PrintText(std::string_view utf8) {
  PrintInline(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void SurfaceWidget::EndLine() { position_ = {0, position_.y + TextHeight()}; }

void SurfaceWidget::Print(const QString& text) {
  PrintInline(text);
  EndLine();
}

void SurfaceWidget::NextPrintZone() {
  int zone = kPrintZoneColumns * ColumnWidth();
  position_.x = (position_.x / zone + 1) * zone;
}

void SurfaceWidget::TabTo(int column) {
  int x = (std::max(column, 1) - 1) * ColumnWidth();
  if (position_.x > x) EndLine();
  position_.x = x;
}

void SurfaceWidget::PlotPixel(int x, int y, int color) {
  if (EnsureImageCovers(x + 1, y + 1) && x >= 0 && y >= 0) {
    const QRgb rgb = PaletteColor(color).rgb();
    for (int dy = 0; dy < zoom_; ++dy)
      for (int dx = 0; dx < zoom_; ++dx) image_.setPixel(x * zoom_ + dx, y * zoom_ + dy, rgb);
  }
  position_ = {x, y};
  update();  // one repaint of the whole image, however many points are plotted
}

void SurfaceWidget::PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) {
  // The columns and rows that hold set bits.
  uint32_t used = 0;
  int top = -1, bottom = -1;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (const uint32_t bits = rows[r] & 0xFFFFu) {
      used |= bits;
      if (top < 0) top = static_cast<int>(r);
      bottom = static_cast<int>(r);
    }
  if (used == 0) return;
  const int left = x + std::countl_zero(static_cast<uint16_t>(used)), right = x + 15 - std::countr_zero(used);
  const bool inside = !image_.isNull() && left >= 0 && y + top >= 0 && right < image_.width() / zoom_ &&
                      y + bottom < image_.height() / zoom_;
  if (!inside) return DrawingSurface::PlotGlyphRows(x, y, rows, color);
  const QRgb rgb = PaletteColor(color).rgb();
  for (int r = top; r <= bottom; ++r)
    for (int dy = 0; dy < zoom_; ++dy) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine((y + r) * zoom_ + dy));
      for (uint32_t rest = rows[static_cast<std::size_t>(r)] & 0xFFFFu; rest != 0; rest &= rest - 1) {
        const int column = (x + 15 - std::countr_zero(rest)) * zoom_;
        for (int dx = 0; dx < zoom_; ++dx) line[column + dx] = rgb;
      }
    }
  LastGlyphPixel(x, y, rows, position_);
  update();
}

void SurfaceWidget::FillRect(int x1, int y1, int x2, int y2, int color) {
  QRect area = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  if (EnsureImageCovers(area.right() + 1, area.bottom() + 1)) {
    QPainter painter(&image_);
    painter.fillRect(QRect(area.topLeft() * zoom_, area.size() * zoom_), PaletteColor(color));
  }
  position_ = {x2, y2};
  update();
}

QRgb SurfaceWidget::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() / zoom_ || y >= image_.height() / zoom_) return backColor_.rgb();
  return image_.pixel(x * zoom_, y * zoom_);
}

QImage SurfaceWidget::Image() const {
  QImage picture(std::max({image_.width(), width(), 1}), std::max({image_.height(), height(), 1}),
                 QImage::Format_RGB32);
  picture.fill(backColor_);
  if (!image_.isNull()) {
    QPainter painter(&picture);
    painter.drawImage(0, 0, image_);
  }
  return picture;
}

bool SurfaceWidget::EnsureImageCovers(int width, int height, int margin) {
  const int drawnWidth = image_.width() / zoom_, drawnHeight = image_.height() / zoom_;
  if (width <= drawnWidth && height <= drawnHeight) return !image_.isNull();
  if (width <= 0 || height <= 0) return !image_.isNull();  // nothing to draw inside the picture
  if (image_.isNull()) {
    // The first drawing since Cls: the window's own size, or more when it is drawn past.
    const int w = width <= DrawingWidth() ? DrawingWidth() : width + margin;
    const int h = height <= DrawingHeight() ? DrawingHeight() : height + margin;
    image_ = QImage(w * zoom_, h * zoom_, QImage::Format_RGB32);
    image_.fill(backColor_);
    return !image_.isNull();
  }
  QImage grown(std::max(drawnWidth, width + margin) * zoom_, std::max(drawnHeight, height + margin) * zoom_,
               QImage::Format_RGB32);
  grown.fill(backColor_);
  QPainter painter(&grown);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(grown);
  return true;
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  // A drawing is kept the window's own size: no more memory than it shows.
  if (!image_.isNull()) EnsureImageCovers(DrawingWidth(), DrawingHeight(), 0);
  QWidget::resizeEvent(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  // One image pixel to a whole number of device pixels, nearest neighbour:
  // no smoothing, so glyph pixels stay square on dense screens (the image
  // is at the zoom already).
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QRect area = event->rect();
  painter.fillRect(area, backColor_);
  if (!image_.isNull()) painter.drawImage(area, image_, area);
  if (!overlay_.isNull()) painter.drawImage(QRect(overlayAt_ * zoom_, overlay_.size() * zoom_), overlay_);
}

}  // namespace mestul
