// Our Hangul drawing against Qt's text drawing with a system Korean font,
// both onto a QImage, for the same ten-syllable word.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "hangul/draw.h"
#include "hangul/glyphs.h"
#include "hangul/jamo.h"

namespace {

using namespace mestul;

constexpr const char* kWord = "먹었습니다괜찮아요읽";

class ImagePixels : public DrawingSurface {
 public:
  explicit ImagePixels(QImage& image) : image_(image) {}
  void PlotPixel(int x, int y, int color) override {
    if (image_.rect().contains(x, y)) {
      Rgb rgb = PaletteRgb(color);
      image_.setPixel(x, y, qRgb(rgb.r, rgb.g, rgb.b));
    }
    position_ = {x, y};
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    Rgb rgb = PaletteRgb(color);
    QPainter(&image_).fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QColor(rgb.r, rgb.g, rgb.b));
    position_ = {x2, y2};
  }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view) override {}

 private:
  QImage& image_;
  Point position_;
};

void BM_DrawJamoTextOnImage(benchmark::State& state) {
  LoadGlyphTables();
  QImage image(200, 16, QImage::Format_RGB32);
  ImagePixels surface(image);
  const MixedText text = ToMixedText(*JamoFromKorean(kWord));
  for (auto _ : state) {
    DrawTarget target{&surface, 0, 0, kWhite};
    DrawJamoText(target, text);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawJamoTextOnImage);

void BM_QPainterKoreanText(benchmark::State& state) {
  QImage image(200, 16, QImage::Format_RGB32);
  QFont font("Noto Sans CJK KR");
  font.setPixelSize(16);
  const QString text = QString::fromUtf8(kWord);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, 14, text);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QPainterKoreanText);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
