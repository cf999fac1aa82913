// The conjugation table as plain text: one text line per table line, Korean
// composed into syllables, a marker shown inside its bracket label.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conjugation/table.h"

namespace mestul {

// Text shown right after a drawn word (a mark such as "?"), or nothing.
using WordMark = std::function<std::string(const JamoString& word)>;

// A marker inside its label, in place of the label's four blanks: "< ㄹ 語幹 >".
std::string MarkerInLabel(const TableItem& marker);
// The items of a line separated by two blanks (each word followed by its mark).
std::string TableLineText(const TableLine& line, const WordMark& mark = {});
// Every line of the table: the caption (blanks of its width on a row's later
// lines) followed by the line's items.
std::vector<std::string> TableText(const ConjugationTable& table, const WordMark& mark = {});

}  // namespace mestul
