// The forms table: one row per conjugated form, read by the conjugation
// table, the exercise answers and their explanations, the kind menus and
// names, and the record chart.  Adding a form is adding a row: its endings
// and one of the builders (stem_alternants.h: the one place that reads the
// stem before an ending, a function of the conjugator's FormMaker).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conjugation/conjugator.h"
#include "conjugation/stem.h"

namespace mestul {

// The rows of the six-row conjugation table, in table order; the layout
// places each by its kind.
enum class RowKind { PresentFinal, PresentPrenominal, PastPrenominal, FuturePrenominal, Conditional, PastFinal };

// A chart colour, plain RGB 0..255.
struct FormColor {
  int Red, Green, Blue;
};

// Parts of speech as bits, for the parts a form is built for.
enum PartBits : std::uint8_t {
  kVerbBit = 1,
  kAdjectiveBit = 2,
  kExistentialBit = 4,
  kCopulaBit = 8,
  kEveryPart = 15,
};
constexpr std::uint8_t PartBit(PartOfSpeech part) {
  return static_cast<std::uint8_t>(1u << (static_cast<unsigned>(part) - 1u));
}

struct FormRow {
  std::string_view Id;              // short romanized: "seumnida", "asseumnida"
  std::string_view Name;            // Japanese: "現在終止形"
  std::string_view TableName;       // as the conjugation table's caption spells it: "仮　定　形"
  std::string_view Ending;          // as a textbook writes it: "-ㅂ니다/-습니다"
  FormEndings Endings;              // the jamo its builder joins
  std::string_view Group;           // 합니다体, 連体形, 接続形 ...
  std::uint8_t Parts;               // PartBits of the parts of speech it is built for
  int Kind;                         // the exercise kind (1, 2, ...), 0 for a form not drilled
  std::optional<RowKind> TableRow;  // its row of the six-row table, if it has one
  FormColor ChartColor;             // its line in the record chart
  std::string_view MenuObject;      // the kind menu's item: object name and accelerator
  char MenuAccelerator;
  FormBuilder Build;

  bool AppliesTo(PartOfSpeech part) const { return (Parts & PartBit(part)) != 0; }
};

// Every form, the six of the table and the exercises first.
std::span<const FormRow> Forms();
const FormRow* FindForm(std::string_view id);
// The form an exercise kind drills; nullptr for a kind no form has.
const FormRow* FormOfKind(int kind);

// The exercise kinds are 1..kLastExerciseKind, each a row of Forms().
inline constexpr int kFirstExerciseKind = 1;
inline constexpr int kLastExerciseKind = 6;
constexpr bool IsValidExerciseKind(int kind) { return kind >= kFirstExerciseKind && kind <= kLastExerciseKind; }

// The words of a form for a predicate.
FormResult BuildForm(const FormRow& form, const Predicate& predicate);

// The caption of a form's row in the conjugation table: "現在終止形 : ".
std::string TableCaption(const FormRow& form);

// Every form of the table can be drilled: a form's drill kind is its row
// index + 1, so that the six keep the kinds 1..6 the record files have
// always used and the others follow in row order.  A row is therefore only
// ever added after the others, never put between them: record files name
// forms by these numbers.
inline constexpr int kDrillKindLimit = 99;  // no form's kind reaches it (kinds above it mean other things)
int DrillKindOf(const FormRow& form);
// The form of a drill kind; nullptr outside 1..LastDrillKind().
const FormRow* FormOfDrillKind(int kind);
int LastDrillKind();
inline bool IsDrillKind(int kind) { return kind >= kFirstExerciseKind && kind <= LastDrillKind(); }

}  // namespace mestul
