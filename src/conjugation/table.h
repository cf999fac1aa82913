// The conjugation table as a model: six rows (the forms of the forms table
// that have a row), each a caption and its text lines, each line the items
// output on it from left to right.  The conjugator's words fill it (rows.cpp);
// the layout (table_layout.h) draws it; the command line prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/forms.h"
#include "conjugation/stem.h"

namespace mestul {

// Bracket labels framing a marker (the four blanks leave room for it).
inline constexpr std::string_view kRieulStemLabel = "<    語幹 >";
inline constexpr std::string_view kIrregularLabel = "<    変則 >";
// Right labels.
inline constexpr std::string_view kRegularLabel = "< 正則 >";
inline constexpr std::string_view kBrightStemLabel = "< 陽語幹 >";
inline constexpr std::string_view kDarkStemLabel = "< 陰語幹 >";
inline constexpr std::string_view kContractedLabel = "< 縮約形 >";
inline constexpr std::string_view kObligatoryLabel = "< 義務形 >";
// Between the two past forms of a 하 stem.
inline constexpr std::string_view kHaSeparator = "  ／";

// Marker columns.
inline constexpr int16_t kMarkerColumn = 400;
inline constexpr int16_t kMarkerColumnAfterHarmonyLabel = 480;  // right of a harmony label
inline constexpr int16_t kMarkerColumnPu = 402;                 // 푸 → 펐

enum class ItemKind { Word, Marker, Label, Separator, Meaning };

struct TableItem {
  ItemKind Kind;
  JamoString Jamo;   // Word, Marker
  std::string Text;  // Marker: its bracket label; Label, Separator, Meaning: the text
  int16_t MarkerColumn = kMarkerColumn;
  friend bool operator==(const TableItem&, const TableItem&) = default;
};

using TableLine = std::vector<TableItem>;

struct TableRow {
  RowKind Kind;
  std::string Caption;
  std::vector<TableLine> Lines;
};

// The meanings of the stems with two readings, one row per reading: the
// reading the conjugator builds first (the irregular one; 이르: 러変則) or
// the other one, its meaning, whether it is the common reading (shown first)
// and whether it is archaic (marked 古).
enum class Reading { BuiltFirst, Other };
struct HomographReading {
  std::string_view Stem;  // jamo
  Reading Which;
  std::string_view Meaning;
  bool Common;
  bool Archaic;
};
std::span<const HomographReading> HomographReadings();
// The text beside a reading's words: "閉める", "走る（古）".
std::string MeaningText(const HomographReading& reading);

// "エラー" + number + "が発生しました"
std::string ErrorMessageText(int16_t number);

// A whole table for a base form and the learner's answer to the part-of-speech box.
struct ConjugationTable {
  JamoString Base;
  StemFacts Facts;
  std::optional<PartOfSpeech> Part;  // none: not a number, or an overflow
  std::optional<int16_t> Error;      // the trapped error that stopped the table
  std::vector<TableRow> Rows;        // what was output, the interrupted row included
};
ConjugationTable BuildConjugationTable(const JamoString& base, std::string_view partOfSpeechAnswer);
// The rows of the forms that have one, for a predicate; stops at a trapped error.
void BuildRows(const Predicate& predicate, ConjugationTable& table);
// A form's words as a row's items: each word, its meaning (meanings[i], ""
// for none), its label and its marker, a word after the first on a line of
// its own (or after a separator).
TableRow RowOfForm(RowKind kind, std::string caption, const FormResult& form, int16_t harmony,
                   const std::vector<std::string>& meanings = {});

}  // namespace mestul
