// The simple record display of a learner with many drills, in a window of
// the record window's design size with the program's font: until the first
// page is up (the file read whole, the first window-full drawn, the learner
// answers No), and every page drawn (Yes to each 続けますか？).  And the
// record chart of the same learner: the file read, the figures counted and
// both pages of the chart drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exercise/record_statistics.h"
#include "exercise/records.h"
#include "ui/exercise/record_chart.h"
#include "ui/platform/program_window.h"
#include "ui/platform/surface_widget.h"

namespace {

using namespace mestul;

class PagingHost : public RecordDisplayHost {
 public:
  explicit PagingHost(SurfaceWidget& surface) : surface_(surface) {}
  DrawingSurface& Surface() override { return surface_; }
  DrawTarget& Target() override { return target_; }
  RecordLayoutMetrics Metrics() const override {
    return {surface_.ColumnWidth(), surface_.TextHeight(), surface_.height()};
  }
  void Clear() override { surface_.Cls(); }
  void Beep() override {}
  void ShowMessage(const std::string&) override { ++messages; }
  bool AskYesNo(const std::string&) override {
    ++pages;
    return allPages;
  }
  bool allPages = true;
  long pages = 0, messages = 0;

 private:
  SurfaceWidget& surface_;
  DrawTarget target_{&surface_, 0, 0, kWhite};
};

std::string WriteLearnerFile(int drills) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("mestul_bench_" + std::to_string(::getpid()) + ".scr")).string();
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < drills; ++i) {
    DrillRecord record;
    record.Date = FormatRecordDate({1995 + i % 30, 1 + i % 12, 1 + i % 28});
    record.Kind = 1 + i % 6;
    record.CorrectCount = i % 11;
    for (int q = 0; q < kQuestionsPerDrill; ++q)
      record.Questions[static_cast<std::size_t>(q)] = {1 + (i * 10 + q) % 3000, (i >> q) & 1};
    out << EncodeRecordBlock(record);
  }
  return path;
}

void Display(benchmark::State& state, bool allPages) {
  const int drills = static_cast<int>(state.range(0));
  ProgramWindow window(QStringLiteral("ExScore"), QStringLiteral("*** 学習の記録 ***"), {1875, 2205, 7965, 5250});
  window.show();
  QApplication::processEvents();
  const std::string path = WriteLearnerFile(drills);
  long pages = 0;
  for (auto _ : state) {
    window.Surface().Cls();
    PagingHost host(window.Surface());
    host.allPages = allPages;
    ShowRecords(host, path, kDisplaySimple, {});
    pages = host.pages;
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["drills"] = drills;
  std::remove(path.c_str());
}

void BM_SimpleRecordDisplayFirstPage(benchmark::State& state) { Display(state, false); }
BENCHMARK(BM_SimpleRecordDisplayFirstPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_SimpleRecordDisplayAllPages(benchmark::State& state) { Display(state, true); }
BENCHMARK(BM_SimpleRecordDisplayAllPages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the record window does for 学習記録のグラフ表示, up to both pages on
// the screen: read, count over a full exercise list, chart, draw.
void BM_RecordChart(benchmark::State& state) {
  const int drills = static_cast<int>(state.range(0));
  ProgramWindow window(QStringLiteral("ExScore"), QStringLiteral("*** 学習の記録 ***"), {1875, 2205, 7965, 5250});
  window.show();
  RecordChartPanel panel(&window.Surface());
  panel.setGeometry(window.Surface().rect());
  panel.show();
  QApplication::processEvents();
  std::vector<ExerciseEntry> list;
  for (int i = 0; i < 3000; ++i) list.push_back({{}, 1 + i % kLastCategory, {}});
  const std::string path = WriteLearnerFile(drills);
  for (auto _ : state) {
    const RecordFile file = ReadRecordFile(path);
    panel.Show(ComputeRecordStatistics(file.blocks, list, RecordChartPanel::kMaxPointsPerKind), {});
    for (int page = 0; page < panel.Pages()->count(); ++page) {
      panel.Pages()->setCurrentIndex(page);
      benchmark::DoNotOptimize(panel.grab().toImage().constBits());
    }
  }
  state.counters["drills"] = drills;
  std::remove(path.c_str());
}
BENCHMARK(BM_RecordChart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
