/*
 * Cuts a text into fields one after another, keeping a position and a line number that move
 * forward. A read skips to the start of a field, takes its characters and then consumes the one
 * separator after it, so that the next read starts at the following field; integers are read as
 * words, and quoted words as text. The content is held as a view, so its bytes must outlive the
 * reader.
 */
#include "exercise/field_reader.h"

#include <charconv>

namespace mestul {
namespace {
constexpr char kEndOfFileMark = '\x1A';  // Ctrl+Z
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

FieldReader::FieldReader(std::string_view content) : content_(content) {
  if (auto mark = content_.find(kEndOfFileMark); mark != std::string_view::npos) content_ = content_.substr(0, mark);
}

bool FieldReader::AtLineEnd() const { return !Exhausted() && (Peek() == '\r' || Peek() == '\n'); }

// CR LF counts as one line end. Callers make sure that a line end is next, since the line number
// grows for any character.
void FieldReader::SkipLineEnd() {
  if (Exhausted()) return;
  if (Peek() == '\r') {
    ++position_;
    if (!Exhausted() && Peek() == '\n') ++position_;
  } else if (Peek() == '\n') {
    ++position_;
  }
  ++line_;
}

void FieldReader::SkipBlanks() {
  while (!Exhausted() && IsBlank(Peek())) ++position_;
}

bool FieldReader::AtEnd() {
  for (;;) {
    SkipBlanks();
    if (!AtLineEnd()) return Exhausted();
    SkipLineEnd();
  }
}

void FieldReader::EndField() {
  SkipBlanks();
  if (Exhausted()) return;
  // Takes one comma at most: in "a,,b" the second is left for the next read, which returns an
  // empty field.
  if (Peek() == ',') {
    ++position_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

std::optional<FieldReader::TextField> FieldReader::ReadText() {
  if (AtEnd()) return std::nullopt;
  TextField field;
  field.line = line_;
  if (Peek() == '"') {
    ++position_;
    while (!Exhausted() && Peek() != '"' && !AtLineEnd()) field.text.push_back(content_[position_++]);
    if (Exhausted() || AtLineEnd()) {
      field.unterminatedQuote = true;
      EndField();  // the field ends with its line
      return field;
    }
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
  std::string_view digits = field.text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  long long value = 0;
  // from_chars accepts a minus sign but no plus, stops at the first character that is no digit and
  // reports overflow, so "+12" gives 12 while "12a" and a number beyond long long give no value.
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (!digits.empty() && error == std::errc{} && end == digits.data() + digits.size()) field.value = value;
  return field;
}

}  // namespace mestul
