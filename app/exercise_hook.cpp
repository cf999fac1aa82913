// The exercise windows of the program: Exam, FileDialog, ExScore and Next_Ex
// (exercise/ui/exercise_window_set.h).
#include "exercise/ui/exercise_window_set.h"
#include "session/exercise_windows.h"

namespace mestul {

std::unique_ptr<ExerciseWindows> MakeExerciseWindows(WindowContext& context) {
  return std::make_unique<ExerciseWindowSet>(context);
}

}  // namespace mestul
