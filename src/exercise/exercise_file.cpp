/*
 * Turns the bytes of an exercise file into numbered entries with a list of Japanese problem
 * messages, and turns entries back into file lines. LoadExerciseList calls LoadExerciseFile, which
 * hands ".tsv" content to its own parser and other content to ExerciseFileParser; that one draws
 * three fields per entry from a FieldReader and goes on past bad fields. Text conversion runs
 * through one iconv wrapper, strict where a failure must be noticed and lossy where something must
 * still be shown. The encoding side refuses a note that would not read back unchanged.
 */
#include "exercise/exercise_file.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

#include "exercise/answers.h"
#include "exercise/entry_checks.h"
#include "exercise/field_reader.h"
#include "exercise/text_file.h"
#include "exercise/tsv_exercise_file.h"

namespace mestul {
namespace {

// Converts text between two encodings with iconv; nullopt when some input has
// no counterpart.  When lossy, each such byte becomes U+FFFD and conversion goes on.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view input, bool lossy = false) {
  // A charset iconv does not know gives nullopt even when lossy, which is why the lossy callers
  // still fall back to an empty text.
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);
  std::string output;
  // iconv advances a pointer to non-const input, so it works on a copy.
  std::string source(input);
  char* in = source.data();
  std::size_t inLeft = source.size();
  char buffer[1024];
  // Each round fills at most one buffer, and what was written is appended before the result is
  // looked at, so characters converted ahead of an error are kept. Empty input skips the loop and
  // gives an empty text, not nullopt.
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1)) continue;
    // The buffer is full, which is no fault of the input: the next round goes on from where `in`
    // stopped.
    if (errno == E2BIG) continue;
    if (!lossy) return std::nullopt;
    // The replacement is written as UTF-8 bytes, so lossy suits only a UTF-8 target. One byte is
    // skipped at a time: "A", 0xFF, "B" becomes "A", U+FFFD, "B".
    output.append("\xEF\xBF\xBD");  // U+FFFD for the byte that cannot be read
    ++in;
    --inLeft;
    // Puts the converter back in its initial state before it goes on after the skipped byte.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  return output;
}

// Windows' Shift_JIS, CP932, where iconv knows it (glibc's); else iconv's
// Shift_JIS (musl's, in the browser build), which reads the same characters
// but for the few symbols Windows maps otherwise (～ U+FF5E there, 〜 here).
const char* ShiftJisCharset() {
  // The probe runs once, on the first call; later calls return the stored name.
  static const char* const name = [] {
    const iconv_t probe = iconv_open("UTF-8", "CP932");
    if (probe == reinterpret_cast<iconv_t>(-1)) return "SHIFT_JIS";
    iconv_close(probe);
    return "CP932";
  }();
  return name;
}

std::string Number(long long value) { return std::to_string(value); }

// Serves for one Parse, which moves the result out. Both members view the caller's bytes, which
// must outlive the parser: reader_ stops at the first Ctrl+Z, while content_ keeps the whole text
// so that ReportEndMark can see what follows.
class ExerciseFileParser {
 public:
  explicit ExerciseFileParser(std::string_view content) : content_(content), reader_(content) {}

  ExerciseFile Parse() {
    file_.readable = true;
    bool tooMany = false;
    // AtEnd must come before Line: it skips blanks and line ends, so the line taken is that of the
    // entry's first field, and ReadEntry can count on a field being there.
    while (!reader_.AtEnd()) {
      const int entryNumber = static_cast<int>(file_.entries.size()) + 1;
      const int line = reader_.Line();
      // Entry 3000 is still read; if more follows, number 3001 is reported once and reading stops.
      if (entryNumber > kMaxExerciseEntries) {
        Report(entryNumber, line, TooManyEntriesProblem(entryNumber));
        tooMany = true;
        break;
      }
      if (!ReadEntry(entryNumber, line)) break;
    }
    // After too many entries the rest is unread anyway, so a message about the end mark is left
    // out; after a cut-off entry it is still made.
    if (!tooMany) ReportEndMark();
    return std::move(file_);
  }

 private:
  void Report(int entry, int line, std::string message) { file_.problems.push_back({entry, line, std::move(message)}); }

