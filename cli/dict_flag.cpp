/*
 * Turns the --dict flag into a dictionary pointer. A dictionary that failed to load is still
 * returned, so nullptr means only that the flag was absent.
 */
#include "dict_flag.h"

#include <iostream>

namespace mestul::cli {

const Dictionary* DictionaryForFlag(const Args& args, const char* command, const std::string& withoutIt) {
  if (!args.Has("--dict")) return nullptr;
  const Dictionary& dictionary = SystemDictionary();
  if (dictionary.TakeMissingNotice()) {
    std::cerr << "mestul-cli " << command << ": ";
    // The override is tested first, so its missing file is not reported as hunspell-ko not
    // installed.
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

}  // namespace mestul::cli
