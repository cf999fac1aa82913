#include "dict_flag.h"

#include <iostream>

namespace mestul::cli {

const Dictionary* DictionaryForFlag(const Args& args, const char* command, const std::string& withoutIt) {
  if (!args.Has("--dict")) return nullptr;
  const Dictionary& dictionary = SystemDictionary();
  if (dictionary.TakeMissingNotice()) {
    std::cerr << "mestul-cli " << command << ": ";
    if (SystemDictionaryOverridden())
      std::cerr << "the dictionary MESTUL_DICTIONARY names cannot be used";
    else if (dictionary.FilesMissing())
      std::cerr << "the Korean dictionary (hunspell-ko) is not installed";
    else
      std::cerr << "the Korean dictionary (hunspell-ko) cannot be used";
    std::cerr << " (" << dictionary.Problem() << "); " << withoutIt << '\n';
  }
  return &dictionary;
}

namespace {
template <typename Test>
nlohmann::ordered_json Value(const Dictionary& dictionary, const JamoString& word, Test test) {
  if (!dictionary.Installed() || word.empty()) return nullptr;
  return test();
}
}  // namespace

nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word) {
  return Value(dictionary, word, [&] { return dictionary.Knows(word); });
}

nlohmann::ordered_json HeadwordValue(const Dictionary& dictionary, const JamoString& word) {
  return Value(dictionary, word, [&] { return dictionary.IsHeadword(word); });
}

nlohmann::ordered_json FormKnownValue(const Dictionary& dictionary, const JamoString& form, const JamoString& base) {
  return Value(dictionary, form, [&] { return dictionary.KnowsAsFormOf(form, base); });
}

}  // namespace mestul::cli
