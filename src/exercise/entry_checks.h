// The checks of one exercise entry that both exercise file formats (".stm"
// and ".tsv") make, with the messages they report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hangul/jamo.h"

namespace mestul {

// Every byte of the text is a jamo.
bool IsJamoText(std::string_view text);

// The problem of an entry's stem (none, or the message).
std::optional<std::string> StemProblem(const JamoString& stem);
// The problem of an entry's category: `value` is the number read (nullopt
// when the field is no decimal integer), `outOfRange` whether it is one too
// large to hold (a category out of range all the same), `shownText` the
// field as a message shows it (ShownFieldText).
std::optional<std::string> CategoryProblem(std::optional<long long> value, bool outOfRange, std::string_view shownText);
// The category an entry keeps: as written when it fits an int (so that tools
// show what the file says), otherwise 0.
int KeptCategory(std::optional<long long> value);
// The problem of the entry beyond kMaxExerciseEntries.
std::string TooManyEntriesProblem(int entryNumber);

// Text with each byte that is no UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);
// A field's text as a message shows it: ValidUtf8, and each control
// character written as its code ("<U+001A>"), so that it neither vanishes
// nor acts on the terminal or the message box.
std::string ShownFieldText(std::string_view bytes);

}  // namespace mestul
