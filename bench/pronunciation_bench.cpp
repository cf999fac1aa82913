// The pronunciation: one conjugated form through the rule table, with its
// rules listed and the pronunciation written out (budget: under 5 µs).
#include <benchmark/benchmark.h>

#include "pronunciation/pronunciation.h"

namespace {

void BM_PronounceWord(benchmark::State& state) {
  const mestul::JamoString word = *mestul::JamoFromKorean("먹었습니다");
  for (auto _ : state) {
    std::optional<mestul::Pronunciation> said = mestul::Pronounce(word);
    benchmark::DoNotOptimize(said);
  }
}
BENCHMARK(BM_PronounceWord);

}  // namespace
