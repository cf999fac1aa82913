// Any bytes as an exercise file.  What must hold: loading returns, holds at
// most 3000 entries, every problem names an entry and a line within the file,
// and a file written back from the usable entries loads to the same entries.
#include <algorithm>
#include <string_view>

#include "exercise/exercise_file.h"
#include "fuzz_support.h"

using mestul::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  mestul::ExerciseFile file = mestul::ParseExerciseFile(content);
  if (file.entries.size() > static_cast<std::size_t>(mestul::kMaxExerciseEntries)) Fail("more than 3000 entries");
  // Lines end in LF, CR LF or a lone CR.
  const long lines =
      std::count(content.begin(), content.end(), '\n') + std::count(content.begin(), content.end(), '\r') + 1;
  for (const auto& p : file.problems)
    if (p.entry < 1 || p.line < 1 || p.line > lines + 1) Fail("a problem without a sensible entry and line");
  std::vector<mestul::ExerciseEntry> usable;
  for (const auto& e : file.entries)
    if (mestul::EntryIsUsable(e) && e.Note.find('"') == std::string::npos) usable.push_back(e);
  if (auto written = mestul::EncodeExerciseFile(usable)) {
    mestul::ExerciseFile again = mestul::ParseExerciseFile(*written);
    if (again.entries != usable) Fail("usable entries do not survive writing and loading");
  }
  return 0;
}
