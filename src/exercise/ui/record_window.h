// ExScore, the record window ("*** 学習の記録 ***"): each activation clears it
// and shows the record file named ExerciseFileName as DisplayMode says
// (simple or detailed), then hands back to the exercise window.
#pragma once

#include "platform/program_window.h"
#include "session/window_context.h"

namespace mestul {

class ExerciseWindowSet;

class RecordWindow : public ProgramWindow {
  Q_OBJECT

 public:
  RecordWindow(WindowContext& context, ExerciseWindowSet& windows);
  ~RecordWindow() override;

  // The display itself (run after each activation).
  void ShowRecords();

 protected:
  void Activate() override;
  void CloseRequested() override;  // as the end of the display, once it has ended

 private:
  void BackToExam();

  class Host;
  WindowContext& context_;
  ExerciseWindowSet& windows_;
  bool displaying_ = false;
};

}  // namespace mestul
