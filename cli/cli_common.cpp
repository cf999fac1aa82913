/*
 * Turns command-line arguments and lines of standard input into checked values, and runs a
 * command's answer over one word or a whole batch. Bad input surfaces as UsageError: for a single
 * word it leaves to the caller, while in a batch it is caught line by line, reported, and turns
 * the exit status into 2. SequenceAt is the one judge of UTF-8, and both the check and the escaped
 * display of a text walk along with it. OutputWritten belongs after a command's last output,
 * because a write may fail as late as the final flush.
 */
#include "cli_common.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "exercise/field_reader.h"
#include "hangul/keymap.h"

namespace mestul::cli {

namespace {
// A static inside the function is built on first use, so registrations made by static objects of
// other source files find the vector ready in whatever order those files are initialised.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFunction run) {
  // Only the pointers are stored: name and usage must live as long as the program, as string
  // literals do.
  Registry().push_back({name, usage, run});
}
const std::vector<Command>& RegisteredCommands() { return Registry(); }

bool Args::Has(const std::string& flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

std::optional<std::string> Args::Option(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

// Works from left to right, with options and positionals in any order. An option given twice keeps
// its last value, since the map entry is overwritten.
Args ParseArgs(const std::vector<std::string>& argv, const std::vector<std::string>& valueOptions,
               const std::vector<std::string>& boolFlags) {
  Args args;
  auto contains = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (a == "--") {
      // After "--" the rest is positional even when it begins with a dash.
      args.positionals.insert(args.positionals.end(), argv.begin() + static_cast<long>(i) + 1, argv.end());
      break;
    }
    // A lone "-" falls through to the positionals, where the batch functions take it to mean
    // standard input.
    if (a.size() > 1 && a[0] == '-' && a != "-") {
      std::string name = a, value;
      bool inlineValue = false;
      // Only names with two dashes are split, and at the first "=": "--mode=a=b" gives the name
      // "--mode" and the value "a=b".
      if (auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
        name = a.substr(0, eq);
        value = a.substr(eq + 1);
        inlineValue = true;
      }
      if (contains(valueOptions, name)) {
        if (!inlineValue) {
          if (i + 1 >= argv.size()) throw UsageError("option " + name + " needs a value");
          // The next argument is taken whatever it looks like, so a value may begin with a dash,
          // as in "--kind -1". The index moves past it, or it would be parsed again.
          value = argv[++i];
        }
        args.options[name] = value;
      } else if (contains(boolFlags, name) && !inlineValue) {
        args.flags.push_back(name);
      } else {
        // A known flag with a value attached, such as "--json=1", ends up here too.
        throw UsageError("unknown option " + a);
      }
    } else {
      args.positionals.push_back(a);
    }
  }
  return args;
}

namespace {

// The length of the UTF-8 sequence at `at`, or 0 with the reason it is none.
std::size_t SequenceAt(std::string_view text, std::size_t at, const char*& reason) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because two-byte forms led by them could only encode values below 0x80,
  // which fit in one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would encode less than U+0800, which fits in two bytes;
    // after ED one above 9F would give U+D800 to U+DFFF, the surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // In the same way F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // The tests run upwards, so each needs only its upper bound: 80 to BF, C0 and C1, F5 to F7,
    // then F8 to FF.
    reason = lead <= 0xBF   ? "a continuation byte without its lead byte"
             : lead <= 0xC1 ? "an overlong form"
             : lead <= 0xF7 ? "beyond U+10FFFF"
                            : "no byte of UTF-8";
    return 0;
  }
  // Tested before the narrowed range, so that E0 41 is reported as cut short and only a real
  // continuation byte, as in E0 80, as overlong.
  if (at + 1 >= text.size() || (byte(at + 1) & 0xC0) != 0x80) {
    reason = "a sequence cut short";
    return 0;
  }
  if (byte(at + 1) < low || byte(at + 1) > high) {
    reason = lead == 0xED ? "a UTF-16 surrogate" : lead == 0xF4 ? "beyond U+10FFFF" : "an overlong form";
    return 0;
  }
  // Only the second byte has a narrowed range; the later ones may be anything from 80 to BF.
  for (std::size_t k = 2; k < length; ++k)
    if (at + k >= text.size() || (byte(at + k) & 0xC0) != 0x80) {
      reason = "a sequence cut short";
      return 0;
    }
  return length;
}

std::string Hex(unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// A bad byte is escaped alone and the walk resumes at the next one, so ED A0 80 becomes
// \xED\xA0\x80 and valid text after it is still shown as it is.
std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char* reason = nullptr;
    const std::size_t length = SequenceAt(text, i, reason);
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      shown += "\\x" + Hex(byte);
      ++i;
      continue;
    }
    if (text.substr(i, length) == kByteOrderMark)
      shown += "\\uFEFF";
    else if (byte == 0)
      shown += "\\0";
    else if (byte == '\t')
      shown += "\\t";
    else if (byte == '\r')
      shown += "\\r";
    else if (byte == '\n')
      shown += "\\n";
    else if (byte < 0x20 || byte == 0x7F)
      shown += "\\x" + Hex(byte);
    else
      shown.append(text.substr(i, length));
    i += length;
  }
  return shown + "\"";
}