  // Reads the three fields of one entry; false when the file ends inside it
  // (the cut-off entry is not loaded).  A quote left open ends its field with
  // its line and is reported at the line where it opened; the entry keeps its
  // place, so the entries after it keep their numbers (which record files
  // refer to).  With the stem or the category open the entry ends there and
  // cannot be asked; an open note is read to the end of its line.
  bool ReadEntry(int entryNumber, int line) {
    ExerciseEntry entry;
    // Dereferenced without a test because Parse has just seen that AtEnd is false.
    auto stem = reader_.ReadText();
    entry.Stem = stem->text;
    if (stem->unterminatedQuote) return KeepUnusable(std::move(entry), entryNumber, stem->line, "語幹");

    auto category = reader_.ReadInteger();
    if (!category) return ReportCutOff(entryNumber, line, "分類番号");
    if (category->unterminatedQuote) return KeepUnusable(std::move(entry), entryNumber, category->line, "分類番号");
    auto note = reader_.ReadText();
    if (!note) return ReportCutOff(entryNumber, line, "備考");

    // The checks wait until all three fields are read, so an entry cut off by the end of the file
    // gets that one message and none about its stem or category.
    CheckStem(entryNumber, line, entry.Stem);
    entry.Category = CheckCategory(entryNumber, line, *category);
    entry.Note = DecodeNote(entryNumber, line, note->text);
    if (note->unterminatedQuote)
      Report(entryNumber, note->line, "備考の「\"」が閉じていません（この行の終わりまでを備考として読みます）");
    Keep(std::move(entry), line);
    return true;
  }

  bool KeepUnusable(ExerciseEntry entry, int entryNumber, int quoteLine, const std::string& field) {
    Report(entryNumber, quoteLine, field + "の「\"」が閉じていません（この問題は使いません）");
    // 0 lies outside 1..61, so EntryIsUsable turns the entry down even when its stem is good.
    // Returning true lets Parse go on with the next entry.
    entry.Category = 0;
    Keep(std::move(entry), quoteLine);
    return true;
  }

  // Returns false so that ReadEntry can pass it on and end Parse's loop; nothing is added to the
  // entries.
  bool ReportCutOff(int entryNumber, int line, const std::string& field) {
    Report(entryNumber, line, "ファイルが問題の途中で終わっています（" + field + "がありません）");
    return false;
  }

  // The one place that adds entries: both vectors grow together, so entryLines[i] belongs to
  // entries[i].
  void Keep(ExerciseEntry entry, int line) {
    file_.entries.push_back(std::move(entry));
    file_.entryLines.push_back(line);
  }

  void CheckStem(int entryNumber, int line, const JamoString& stem) {
    if (auto problem = StemProblem(stem)) Report(entryNumber, line, std::move(*problem));
  }

  // A bad category is reported but not always replaced: 62 is reported and kept as 62, while "abc"
  // is reported and kept as 0.
  int CheckCategory(int entryNumber, int line, const FieldReader::IntegerField& field) {
    const std::string shown = ShownFieldText(Convert("UTF-8", ShiftJisCharset(), field.text, true).value_or(""));
    if (auto problem = CategoryProblem(field.value, field.outOfRange, shown))
      Report(entryNumber, line, std::move(*problem));
    return KeptCategory(field.value);
  }

  // The strict attempt comes first because the lossy one cannot tell that it replaced something.
  std::string DecodeNote(int entryNumber, int line, const std::string& note) {
    if (auto decoded = ShiftJisToUtf8(note)) return *decoded;
    Report(entryNumber, line, "備考に Shift-JIS として読めない文字があります");
    return Convert("UTF-8", ShiftJisCharset(), note, true).value_or("");
  }

  // The reader ends the file at a Ctrl+Z, as old DOS files end: a mark
  // that is the last byte is that end; anything after one is never read,
  // and is said (the entries there would be lost without a word).
  void ReportEndMark() {
    // Searches content_, since the reader's own view ends before the mark. With the mark at offset
    // 10 of 13 bytes, 2 bytes are reported as unread.
    const std::size_t mark = content_.find('\x1A');
    if (mark == std::string_view::npos || mark + 1 == content_.size()) return;
    const int line = LineAt(content_, mark);
    // A mark on the line recorded for the last entry is reported under that entry, otherwise under
    // the next number: after three entries that is 3 or 4.
    const bool onLastEntry = !file_.entryLines.empty() && file_.entryLines.back() == line;
    const int entry = static_cast<int>(file_.entries.size()) + (onLastEntry ? 0 : 1);
    Report(entry, line,
           "ファイル終端記号（Ctrl+Z）の後の " + Number(static_cast<long long>(content_.size() - mark - 1)) +
               " バイトは読みません（ファイルはここで終わります）");
  }

