// The round trip of the conjugator and the analysis of any ending: a stem of
// any shape (one to three syllables from the fuzz bytes, with 있/없 for an
// existential and 이 for a copula), every form of the forms table built for
// it, and each word analysed back.  What must hold: the stem's base is among
// the readings that build the word back; every reading the analysis shows is
// one of them; and any other input, the fuzz bytes as jamo, analyses without
// a crash.
#include <algorithm>
#include <span>

#include "analysis/analyze_any.h"
#include "conjugation/forms.h"
#include "fuzz_support.h"

using mestul::operator""_jamo;
using mestul::fuzz::Fail;

namespace {

// A stem of whole syllables: each syllable an initial, a vowel and maybe a final.
mestul::JamoString StemFromBytes(const uint8_t* data, std::size_t size) {
  mestul::JamoString stem;
  const std::size_t syllables = size == 0 ? 0 : 1 + data[0] % 3;
  for (std::size_t i = 0; i < syllables; ++i) {
    const auto byte = [&](std::size_t k) -> unsigned { return 1 + 3 * i + k < size ? data[1 + 3 * i + k] : 0u; };
    stem.push_back(mestul::InitialAt(1 + static_cast<int>(byte(0) % 19)));  // the lists count from 1
    stem.push_back(mestul::VowelAt(1 + static_cast<int>(byte(1) % 21)));
    const int final = static_cast<int>(byte(2) % 28);                                        // 0: no final
    if (final > 0 && mestul::FinalAt(final) != 'x') stem.push_back(mestul::FinalAt(final));  // x: no such final
  }
  return stem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Any input at all: no crash, and what is shown builds back.
  const mestul::JamoString any = mestul::fuzz::JamoFromBytes(data, std::min<std::size_t>(size, 24));
  const mestul::AnyAnalysis shown = mestul::AnalyzeAnyEnding(any);
  const std::vector<mestul::AnyReading> all = mestul::ReadingsBuildingBack(any);
  for (const mestul::AnyReading& r : shown.Readings)
    if (std::none_of(all.begin(), all.end(),
                     [&](const mestul::AnyReading& a) { return a.Base == r.Base && a.Form == r.Form; }))
      Fail("a reading shown that does not build back");

  // A stem of every class, every form.
  const auto part = static_cast<mestul::PartOfSpeech>(1 + data[0] % 4);
  mestul::JamoString stem = StemFromBytes(data + 1, size - 1);
  if (stem.empty()) return 0;
  if (part == mestul::PartOfSpeech::Existential) stem += (data[0] & 16) != 0 ? "ㅇㅣㅆ"_jamo : "ㅇㅓㅄ"_jamo;
  if (part == mestul::PartOfSpeech::Copula) stem += "ㅇㅣ"_jamo;
  const mestul::JamoString base = stem + mestul::DaEnding();
  const mestul::Predicate predicate = mestul::PredicateFromAnalysis(mestul::AnalyzeStem(base), part);
  for (const mestul::FormRow& form : mestul::Forms()) {
    if (!form.AppliesTo(part)) continue;
    for (const mestul::FormWord& word : mestul::BuildForm(form, predicate).Words) {
      const std::vector<mestul::AnyReading> readings = mestul::ReadingsBuildingBack(word.Jamo);
      if (std::none_of(readings.begin(), readings.end(), [&](const mestul::AnyReading& r) { return r.Base == base; })) {
        std::fprintf(stderr, "%s (%.*s) of %s\n", mestul::JamoToComposedUtf8(word.Jamo).c_str(),
                     static_cast<int>(form.Id.size()), form.Id.data(), mestul::JamoToComposedUtf8(base).c_str());
        Fail("a form does not analyse back to its base");
      }
    }
  }
  return 0;
}