// Stops at the first problem. The position counts bytes, not characters, and a byte-order mark is
// refused anywhere in the text, not just at its start.
std::optional<std::string> TextProblem(std::string_view text, bool encodingOnly) {
  for (std::size_t i = 0; i < text.size();) {
    const char* reason = nullptr;
    const std::size_t length = SequenceAt(text, i, reason);
    const std::string where = " at byte " + std::to_string(i);
    if (length == 0) {
      std::string bytes;
      // Quotes the offending byte and the continuation bytes after it, four bytes at most: E3
      // followed by "A" is shown as "E3" alone.
      for (std::size_t k = i; k < text.size() && k < i + 4; ++k) {
        if (k > i && (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) break;
        if (k > i) bytes += ' ';
        bytes += Hex(static_cast<unsigned char>(text[k]));
      }
      return "invalid UTF-8" + where + ": " + bytes + ", " + reason;
    }
    if (!encodingOnly && text[i] == '\0') return "NUL" + where;
    if (!encodingOnly && text.substr(i, length) == kByteOrderMark) return "byte-order mark (EF BB BF)" + where;
    i += length;
  }
  return std::nullopt;
}

void CheckText(std::string_view text, const std::string& what, bool encodingOnly) {
  // For the keys "a" and a lone ED this reads: keys "a\xED": invalid UTF-8 at byte 1: ED, a
  // sequence cut short.
  if (auto problem = TextProblem(text, encodingOnly)) throw UsageError(what + " " + Shown(text) + ": " + *problem);
}

JamoString ParseKorean(const std::string& text) {
  // Comes before trimming, so that the byte offset in a message refers to the text as it was
  // given.
  CheckText(text, "Korean text");
  auto jamo = JamoFromKorean(Trim(text, kAsciiWhiteSpace));
  if (!jamo) throw UsageError("not Korean text: " + Shown(text));
  return *jamo;
}

int ParseIntOption(const std::string& name, const std::string& value) {
  int result = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
  // Comparing the end refuses trailing characters, as in "12x"; a number too large for int sets
  // the error code. from_chars takes a leading minus, but neither a plus sign nor blanks.
  if (ec != std::errc() || end != value.data() + value.size() || value.empty())
    throw UsageError("option " + name + " needs an integer, not \"" + value + "\"");
  return result;
}

bool ReadInputLine(std::string& line, long long lineNumber) {
  const auto tooLong = [&] {
    return UsageError("line " + std::to_string(lineNumber) + " of standard input is longer than " +
                      std::to_string(kMaxInputLineBytes) + " bytes");
  };
  line.clear();
  // Reading the stream buffer directly leaves the state flags of std::cin alone, so the end of
  // input is known only from the return value.
  std::streambuf& in = *std::cin.rdbuf();
  for (;;) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without LF still counts as a line, while a final LF does not produce an extra
      // empty one.
      if (line.empty()) return false;
      break;
    }
    if (c == '\n') break;
    if (line.size() > kMaxInputLineBytes) throw tooLong();  // one byte more is the CR of a CR LF
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Catches a line of 65537 bytes, which the loop lets through in case its last byte is a CR;
  // 65536 bytes and a CR pass.
  if (line.size() > kMaxInputLineBytes) throw tooLong();
  return true;
}

