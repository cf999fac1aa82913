// The problems of an exercise file as the commands that read one report
// them on standard error.
#pragma once

#include <string>
#include <vector>

#include "exercise/exercise_file.h"

namespace mestul::cli {

// "FILE:LINE: entry N: MESSAGE" for a problem of an entry, "WHO: MESSAGE"
// for one of the whole file (line 0).
void ReportExerciseProblems(const std::string& path, const std::vector<ExerciseFileProblem>& problems,
                            const std::string& who);

}  // namespace mestul::cli
