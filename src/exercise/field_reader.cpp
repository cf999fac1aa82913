/*
 * Cuts exercise and record files into fields by moving one position through a view of the content,
 * which the caller must keep alive. The exercise readers step over the separator after their
 * field, while ReadSeparated stops at it and skips separators at its next call. Lines are counted
 * in SkipLineEnd, so code that moves over a line end has to go through it or later line numbers
 * are wrong. The free functions hold no state and serve whole lines and numbers.
 */
#include "exercise/field_reader.h"

#include <charconv>

namespace mestul {
namespace {
constexpr char kEndOfFileMark = '\x1A';  // Ctrl+Z
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

int LineAt(std::string_view content, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < content.size(); ++i)
    if (content[i] == '\n' || (content[i] == '\r' && (i + 1 >= content.size() || content[i + 1] != '\n'))) ++line;
  return line;
}

// Gives one field more than there are separators, so an empty line yields one empty field. The
// fields are views into `line`.
std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = line.find(separator, start);
    fields.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

std::optional<std::string_view> NextDataLine(std::string_view& text, int& lineNumber) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before the line is judged, so skipped lines count too: "# x\n\nfoo" with lineNumber
    // 0 returns "foo" and leaves 3.
    ++lineNumber;
    // Done before the test for emptiness, so that a line holding only a CR is skipped as well.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() != '#') return line;
  }
  return std::nullopt;
}

std::optional<int> WholeInt(std::string_view field) {
  int value = 0;
  const char* end = field.data() + field.size();
  auto [ptr, error] = std::from_chars(field.data(), end, value);
  // The `ptr != end` test refuses "12x", where from_chars stops early without an error. A number
  // beyond int also gives nullopt, with nothing to tell the two apart.
  if (error != std::errc{} || ptr != end || field.empty()) return std::nullopt;
  return value;
}

DecimalNumber ParseDecimal(std::string_view text) {
  DecimalNumber number;
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (negative || digits.front() == '+')) digits.remove_prefix(1);
  // Leaves both members unset for "", "-", "+-1" or "1x"; past this point the text is known to be
  // digits, so a range error really means a number too large.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return number;
  // The minus stays with the digits so that the lowest long long, whose positive counterpart does
  // not fit, can still be read.
  const std::string_view read = negative ? text : digits;  // from_chars takes "-" but no "+"
  long long value = 0;
  const auto [end, error] = std::from_chars(read.data(), read.data() + read.size(), value);
  if (error == std::errc::result_out_of_range)
    number.outOfRange = true;
  else if (error == std::errc{} && end == read.data() + read.size())
    number.value = value;
  return number;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const std::size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

FieldReader::FieldReader(std::string_view content) : content_(content) {
  // Only the tail is cut, so offsets into the shortened view are also offsets into the full
  // content.
  if (auto mark = content_.find(kEndOfFileMark); mark != std::string_view::npos) content_ = content_.substr(0, mark);
}

bool FieldReader::AtLineEnd() const { return !Exhausted() && (Peek() == '\r' || Peek() == '\n'); }

// Call it only at a line end or at the end of the content: anywhere else it would count a line
// without moving.
void FieldReader::SkipLineEnd() {
  if (Exhausted()) return;
  if (Peek() == '\r') {
    ++position_;
    if (!Exhausted() && Peek() == '\n') ++position_;
  } else if (Peek() == '\n') {
    ++position_;
  }
  ++line_;
  lineStart_ = position_;
}

void FieldReader::SkipBlanks() {
  while (!Exhausted() && IsBlank(Peek())) ++position_;
}

// Moves the position although it reads like a plain question; calling it again changes nothing
// more.
bool FieldReader::AtEnd() {
  for (;;) {
    SkipBlanks();
    if (!AtLineEnd()) return Exhausted();
    SkipLineEnd();
  }
}