namespace {

// Standard output for std::cout: buffered writes to descriptor 1 that keep
// the errno of the first write that failed, which a stream in the failed
// state would otherwise forget by the time the command ends.
class CheckedOutput : public std::streambuf {
 public:
  CheckedOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
  int FirstError() const { return firstError_; }

 protected:
  // Called when the buffer is full: it is drained first, and the character that did not fit
  // becomes the first of the next fill. Returning eof puts the stream in a failed state.
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  // Loops because write may accept only part of the data. Once an error is recorded the loop is
  // never entered again, so every later call fails too.
  bool Drain() {
    const char* at = pbase();
    while (at < pptr() && firstError_ == 0) {
      const ssize_t written = ::write(1, at, static_cast<std::size_t>(pptr() - at));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0)
        firstError_ = written < 0 ? errno : EIO;
      else
        at += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);  // what could not be written is dropped
    return firstError_ == 0;
  }

  char buffer_[65536];
  int firstError_ = 0;
};

// Never destroyed: std::cout is flushed once more after every static object
// is gone, and must still find its buffer.
CheckedOutput& Output() {
  static CheckedOutput* const output = new CheckedOutput;
  return *output;
}
// std::cout writes through it from the start (only std::cout writes to standard output).
const bool kOutputInstalled = [] {
  std::cout.rdbuf(&Output());
  return true;
}();

}  // namespace

bool OutputWritten() {
  (void)kOutputInstalled;
  // Short output may still sit entirely in the buffer, so this flush can be the first real write.
  std::cout.flush();
  if (static_cast<bool>(std::cout) && Output().FirstError() == 0) return true;
  errno = Output().FirstError();
  return false;
}

int RunOnWords(const Args& args, bool json, const std::function<void(const std::string& word)>& answer) {
  if (args.positionals.size() > 1)
    throw UsageError("expected one word, got " + std::to_string(args.positionals.size()));
  // An empty argument is a word like any other; only "-" or no argument at all selects standard
  // input.
  if (!args.positionals.empty() && args.positionals[0] != "-") {
    answer(args.positionals[0]);
    return 0;
  }
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);  // no flush of the answers before every line read
  int status = 0;
  std::string line;
  // The read stands outside the try block, so a line that is too long ends the batch instead of
  // counting as one failed line.
  for (long long lineNumber = 1; ReadInputLine(line, lineNumber); ++lineNumber) {
    errno = 0;
    try {
      answer(line);
    } catch (const UsageError& e) {
      status = 2;
      if (json) {
        nlohmann::ordered_json j{{"input", line}, {"error", e.what()}};
        // The line may be the very text refused for its invalid UTF-8, on which a strict dump
        // would throw; "replace" writes U+FFFD instead.
        std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      } else {
        std::cerr << "mestul-cli: " << e.what() << '\n';
      }
    }
    if (!std::cout) break;  // the output cannot be written: the rest of the batch would be lost too
  }
  std::cout.flush();
  return status;
}

