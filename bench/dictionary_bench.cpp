// The Korean dictionary: whole words looked up (budget: at least 50,000 words
// a second, so that a table or an analysis can mark every word it shows), and
// the one-time load of hunspell-ko's files, and the refusal of a dictionary
// over the size cap.  A table's words are looked up as the table marks them,
// each as a form of the table's base.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conjugation/table.h"
#include "dictionary/dictionary.h"

namespace {

// Every word of the conjugation tables of common predicates and of stems that
// are no word: real forms and rule-made ones, short and long, as the windows
// would look them up.
struct TableWord {
  mestul::JamoString Form;
  mestul::JamoString Base;
};

std::vector<TableWord> TableWords() {
  const char* bases[] = {"가다",     "먹다",     "돕다",   "듣다",     "살다", "하다", "짓다",     "파랗다",
                         "아름답다", "공부하다", "모르다", "쓰다",     "좋다", "걷다", "알아듣다", "믇다",
                         "돕앗다",   "갈다",     "만나다", "기다리다", "춥다", "낫다", "그렇다",   "있다"};
  std::vector<TableWord> words;
  for (const char* base : bases)
    for (const char* part : {"1", "2"}) {
      const mestul::ConjugationTable table = mestul::BuildConjugationTable(*mestul::JamoFromKorean(base), part);
      for (const mestul::TableRow& row : table.Rows)
        for (const mestul::TableLine& line : row.Lines)
          for (const mestul::TableItem& item : line)
            if (item.Kind == mestul::ItemKind::Word) words.push_back({item.Jamo, table.Base});
    }
  return words;
}

void BM_DictionaryKnows(benchmark::State& state) {
  const mestul::Dictionary& dictionary = mestul::SystemDictionary();
  if (!dictionary.Installed()) {
    state.SkipWithError("hunspell-ko is not installed");
    return;
  }
  const std::vector<TableWord> words = TableWords();
  std::size_t next = 0, known = 0;
  for (auto _ : state) {
    known += dictionary.KnowsAsFormOf(words[next].Form, words[next].Base);
    next = next + 1 == words.size() ? 0 : next + 1;
  }
  benchmark::DoNotOptimize(known);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::to_string(words.size()) + " table words");
}
BENCHMARK(BM_DictionaryKnows);

void BM_DictionaryLoad(benchmark::State& state) {
  for (auto _ : state) {
    mestul::Dictionary dictionary(mestul::SystemDictionaryPath());
    if (!dictionary.Installed()) {
      state.SkipWithError("hunspell-ko is not installed");
      return;
    }
  }
}
BENCHMARK(BM_DictionaryLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// A dictionary far over the cap (a 104 MB .dic beside a small .aff, sparse so
// that the disk is spared) is refused from its size, without hunspell reading it.
void BM_DictionaryOversizedRefused(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("mestul-bench-dictionary-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "ko_KR.aff") << "SET UTF-8\n";
  std::ofstream(folder / "ko_KR.dic") << "1\n하다\n";
  fs::resize_file(folder / "ko_KR.dic", std::uintmax_t{104} << 20);
  for (auto _ : state) {
    mestul::Dictionary dictionary((folder / "ko_KR").string());
    if (dictionary.Installed()) state.SkipWithError("an oversized dictionary was loaded");
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_DictionaryOversizedRefused)->Unit(benchmark::kMillisecond);

}  // namespace
