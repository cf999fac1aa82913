// The conjugation window's part of the shared state: the conjugation
// engine's facts about the last base form it was given, and the window's
// font size.
#pragma once

#include <cstdint>
#include <optional>

#include "conjugation/stem.h"
#include "hangul/jamo.h"

namespace mestul {

struct ConjugationState {
  JamoString Stem;
  std::optional<StemTypeCode> StemType;              // vowel, ㄹ or consonant stem; none before the first base form
  std::optional<FinalTypeCode> FinalType;            // ㄷ, ㅂ, ㅅ, ㅎ or another final: consonant stems only
  std::optional<HarmonyCode> Harmony;                // bright or dark
  std::optional<mestul::PartOfSpeech> PartOfSpeech;  // 動詞, 形容詞, 存在詞 or 指定詞, once answered
  int16_t TableFontSize = 0;                         // the conjugation window's font size in points, read when it loads
};

}  // namespace mestul
