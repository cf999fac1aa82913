// mestul-cli pronounce: the standard pronunciation of a word, with the sound
// rules that made it.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "json_answers.h"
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
    if (json)
      AppendPronunciationJson(out, jamo, *said);
    else
      out = "[" + said->text + "]";
    out.push_back('\n');
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  });
}

const CommandRegistration kRegistration{"pronounce", "pronounce [--json] WORD", RunPronounce};

}  // namespace
}  // namespace mestul::cli
