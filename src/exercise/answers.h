// The answers of an exercise question: the requested conjugated form of an
// entry's predicate, built by the conjugator from its conjugation category
// (1..61, conjugation/categories.h) and the stem facts, plus the display
// tables of the exercise subsystem (kind names from the forms table, result
// marks).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/categories.h"
#include "conjugation/forms.h"
#include "conjugation/stem.h"
#include "hangul/jamo.h"

namespace mestul {

// The exercise kinds of the six forms of the table, the first rows of the
// forms table (conjugation/forms.h holds the kinds and their names).
enum ExerciseKindCode : int {
  kPresentEndingKind = 1,
  kPresentPrenominalKind = 2,
  kPastPrenominalKind = 3,
  kFuturePrenominalKind = 4,
  kConditionalKind = 5,
  kPastEndingKind = 6,
};
// The kinds of the other forms follow (DrillKindOf in conjugation/forms.h).
// A drill over several chosen forms is stored as a block of a kind of its
// own, each question's form kept with its word (record_words.h).
inline constexpr int kMixedFormsKind = 100;
static_assert(kMixedFormsKind > kDrillKindLimit);
inline constexpr const char* kMixedFormsName = "選んだ活用形";
// A kind a record block may hold: one form's, or several chosen forms'.
inline bool IsStoredDrillKind(int kind) { return IsDrillKind(kind) || kind == kMixedFormsKind; }

// MainAnswer is the form the learner must type; AltAnswer is the accepted
// second (contracted) past ending form, empty when there is none.
struct ExerciseAnswer {
  JamoString MainAnswer;
  JamoString AltAnswer;
  friend bool operator==(const ExerciseAnswer&, const ExerciseAnswer&) = default;
};

// Analyses the stem text (an entry's stem, without 다) and builds the form of
// the given kind (a drill kind, 1..LastDrillKind()) for the given category.
// A kind outside them, or a form not built for the part of speech, builds nothing
// (both empty).  Categories outside 1..61: see the builders in answers.cpp.
struct AnswerTrace;
ExerciseAnswer BuildAnswer(const JamoString& stemText, int category, int kind, AnswerTrace* trace = nullptr);
// Every form a drill of the kind accepts: MainAnswer and AltAnswer for the
// six forms of the table, every word of the form for the others; empty when
// the form is not built for the category's part of speech.
std::vector<JamoString> AcceptedAnswers(const JamoString& stemText, int category, int kind);
// Whether a drill of the kind can ask an entry of the category: its form is
// built for the category's part of speech.
bool KindAppliesToCategory(int kind, int category);

// How the main answer was built, written by the very rule that built it:
// the stem, its class (the stem's own, from its class and stem facts, in the
// words of the category names), what the class does to the stem for this
// kind, the ending joined, and the form; then the contraction people write
// of it, when the form has one (마시었습니다 → 마셨습니다).  Rule is false when no
// rule applied (a kind outside 1..6, a category without the kind's form).
struct AnswerTrace {
  bool Rule = false;
  JamoString Stem;
  std::string Class;   // as a category name without part of speech and number: "ㅂ変則陽語幹"
  std::string Change;  // UTF-8, jamo as compatibility jamo: "ㅂ→ㅇㅗ", "ㄹ脱落", "変化なし"
  JamoString Ending;
  JamoString Result;              // equal to MainAnswer
  std::string ContractionChange;  // "ㅣ＋ㅓ→ㅕ", empty when there is no contraction
  JamoString Contracted;          // the contracted word (the AltAnswer)
};

// The derivation as steps, UTF-8 with the jamo as compatibility jamo (drawn
// as mixed text they show as Hangul): "ㄷㅗㅂ ＋ ㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ",
// "ㅂ変則陽語幹: ㅂ→ㅇㅗ・ㅗ＋ㅏ→ㅘ", "ㄷㅗㅇㅘㅆㅅㅡㅂㄴㅣㄷㅏ", and after a form
// with a contraction "縮約形: ㅣ＋ㅓ→ㅕ" and the contracted word.  Empty when
// no rule applied.
std::vector<std::string> ExplanationSteps(const AnswerTrace& trace);
inline constexpr std::string_view kContractionStepText = "縮約形";
// The steps on one line, joined by " → ".
std::string ExplanationLine(const AnswerTrace& trace);
// The same as a window draws it: the derivation of the main answer, and the
// contraction ("縮約形: ㅣ＋ㅓ→ㅕ → 마셨습니다") on a second line when there is one.
std::vector<std::string> ExplanationLines(const AnswerTrace& trace);
// Display tables.  Index 0 of KindNames is the empty text.
const std::array<std::string, kLastExerciseKind + 1>& KindNames();
// 0 = "×" (wrong), 1 = "○" (right).
const std::array<std::string, 2>& ResultMarks();

// Name of a kind (a form's, or kMixedFormsName), or the empty text when no kind has the number.
const std::string& KindName(int kind);
// Mark of a stored result: 1 -> "○", 0 -> "×", anything else -> "?".
const std::string& ResultMark(int result);

// Fills the two name tables.  The tables are constants built on first use,
// so this only makes sure they exist; calling it again changes nothing.
void InitExerciseNames();

}  // namespace mestul
