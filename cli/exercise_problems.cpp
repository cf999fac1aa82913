/*
 * Prints the problems to standard error in list order; a line number above zero selects the file
 * position form, anything else omits the entry number.
 */
#include "exercise_problems.h"

#include <iostream>

namespace mestul::cli {

void ReportExerciseProblems(const std::string& path, const std::vector<ExerciseFileProblem>& problems,
                            const std::string& who) {
  for (const auto& problem : problems) {
    if (problem.line > 0)
      std::cerr << path << ":" << problem.line << ": entry " << problem.entry << ": " << problem.message << '\n';
    else
      std::cerr << who << ": " << problem.message << '\n';
  }
}

}  // namespace mestul::cli
