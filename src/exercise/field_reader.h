// The sequential field reader of the exercise and record files.
//
// Exercise files (ReadText, ReadWord, ReadInteger):
// Fields are separated by commas or line ends (CR LF, LF or CR); blanks and
// line ends before a field are skipped; a field may be enclosed in double
// quotes (it may then hold commas and ends at the closing quote; anything up
// to the next comma or line end after it is ignored).  A quoted field does not
// run over a line end: a quote still open at the end of its line ends the
// field there and is reported, so that a missing closing quote cannot swallow
// the lines after it.  An unquoted text field
// runs to the next comma or line end, trailing blanks removed; an integer
// field also ends at a blank.  Two commas in a row hold an empty field;
// a line end after a comma is skipped like any line end before a field, so
// an empty last field of a line is written as "".
//
// Record files (ReadSeparated): blanks, tabs, commas and line ends all
// separate fields, a run of them being one separator; a field wholly in
// double quotes loses its quotes, and a quote never reaches past its field.
//
// In both a Ctrl+Z byte ends the file, as in old DOS files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

// The blanks Trim removes unless told otherwise.
inline constexpr std::string_view kBlanks = " \t";
// Every ASCII white-space character (the command line's arguments).
inline constexpr std::string_view kAsciiWhiteSpace = " \t\r\n\f\v";
// The text without the given blanks at its start and end.
std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks);

// The 1-based line of the byte at `offset`, line ends counted as the reader
// counts them (LF, CR LF or a lone CR).
int LineAt(std::string_view content, std::size_t offset);

// A decimal integer as the exercise and record files write it: one optional
// sign ("+" or "-"), then the digits, nothing else ("+-1" is none).
struct DecimalNumber {
  std::optional<long long> value;  // nullopt when the text is no such integer, or beyond long long
  bool outOfRange = false;         // digits too many for long long ("99999999999999999999")
};
DecimalNumber ParseDecimal(std::string_view text);

// The lines of the files beside a record file (NAME.words, NAME.review):
// fields split at each `separator` (two in a row hold an empty field), and a
// whole field read as an int (digits with an optional "-", nothing else).
std::vector<std::string_view> SplitFields(std::string_view line, char separator);
// Takes the next line that holds data off `text` (LF or CR LF ended; empty
// lines and "#" comments skipped), counting every line read in `lineNumber`;
// nullopt when none is left.
std::optional<std::string_view> NextDataLine(std::string_view& text, int& lineNumber);
std::optional<int> WholeInt(std::string_view field);

class FieldReader {
 public:
  explicit FieldReader(std::string_view content);

  // Skips blanks and line ends; true when no field is left.
  bool AtEnd();
  // 1-based line of the next character (after AtEnd: of the next field).
  int Line() const { return line_; }

  struct TextField {
    std::string text;
    bool unterminatedQuote = false;  // the quote was not closed on its line (or the file ended inside it)
    int line = 0;                    // the line the field starts on (where its quote opened)
  };
  // nullopt at the end of the file.
  std::optional<TextField> ReadText();

  // A field that, like an integer, also ends at a blank (a quoted one runs
  // to its closing quote); nullopt at the end of the file.
  std::optional<TextField> ReadWord();

  struct IntegerField {
    std::string text;                // the characters read
    std::optional<long long> value;  // nullopt when text is not a decimal integer (ParseDecimal)
    bool outOfRange = false;         // text is one, with more digits than long long holds
    bool unterminatedQuote = false;  // as for a text field
    int line = 0;
  };
  std::optional<IntegerField> ReadInteger();

  // ---- The record files' fields ----
  struct SeparatedField {
    std::string_view text;      // without enclosing quotes
    int line = 0;               // the field's line
    std::size_t lineStart = 0;  // offset of the start of that line
  };
  // nullopt at the end of the file.
  std::optional<SeparatedField> ReadSeparated();
  // Goes on at the first line from `line` on (starting at offset lineStart;
  // after it, with skipThisLine) whose first field `accept` takes; false
  // when there is none.
  template <typename Accept>
  bool ResumeAtLine(std::size_t lineStart, int line, bool skipThisLine, Accept accept) {
    position_ = lineStart;
    line_ = line;
    lineStart_ = lineStart;
    if (skipThisLine) SkipLine();
    while (!Exhausted()) {
      if (accept(FirstSeparatedFieldOfLine())) return true;
      SkipLine();
    }
    return false;
  }
  // Offset of the next character read.
  std::size_t Position() const { return position_; }

 private:
  static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
  std::string_view FirstSeparatedFieldOfLine() const;
  void SkipLine();
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  // After a field: skip blanks, then one comma or one line end if present.
  void EndField();
  char Peek() const { return content_[position_]; }
  bool Exhausted() const { return position_ >= content_.size(); }

  std::string_view content_;
  std::size_t position_ = 0;
  int line_ = 1;
  std::size_t lineStart_ = 0;
};

}  // namespace mestul
