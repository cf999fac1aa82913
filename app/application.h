// The program: the shared state, the platform services and one instance of
// each window for the whole run (shown and hidden, never made twice), with
// the start window's commands and the navigation between the windows.
// Home is made at once; each work window is made the first time it is used
// (its mode menu then starts with the mode in force checked), so that the
// memory of a window is spent only when the learner opens it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/conjugation/conjugation_state.h"
#include "ui/exercise/exercise_state.h"
#include "ui/session/exercise_windows.h"
#include "ui/session/window_context.h"

namespace mestul {

class HomeWindow;
class ConjugationWindow;
class AnalysisWindow;

class Application : public Navigator {
 public:
  // The services are the caller's (the real ones in main, scripted ones in tests).
  // dictionaryPath: the dictionary's BASE of BASE.aff/.dic; empty: the system's
  // (MESTUL_DICTIONARY or hunspell-ko's place).
  Application(Dialogs& dialogs, Beeper& beeper, SoundPlayer& sound, std::string dictionaryPath = {});
  ~Application() override;

  // Shows Home; its loading runs the start-up steps.
  void Start();

  SharedState& State() { return state_; }
  KeyboardModeSwitch& Modes() { return modes_; }
  DictionaryMarks& Marks() { return dictionary_; }
  TermChoice& Terms() { return terms_; }
  WindowContext& Context() { return context_; }
  HomeWindow& Home() { return *home_; }
  // The work windows, made on first use.
  ConjugationWindow& Conjugation();
  AnalysisWindow& Analysis();
  ExerciseWindows& Exercises();

  // Home's work menu.
  void OpenConjugationTable();  // 活用表: Home stays visible
  void OpenExercises();         // 練習問題: the first time asks about the default exercise file
  void OpenAnalysis();          // 語形分析

  // What ending the program does (tests record it instead of quitting).
  void SetEndProgramHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

  // Navigator
  void ShowHome() override;
  void EndProgram() override;
  void ShowConjugationTableOf(const JamoString& base, PartOfSpeech part) override;

  // The default exercise file Home proposes.
  static constexpr const char* kDefaultExerciseFile = "exam2.stm";

 private:
  void RunStartUp();

  ConjugationState conjugationState_;
  ExerciseState exerciseState_;
  SharedState state_{.Draw = {}, .Typing = {}, .Conjugation = conjugationState_, .Exercise = exerciseState_};
  KeyboardModeSwitch modes_{state_.Typing};
  DictionaryMarks dictionary_;
  TermChoice terms_{state_.Terms};
  WindowContext context_;
  std::unique_ptr<HomeWindow> home_;
  std::unique_ptr<ConjugationWindow> conjugation_;
  std::unique_ptr<AnalysisWindow> analysis_;
  std::unique_ptr<ExerciseWindows> exercises_;
  bool exercisesUsed_ = false;  // Home's: 練習問題 has been used once
  std::function<void()> endProgram_;
};

}  // namespace mestul
