// Any form with any analysis kind.  What must hold: the analysis returns, it
// prints at least one line (the prefix), no line holds both a message and a
// base form, and the first line has no gap before it.

#include "analysis/analyze.h"
#include "fuzz_support.h"

using mestul::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int kind = static_cast<int8_t>(data[0]) % 5;  // 1..3 and a few others
  mestul::JamoString form = mestul::fuzz::JamoFromBytes(data + 1, size - 1);
  mestul::AnalysisResult result = mestul::AnalyzeInput(form, kind);
  if (result.Lines.empty()) Fail("no analysis line");
  if (result.Lines.front().Gap) Fail("a gap before the first line");
  for (const auto& line : result.Lines)
    if (line.HasMessage() && !line.Base.empty()) Fail("a message and a base form on one line");
  if (result.Beeps < 0) Fail("negative beeps");
  return 0;
}
