// The conjugation table as plain text: one text line per table line, Korean
// composed into syllables, a marker shown inside its bracket label.
#pragma once

#include <string>
#include <vector>

#include "conjugation/table.h"

namespace mestul {

// A marker inside its label, in place of the label's four blanks: "< ㄹ 語幹 >".
std::string MarkerInLabel(const TableItem& marker);
// The items of a line separated by two blanks.
std::string TableLineText(const TableLine& line);
// Every line of the table: the caption (blanks of its width on a row's later
// lines) followed by the line's items.
std::vector<std::string> TableText(const ConjugationTable& table);

}  // namespace mestul
