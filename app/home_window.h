// The start window Home: the program's title, the work menu and the
// keyboard-mode menu and the help.  The work menu's commands are run by the
// application.
#pragma once

#include <QAction>
#include <QLabel>

#include "ui/platform/program_window.h"
#include "ui/session/keyboard_modes.h"

namespace mestul {

class HomeWindow : public ProgramWindow {
  Q_OBJECT

 public:
  explicit HomeWindow(KeyboardModeSwitch& modes);

  QLabel* TitleLabel() const { return label1_; }    // Label1
  QLabel* PromptLabel() const { return label2_; }   // Label2
  QLabel* VersionLabel() const { return label3_; }  // Label3
  // The first lines a newcomer reads: how to start.
  QLabel* Guide() const { return guide_; }
  QAction* katuyou = nullptr;
  QAction* Exercises = nullptr;  // the item named Excercise
  QAction* Analyze = nullptr;
  QAction* Quit = nullptr;
  QAction* Help = nullptr;  // ヘルプ → 使い方 (F1)
  ModeMenuItems ModeMenu;   // Roman, KOA2bol, KoreanStyle

 signals:
  void Loaded();  // the start-up steps run here
  void ConjugationTableChosen();
  void ExercisesChosen();
  void AnalysisChosen();
  void QuitChosen();

 public:
  // The help dialog once opened (made on first use), else nullptr.
  class HelpDialog* HelpShown() const {
    return help_;
  }
  void ShowHelp();

 protected:
  void Load() override { emit Loaded(); }
  void CloseRequested() override { emit QuitChosen(); }  // as 終了

 private:
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QLabel* guide_;
  class HelpDialog* help_ = nullptr;
};

}  // namespace mestul
