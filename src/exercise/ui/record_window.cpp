/*
 * Shows the learning records in a window, either drawn on its surface with questions in message
 * boxes or as a chart panel laid over that surface. Activate prepares the surface and queues
 * ShowRecords, which chooses by the display mode. A drawn display returns to the exam window by
 * itself, while a chart stays until it is closed. displaying_ is set while a display runs and
 * keeps a second run and a close request out of it.
 */
#include "exercise/ui/record_window.h"

#include <QEvent>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "exercise/record_statistics.h"
#include "exercise/records.h"
#include "exercise/ui/exercise_window_set.h"
#include "exercise/ui/record_chart.h"

namespace mestul {

namespace {
const QColor kRecordBack(0, 0, 128);
const QColor kRecordText(192, 255, 255);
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
    // Also catches a total of 0, which the division below could not take.
    if (done >= total) {
      progress_.reset();
      return;
    }
    if (!progress_) {
      // The null button text leaves out the cancel button, as the reading has no way to be stopped
      // from here.
      progress_ =
          std::make_unique<QProgressDialog>(QStringLiteral("学習記録を読んでいます…"), QString(), 0, kSteps, &window_);
      progress_->setWindowModality(Qt::WindowModal);
      progress_->setMinimumDuration(300);
    }
    // Scaled to 0..1000 because the bar counts in int and file sizes may not fit: 1 of 4 million
    // bytes gives 250. On a modal dialog setValue also processes events, so other slots of this
    // window can run during the read.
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
  // The timer may fire after the window was hidden again, or while a message box of a running
  // display is handling events.
  if (displaying_ || !isVisible()) return;
  if (context_.state.Exercise.DisplayMode == kDisplayChart) {
    ShowChart();
    return;
  }
  // A chart from an earlier display would cover the surface that is about to be drawn on.
  if (chart_) chart_->hide();
  displaying_ = true;
  Host host(*this, context_);
  // Qualified because the member of the same name hides the free function.
  mestul::ShowRecords(host, context_.state.Exercise.ExerciseFileName, context_.state.Exercise.DisplayMode,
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
  if (!chart_) {
    // Made at the first chart and reused. The filter and the connection are set up only here;
    // connecting again for a later chart would run BackToExam more than once per click.
    chart_ = new RecordChartPanel(&Surface());
    Surface().installEventFilter(this);
    connect(chart_, &RecordChartPanel::CloseClicked, this, &RecordWindow::BackToExam);
  }
  chart_->setGeometry(Surface().rect());
  chart_->Show(ComputeRecordStatistics(file.blocks, windows_.ExerciseList(), RecordChartPanel::kMaxPointsPerKind),
               damaged, EndMarkProblem(file));
  chart_->show();
  chart_->raise();
  // The chart is still on show, but nothing is running any more: clearing the flag lets
  // CloseRequested and a new activation through.
  displaying_ = false;
}

// The panel is not in a layout, so it is fitted to the surface by hand at every resize; the event
// itself is passed on.
bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
  if (chart_ && watched == &Surface() && event->type() == QEvent::Resize) chart_->setGeometry(Surface().rect());
  return ProgramWindow::eventFilter(watched, event);
}

// The common way out, for a finished display, an unreadable or empty file, the chart's close
// button and a close request.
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
