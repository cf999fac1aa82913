// A drawing surface over an in-memory image, for drawing Hangul without a
// window (mestul-cli render).  Needs Qt Gui only; printing text needs a
// QGuiApplication (fonts), plotting and filling do not.
#pragma once

#include <QFont>
#include <QImage>
#include <optional>

#include "hangul/surface.h"

namespace mestul::cli {

class ImageSurface : public DrawingSurface {
 public:
  // An image of width x height pixels filled with the palette colour `background`.
  ImageSurface(int width, int height, int background, int textColor = kYellow);

  void PlotPixel(int x, int y, int color) override;
  // Writes the set bits straight into the image's scanlines.
  void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) override;
  void FillRect(int x1, int y1, int x2, int y2, int color) override;
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  // Prints with the window font, the top of the text at the print position.
  // Throws std::logic_error when there is no QGuiApplication to give fonts.
  void PrintText(std::string_view utf8) override;

  void SetFont(const QFont& font) { font_ = font; }  // WindowFont() when never set
  const QImage& Image() const { return image_; }

  // The typing windows' font: 9 points at 96 dpi.
  static QFont WindowFont();

 private:
  QImage image_;
  std::optional<QFont> font_;
  int textColor_;
  Point position_;
};

}  // namespace mestul::cli
