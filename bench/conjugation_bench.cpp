// A whole conjugation table, built and drawn onto an in-memory window image:
// what the conjugation window does when Enter is pressed (budget 200 µs);
// and every textbook form of one predicate built (budget 20 µs).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "conjugation/table_layout.h"
#include "conjugation/textbook_forms.h"

namespace {

// A 640 × 480 window image with a print position; printing only moves it.
class ImageSurface : public mestul::DrawingSurface {
 public:
  void PlotPixel(int x, int y, int color) override {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<unsigned char>(color);
    position_ = {x, y};
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, kWidth - 1); ++x)
        pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<unsigned char>(color);
    position_ = {x2, y2};
  }
  mestul::Point PrintPosition() const override { return position_; }
  void SetPrintPosition(mestul::Point p) override { position_ = p; }
  void PrintText(std::string_view utf8) override { position_.x += static_cast<int>(utf8.size()) * 7; }
  unsigned char At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kWidth + x)]; }

 private:
  static constexpr int kWidth = 640, kHeight = 480;
  std::array<unsigned char, kWidth * kHeight> pixels_{};
  mestul::Point position_;
};

void BuildAndDrawTable(benchmark::State& state, const char* base, const char* answer) {
  const mestul::JamoString jamo = mestul::JamoFromKorean(base).value();
  ImageSurface surface;
  for (auto _ : state) {
    mestul::DrawTarget target;
    target.DrawWindow = &surface;
    const mestul::ConjugationTable table = mestul::BuildConjugationTable(jamo, answer);
    const mestul::TableLayoutResult result = mestul::DrawConjugationTable(table, target, {14, 19});
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(surface.At(130, 60));
  }
}

BENCHMARK_CAPTURE(BuildAndDrawTable, salda, "살다", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildAndDrawTable, mudda_with_second_lines, "묻다", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildAndDrawTable, gongbuhada, "공부하다", "1")->Unit(benchmark::kMicrosecond);

// The 38 forms of a verb with variants and a stem change in most of them.
void AllFormsOfOnePredicate(benchmark::State& state, const char* base, mestul::PartOfSpeech part) {
  const mestul::JamoString jamo = mestul::JamoFromKorean(base).value();
  for (auto _ : state) {
    const std::vector<mestul::BuiltForm> forms = mestul::BuildAllForms(jamo, part);
    benchmark::DoNotOptimize(forms.data());
  }
}

BENCHMARK_CAPTURE(AllFormsOfOnePredicate, salda, "살다", mestul::PartOfSpeech::Verb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AllFormsOfOnePredicate, boda, "보다", mestul::PartOfSpeech::Verb)->Unit(benchmark::kMicrosecond);

}  // namespace