int RunOnWordsInParallel(const Args& args, bool json,
                         const std::function<std::string(const std::string& word)>& answer) {
  if (args.positionals.size() > 1)
    throw UsageError("expected one word, got " + std::to_string(args.positionals.size()));
  if (!args.positionals.empty() && args.positionals[0] != "-") {
    std::cout << answer(args.positionals[0]);
    return 0;
  }
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  // Limits how much of the input is held at once. A full block, or the end of input, is awaited
  // before anything is answered.
  constexpr std::size_t kBlock = 4096;
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  struct Answered {
    std::string line, out, error;
    bool failed = false;
  };
  std::vector<Answered> block;
  int status = 0;
  long long lineNumber = 1;
  bool more = true;
  while (more) {
    block.clear();
    // A line too long ends the batch as RunOnWords does, after the lines before it.
    std::optional<UsageError> readError;
    try {
      std::string line;
      // A full block ends the loop before the read, so "more" stays true. If the input ended
      // exactly there, the next round has an empty block and does nothing.
      while (block.size() < kBlock && (more = ReadInputLine(line, lineNumber))) {
        block.push_back({line, {}, {}, false});
        ++lineNumber;
      }
    } catch (const UsageError& e) {
      readError = e;
      more = false;
    }
    const auto work = [&](std::size_t first) {
      for (std::size_t i = first; i < block.size(); i += threads) {
        // An exception leaving a thread's function would terminate the program, so the message is
        // stored and reported later in input order.
        try {
          block[i].out = answer(block[i].line);
        } catch (const UsageError& e) {
          block[i].failed = true;
          block[i].error = e.what();
        }
      }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread does share 0 itself. Three lines with 8 threads start
    // only two more.
    for (std::size_t t = 1; t < std::min(threads, block.size()); ++t) pool.emplace_back(work, t);
    work(0);
    // Results may be read only after every thread has been joined.
    for (std::thread& thread : pool) thread.join();
    for (const Answered& a : block) {
      errno = 0;
      if (!a.failed) {
        std::cout << a.out;
      } else {
        status = 2;
        if (json) {
          nlohmann::ordered_json j{{"input", a.line}, {"error", a.error}};
          std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
          std::cerr << "mestul-cli: " << a.error << '\n';
        }
      }
      if (!std::cout) {  // the output cannot be written: the rest of the batch would be lost too
        std::cout.flush();
        return status;
      }
    }
    // Thrown only now, so that the answers to the lines before the long one are already out.
    if (readError) {
      std::cout.flush();
      throw *readError;
    }
  }
  std::cout.flush();
  return status;
}

KeyboardMode ParseModeOption(const std::optional<std::string>& value) {
  if (!value) throw UsageError("--mode is required (roman, koa2, korean2 or romaja)");
  if (const auto mode = KeyboardModeFromName(*value)) return *mode;
  throw UsageError("unknown mode \"" + *value + "\" (roman, koa2, korean2 or romaja)");
}

PartOfSpeech ParsePartOption(const std::optional<std::string>& value) {
  if (!value) throw UsageError("--pos is required (1 動詞, 2 形容詞, 3 存在詞, 4 指定詞)");
  if (*value == "1") return PartOfSpeech::Verb;
  if (*value == "2") return PartOfSpeech::Adjective;
  if (*value == "3") return PartOfSpeech::Existential;
  if (*value == "4") return PartOfSpeech::Copula;
  throw UsageError("--pos must be 1, 2, 3 or 4, not " + Shown(*value));
}

void ParseTypedKeys(const std::string& keys, std::u32string& characters, std::u32string& codes) {
  // Pure ASCII needs no decoding, and the test also ensures that no negative char is widened to
  // char32_t.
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
    // Tested on the typed characters, before any token is replaced.
    if (c == kEnterKey || c == U'\n' || c == kEscKey)
      throw UsageError("keys hold Enter or Esc, which the typing windows handle themselves: " + Shown(keys));
    // The match is exact: "a{BS}b" gives three codes, while "{bs}" or a single brace is typed key
    // by key. The index skips three characters here and the loop skips the fourth.
    if (c == kBackspaceToken[0] &&
        std::u32string_view(characters).substr(i, kBackspaceToken.size()) == kBackspaceToken) {
      codes.push_back(kBackspaceKey);
      i += kBackspaceToken.size() - 1;
      continue;
    }
    codes.push_back(c);
  }
}

std::string ComposeMixedText(std::string_view mixed) {
  std::string out;
  std::string run;
  const auto flush = [&] {
    if (run.empty()) return;
    AppendComposedUtf8(out, JamoFromKorean(run).value_or(JamoString()));
    run.clear();
  };
  for (char32_t c : Utf8ToU32(mixed)) {
    // The comma expression writes out the pending run before a character that is no jamo is
    // appended, which keeps the order: ㅁㅓㄱ! becomes 먹!.
    std::string& to = IsCompatJamo(c) ? run : (flush(), out);
    to += U32ToUtf8(std::u32string_view(&c, 1));
  }
  // Text that ends in jamo leaves a run that no later character has flushed.
  flush();
  return out;
}

TermStyle ParseTermsOption(const std::optional<std::string>& value) {
  // Only a missing option means the default; an empty value, as in "--terms=", is refused below.
  if (!value || *value == "traditional") return TermStyle::Traditional;
  if (*value == "textbook") return TermStyle::Textbook;
  throw UsageError("unknown terms " + Shown(*value) + " (textbook or traditional)");
}

}  // namespace mestul::cli
