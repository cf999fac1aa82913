// Any bytes as a readable exercise file (.tsv).  What must hold: loading
// returns, holds at most 3000 entries, one line number per entry, every
// problem names an entry and a line within the file; the entries written
// back as .tsv load to the same entries, and so do those written as .stm and
// converted back.
#include <algorithm>
#include <string_view>

#include "exercise/tsv_exercise_file.h"
#include "fuzz_support.h"

using mestul::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  const mestul::ExerciseFile file = mestul::ParseTsvExerciseFile(content);
  if (file.entries.size() > static_cast<std::size_t>(mestul::kMaxExerciseEntries)) Fail("more than 3000 entries");
  if (file.entryLines.size() != file.entries.size()) Fail("an entry without its line");
  const long lines =
      std::count(content.begin(), content.end(), '\n') + std::count(content.begin(), content.end(), '\r') + 1;
  for (const auto& p : file.problems)
    if (p.entry < 1 || p.line < 1 || p.line > lines) Fail("a problem without a sensible entry and line");
  const mestul::TsvEncoding tsv = mestul::EncodeTsvExerciseFile(file.entries);
  if (!tsv.content) return 0;
  if (mestul::ParseTsvExerciseFile(*tsv.content).entries != file.entries)
    Fail("entries do not survive writing as .tsv");
  if (auto stm = mestul::EncodeExerciseFile(file.entries)) {
    const mestul::ExerciseFile fromStm = mestul::ParseExerciseFile(*stm);
    const mestul::TsvEncoding back = mestul::EncodeTsvExerciseFile(fromStm.entries);
    if (back.content != tsv.content) Fail(".tsv -> .stm -> .tsv changes the file");
  }
  return 0;
}