  std::string_view content_;
  FieldReader reader_;
  ExerciseFile file_;
};

}  // namespace

// True for an empty text, so callers that need a stem test for emptiness themselves.
bool IsJamoText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsJamoByte(static_cast<unsigned char>(c)); });
}

std::optional<std::string> StemProblem(const JamoString& stem) {
  if (stem.empty()) return "語幹がありません";
  if (!IsJamoText(stem)) return "語幹にハングル字母でない文字があります";
  return std::nullopt;
}

std::optional<std::string> CategoryProblem(std::optional<long long> value, bool outOfRange,
                                           std::string_view shownText) {
  // Must come before the test for no value: a number too large also has no value and would
  // otherwise be called no integer.
  if (outOfRange) return "分類番号 " + std::string(shownText) + " が 1～61 の範囲外です";
  if (!value) return "分類番号「" + std::string(shownText) + "」が整数ではありません";
  if (*value < kFirstCategory || *value > kLastCategory)
    return "分類番号 " + std::string(shownText) + " が 1～61 の範囲外です";
  return std::nullopt;
}

int KeptCategory(std::optional<long long> value) {
  // 3000000000 fits long long but not a 32-bit int; it becomes 0, which is no valid category
  // either, so the entry stays unusable.
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(*value);
}

std::string TooManyEntriesProblem(int entryNumber) {
  return "問題の数が " + Number(kMaxExerciseEntries) + " を超えています（" + Number(entryNumber) +
         " 番目からは読み込みません）";
}

// Converting UTF-8 to itself makes iconv check each sequence; a character cut off after two of its
// three bytes gives two U+FFFD.
std::string ValidUtf8(std::string_view bytes) { return Convert("UTF-8", "UTF-8", bytes, true).value_or(""); }

std::string ShownFieldText(std::string_view bytes) {
  std::string shown;
  for (const char c : ValidUtf8(bytes)) {
    const auto byte = static_cast<unsigned char>(c);
    // Testing single bytes is enough: in UTF-8 the bytes of a longer character are all 0x80 or
    // above and are copied through.
    if (byte < 0x20 || byte == 0x7F) {
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(byte));
      shown += code;
    } else {
      shown.push_back(c);
    }
  }
  return shown;
}

std::optional<std::string> ShiftJisToUtf8(std::string_view shiftJis) {
  return Convert("UTF-8", ShiftJisCharset(), shiftJis);
}
std::optional<std::string> Utf8ToShiftJis(std::string_view utf8) { return Convert(ShiftJisCharset(), "UTF-8", utf8); }
// UTF-16 can hold every Unicode character, so a conversion fails on account of the input, not the
// target.
bool IsValidUtf8(std::string_view bytes) { return Convert("UTF-16LE", "UTF-8", bytes).has_value(); }

ExerciseFile ParseExerciseFile(std::string_view content) { return ExerciseFileParser(content).Parse(); }

ExerciseFile LoadExerciseFile(const std::string& path) {
  const FileContent read = ReadRegularFile(path);
  if (!read.content) {
    // readable keeps its default false here, which is how LoadExerciseList tells this from a file
    // that merely has problems.
    ExerciseFile file;
    file.error = "練習問題ファイル「" + path + "」" + ReadFailureReason(read);
    return file;
  }
  if (IsTsvExerciseFileName(path)) return ParseTsvExerciseFile(*read.content);
  return ParseExerciseFile(*read.content);
}

bool EntryIsUsable(const ExerciseEntry& entry) {
  return !entry.Stem.empty() && IsJamoText(entry.Stem) && IsValidCategory(entry.Category);
}

