// The tests the recognisers share: jamo classes of a string's end, vowel
// harmony and the stem tests built on the stem lists.  All are exact byte
// comparisons on JamoStrings.
#pragma once

#include <cstdint>
#include <string_view>

#include "conjugation/stem.h"  // the stem lists, DropLastJamo and InList
#include "hangul/jamo.h"

namespace mestul {

// The last jamo is a vowel (below the divider byte); the empty string counts.
bool IsVowelFinal(std::string_view s);
// The last jamo is above ㅣ; the empty string is not consonant-final.
bool IsConsonantFinal(std::string_view s);
// The last jamo is below ㅗ (ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ); the empty string counts.
// Selects the ㅎ-irregular readings.
bool IsATypeFinal(std::string_view s);
// The last jamo is exactly `jamo` (false for the empty string).
bool LastJamoIs(std::string_view s, std::string_view jamo);

// Harmony of a stem (kBright, kDark): its last jamo if that is a vowel, else
// the last jamo before it; bright for ㅏ ㅑ ㅗ ㅘ (IsBrightLastVowel), dark for
// anything else (also the empty stem).
int16_t VowelHarmony(std::string_view stem);

bool PassesMoTest(std::string_view stem);          // exactly 모 (모으다)
bool PassesSIrregularTest(std::string_view stem);  // in the ㅅ-irregular list (짓다)
bool PassesDIrregularTest(std::string_view stem);  // ends in ㄹ, the rest in the ㄷ-irregular list (듣다)
bool PassesUTest(std::string_view stem);           // last two jamo precede 우 (배우다)
bool PassesBVerbTest(std::string_view stem);       // last two jamo are a ㅂ-irregular verb's (눕다)
bool PassesReoTest(std::string_view stem);         // last two jamo begin a 러-irregular stem (이르다)
bool PassesIssTest(std::string_view stem);         // ends in 있
// Ends in 재밌, the spoken contraction of 재미있 (재밌어요 is 재미있어요); its
// base form is then 재미있다.
bool IsContractedIss(std::string_view stem);
JamoString UncontractedIssBase(std::string_view stem);
bool PassesGessTest(std::string_view stem);  // ends in 겠
bool PassesPastTest(std::string_view stem);  // ends in the past marker ㅆ

// The sound a stem lost before an ending in 으, 아 or 어: the first of the 모
// test (when asked for), the ㅅ-irregular and the ㄷ-irregular tests that holds.
enum class LostSound : uint8_t { None, Mo, SIrregular, DIrregular };
LostSound LostSoundOf(std::string_view stem, bool withMoTest);
// The base form that restores it: 모으다; stem + ㅅ다 (지 → 짓다); the stem
// without its ㄹ + ㄷ다 (들 → 듣다).
JamoString LostSoundBase(std::string_view stem, LostSound sound);
// The tags of these readings as a recogniser spells them (the 모 reading has
// none); rieulStem, when not empty, tags the ㄹ-stem reading that follows the
// ㄷ-irregular one (들 → 듣다, then 들다).
struct LostSoundTags {
  std::string_view sIrregular;
  std::string_view dIrregular;
  std::string_view rieulStem = {};
  std::string_view Of(LostSound sound) const {
    return sound == LostSound::SIrregular ? sIrregular : sound == LostSound::DIrregular ? dIrregular : "";
  }
};

// Before -울, -우면 and -우오: 도 (돕다) and a stem that fails the 우 test lost
// an ㅂ (더우면 → 덥다); any other stem is a verb in -우다 (배우면 → 배우다).
bool LostBieupBeforeU(std::string_view stem);

}  // namespace mestul
