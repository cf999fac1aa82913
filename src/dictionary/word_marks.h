// The marks that tell a dictionary word from a rule-made form, as the command
// line and the windows show them: "★" after a base form the dictionary knows
// (analysis), "?" after a form it does not know (tables, answers).
#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"

namespace mestul {

inline constexpr std::string_view kKnownMark = "★";
inline constexpr std::string_view kUnknownMark = "?";

// "★" when the dictionary knows the word, else nothing.
std::string KnownMark(const Dictionary& dictionary, const JamoString& word);
// "?" when the dictionary is installed and does not know the word, else nothing
// (without the dictionary no form is marked).
std::string UnknownMark(const Dictionary& dictionary, const JamoString& word);

}  // namespace mestul
