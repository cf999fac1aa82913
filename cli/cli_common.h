// Shared pieces of the mestul-cli commands: argument parsing, Korean input,
// batch mode and the error conventions (exit 2, one line on stderr).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/stem.h"
#include "hangul/jamo.h"
#include "hangul/terms.h"
#include "hangul/typing.h"

namespace mestul::cli {

// A usage or input error: reported as one line on stderr, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parsed arguments of one command: --name value options, --flags, positionals.
struct Args {
  std::map<std::string, std::string> options;
  std::vector<std::string> flags;
  std::vector<std::string> positionals;
  bool Has(const std::string& flag) const;
  std::optional<std::string> Option(const std::string& name) const;
};
// valueOptions: options that take a value (e.g. {"--mode", "--pen"});
// boolFlags: flags without value (e.g. {"--json"}).  Anything else is a UsageError.
Args ParseArgs(const std::vector<std::string>& argv, const std::vector<std::string>& valueOptions,
               const std::vector<std::string>& boolFlags);

// Korean argument text -> JamoString (trims ASCII blanks); throws UsageError naming the input.
JamoString ParseKorean(const std::string& text);

// Input text as a message shows it, in double quotes: control characters,
// bytes that are no UTF-8 and a byte-order mark escaped (\0, \t, \xED,
// \uFEFF), so that the message stays one readable line.
std::string Shown(std::string_view text);

// What makes `text` unacceptable to every command, with the byte offset
// (from 0) where it is: invalid UTF-8 ("invalid UTF-8 at byte 0: ED A0 80,
// a UTF-16 surrogate"), and, unless only the encoding is checked, a NUL
// ("NUL at byte 3") or a byte-order mark ("byte-order mark at byte 0").
// Nothing when the text is fine.
std::optional<std::string> TextProblem(std::string_view text, bool encodingOnly = false);
// Throws UsageError naming `what` ("text", "keys", ...) and the problem.
void CheckText(std::string_view text, const std::string& what, bool encodingOnly = false);

// The longest line of standard input a command reads (64 KiB, far above any
// word or line of text): a longer line ends the command with exit status 2
// instead of being held in memory whole.
inline constexpr std::size_t kMaxInputLineBytes = 65536;

// Reads the next line of standard input (without its LF, or CR LF) into
// `line`; false at the end of the input.  Throws UsageError naming the line
// when it is longer than kMaxInputLineBytes.
bool ReadInputLine(std::string& line, long long lineNumber);

// Runs `answer` on the word argument, or, when it is "-" or missing, on every
// line of standard input (CR LF or LF, empty line = empty input).  `answer`
// writes one result; on an input error it throws UsageError, which batch mode
// reports as {"input": LINE, "error": MESSAGE} (JSON) or "LINE: MESSAGE" on
// stderr (plain) and goes on.  Returns the exit status: 0, or 2 when a line failed.
// A batch stops early when standard output can no longer be written.
int RunOnWords(const Args& args, bool json, const std::function<void(const std::string& word)>& answer);
// The same for an answer that returns its result instead of writing it and
// may run on several threads at once: a batch is answered a block of lines at
// a time, on the machine's cores, and written in input order.
int RunOnWordsInParallel(const Args& args, bool json,
                         const std::function<std::string(const std::string& word)>& answer);

// Flushes standard output and checks that everything written reached it.
// Returns false (with errno of the failure) when a write failed: a full disk,
// /dev/full, a closed stream.
bool OutputWritten();

// Mixed text (UTF-8, jamo as compatibility jamo) with each run of jamo
// composed into syllables, as plain output shows Korean.
std::string ComposeMixedText(std::string_view mixed);

// Integer option parsing with a clear error.
int ParseIntOption(const std::string& name, const std::string& value);

// The keyboard mode of --mode (roman, koa2, korean2 or romaja); a missing or unknown one is a UsageError.
KeyboardMode ParseModeOption(const std::optional<std::string>& value);

// The part of speech of --pos (1 動詞, 2 形容詞, 3 存在詞, 4 指定詞); a missing or other one is a UsageError.
PartOfSpeech ParsePartOption(const std::optional<std::string>& value);

// The KEYS of type as key codes: "{BS}" is one Backspace, every other
// character one key; keys with Enter or Esc, or bytes that are no UTF-8, are
// a UsageError.  `characters` and `codes` are buffers kept from line to line.
void ParseTypedKeys(const std::string& keys, std::u32string& characters, std::u32string& codes);

// The terms of --terms (textbook or traditional); none: the traditional terms,
// the engines' texts as they are.  Anything else is a UsageError.
TermStyle ParseTermsOption(const std::optional<std::string>& value);

}  // namespace mestul::cli

namespace mestul::cli {

// Each command file registers itself:
//   static const CommandRegistration kType{"type", "type --mode ... KEYS", RunType};
using CommandFunction = int (*)(const std::vector<std::string>& args);
struct CommandRegistration {
  CommandRegistration(const char* name, const char* usage, CommandFunction run);
};
struct Command {
  const char* name;
  const char* usage;
  CommandFunction run;
};
const std::vector<Command>& RegisteredCommands();

}  // namespace mestul::cli
