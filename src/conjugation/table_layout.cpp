#include "conjugation/table_layout.h"

#include <algorithm>
#include <cmath>

#include "conjugation/table_text.h"
#include "hangul/null_surface.h"

namespace mestul {

int16_t FirstWordX(int16_t fontSize) { return static_cast<int16_t>(std::lround(130.0 / 14.0 * fontSize)); }

int NominalTextWidth(std::string_view utf8) {
  int width = 0;
  // ASCII, or the lead byte of any other character (continuation bytes add nothing).
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    width += byte < 0x80 ? 8 : byte >= 0xC0 ? 16 : 0;
  }
  return width;
}

namespace {

constexpr std::string_view kFullWidthBlank = "\u3000";

// The text without its trailing blanks (half- or full-width): what has ink.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (text.ends_with(' ') || text.ends_with(kFullWidthBlank))
    text.remove_suffix(text.ends_with(' ') ? 1 : kFullWidthBlank.size());
  return text;
}

// A bracket label "<    変則 >": the opening up to its first blank, the run
// of blanks the marker stands in, and the rest.
struct BracketLabel {
  std::string_view opening, blanks, rest;
};
BracketLabel SplitBracketLabel(std::string_view text) {
  const std::size_t blanks = std::min(text.find(' '), text.size());
  const std::size_t rest = std::min(text.find_first_not_of(' ', blanks), text.size());
  return {text.substr(0, blanks), text.substr(blanks, rest - blanks), text.substr(rest)};
}

// Draws one table; the row counter is the number of the text line on which
// the current row's bracket labels go.
class TableDrawing {
 public:
  TableDrawing(DrawTarget& target, const TableFont& font, TermStyle terms)
      : target_(target),
        surface_(*target.DrawWindow),
        font_(font),
        terms_(terms),
        firstWordX_(FirstWordX(font.PointSize)),
        gap_(Width("\u3000") / 2) {}

  void Row(const TableRow& row) {
    BeginRow(row.Kind);
    Print(row.Caption);
    for (std::size_t line = 0; line < row.Lines.size(); ++line) {
      if (line > 0) SecondLine();
      for (const TableItem& item : row.Lines[line]) Item(row.Kind, item);
    }
    if (row.Kind == RowKind::PastPrenominal || row.Kind == RowKind::FuturePrenominal ||
        row.Kind == RowKind::Conditional)
      ++rowCounter_;
  }

  int16_t RowCounter() const { return rowCounter_; }
  std::vector<WordPlace> TakeWords() { return std::move(words_); }
  Point NextLineTop() const { return {kCaptionX, drewRows_ ? target_.PenY + kLineStep : kFirstLineTop}; }

 private:
  void BeginRow(RowKind kind) {
    if (kind == RowKind::PresentFinal) rowCounter_ = 0;
    if (kind == RowKind::PresentPrenominal) rowCounter_ = 1;
    if (kind == RowKind::PastPrenominal) ++rowCounter_;
    surface_.SetPrintPosition({kCaptionX, LineTop(rowCounter_)});
    target_.PenX = firstWordX_;
    if (kind == RowKind::PresentFinal || kind == RowKind::PresentPrenominal)
      target_.PenY = static_cast<int16_t>(LineTop(rowCounter_));
    else
      target_.PenY = static_cast<int16_t>(target_.PenY + kLineStep);
    drewRows_ = true;
    counterAdvancedOnLine_ = true;  // the first line is the counter's own line
    lineRight_ = 0;
  }

  void SecondLine() {
    target_.PenX = firstWordX_;
    target_.PenY = static_cast<int16_t>(target_.PenY + kLineStep);
    counterAdvancedOnLine_ = false;
    lineRight_ = 0;
  }

  int Width(std::string_view text) const { return font_.TextWidth ? font_.TextWidth(text) : NominalTextWidth(text); }

  // Prints at the print position and notes how far right its ink reaches on
  // the line.  In the textbook terms the text is shown in them, its Hangul in
  // glyph cells.
  void Print(std::string_view text) {
    const Point at = surface_.PrintPosition();
    if (terms_ == TermStyle::Textbook) {
      const std::string shown = TextbookTerms(text);
      if (!HasHangul(shown)) return PrintPlain(shown);
      DrawTarget mixed = target_;
      mixed.PenX = static_cast<int16_t>(at.x);
      mixed.PenY = static_cast<int16_t>(at.y);
      DrawMixedText(mixed, WithoutTrailingBlanks(shown));
      if (mixed.PenX > at.x) lineRight_ = std::max(lineRight_, static_cast<int>(mixed.PenX));
      surface_.SetPrintPosition({at.x + MixedWidth(shown), at.y});
      return;
    }
    PrintPlain(text);
  }

