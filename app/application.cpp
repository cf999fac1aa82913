/*
 * Ties Home's menu commands to the windows they open, and answers the navigation calls. A command
 * that opens a work window fetches it through an accessor, which builds it from the shared
 * context_ on the first call and returns the same object afterwards. Start only shows Home; the
 * set-up steps wait for its Loaded signal.
 */
#include "app/application.h"

#include <QApplication>

#include "app/home_window.h"
#include "hangul/glyphs.h"
#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"

namespace mestul {

// Members are initialised in the order the header declares them, so state_, modes_, dictionary_
// and terms_ exist before context_ is built from them. Keep that order when adding a member the
// context needs.
Application::Application(Dialogs& dialogs, Beeper& beeper, SoundPlayer& sound, std::string dictionaryPath)
    : dictionary_(state_, std::move(dictionaryPath)),
      context_{state_, dialogs, beeper, sound, modes_, *this, dictionary_, terms_},
      home_(std::make_unique<HomeWindow>(modes_)) {
  QObject::connect(home_.get(), &HomeWindow::Loaded, [this] { RunStartUp(); });
  QObject::connect(home_.get(), &HomeWindow::ConjugationTableChosen, [this] { OpenConjugationTable(); });
  QObject::connect(home_.get(), &HomeWindow::ExercisesChosen, [this] { OpenExercises(); });
  QObject::connect(home_.get(), &HomeWindow::AnalysisChosen, [this] { OpenAnalysis(); });
  QObject::connect(home_.get(), &HomeWindow::QuitChosen, [this] { EndProgram(); });
}

// Defined here, where the window classes are complete; the header only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
Application::~Application() = default;

ConjugationWindow& Application::Conjugation() {
  if (!conjugation_) conjugation_ = std::make_unique<ConjugationWindow>(context_);
  return *conjugation_;
}

AnalysisWindow& Application::Analysis() {
  if (!analysis_) analysis_ = std::make_unique<AnalysisWindow>(context_);
  return *analysis_;
}

ExerciseWindows& Application::Exercises() {
  if (!exercises_) exercises_ = MakeExerciseWindows(context_);
  return *exercises_;
}

void Application::Start() { home_->ShowWindow(); }

void Application::RunStartUp() {
  LoadGlyphTables();
  modes_.SelectKeyboardMode(1, &home_->ModeMenu);
  exercisesUsed_ = false;
  state_.Draw.GlyphColor = kWhite;
}

void Application::OpenConjugationTable() {
  ConjugationWindow& table = Conjugation();
  table.EnsureLoaded();
  ResetTyping(state_.Typing);  // InputJamo "", InputState 1
  table.PlacePenAtInput();
  table.ShowWindow();
}

void Application::OpenExercises() {
  if (!exercisesUsed_) {
    // Set before the question, so either answer uses up the offer and later calls go straight to
    // ShowExam.
    exercisesUsed_ = true;
    bool useDefault =
        context_.dialogs.AskYesNo(QString::fromLatin1(kDefaultExerciseFile) + QStringLiteral("でよろしいか"),
                                  QStringLiteral("問題ファイルの選択"));
    if (useDefault) {
      // The file is read while Home is still up (a problem with it is reported over Home).
      Exercises().OpenExamWithFile(kDefaultExerciseFile);
      home_->HideWindow();
    } else {
      home_->HideWindow();
      Exercises().ShowFileChooser();
    }
    return;
  }
  home_->HideWindow();
  Exercises().ShowExam();
}

void Application::OpenAnalysis() {
  home_->HideWindow();
  Analysis().ShowWindow();
}

void Application::ShowHome() { home_->ShowWindow(); }

void Application::ShowConjugationTableOf(const JamoString& base, PartOfSpeech part) {
  Conjugation().ShowTableOf(base, part);
}

void Application::EndProgram() {
  if (endProgram_) {
    endProgram_();
    return;
  }
  // hide() sends no close event, so no window is asked whether it may close.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QApplication::quit();
}

}  // namespace mestul
