// mestul-cli pronounce: the standard pronunciation of a word, with the sound
// rules that made it.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "pronunciation/pronunciation.h"

namespace mestul::cli {
namespace {

int RunPronounce(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {}, {"--json"});
  const bool json = args.Has("--json");
  std::string out;
  return RunOnWords(args, json, [&](const std::string& word) {
    const JamoString jamo = ParseKorean(word);
    // The word as it is read: no ending is marked on the command line, so a
    // ㄴ/ㅁ stem does not tense its ending here (신고 [신고]).
    const std::optional<Pronunciation> said = Pronounce(jamo);
    if (!said) {
      if (jamo.empty()) throw UsageError("no word to pronounce");
      throw UsageError("not a word of Hangul syllables: " + Shown(word));
    }
    out.clear();
    if (json) {
      // Written by hand in the order of the contract; every value is Hangul or a rule name.
      out = "{\"word\": \"";
      AppendComposedUtf8(out, jamo);
      out += "\", \"pronunciation\": \"" + said->text + "\", \"rules\": [";
      for (std::size_t i = 0; i < said->rules.size(); ++i) {
        if (i > 0) out += ", ";
        out += "{\"name\": \"";
        out += said->rules[i].name;
        out += "\", \"syllable\": " + std::to_string(said->rules[i].syllable) + "}";
      }
      out += "]}";
    } else {
      out = "[" + said->text + "]";
    }
    out.push_back('\n');
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  });
}

const CommandRegistration kRegistration{"pronounce", "pronounce [--json] WORD", RunPronounce};

}  // namespace
}  // namespace mestul::cli
