// Whether an exercise entry's stem fits its category: a check for teachers,
// so that an entry whose answers would be built for another kind of stem is
// found before a learner is asked it.
#pragma once

#include <optional>
#include <string>

#include "hangul/jamo.h"

namespace mestul {

// Nothing when the stem fits the category (or the entry cannot be asked at
// all, which loading reports), otherwise the reason in Japanese.
//
// The fit comes from what the answers rest on: the stem facts of the stem
// analysis (stem type, final consonant) checked against the fit test of the
// category's row (ㅂ変則 needs a stem in ㅂ, ㄹ語幹 a ㄹ-stem, ...);
// for the regular classes (母音, 子音) the ending the category's future
// prenominal answer joins to the stem (ㄹ after a vowel, 을 after a
// consonant); the irregular-stem lists of the conjugation table (a stem they
// name irregular is no regular consonant stem; a ㅂ変則 verb must be one
// they name, as that list holds every such verb); and every one of the six
// answers must be written in whole syllables.
std::optional<std::string> StemCategoryMisfit(const JamoString& stem, int category);

}  // namespace mestul
