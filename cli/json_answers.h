// The JSON answers of mestul-cli forms, analyze --kind any, type and
// pronounce, written in one place for the command line and for the page's
// script interface (web/), which gives the very same objects.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analyze_any.h"
#include "conjugation/textbook_forms.h"
#include "dictionary/dictionary.h"
#include "hangul/draw.h"
#include "hangul/jamo.h"
#include "hangul/typing.h"
#include "pronunciation/pronunciation.h"

namespace mestul::cli {

// Appends text escaped for a JSON string.  The texts are the system's own
// labels and jamo, but anything is escaped properly.
void AppendJsonEscaped(std::string& out, std::string_view text);
// The same in double quotes.
void AppendJsonString(std::string& out, std::string_view text);
// Appends a JamoString as a JSON string of compatibility jamo, one character a jamo.
void AppendJsonJamo(std::string& out, std::string_view jamo);

// The values of "known" and its kin: true or false; null when the dictionary
// is not installed or there is no word (the empty text).
// The analysed form itself ("inputKnown"): a real word (Dictionary::Knows).
nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word);
// A base form of an analysis: a headword (Dictionary::IsHeadword).
nlohmann::ordered_json HeadwordValue(const Dictionary& dictionary, const JamoString& word);
// A form of a table or an answer: a real form of its base (Dictionary::KnowsAsFormOf).
nlohmann::ordered_json FormKnownValue(const Dictionary& dictionary, const JamoString& form, const JamoString& base);
// Each word of a form of two words (먹을 거예요) looked up: true when the
// dictionary knows every one, null when it cannot say.
nlohmann::ordered_json FormKnown(const Dictionary& dictionary, const JamoString& form);

// forms --json: {"base", "partOfSpeech", "forms": [{"id", "name", "words"
// (, "explanation")(, "known")}]}; "known" only with a dictionary.
nlohmann::ordered_json FormsJson(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                                 const Dictionary* dictionary, bool explain);

// analyze --kind any --json: one line per reading, {"base", "label", "form",
// "known"} ("known" null without a dictionary), or one {"message"} line
// (nothing builds back, or how many readings the dictionary left out).
std::string AnyAnalysisJson(const AnyAnalysis& analysis);

// type --json, without the line's end: {"keys", "mode", "jamo", "state",
// "beeps", "pen": [X, Y]} after the keys were typed.
void AppendTypeJson(std::string& out, std::string_view keys, KeyboardMode mode, const TypingState& typing, int beeps,
                    const DrawTarget& draw);

// pronounce --json, without the line's end: {"word", "pronunciation",
// "rules": [{"name", "syllable"}]}.
void AppendPronunciationJson(std::string& out, const JamoString& word, const Pronunciation& said);

}  // namespace mestul::cli
