#include "exercise/ui/record_window.h"

#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "exercise/records.h"
#include "exercise/ui/exercise_window_set.h"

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
    return {window_.Surface().ColumnWidth(), window_.Surface().TextHeight(), window_.Surface().height()};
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
  displaying_ = true;
  Host host(*this, context_);
  mestul::ShowRecords(host, context_.state.Exercise.ExerciseFileName, context_.state.Exercise.DisplayMode,
                      windows_.ExerciseList());
  displaying_ = false;
  BackToExam();
}

void RecordWindow::BackToExam() {
  HideWindow();
  windows_.RestoreLearnerFile();
  windows_.ShowExam();
}

void RecordWindow::CloseRequested() {
  if (!displaying_) BackToExam();  // a running display ends by itself, through its messages
}

}  // namespace mestul
