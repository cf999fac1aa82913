// The exercise windows as the start window sees them: the exercise window
// Exam and the file chooser FileDialog, made once for the run when 練習問題
// is first used (Exam's mode menu then starts with the mode in force checked).
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "ui/session/window_context.h"

class QWidget;

namespace mestul {

class ExerciseWindows {
 public:
  virtual ~ExerciseWindows() = default;
  // ExerciseFileName := fileName; LoadExerciseFile; InitExerciseNames; show Exam.
  virtual void OpenExamWithFile(const std::string& fileName) = 0;
  // Show FileDialog with its box Text1 emptied (the learner picks a file there).
  virtual void ShowFileChooser() = 0;
  // Show Exam with the exercise list already in use.
  virtual void ShowExam() = 0;
  virtual QWidget* ExamWindow() = 0;
};

// Makes the program's exercise windows (defined in exercise_hook.cpp).
std::unique_ptr<ExerciseWindows> MakeExerciseWindows(WindowContext& context);

}  // namespace mestul
