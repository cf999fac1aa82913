// The exercise windows of the program: Exam, FileDialog, ExScore and Next_Ex
// (ui/exercise/exercise_window_set.h).
#include "ui/exercise/exercise_window_set.h"
#include "ui/session/exercise_windows.h"

namespace mestul {

std::unique_ptr<ExerciseWindows> MakeExerciseWindows(WindowContext& context) {
  return std::make_unique<ExerciseWindowSet>(context);
}

}  // namespace mestul
