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
#include "json_answers.h"

namespace mestul::cli {
namespace {

// A number outside the 16-bit range, such as 32768, parses but leaves the try block without
// returning, and a parse error is swallowed, so both end in the one message below, which quotes
// the whole option value rather than half of it.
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
  // Splits at the first comma only; whatever follows it, further commas included, goes to the
  // second coordinate.
  if (comma == std::string::npos) throw UsageError("--pen needs X,Y, not \"" + text + "\"");
  return {ParseCoordinate(text.substr(0, comma), text), ParseCoordinate(text.substr(comma + 1), text)};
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
  // Shared by all the words of a run. The mode is set once here, so it must survive the
  // ResetTyping before each word.
  TypingState typing;
  UseKeyboardMode(typing, mode);
  std::string out;
  std::u32string characters, codes;
  return RunOnWords(args, json, [&](const std::string& keys) {
    ParseTypedKeys(keys, characters, codes);
    ResetTyping(typing);
    // The pen and the beeper are made anew for each word, so every answer starts at the --pen
    // position with no beeps counted.
    DrawTarget draw{&surface, start.x, start.y};
    CountingBeeper beeper;
    TypingContext context{typing, draw, beeper};
    for (char32_t key : codes) TypeKey(context, key);

    // The buffer is reused from word to word; without clearing, each line would repeat the ones
    // before.
    out.clear();
    if (json)
      AppendTypeJson(out, keys, mode, typing, beeper.beeps, draw);
    else
      AppendComposedUtf8(out, typing.InputJamo);
    out.push_back('\n');
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  });
}

const CommandRegistration kRegistration{"type", "type --mode roman|koa2|korean2|romaja [--pen X,Y] [--json] KEYS",
                                        RunType};

}  // namespace
}  // namespace mestul::cli
