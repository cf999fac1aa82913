// mestul-cli type: keys through the syllable-assembly automaton, as if typed
// in a typing window.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_common.h"
#include "hangul/keymap.h"
#include "hangul/null_surface.h"
#include "hangul/typing.h"

namespace mestul::cli {
namespace {

int16_t ParseCoordinate(const std::string& text, const std::string& whole) {
  try {
    const int value = ParseIntOption("--pen", text);
    if (value >= -32768 && value <= 32767) return static_cast<int16_t>(value);
  } catch (const UsageError&) {
  }
  throw UsageError("--pen needs X,Y with two integers from -32768 to 32767, not \"" + whole + "\"");
}

PenPosition ParsePen(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) throw UsageError("--pen needs X,Y, not \"" + text + "\"");
  return {ParseCoordinate(text.substr(0, comma), text), ParseCoordinate(text.substr(comma + 1), text)};
}

// KEYS as key codes: "{BS}" is one Backspace, every other character one key.
// `characters` and `codes` are buffers kept from line to line.
void ParseKeys(const std::string& keys, std::u32string& characters, std::u32string& codes) {
  if (std::all_of(keys.begin(), keys.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    characters.assign(keys.begin(), keys.end());  // ASCII: one character a byte
  } else {
    // Keys are taken as they are, but only as characters: any byte that is no UTF-8 is refused.
    CheckText(keys, "keys", /*encodingOnly=*/true);
    characters = Utf8ToU32(keys);
  }
  constexpr std::u32string_view kBackspaceToken = U"{BS}";
  codes.clear();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c == kEnterKey || c == U'\n' || c == kEscKey)
      throw UsageError("keys hold Enter or Esc, which the typing windows handle themselves: " + Shown(keys));
    if (c == kBackspaceToken[0] &&
        std::u32string_view(characters).substr(i, kBackspaceToken.size()) == kBackspaceToken) {
      codes.push_back(kBackspaceKey);
      i += kBackspaceToken.size() - 1;
      continue;
    }
    codes.push_back(c);
  }
}

struct CountingBeeper : Beeper {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

int RunType(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--mode", "--pen"}, {"--json"});
  const KeyboardMode mode = ParseModeOption(args.Option("--mode"));
  const PenPosition start = ParsePen(args.Option("--pen").value_or("0,0"));
  const bool json = args.Has("--json");

  NullSurface surface;
  TypingState typing;
  UseKeyboardMode(typing, mode);
  std::string out;
  std::u32string characters, codes;
  return RunOnWords(args, json, [&](const std::string& keys) {
    ParseKeys(keys, characters, codes);
    ResetTyping(typing);
    DrawTarget draw{&surface, start.x, start.y};
    CountingBeeper beeper;
    TypingContext context{typing, draw, beeper};
    for (char32_t key : codes) TypeKey(context, key);

    if (json) {
      // Written by hand in the order of the contract; only the keys need JSON
      // escaping (the jamo are compatibility jamo, the rest numbers).
      out = "{\"keys\":";
      out += nlohmann::json(keys).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      out += ",\"mode\":\"";
      out += KeyboardModeName(mode);
      out += "\",\"jamo\":\"";
      out += JamoToCompatUtf8(typing.InputJamo);
      out += "\",\"state\":" + std::to_string(static_cast<int>(typing.InputState));
      out += ",\"beeps\":" + std::to_string(beeper.beeps);
      out += ",\"pen\":[" + std::to_string(draw.PenX) + "," + std::to_string(draw.PenY) + "]}";
    } else {
      out.clear();
      AppendComposedUtf8(out, typing.InputJamo);
    }
    out.push_back('\n');
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  });
}

const CommandRegistration kRegistration{"type", "type --mode roman|koa2|korean2|romaja [--pen X,Y] [--json] KEYS",
                                        RunType};

}  // namespace
}  // namespace mestul::cli
