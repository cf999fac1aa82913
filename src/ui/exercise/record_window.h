// ExScore, the record window ("*** 学習の記録 ***"): each activation clears it
// and shows the record file named ExerciseFileName as DisplayMode says
// (simple or detailed), then hands back to the exercise window.  For the
// chart (DisplayMode RecordDisplay::Chart) it shows the record's figures over its
// drawing until the learner closes the chart.
#pragma once

#include "ui/platform/program_window.h"
#include "ui/session/window_context.h"

namespace mestul {

class ExerciseWindowSet;

class RecordWindow : public ProgramWindow {
  Q_OBJECT

 public:
  RecordWindow(WindowContext& context, ExerciseWindowSet& windows);
  ~RecordWindow() override;

  // The display itself (run after each activation).
  void ShowRecords();
  // The chart over the drawing, while it is shown (null before the first
  // chart): a RecordChartPanel of the chart module (record_chart_module.h).
  QWidget* Chart() { return chart_; }

 protected:
  void Activate() override;
  void CloseRequested() override;  // as the end of the display, once it has ended

 private:
  void BackToExam();
  void ShowChart();
  bool eventFilter(QObject* watched, QEvent* event) override;  // the chart covers the drawing

  class Host;
  WindowContext& context_;
  ExerciseWindowSet& windows_;
  bool displaying_ = false;
  QWidget* chart_ = nullptr;
};

}  // namespace mestul
