// --dict on analyze, conjugate and answer: whether each word the command
// prints is a word of the Korean dictionary.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli_common.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_marks.h"  // KnownMark, UnknownMark: the plain-text marks

namespace mestul::cli {

// The dictionary when the command has --dict, else nullptr.  Loads it (once)
// and, when it is not installed, says so on standard error once; the command
// then goes on, answering "known": null.
const Dictionary* DictionaryForFlag(const Args& args, const char* command);

// The value of "known" for a word: true or false; null when the dictionary is
// not installed or there is no word (the empty text).
nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word);
// The same as JSON text: "true", "false" or "null".
std::string KnownJson(const Dictionary& dictionary, const JamoString& word);

}  // namespace mestul::cli
