// --dict on analyze, conjugate and answer (and exercises --check): whether
// each word the command prints is a word of the Korean dictionary.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli_common.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_marks.h"  // KnownMark, UnknownMark, UnknownFormMark: the plain-text marks

namespace mestul::cli {

// The dictionary when the command has --dict, else nullptr.  Loads it (once)
// and, when it is not installed, says so on standard error once, naming the
// file tried and what was wrong with it, and what the command does without
// it (`withoutIt`, e.g. "\"known\" is null"); the command then goes on.
const Dictionary* DictionaryForFlag(const Args& args, const char* command,
                                    const std::string& withoutIt = "\"known\" is null");

// The values of "known" and its kin: true or false; null when the dictionary
// is not installed or there is no word (the empty text).
// The analysed form itself ("inputKnown"): a real word (Dictionary::Knows).
nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word);
// A base form of an analysis: a headword (Dictionary::IsHeadword).
nlohmann::ordered_json HeadwordValue(const Dictionary& dictionary, const JamoString& word);
// A form of a table or an answer: a real form of its base (Dictionary::KnowsAsFormOf).
nlohmann::ordered_json FormKnownValue(const Dictionary& dictionary, const JamoString& form, const JamoString& base);

}  // namespace mestul::cli
