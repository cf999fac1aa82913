/*
 * Turns a dictionary lookup into a mark or an empty string.
 */
#include "dictionary/word_marks.h"

namespace mestul {

std::string KnownMark(const Dictionary& dictionary, const JamoString& word) {
  return dictionary.Knows(word) ? std::string(kKnownMark) : std::string();
}

std::string UnknownMark(const Dictionary& dictionary, const JamoString& word) {
  // Knows is also false without a dictionary, hence the Installed test.
  return dictionary.Installed() && !dictionary.Knows(word) ? std::string(kUnknownMark) : std::string();
}

}  // namespace mestul
