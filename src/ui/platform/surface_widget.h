// The drawing surface of a window: a persistent image that everything is
// printed, plotted and filled on, blitted to the screen when the window is
// painted (so the drawing survives being covered).  While nothing has been
// drawn since the last Cls the surface is its background colour alone and
// holds no image.
//
// It keeps a print position, as the windows' drawing model wants it: text is
// printed at the print position and moves it right, or to the start of the
// next line when the line is ended; the comma of a print list moves to the
// next print zone (14 columns) and Tab(n) to column n; plotting a point and
// filling a rectangle move the print position too.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "hangul/surface.h"

namespace mestul {

QColor PaletteColor(int index);  // the 16-colour palette

class SurfaceWidget : public QWidget, public DrawingSurface {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  // Background and text colours.  Setting the background clears the drawing.
  void SetBackColor(QColor color);
  QColor BackColor() const { return backColor_; }
  void SetForeColor(QColor color) { foreColor_ = color; }
  QColor ForeColor() const { return foreColor_; }

  // The font text is printed in and its metrics.
  void SetWindowFont(const QFont& font);
  const QFont& WindowFont() const { return font_; }
  int TextWidth(const QString& text) const;
  int TextHeight() const;   // height of one printed line
  int ColumnWidth() const;  // the width of one column of the print zones and Tab
  static constexpr int kPrintZoneColumns = 14;

  // Erases everything drawn (to the background colour); print position 0,0.
  void Cls();

  // Print: text at the print position, then the line is ended
  // (x = 0, y one line lower).
  void Print(const QString& text);
  // Print text without ending the line; the print position moves past it.
  void PrintInline(const QString& text);
  void EndLine();
  // The comma of a print list: to the start of the next 14-column zone.
  void NextPrintZone();
  // Tab(column), 1-based; a column left of the print position goes to the next line first.
  void TabTo(int column);

  // DrawingSurface
  void PlotPixel(int x, int y, int color) override;
  // Glyph rows that land inside the drawing are written straight into its
  // scanlines; others go pixel by pixel, so the drawing grows as PlotPixel grows it.
  void PlotGlyphRows(int x, int y, std::span<const uint32_t> rows, int color) override;
  void FillRect(int x1, int y1, int x2, int y2, int color) override;
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view utf8) override;

  // A picture shown over the drawing at `at` without becoming part of it
  // (the syllable an input method is composing); a null image shows none.
  // Cls takes it away too.
  void SetOverlay(QPoint at, const QImage& image);
  const QImage& Overlay() const { return overlay_; }
  QPoint OverlayPosition() const { return overlayAt_; }

  // What is drawn now, at least the window's size, at the zoom (for saving a
  // picture and for tests).
  QImage Image() const;
  // The colour of drawing pixel (x, y).
  QRgb PixelAt(int x, int y) const;

  // Each drawing pixel is shown as zoom x zoom pixels of the widget and text
  // is printed in its font at zoom times the size; positions, text metrics
  // and the drawing's size stay in drawing pixels.  What is drawn is kept,
  // scaled without smoothing.
  void SetZoom(int zoom);
  int ZoomFactor() const { return zoom_; }
  int DrawingWidth() const { return width() / zoom_; }
  int DrawingHeight() const { return height() / zoom_; }

  // Every text printed since the last Cls, where it was printed.
  struct PrintedText {
    Point at;
    QString text;
  };
  const std::vector<PrintedText>& PrintedTexts() const { return printed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Makes the image cover drawing pixels 0..width-1 x 0..height-1: the first drawing after
  // Cls makes it the window's size; drawing past the edge grows it with a
  // margin, so that it does not reallocate at every pixel.  False when there
  // is no image to draw on (nothing inside the picture to draw).
  bool EnsureImageCovers(int width, int height, int margin = 256);
  int BaselineOffset() const;  // from the print position down to the baseline of printed text

  // The drawing at the zoom: drawing pixel (x, y) is the block from (x, y) * zoom_.
  QImage image_;
  int zoom_ = 1;
  QImage overlay_;
  QPoint overlayAt_;
  QColor backColor_{Qt::white};
  QColor foreColor_{Qt::black};
  QFont font_;
  Point position_;
  std::vector<PrintedText> printed_;
};

}  // namespace mestul
