// A whole conjugation table, built and drawn onto an in-memory window image:
// what the conjugation window does when Enter is pressed (budget 200 µs);
// and every textbook form of one predicate built (budget 20 µs).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "buffer_surface.h"
#include "conjugation/table_layout.h"
#include "conjugation/textbook_forms.h"

namespace {

using mestul::bench::BufferSurface;

void BuildAndDrawTable(benchmark::State& state, const char* base, const char* answer) {
  const mestul::JamoString jamo = mestul::JamoFromKorean(base).value();
  BufferSurface surface;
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
