// The conjugation table as a model: six rows, each a caption and its text
// lines, each line the items output on it from left to right.  The row
// builders fill it; the layout (table_layout.h) draws it; the command line
// prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

enum class ItemKind { Word, Marker, Label, Separator };

struct TableItem {
  ItemKind Kind;
  JamoString Jamo;   // Word, Marker
  std::string Text;  // Marker: its bracket label; Label, Separator: the text
  int16_t MarkerColumn = kMarkerColumn;
  friend bool operator==(const TableItem&, const TableItem&) = default;
};

using TableLine = std::vector<TableItem>;

enum class RowKind { PresentFinal, PresentPrenominal, PastPrenominal, FuturePrenominal, Conditional, PastFinal };

struct TableRow {
  RowKind Kind;
  std::string Caption;
  std::vector<TableLine> Lines;
};

// An error of the kind the table traps while it is built: 5 for a string
// operation with an invalid argument, 6 for an overflow.
struct ConjugationError : std::runtime_error {
  explicit ConjugationError(int16_t number);
  int16_t Number;
};
inline constexpr int16_t kInvalidArgumentError = 5;
inline constexpr int16_t kOverflowError = 6;
// "エラー" + number + "が発生しました"
std::string ErrorMessageText(int16_t number);

// The facts every row builder reads.
struct RowInput {
  JamoString Stem;
  int16_t StemType = kVowelStem;
  int16_t FinalType = 0;  // consulted for consonant stems only
  int16_t Harmony = kDark;
  PartOfSpeech Part = PartOfSpeech::Verb;
};
RowInput MakeRowInput(const StemFacts& facts, PartOfSpeech part);

// The six row builders, in table order.  Each appends its row (caption first)
// to `rows` and fills it as it goes, so that a ConjugationError thrown on the
// way leaves the row with what it had output.
void PresentFinalRow(const RowInput& in, std::vector<TableRow>& rows);
void PresentPrenominalRow(const RowInput& in, std::vector<TableRow>& rows);
void PastPrenominalRow(const RowInput& in, std::vector<TableRow>& rows);
void FuturePrenominalRow(const RowInput& in, std::vector<TableRow>& rows);
void ConditionalRow(const RowInput& in, std::vector<TableRow>& rows);
void PastFinalRow(const RowInput& in, std::vector<TableRow>& rows);

// A whole table for a base form and the learner's answer to the part-of-speech box.
struct ConjugationTable {
  JamoString Base;
  StemFacts Facts;
  std::optional<PartOfSpeech> Part;  // none: not a number, or an overflow
  std::optional<int16_t> Error;      // the trapped error that stopped the table
  std::vector<TableRow> Rows;        // what was output, the interrupted row included
};
ConjugationTable BuildConjugationTable(const JamoString& base, std::string_view partOfSpeechAnswer);
// The rows for analysed facts and a part of speech; stops at a ConjugationError.
void BuildRows(const RowInput& in, ConjugationTable& table);

}  // namespace mestul
