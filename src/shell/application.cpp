/*
 * Builds the program's windows and moves the user between them. Home's signals drive it: Loaded
 * runs the start-up work, the others open a work window or end the program. The work windows are
 * built from one context, which refers to the shared state, the keyboard modes and this object as
 * navigator, so a window can ask for Home or for the end without knowing the others.
 */
#include "shell/application.h"

#include <QApplication>

#include "analysis/ui/analysis_window.h"
#include "conjugation/ui/conjugation_window.h"
#include "hangul/glyphs.h"
#include "shell/home_window.h"

namespace mestul {

Application::Application(Dialogs& dialogs, Beeper& beeper, SoundPlayer& sound)
    : context_{state_, dialogs, beeper, sound, modes_, *this},
      home_(std::make_unique<HomeWindow>(modes_)),
      conjugation_(std::make_unique<ConjugationWindow>(context_)),
      analysis_(std::make_unique<AnalysisWindow>(context_)),
      exercises_(MakeExerciseWindows(context_)) {
  QObject::connect(home_.get(), &HomeWindow::Loaded, [this] { RunStartUp(); });
  QObject::connect(home_.get(), &HomeWindow::ConjugationTableChosen, [this] { OpenConjugationTable(); });
  QObject::connect(home_.get(), &HomeWindow::ExercisesChosen, [this] { OpenExercises(); });
  QObject::connect(home_.get(), &HomeWindow::AnalysisChosen, [this] { OpenAnalysis(); });
  QObject::connect(home_.get(), &HomeWindow::QuitChosen, [this] { EndProgram(); });
}

Application::~Application() = default;

void Application::Start() { home_->ShowWindow(); }

void Application::RunStartUp() {
  LoadGlyphTables();
  modes_.SelectKeyboardMode(1, &home_->ModeMenu);
  FirstExercise = 1;
  state_.Draw.GlyphColor = kWhite;
}

void Application::OpenConjugationTable() {
  conjugation_->EnsureLoaded();
  // The typing state is shared by the windows, so a half-typed syllable would otherwise carry over
  // into this one.
  ResetTyping(state_.Typing);  // InputJamo "", InputState 1
  conjugation_->PlacePenAtInput();
  conjugation_->ShowWindow();
}

void Application::OpenExercises() {
  if (FirstExercise == 1) {
    // Cleared before the question is asked, so it comes once a run whatever the answer; later
    // calls go straight to the exam.
    FirstExercise = 0;
    bool useDefault = context_.dialogs.AskYesNo(QString::fromLatin1(kDefaultExerciseFile) + QStringLiteral("でよろしいか"),
                                                QStringLiteral("問題ファイルの選択"));
    if (useDefault) {
      // The file is read while Home is still up (a problem with it is reported over Home).
      exercises_->OpenExamWithFile(kDefaultExerciseFile);
      home_->HideWindow();
    } else {
      home_->HideWindow();
      exercises_->ShowFileChooser();
    }
    return;
  }
  home_->HideWindow();
  exercises_->ShowExam();
}

void Application::OpenAnalysis() {
  home_->HideWindow();
  analysis_->ShowWindow();
}

void Application::ShowHome() { home_->ShowWindow(); }

void Application::EndProgram() {
  // When endProgram_ is set it replaces both the hiding and the quit.
  if (endProgram_) {
    endProgram_();
    return;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QApplication::quit();
}

}  // namespace mestul
