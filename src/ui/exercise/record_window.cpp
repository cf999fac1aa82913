#include "ui/exercise/record_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLibrary>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "exercise/record_statistics.h"
#include "exercise/records.h"
#include "ui/exercise/exercise_state.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/record_chart_module.h"

namespace mestul {

namespace {
const QColor kRecordBack(0, 0, 128);
const QColor kRecordText(192, 255, 255);

// The chart module, loaded on the first chart from lib/mestul beside the
// program's folder (as the sound module); null, with the loader's error,
// when it cannot be loaded.
const RecordChartModule* LoadRecordChartModule(QString& error) {
  static const RecordChartModule* module = nullptr;
  static QString loadError;
  static bool tried = false;
  if (!tried) {
    tried = true;
    QLibrary library(
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("../lib/mestul/mestul_record_chart")));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);  // a symbol missing fails here, not mid-chart
    using Entry = const RecordChartModule* (*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(kRecordChartModuleEntry))) module = entry();
    if (!module) loadError = library.errorString();
  }
  error = loadError;
  return module;
}
}  // namespace

// What the record display works on: this window's drawing and the dialogs.
class RecordWindow::Host : public RecordDisplayHost {
 public:
  Host(RecordWindow& window, WindowContext& context) : window_(window), context_(context) {}
  DrawingSurface& Surface() override { return window_.Surface(); }
  DrawTarget& Target() override { return context_.state.Draw; }
  RecordLayoutMetrics Metrics() const override {
    return {window_.Surface().ColumnWidth(), window_.Surface().TextHeight(), window_.Surface().DrawingHeight()};
  }
  void Clear() override { window_.Surface().Cls(); }
  void Beep() override { context_.beeper.Beep(); }
  void ShowMessage(const std::string& text) override { context_.dialogs.ShowMessage(QString::fromStdString(text)); }
  bool AskYesNo(const std::string& text) override { return context_.dialogs.AskYesNo(QString::fromStdString(text)); }
  // Reading a large record file: a progress bar once it lasts a moment.
  void ShowProgress(std::size_t done, std::size_t total) override {
    if (done >= total) {
      progress_.reset();
      return;
    }
    if (!progress_) {
      progress_ =
          std::make_unique<QProgressDialog>(QStringLiteral("学習記録を読んでいます…"), QString(), 0, kSteps, &window_);
      progress_->setWindowModality(Qt::WindowModal);
      progress_->setMinimumDuration(300);
    }
    progress_->setValue(static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps));
  }

 private:
  static constexpr int kSteps = 1000;
  RecordWindow& window_;
  WindowContext& context_;
  std::unique_ptr<QProgressDialog> progress_;
};

RecordWindow::RecordWindow(WindowContext& context, ExerciseWindowSet& windows)
    : ProgramWindow(QStringLiteral("ExScore"), QStringLiteral("*** 学習の記録 ***"), {1875, 2205, 7965, 5250}),
      context_(context),
      windows_(windows) {
  Surface().SetForeColor(kRecordText);
  Surface().SetBackColor(kRecordBack);
}

RecordWindow::~RecordWindow() = default;

void RecordWindow::Activate() {
  context_.state.Draw.DrawWindow = &Surface();
  Surface().SetBackColor(kRecordBack);  // and cleared
  // The display asks its questions in message boxes: run it once the
  // activation has been handled and the window shows its cleared face.
  QTimer::singleShot(0, this, &RecordWindow::ShowRecords);
}

void RecordWindow::ShowRecords() {
  if (displaying_ || !isVisible()) return;
  if (context_.state.Exercise.DisplayMode == RecordDisplay::Chart) {
    ShowChart();
    return;
  }
  if (chart_) chart_->hide();
  displaying_ = true;
  Host host(*this, context_);
  mestul::ShowRecords(host, context_.state.Exercise.ExerciseFileName, Code(context_.state.Exercise.DisplayMode),
                      windows_.ExerciseList());
  displaying_ = false;
  BackToExam();
}

void RecordWindow::ShowChart() {
  displaying_ = true;
  Host host(*this, context_);
  const std::string& fileName = context_.state.Exercise.ExerciseFileName;
  const RecordFile file =
      ReadRecordFile(fileName, [&host](std::size_t done, std::size_t total) { host.ShowProgress(done, total); });
  // As the other displays: an unreadable or empty file is said, and Exam comes back.
  if (!file.readable || HoldsNoRecords(file)) {
    host.Beep();
    host.ShowMessage(file.readable ? std::string(kNoRecordsMessage) : file.error);
    displaying_ = false;
    BackToExam();
    return;
  }
  std::vector<std::string> damaged;
  for (const RecordFileProblem& problem : file.problems) damaged.push_back(problem.message);
  QString error;
  const RecordChartModule* module = LoadRecordChartModule(error);
  if (!module) {
    host.Beep();
    host.ShowMessage("グラフ表示の部品を読み込めません（" + error.toStdString() + "）");
    displaying_ = false;
    BackToExam();
    return;
  }
  if (!chart_) {
    chart_ = module->make(&Surface(), [this] { BackToExam(); });
    Surface().installEventFilter(this);
  }
  chart_->setGeometry(Surface().rect());
  const RecordWords words = ReadRecordWords(fileName);
  module->show(chart_,
               ComputeRecordStatistics(file.blocks, windows_.ExerciseList(), kRecordChartPointsPerKind,
                                       MatchRecordWords(file.blocks, words)),
               damaged, EndMarkProblem(file));
  chart_->show();
  chart_->raise();
  displaying_ = false;
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
  if (chart_ && watched == &Surface() && event->type() == QEvent::Resize) chart_->setGeometry(Surface().rect());
  return ProgramWindow::eventFilter(watched, event);
}

void RecordWindow::BackToExam() {
  if (chart_) chart_->hide();
  HideWindow();
  windows_.RestoreLearnerFile();
  windows_.ShowExam();
}

void RecordWindow::CloseRequested() {
  if (!displaying_) BackToExam();  // a running display ends by itself, through its messages
}

}  // namespace mestul
