/*
 * Turns the --dict flag into a dictionary pointer and a word into true, false or null, with
 * KnownJson serialising what KnownValue decides.
 */
#include "dict_flag.h"

#include <iostream>

namespace mestul::cli {

const Dictionary* DictionaryForFlag(const Args& args, const char* command) {
  if (!args.Has("--dict")) return nullptr;
  const Dictionary& dictionary = SystemDictionary();
  if (dictionary.TakeMissingNotice())
    std::cerr << "mestul-cli " << command << ": the Korean dictionary (hunspell-ko) is not installed (no usable "
              << dictionary.BasePath() << ".aff/.dic); \"known\" is null\n";
  return &dictionary;
}

nlohmann::ordered_json KnownValue(const Dictionary& dictionary, const JamoString& word) {
  // Tested before the lookup, so a word that cannot be judged gives null, not false; nullptr
  // converts to JSON null.
  if (!dictionary.Installed() || word.empty()) return nullptr;
  return dictionary.Knows(word);
}

std::string KnownJson(const Dictionary& dictionary, const JamoString& word) {
  return KnownValue(dictionary, word).dump();
}

}  // namespace mestul::cli
