/*
 * Turns dictionary lookups into the short mark strings shown beside a word; an empty result means
 * that no mark is drawn.
 */
#include "dictionary/word_marks.h"

namespace mestul {

std::string KnownMark(const Dictionary& dictionary, const JamoString& word) {
  return dictionary.IsHeadword(word) ? std::string(kKnownMark) : std::string();
}

std::string UnknownMark(const Dictionary& dictionary, const JamoString& word) {
  // Installed() is asked first: without a dictionary Knows is false for every word, and each would
  // be marked.
  return dictionary.Installed() && !dictionary.Knows(word) ? std::string(kUnknownMark) : std::string();
}

std::string UnknownFormMark(const Dictionary& dictionary, const JamoString& form, const JamoString& base) {
  return dictionary.Installed() && !dictionary.KnowsAsFormOf(form, base) ? std::string(kUnknownMark) : std::string();
}

}  // namespace mestul