  void PrintPlain(std::string_view text) {
    const Point at = surface_.PrintPosition();
    surface_.PrintText(text);
    if (const std::string_view ink = WithoutTrailingBlanks(text); !ink.empty())
      lineRight_ = std::max(lineRight_, at.x + Width(ink));
  }

  static bool HasHangul(std::string_view utf8) {
    for (const char32_t c : Utf8ToU32(utf8))
      if (IsHangul(c)) return true;
    return false;
  }

  // The advance of mixed text: its Hangul in cells, the rest in the font.
  int MixedWidth(std::string_view utf8) const {
    int width = 0;
    std::string run;
    for (const char32_t c : Utf8ToU32(utf8)) {
      if (IsHangul(c)) {
        width += Width(run) + kCellSize;
        run.clear();
      } else {
        run += U32ToUtf8(std::u32string_view(&c, 1));
      }
    }
    return width + Width(run);
  }

  static bool IsHangul(char32_t c) { return IsCompatJamo(c) || (c >= U'\uAC00' && c <= U'\uD7A3'); }

  // x if nothing before it on the line reaches there; otherwise just past what does.
  int PastTheLine(int x) const { return x >= lineRight_ ? x : lineRight_ + gap_; }

  void DrawWord(const JamoString& jamo) {
    DrawJamoText(target_, jamo);
    lineRight_ = std::max(lineRight_, static_cast<int>(target_.PenX));
  }

  // A conjugated word, and the room for its mark.
  void ConjugatedWord(const JamoString& jamo) {
    DrawWord(jamo);
    if (font_.MarkRoom <= 0) return;
    words_.push_back({jamo, {target_.PenX, target_.PenY}});
    lineRight_ = std::max(lineRight_, target_.PenX + font_.MarkRoom);
  }

  // A second line that carries a bracket label or "< 正則 >" moves the row counter to itself.
  void CounterToThisLine() {
    if (counterAdvancedOnLine_) return;
    ++rowCounter_;
    counterAdvancedOnLine_ = true;
  }

  void Item(RowKind kind, const TableItem& item) {
    switch (item.Kind) {
      case ItemKind::Word: ConjugatedWord(item.Jamo); break;
      case ItemKind::Marker: Marker(kind, item); break;
      case ItemKind::Label: Label(item.Text); break;
      case ItemKind::Separator: Separator(item.Text); break;
      case ItemKind::Meaning: Meaning(item.Text); break;
    }
  }

  // A marker in the textbook terms: its class's tag around its cell, "<ㄷ変則>".
  // False when the tag names no class in Hangul (the marker is drawn as usual).
  bool TextbookMarker(RowKind kind, const TableItem& item) {
    const std::u32string tag = Utf8ToU32(TextbookTerms(MarkerInLabel(item)));
    std::size_t cell = 0;
    while (cell < tag.size() && !IsHangul(tag[cell])) ++cell;
    std::size_t after = cell;
    while (after < tag.size() && IsHangul(tag[after])) ++after;
    if (cell == tag.size()) return false;
    const std::string opening = U32ToUtf8(std::u32string_view(tag).substr(0, cell));
    const std::u32string_view jamo = std::u32string_view(tag).substr(cell, after - cell);
    const std::string rest = U32ToUtf8(std::u32string_view(tag).substr(after));

    CounterToThisLine();
    int markerX = item.MarkerColumn;
    target_.PenX = static_cast<int16_t>(markerX);
    const Point drawn = LastPixelOfMarker(item.Jamo);
    Point label{markerX - Width(opening), LineTop(rowCounter_)};
    if (kind == RowKind::PresentFinal) label.y = drawn.y - kPresentFinalLabelRise;
    if (kind == RowKind::PresentPrenominal) label.y = target_.PenY;
    if (const int past = PastTheLine(label.x); past != label.x) {
      markerX += past - label.x;
      label.x = past;
    }
    surface_.SetPrintPosition(label);
    Print(opening);
    target_.PenX = static_cast<int16_t>(markerX);
    DrawMixedText(target_, U32ToUtf8(jamo));
    lineRight_ = std::max(lineRight_, static_cast<int>(target_.PenX));
    surface_.SetPrintPosition({target_.PenX, label.y});
    Print(rest);
    return true;
  }

