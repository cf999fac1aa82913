// Our Hangul drawing against Qt's text drawing with a system Korean font,
// both onto a QImage (the image surface of mestul-cli render), for the same
// ten-syllable word.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "cli/image_surface.h"
#include "hangul/draw.h"
#include "hangul/glyphs.h"
#include "hangul/jamo.h"

namespace {

using namespace mestul;

// Precomposed syllables in UTF-8, ten of them. Both benchmarks turn it into their own text type
// before timing starts.
constexpr const char* kWord = "먹었습니다괜찮아요읽";

void BM_DrawJamoTextOnImage(benchmark::State& state) {
  // Loaded ahead of the loop, so that neither reading the tables nor converting the word counts in
  // the measured time.
  LoadGlyphTables();
  cli::ImageSurface surface(200, 16, kBlack);
  const MixedText text = ToMixedText(*JamoFromKorean(kWord));
  for (auto _ : state) {
    // Made anew in each pass, so every drawing starts at the left edge whatever state the last one
    // left behind.
    DrawTarget target{&surface, 0, 0, kWhite};
    DrawJamoText(target, text);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_DrawJamoTextOnImage);

void BM_QPainterKoreanText(benchmark::State& state) {
  QImage image(200, 16, QImage::Format_RGB32);
  QFont font("Noto Sans CJK KR");
  font.setPixelSize(16);
  const QString text = QString::fromUtf8(kWord);
  for (auto _ : state) {
    // Painter set-up and tear-down fall inside the timed loop.
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Qt takes y as the baseline, not the top.
    painter.drawText(0, 14, text);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QPainterKoreanText);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QGuiApplication, which picks its platform when constructed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
