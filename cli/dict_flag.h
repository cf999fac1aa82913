// --dict on analyze, conjugate and answer (and exercises --check): whether
// each word the command prints is a word of the Korean dictionary.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli_common.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_marks.h"  // KnownMark, UnknownMark, UnknownFormMark: the plain-text marks
#include "json_answers.h"           // KnownValue, HeadwordValue, FormKnownValue: the values of "known"

namespace mestul::cli {

// The dictionary when the command has --dict, else nullptr.  Loads it (once)
// and, when it is not installed, says so on standard error once, naming the
// file tried and what was wrong with it, and what the command does without
// it (`withoutIt`, e.g. "\"known\" is null"); the command then goes on.
const Dictionary* DictionaryForFlag(const Args& args, const char* command,
                                    const std::string& withoutIt = "\"known\" is null");

}  // namespace mestul::cli
