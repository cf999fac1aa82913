// The analysis: one form analysed (budget: under 20 µs), one form by the
// analysis of any ending (under 20 µs), and the throughput of
// `mestul-cli analyze` on a batch of 100,000 forms in one process (budget: at
// least 200,000 forms a second), measured with the built program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analyze.h"
#include "analysis/analyze_any.h"

namespace {

struct FormCase {
  const char* name;
  const char* form;
  int kind;
};

const FormCase kForms[] = {
    {"학생입니다", "학생입니다", mestul::kAnalyzeSentenceFinal},
    {"먹었어요", "먹었어요", mestul::kAnalyzeSentenceFinal},
    {"그래", "그래", mestul::kAnalyzeSentenceFinal},
    {"가는", "가는", mestul::kAnalyzeAttributive},
    {"학생이라면", "학생이라면", mestul::kAnalyzeConditional},
};

void BM_AnalyzeForm(benchmark::State& state) {
  const FormCase& c = kForms[state.range(0)];
  const mestul::JamoString input = *mestul::JamoFromKorean(c.form);
  state.SetLabel(c.name);
  for (auto _ : state) {
    mestul::AnalysisResult result = mestul::AnalyzeInput(input, c.kind);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_AnalyzeForm)->DenseRange(0, std::size(kForms) - 1);

// The analysis of any ending (mestul-cli analyze --kind any): one form of the
// forms of the command line's batch in turn, the time of one form.
void BM_AnalyzeAnyEnding(benchmark::State& state) {
  std::vector<mestul::JamoString> inputs;
  for (const char* form : {"살다", "갑니다", "먹었습니다", "학생입니다", "가는", "읽으면", "좋아요", "했어요"})
    inputs.push_back(*mestul::JamoFromKorean(form));
  benchmark::DoNotOptimize(mestul::AnalyzeAnyEnding(inputs[0]));  // the rules are learned on first use
  std::size_t next = 0;
  for (auto _ : state) {
    mestul::AnyAnalysis analysis = mestul::AnalyzeAnyEnding(inputs[next]);
    benchmark::DoNotOptimize(analysis);
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_AnalyzeAnyEnding);

// The CLI next to this benchmark in the build tree (bench/ and cli/ are
// siblings), or the one named by MESTUL_CLI.
std::filesystem::path CliPath() {
  if (const char* named = std::getenv("MESTUL_CLI")) return named;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cli" / "mestul-cli";
}

void BM_CliAnalyzeBatch(benchmark::State& state) {
  constexpr int kFormsInBatch = 100000;
  const std::filesystem::path cli = CliPath();
  if (!std::filesystem::exists(cli)) {
    state.SkipWithError("mestul-cli not built (or set MESTUL_CLI)");
    return;
  }
  const std::filesystem::path input =
      std::filesystem::temp_directory_path() / ("mestul-analysis-batch-" + std::to_string(::getpid()) + ".txt");
  {
    const std::vector<std::string> forms = {"학생입니다", "먹었어요", "가는",     "그래", "빨갰다",
                                            "친구야",     "먹으면",   "녹습니까", "가오", "그런가"};
    std::ofstream out(input);
    for (int i = 0; i < kFormsInBatch; ++i) out << forms[static_cast<std::size_t>(i) % forms.size()] << '\n';
  }
  const std::string command = "'" + cli.string() + "' analyze --kind 1 --json < '" + input.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("mestul-cli analyze failed");
      break;
    }
  }
  std::filesystem::remove(input);
  state.counters["forms_per_second"] = benchmark::Counter(
      static_cast<double>(kFormsInBatch) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CliAnalyzeBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
