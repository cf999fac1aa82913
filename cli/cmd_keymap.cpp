// mestul-cli keymap: which key types which jamo in a keyboard mode, and the
// keys of the vowels that take more than one, as the automaton types them.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "hangul/keymap.h"

namespace mestul::cli {
namespace {

std::string Utf8(char32_t jamo) { return U32ToUtf8(std::u32string(1, jamo)); }

// ordered_json keeps insertion order, so the members come out in the keymap's order, not sorted by
// key. A key listed twice would stay in its first place with the later jamo.
nlohmann::ordered_json KeyObject(const std::vector<KeyJamo>& keys) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const KeyJamo& entry : keys) object[std::string(1, entry.key)] = Utf8(entry.jamo);
  return object;
}

// One line of the plain map: "consonants: k=ㄱ g=ㄲ ...".
void AppendLine(std::string& out, const char* title, const std::vector<KeyJamo>& keys) {
  // Each entry brings its own leading space, so an empty list leaves just the title and colon.
  out += title;
  out += ':';
  for (const KeyJamo& entry : keys) out += ' ' + std::string(1, entry.key) + '=' + Utf8(entry.jamo);
  out += '\n';
}

int RunKeymap(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--mode"}, {"--json"});
  if (!args.positionals.empty()) throw UsageError("keymap takes no argument, not " + Shown(args.positionals[0]));
  const Keymap map = KeymapOf(ParseModeOption(args.Option("--mode")));

  std::string out;
  if (args.Has("--json")) {
    nlohmann::ordered_json sequences = nlohmann::ordered_json::array();
    // Each inner pair starts with a string, so the library reads the braces as an object with two
    // members, not as nested arrays.
    for (const KeySequence& s : map.sequences) sequences.push_back({{"keys", s.keys}, {"jamo", Utf8(s.jamo)}});
    const nlohmann::ordered_json json{{"mode", std::string(KeyboardModeName(map.mode))},
                                      {"consonants", KeyObject(map.consonants)},
                                      {"vowels", KeyObject(map.vowels)},
                                      {"sequences", sequences}};
    out = json.dump() + '\n';
  } else {
    AppendLine(out, "consonants", map.consonants);
    AppendLine(out, "vowels", map.vowels);
    // AppendLine does not fit here: its entries hold a single key character, while a sequence
    // holds a string of keys.
    out += "sequences:";
    for (const KeySequence& s : map.sequences) out += ' ' + s.keys + '=' + Utf8(s.jamo);
    out += '\n';
  }
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return 0;
}

const CommandRegistration kRegistration{"keymap", "keymap --mode roman|koa2|korean2 [--json]", RunKeymap};

}  // namespace
}  // namespace mestul::cli
