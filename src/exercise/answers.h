// The answers of an exercise question: the requested conjugated form of an
// entry's predicate, built from its conjugation category (1..61) and the stem
// facts, plus the display tables of the exercise subsystem (category names,
// kind names, result marks).
#pragma once

#include <array>
#include <string>

#include "hangul/jamo.h"

namespace mestul {

// The six exercise kinds, in the order of the kind menu and of KindNames.
enum ExerciseKindCode : int {
  kPresentEndingKind = 1,
  kPresentPrenominalKind = 2,
  kPastPrenominalKind = 3,
  kFuturePrenominalKind = 4,
  kConditionalKind = 5,
  kPastEndingKind = 6,
};
inline constexpr int kFirstExerciseKind = 1;
inline constexpr int kLastExerciseKind = 6;
inline constexpr int kFirstCategory = 1;
inline constexpr int kLastCategory = 61;

constexpr bool IsValidCategory(int category) { return category >= kFirstCategory && category <= kLastCategory; }
constexpr bool IsValidExerciseKind(int kind) { return kind >= kFirstExerciseKind && kind <= kLastExerciseKind; }

// MainAnswer is the form the learner must type; AltAnswer is the accepted
// second (contracted) past ending form, empty when there is none.
struct ExerciseAnswer {
  JamoString MainAnswer;
  JamoString AltAnswer;
  friend bool operator==(const ExerciseAnswer&, const ExerciseAnswer&) = default;
};

// Analyses the stem text (an entry's stem, without 다) and builds the form of
// the given kind for the given category.  A kind outside 1..6 builds nothing
// (both empty).  Categories outside 1..61: see the builders in answers.cpp.
ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind);

// Display tables.  Index 0 of CategoryNames and KindNames is the empty text.
// Category names are UTF-8; the jamo inside them are compatibility jamo
// (U+3131..U+3163), so that a name drawn as mixed text shows them as Hangul.
const std::array<std::string, kLastCategory + 1>& CategoryNames();
const std::array<std::string, kLastExerciseKind + 1>& KindNames();
// 0 = "×" (wrong), 1 = "○" (right).
const std::array<std::string, 2>& ResultMarks();

// Name of a category / kind, or the empty text when out of range.
const std::string& CategoryName(int category);
const std::string& KindName(int kind);
// Mark of a stored result: 1 -> "○", 0 -> "×", anything else -> "?".
const std::string& ResultMark(int result);

// Fills the three name tables.  The tables are constants built on first use,
// so this only makes sure they exist; calling it again changes nothing.
void InitExerciseNames();

}  // namespace mestul
