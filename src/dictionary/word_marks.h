// The marks that tell a dictionary word from a rule-made form, as the command
// line and the windows show them: "★" after a base form that is a headword
// of the dictionary (analysis), "?" after a form the dictionary does not know
// (the analysed form; a table's or an answer's form, as a form of its word).
#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"

namespace mestul {

inline constexpr std::string_view kKnownMark = "★";
inline constexpr std::string_view kUnknownMark = "?";

// "★" when the word is a headword (Dictionary::IsHeadword), else nothing.
std::string KnownMark(const Dictionary& dictionary, const JamoString& word);
// "?" when the dictionary is installed and the word is no real word
// (Dictionary::Knows), else nothing (without the dictionary no form is marked).
std::string UnknownMark(const Dictionary& dictionary, const JamoString& word);
// "?" when the dictionary is installed and does not know `form` as a form of
// `base` (Dictionary::KnowsAsFormOf): 퍼요 is a word, but in the table of
// 퍼다 (no word) it is marked, as in the table of 푸다 it is not.
std::string UnknownFormMark(const Dictionary& dictionary, const JamoString& form, const JamoString& base);

}  // namespace mestul