  void Marker(RowKind kind, const TableItem& item) {
    if (terms_ == TermStyle::Textbook && TextbookMarker(kind, item)) return;
    CounterToThisLine();
    // Where the designed layout puts the label: 24 left of the marker's last
    // pixel (fixed at 472 with the marker at 480), on the row counter's line.
    int markerX = item.MarkerColumn;
    target_.PenX = static_cast<int16_t>(markerX);
    const Point drawn = LastPixelOfMarker(item.Jamo);
    Point label{drawn.x - kBracketLabelOffset, LineTop(rowCounter_)};
    if (item.MarkerColumn == kMarkerColumnAfterHarmonyLabel) label.x = kBracketLabelXAfterHarmonyLabel;
    if (kind == RowKind::PresentFinal) label.y = drawn.y - kPresentFinalLabelRise;
    if (kind == RowKind::PresentPrenominal) label.y = target_.PenY;

    const BracketLabel parts = SplitBracketLabel(item.Text);
    const int openingWidth = Width(parts.opening);
    const int blanksEnd = label.x + openingWidth + Width(parts.blanks);
    const bool fits = label.x >= lineRight_ && label.x + openingWidth <= markerX && blanksEnd >= markerX + kCellSize;
    if (fits) {
      DrawWord(item.Jamo);
      surface_.SetPrintPosition(label);
      Print(item.Text);
      return;
    }
    // The opening bracket just left of the marker, both past what stands before them.
    label.x = std::min(label.x, markerX - gap_ - openingWidth);
    if (const int past = PastTheLine(label.x); past != label.x) {
      markerX += past - label.x;
      label.x = past;
    }
    markerX = std::max(markerX, label.x + openingWidth + gap_);
    target_.PenX = static_cast<int16_t>(markerX);
    DrawWord(item.Jamo);
    surface_.SetPrintPosition(label);
    Print(parts.opening);
    const int restX = std::max(label.x + openingWidth + Width(parts.blanks), markerX + kCellSize + gap_);
    surface_.SetPrintPosition({restX, label.y});
    Print(parts.rest);
  }

  // The print position drawing the marker at the pen would leave.
  Point LastPixelOfMarker(const JamoString& jamo) const {
    NullSurface probe;  // keeps only the print position
    probe.SetPrintPosition(surface_.PrintPosition());
    DrawTarget trial = target_;
    trial.DrawWindow = &probe;
    DrawJamoText(trial, jamo);
    return probe.PrintPosition();
  }

  void Label(std::string_view text) {
    if (text == kRegularLabel) {  // the regular reading's label, at its line's absolute place
      CounterToThisLine();
      surface_.SetPrintPosition({PastTheLine(kRightLabelX), LineTop(rowCounter_)});
      Print(text);
      EndPrintedLine();
      return;
    }
    surface_.SetPrintPosition({PastTheLine(kRightLabelX), surface_.PrintPosition().y - kRightLabelRise});
    Print(text);
  }

  // The meaning of a reading, on the word's line an em right of the word and
  // its mark; what follows keeps its place.
  void Meaning(std::string_view text) {
    const Point before = surface_.PrintPosition();
    surface_.SetPrintPosition({std::max<int>(target_.PenX, lineRight_) + 2 * gap_, target_.PenY});
    Print(text);
    surface_.SetPrintPosition(before);
  }

  void Separator(std::string_view text) {
    const Point drawn = surface_.PrintPosition();
    // Its ink just past what stands before it (a word's mark room) where the designed place is too close.
    const std::size_t ink = std::min(text.find_first_not_of(' '), text.size());
    const int inkX = drawn.x + Width(text.substr(0, ink));
    surface_.SetPrintPosition({drawn.x + PastTheLine(inkX) - inkX, drawn.y - kRightLabelRise});
    Print(text);
    // The next word keeps its designed gap unless the separator reaches into it.
    target_.PenX = static_cast<int16_t>(std::max(target_.PenX + kSeparatorGap, lineRight_));
  }

  void EndPrintedLine() { surface_.SetPrintPosition({0, surface_.PrintPosition().y + font_.LineHeight}); }

  DrawTarget& target_;
  DrawingSurface& surface_;
  const TableFont& font_;
  const TermStyle terms_;
  const int16_t firstWordX_;
  // What stands between a moved label and the text before it, and between a
  // marker and its bracket: a half-width blank of the monospaced face the
  // table was designed in (half an em), wider than this font's blank.
  const int gap_;
  int lineRight_ = 0;  // how far right the ink drawn on the current line reaches
  int16_t rowCounter_ = 0;
  bool counterAdvancedOnLine_ = true;
  bool drewRows_ = false;
  std::vector<WordPlace> words_;
};

}  // namespace

TableLayoutResult DrawConjugationTable(const ConjugationTable& table, DrawTarget& target, const TableFont& font,
                                       TermStyle terms) {
  TableLayoutResult result;
  if (target.DrawWindow == nullptr) return result;
  TableDrawing drawing(target, font, terms);
  for (const TableRow& row : table.Rows) drawing.Row(row);
  result.RowCounter = drawing.RowCounter();
  result.Words = drawing.TakeWords();
  result.NextLineTop = drawing.NextLineTop();
  if (table.Error)
    result.Error = TableErrorMessage{*table.Error, ErrorMessageText(*table.Error), drawing.NextLineTop()};
  return result;
}

}  // namespace mestul