std::optional<std::string> NoteShiftJisProblem(std::string_view note) {
  // The whole note is tried first; only when that fails does the loop below look for the character
  // to name.
  if (const auto round = Utf8ToShiftJis(note);
      round && ShiftJisToUtf8(*round) == note && note.find_first_of("\"\r\n\x1A") == std::string_view::npos)
    return std::nullopt;
  // "U+00A5" for one UTF-8 character.
  const auto codeOf = [](std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(character[i])); };
    unsigned code = byte(0);
    if (character.size() > 1) {
      // Strips the length bits of the lead byte, then each continuation byte adds six bits. For C2
      // A5, 0xC2 & 0x1F is 2, and 2 << 6 | 0x25 gives U+00A5.
      code &= 0x7Fu >> character.size();
      for (std::size_t i = 1; i < character.size(); ++i) code = code << 6 | (byte(i) & 0x3Fu);
    }
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", code);
    return std::string(text);
  };
  for (std::size_t at = 0; at < note.size();) {
    // One character: its lead byte and the continuation bytes after it.
    std::size_t length = 1;
    while (at + length < note.size() && (static_cast<unsigned char>(note[at + length]) & 0xC0) == 0x80) ++length;
    const std::string_view character = note.substr(at, length);
    at += length;
    // Tested before converting, because these four have Shift-JIS forms and would pass the round
    // trip.
    if (character == "\"" || character == "\r" || character == "\n" || character == "\x1A")
      return "備考の " + codeOf(character) + " は書けません（「\"」、改行、Ctrl+Z は備考やファイルを終わらせます）";
    const auto encoded = Utf8ToShiftJis(character);
    // ValidUtf8 is needed because the failing piece may be a stray byte rather than a character.
    if (!encoded) return "備考の「" + ValidUtf8(character) + "」（" + codeOf(character) + "）は Shift-JIS で書けません";
    const std::string back = ShiftJisToUtf8(*encoded).value_or("");
    if (back != character)
      return "備考の「" + std::string(character) + "」（" + codeOf(character) + "）は Shift-JIS では「" + back +
             "」（" + codeOf(back) + "）に変わります";
  }
  // Keeps a note that failed as a whole from being passed when no single character can be blamed.
  return "備考を Shift-JIS で書けません";
}

std::optional<std::string> EncodeExerciseEntry(const ExerciseEntry& entry) {
  if (!IsJamoText(entry.Stem) || NoteShiftJisProblem(entry.Note)) return std::nullopt;
  auto note = Utf8ToShiftJis(entry.Note);
  if (!note) return std::nullopt;
  // The quotes keep commas inside the note and also guard an empty one: without them the reader
  // would skip the line end and take the next line's stem as the note. An empty stem gives a
  // leading comma, which reads back as an empty field.
  return entry.Stem + "," + std::to_string(entry.Category) + ",\"" + *note + "\"\r\n";
}

std::optional<std::string> EncodeExerciseFile(const std::vector<ExerciseEntry>& entries) {
  std::string content;
  for (const auto& entry : entries) {
    auto line = EncodeExerciseEntry(entry);
    // One entry that cannot be written drops the whole content, so a caller never gets a partial
    // file.
    if (!line) return std::nullopt;
    content += *line;
  }
  return content;
}

std::string DescribeExerciseFileProblems(const std::string& fileName, const ExerciseFile& file) {
  if (file.problems.empty()) return {};
  constexpr std::size_t kShown = 5;
  std::string message = "練習問題ファイル「" + fileName + "」に問題があります：";
  for (std::size_t i = 0; i < file.problems.size() && i < kShown; ++i) {
    const auto& problem = file.problems[i];
    message += "\n第 " + std::to_string(problem.entry) + " 問（" + std::to_string(problem.line) + " 行目）：" +
               problem.message;
  }
  // With seven problems, five are listed and this line says 2 more.
  if (file.problems.size() > kShown) message += "\nほか " + std::to_string(file.problems.size() - kShown) + " 件";
  return message;
}

std::string LoadExerciseList(const std::string& fileName, std::vector<ExerciseEntry>& list) {
  if (fileName.empty()) return {};
  ExerciseFile file = LoadExerciseFile(fileName);
  // Returns before `list` is touched, so the old exercises survive a failed read.
  if (!file.readable) return file.error;
  // The entries replace the list even when problems follow, so a non-empty return does not by
  // itself mean that the list is unchanged. The message below needs only file.problems, which the
  // move leaves alone.
  list = std::move(file.entries);
  return DescribeExerciseFileProblems(fileName, file);
}

}  // namespace mestul
