// mestul-cli keymap: which key types which jamo in a keyboard mode, and the
// keys of the vowels that take more than one, as the automaton types them.
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli_common.h"
#include "hangul/keymap.h"
#include "hangul/romaja.h"

namespace mestul::cli {
namespace {

// Wraps the single code point in a one-character string, since the conversion takes a whole UTF-32
// string.
std::string Utf8(char32_t jamo) { return U32ToUtf8(std::u32string(1, jamo)); }

// Starts from an explicit empty object, so a map without keys prints as {} and not null. Members
// keep the order of the vector; a key that occurred twice would keep its first place but take the
// later jamo.
nlohmann::ordered_json KeyObject(const std::vector<KeyJamo>& keys) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const KeyJamo& entry : keys) object[std::string(1, entry.key)] = Utf8(entry.jamo);
  return object;
}

// One line of the plain map: "consonants: k=ㄱ g=ㄲ ...".
void AppendLine(std::string& out, const char* title, const std::vector<KeyJamo>& keys) {
  out += title;
  out += ':';
  // Each entry brings its own leading space, so nothing trails at the end of the line: key k with
  // ㄱ appends " k=ㄱ".
  for (const KeyJamo& entry : keys) out += ' ' + std::string(1, entry.key) + '=' + Utf8(entry.jamo);
  out += '\n';
}

// 発音ローマ字 has letters, not keys: "initials: g=ㄱ kk=ㄲ ...", vowels, finals.
std::string RomajaMap(bool json) {
  // The order here is the order of the output in both formats, and the titles double as the JSON
  // member names. The spans only view the unit tables and own nothing.
  const std::pair<const char*, std::span<const RomajaUnit>> tables[] = {
      {"initials", RomajaInitials()}, {"vowels", RomajaVowels()}, {"finals", RomajaFinals()}};
  if (json) {
    nlohmann::ordered_json object{{"mode", "romaja"}};
    for (const auto& [title, units] : tables) {
      nlohmann::ordered_json letters = nlohmann::ordered_json::object();
      for (const RomajaUnit& unit : units) letters[std::string(unit.letters)] = Utf8(unit.jamo);
      object[title] = letters;
    }
    return object.dump() + '\n';
  }
  std::string out;
  for (const auto& [title, units] : tables) {
    out += title;
    out += ':';
    for (const RomajaUnit& unit : units) out += ' ' + std::string(unit.letters) + '=' + Utf8(unit.jamo);
    out += '\n';
  }
  return out;
}

// The text is collected in full before anything is written, so a usage error thrown on the way
// leaves stdout empty.
int RunKeymap(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--mode"}, {"--json"});
  if (!args.positionals.empty()) throw UsageError("keymap takes no argument, not " + Shown(args.positionals[0]));
  const KeyboardMode mode = ParseModeOption(args.Option("--mode"));
  const Keymap map = KeymapOf(mode);

  std::string out;
  // Tested before --json, because RomajaMap handles both formats for this mode.
  if (mode == KeyboardMode::Romaja) {
    out = RomajaMap(args.Has("--json"));
  } else if (args.Has("--json")) {
    // An array of objects, unlike the single keys above, so the order and any repeated key string
    // survive.
    nlohmann::ordered_json sequences = nlohmann::ordered_json::array();
    for (const KeySequence& s : map.sequences) sequences.push_back({{"keys", s.keys}, {"jamo", Utf8(s.jamo)}});
    const nlohmann::ordered_json json{{"mode", std::string(KeyboardModeName(map.mode))},
                                      {"consonants", KeyObject(map.consonants)},
                                      {"vowels", KeyObject(map.vowels)},
                                      {"sequences", sequences}};
    out = json.dump() + '\n';
  } else {
    AppendLine(out, "consonants", map.consonants);
    AppendLine(out, "vowels", map.vowels);
    out += "sequences:";
    for (const KeySequence& s : map.sequences) out += ' ' + s.keys + '=' + Utf8(s.jamo);
    out += '\n';
  }
  // Every branch has already ended its text with a newline, so none is added here.
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return 0;
}

const CommandRegistration kRegistration{"keymap", "keymap --mode roman|koa2|korean2|romaja [--json]", RunKeymap};

}  // namespace
}  // namespace mestul::cli