// Takes one separator at most, so in "a,,b" the second comma is left to form an empty field. With
// neither comma nor line end after the blanks it stays put: "12 abc" read as an integer leaves
// "abc" for the next field.
void FieldReader::EndField() {
  SkipBlanks();
  if (Exhausted()) return;
  if (Peek() == ',') {
    ++position_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

std::optional<FieldReader::TextField> FieldReader::ReadText() {
  if (AtEnd()) return std::nullopt;
  TextField field;
  // Taken after AtEnd has skipped to the field, so it is the field's own line and not that of the
  // one before.
  field.line = line_;
  if (Peek() == '"') {
    ++position_;
    while (!Exhausted() && Peek() != '"' && !AtLineEnd()) field.text.push_back(content_[position_++]);
    if (Exhausted() || AtLineEnd()) {
      field.unterminatedQuote = true;
      EndField();  // the field ends with its line
      return field;
    }
    // A doubled quote is no escape: the field "a""b" in quotes ends at its second quote and yields
    // a, the rest being skipped up to the comma.
    ++position_;  // the closing quote
    while (!Exhausted() && Peek() != ',' && !AtLineEnd()) ++position_;
    EndField();
    return field;
  }
  while (!Exhausted() && Peek() != ',' && !AtLineEnd()) field.text.push_back(content_[position_++]);
  while (!field.text.empty() && IsBlank(field.text.back())) field.text.pop_back();
  EndField();
  return field;
}

std::optional<FieldReader::TextField> FieldReader::ReadWord() {
  if (AtEnd()) return std::nullopt;
  // A quoted word may hold blanks, so it follows the text rules whole.
  if (Peek() == '"') return ReadText();
  TextField field;
  field.line = line_;
  while (!Exhausted() && Peek() != ',' && !AtLineEnd() && !IsBlank(Peek())) field.text.push_back(content_[position_++]);
  EndField();
  return field;
}

std::optional<FieldReader::IntegerField> FieldReader::ReadInteger() {
  auto word = ReadWord();
  if (!word) return std::nullopt;
  IntegerField field;
  field.text = std::move(word->text);
  field.unterminatedQuote = word->unterminatedQuote;
  field.line = word->line;
  // Text that is no number still gives a field, with no value: nullopt is kept for the end of the
  // file, and the caller can show what was written.
  const DecimalNumber number = ParseDecimal(field.text);
  field.value = number.value;
  field.outOfRange = number.outOfRange;
  return field;
}

namespace {
std::string_view WithoutQuotes(std::string_view text) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}
}  // namespace

std::optional<FieldReader::SeparatedField> FieldReader::ReadSeparated() {
  for (;;) {
    while (!Exhausted() && IsSeparator(Peek()) && !AtLineEnd()) ++position_;
    // Line ends are separators too, but the loop above stops at them so that SkipLineEnd can count
    // the line and note its start.
    if (!AtLineEnd()) break;
    SkipLineEnd();
  }
  if (Exhausted()) return std::nullopt;
  const std::size_t start = position_;
  while (!Exhausted() && !IsSeparator(Peek())) ++position_;
  // Quotes do not join words here: "a b" in quotes comes out as two fields, each keeping its one
  // quote.
  return SeparatedField{WithoutQuotes(content_.substr(start, position_ - start)), line_, lineStart_};
}

// Looks ahead without moving, so after ResumeAtLine accepts the line, ReadSeparated still returns
// this field. Leading commas are not skipped: a line that starts with one has an empty first field
// here.
std::string_view FieldReader::FirstSeparatedFieldOfLine() const {
  std::size_t at = position_;
  while (at < content_.size() && IsBlank(content_[at])) ++at;
  std::size_t end = at;
  while (end < content_.size() && !IsSeparator(content_[end])) ++end;
  return WithoutQuotes(content_.substr(at, end - at));
}

void FieldReader::SkipLine() {
  while (!Exhausted() && !AtLineEnd()) ++position_;
  // On a last line without a line end this neither moves nor counts, and ResumeAtLine's loop then
  // ends.
  SkipLineEnd();
}

}  // namespace mestul
