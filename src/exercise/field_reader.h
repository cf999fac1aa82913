// The sequential field reader of the exercise and record files.
//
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
// an empty last field of a line is written as "".  A Ctrl+Z byte ends the file, as in old DOS files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mestul {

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
    std::optional<long long> value;  // nullopt when text is not a decimal integer
    bool unterminatedQuote = false;  // as for a text field
    int line = 0;
  };
  std::optional<IntegerField> ReadInteger();

 private:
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
};

}  // namespace mestul
