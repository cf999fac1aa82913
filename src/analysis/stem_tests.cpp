/*
 * Classifies the end of a stem by its last bytes and by the stem lists, and restores the base form
 * of a stem that lost a sound before its ending. Each jamo is one byte and the vowels sort below
 * the divider, so a class test is a byte comparison and removing a jamo removes a byte.
 * LostSoundOf chooses the sound, and LostSoundBase expects that result together with the same
 * stem.
 */
#include "analysis/stem_tests.h"

#include "analysis/analysis_text.h"
#include "conjugation/stem.h"

namespace mestul {

namespace {
// The string must not be empty, which the callers here test first. The cast keeps bytes above 127
// from comparing as negative where char is signed.
unsigned char LastByte(std::string_view s) { return static_cast<unsigned char>(s.back()); }
}  // namespace

bool IsVowelFinal(std::string_view s) { return s.empty() || LastByte(s) < kDividerByte; }

bool IsConsonantFinal(std::string_view s) { return !s.empty() && LastByte(s) > kLastVowelByte; }

bool IsATypeFinal(std::string_view s) { return s.empty() || LastByte(s) < static_cast<unsigned char>("ㅗ"_jamo[0]); }

bool LastJamoIs(std::string_view s, std::string_view jamo) { return !s.empty() && s.back() == jamo[0]; }

int16_t VowelHarmony(std::string_view stem) {
  if (stem.empty()) return kDark;
  std::string_view deciding = stem;
  // Stepping over one consonant is enough because a double final such as ㅄ is a single jamo: 먹 is
  // decided by its ㅓ and is dark, 받 by its ㅏ and is bright.
  if (!IsVowelFinal(stem)) {
    deciding = stem.substr(0, stem.size() - 1);
    if (deciding.empty()) return kDark;
  }
  return IsBrightLastVowel(deciding.back()) ? kBright : kDark;
}

bool PassesMoTest(std::string_view stem) { return stem == "ㅁㅗ"_jamo; }

bool PassesSIrregularTest(std::string_view stem) { return InList(StemListS(), stem); }

bool PassesDIrregularTest(std::string_view stem) {
  return LastJamoIs(stem, "ㄹ"_jamo) && InList(StemListD(), DropLastJamo(stem));
}

bool PassesUTest(std::string_view stem) { return InList(StemListU(), LastN(stem, 2)); }

bool PassesBVerbTest(std::string_view stem) { return InList(StemListB(), LastN(stem, 2)); }

bool PassesReoTest(std::string_view stem) { return InList(StemListReo(), LastN(stem, 2)); }

bool PassesIssTest(std::string_view stem) { return EndsWith(stem, "ㅇㅣㅆ"_jamo); }

bool IsContractedIss(std::string_view stem) { return EndsWith(stem, "ㅈㅐㅁㅣㅆ"_jamo); }

JamoString UncontractedIssBase(std::string_view stem) {
  return Base(DropLastJamo(stem), "ㅇㅣㅆㄷㅏ"_jamo);  // 재미 + 있다
}

bool PassesGessTest(std::string_view stem) { return EndsWith(stem, "ㄱㅔㅆ"_jamo); }

bool PassesPastTest(std::string_view stem) { return LastJamoIs(stem, "ㅆ"_jamo); }

LostSound LostSoundOf(std::string_view stem, bool withMoTest) {
  if (withMoTest && PassesMoTest(stem)) return LostSound::Mo;
  if (PassesSIrregularTest(stem)) return LostSound::SIrregular;
  if (PassesDIrregularTest(stem)) return LostSound::DIrregular;
  return LostSound::None;
}

JamoString LostSoundBase(std::string_view stem, LostSound sound) {
  switch (sound) {
    case LostSound::Mo: return "ㅁㅗㅇㅡㄷㅏ"_jamo;
    case LostSound::SIrregular: return Base(stem, "ㅅㄷㅏ"_jamo);
    // 들 is ㄷㅡㄹ: without the ㄹ it is ㄷㅡ, and adding ㄷ다 gives 듣다.
    case LostSound::DIrregular: return Base(DropLastJamo(stem), "ㄷㄷㅏ"_jamo);
    case LostSound::None: break;
  }
  return Base(stem, "ㄷㅏ"_jamo);
}

bool LostBieupBeforeU(std::string_view stem) { return stem == "ㄷㅗ"_jamo || !PassesUTest(stem); }

}  // namespace mestul
