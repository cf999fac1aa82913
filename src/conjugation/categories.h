// The conjugation categories of the exercise files (1..61): one row each,
// with the name the program prints, the part of speech, the stem class the
// answers are built for, the harmony the name states and the test a stem must
// pass to belong to the category (exercises --check).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conjugation/stem.h"
#include "conjugation/stem_class.h"

namespace mestul {

inline constexpr int kFirstCategory = 1;
inline constexpr int kLastCategory = 61;
constexpr bool IsValidCategory(int category) { return category >= kFirstCategory && category <= kLastCategory; }

// What a stem must be to belong to a category.
enum class StemFitTest : int16_t {
  Regular,        // a regular vowel or consonant stem, as the category's answers treat it
  EndsInB,        // 「ㅂ」で終わる語幹
  EndsInListedB,  // 「ㅂ」で終わる語幹, and one of the listed ㅂ-irregular verbs
  EndsInD,        // 「ㄷ」
  EndsInS,        // 「ㅅ」
  EndsInH,        // 「ㅎ」
  RieulStem,      // 「ㄹ」
  EndsInEu,       // 「ㅡ」
  EndsInReu,      // 「르」
  EndsInPu,       // 「푸」
  EndsInHa,       // 「하」
  EndsInEoOrA,    // 「ㅓ」か「ㅏ」
  EndsInIss,      // 「있」
  EndsInEops,     // 「없」
  EndsInSi,       // 「시」
  EndsInI,        // 「이」
  IsAni,          // 「아니」
};

struct CategoryRow {
  int Number;
  std::string_view Name;  // as printed: the part of speech, the class, "[N]]"; jamo as compatibility jamo
  PartOfSpeech Part;
  StemClass Class;
  std::optional<int16_t> Harmony;  // kBright / kDark where the name states it
  StemFitTest Fit;
};

// The 61 rows, in number order (row n at index n - 1).
std::span<const CategoryRow> Categories();
// The row of a category; nullptr outside 1..61.
const CategoryRow* FindCategory(int category);

// The name of a category, or the empty text outside 1..61.
const std::string& CategoryName(int category);
// The part of speech of a category; nullopt outside 1..61.
std::optional<PartOfSpeech> CategoryPartOfSpeech(int category);
// The class as the name states it, without the part of speech and the number
// ("動詞ㅂ変則陽語幹[22]]" -> "ㅂ変則陽語幹"); "" outside 1..61.
std::string CategoryClass(int category);

}  // namespace mestul
