// The dictionary in the browser: there is no hunspell here, so the page's
// Dictionary is never installed and knows no word, as the desktop's is when
// hunspell-ko is missing; every "known" is then null.
#include "dictionary/dictionary.h"

// libhunspell's class, which the dictionary only holds a pointer to; never made here.
class Hunspell {};

namespace mestul {

Dictionary::Dictionary(std::string basePath) : basePath_(std::move(basePath)) {
  problem_ = "the page has no Korean dictionary";
  filesMissing_ = true;
}
Dictionary::~Dictionary() = default;

bool Dictionary::Knows(const JamoString&) const { return false; }
bool Dictionary::KnowsUtf8(const std::string&) const { return false; }
bool Dictionary::IsHeadword(const JamoString&) const { return false; }
bool Dictionary::KnowsAsFormOf(const JamoString&, const JamoString&) const { return false; }
bool Dictionary::IsPredicateForm(const JamoString&) const { return false; }
bool Dictionary::TakeMissingNotice() const { return !missingNoticeTaken_.exchange(true); }

std::string SystemDictionaryPath() { return ""; }
bool SystemDictionaryOverridden() { return false; }
const Dictionary& SystemDictionary() {
  static const Dictionary dictionary(SystemDictionaryPath());
  return dictionary;
}

}  // namespace mestul
