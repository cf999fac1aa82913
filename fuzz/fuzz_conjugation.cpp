// Any base form with any answer to the part-of-speech box.  What must hold:
// the table comes back (no crash), it has at most the six rows in their
// order, a table without a part of speech has no rows, and an error number is
// one the table traps.
#include <string>

#include "conjugation/table.h"
#include "fuzz_support.h"

using mestul::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // First byte: the length of the answer text taken from the end of the input.
  std::size_t answerLength = std::min<std::size_t>(data[0] % 8, size - 1);
  std::string answer(reinterpret_cast<const char*>(data + size - answerLength), answerLength);
  mestul::JamoString base = mestul::fuzz::JamoFromBytes(data + 1, size - 1 - answerLength);
  mestul::ConjugationTable table = mestul::BuildConjugationTable(base, answer);
  if (table.Rows.size() > 6) Fail("more than six rows");
  if (!table.Part && !table.Rows.empty()) Fail("rows without a part of speech");
  for (std::size_t i = 0; i < table.Rows.size(); ++i)
    if (static_cast<std::size_t>(table.Rows[i].Kind) != i) Fail("rows out of order");
  if (table.Error && *table.Error != mestul::kInvalidArgumentError && *table.Error != mestul::kOverflowError)
    Fail("an error the table does not trap");
  if (!table.Error && table.Part && table.Rows.size() != 6) Fail("a table without error stopped early");
  return 0;
}
