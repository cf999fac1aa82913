#include "conjugation/table_layout.h"

#include <cmath>

namespace mestul {

int16_t FirstWordX(int16_t fontSize) { return static_cast<int16_t>(std::lround(130.0 / 14.0 * fontSize)); }

namespace {

// Draws one table; the row counter is the number of the text line on which
// the current row's bracket labels go.
class TableDrawing {
 public:
  TableDrawing(DrawTarget& target, const TableFont& font)
      : target_(target), surface_(*target.DrawWindow), font_(font), firstWordX_(FirstWordX(font.PointSize)) {}

  void Row(const TableRow& row) {
    BeginRow(row.Kind);
    surface_.PrintText(row.Caption);
    for (std::size_t line = 0; line < row.Lines.size(); ++line) {
      if (line > 0) SecondLine();
      for (const TableItem& item : row.Lines[line]) Item(row.Kind, item);
    }
    if (row.Kind == RowKind::PastPrenominal || row.Kind == RowKind::FuturePrenominal ||
        row.Kind == RowKind::Conditional)
      ++rowCounter_;
  }

  int16_t RowCounter() const { return rowCounter_; }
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
  }

  void SecondLine() {
    target_.PenX = firstWordX_;
    target_.PenY = static_cast<int16_t>(target_.PenY + kLineStep);
    counterAdvancedOnLine_ = false;
  }

  // A second line that carries a bracket label or "< 正則 >" moves the row counter to itself.
  void CounterToThisLine() {
    if (counterAdvancedOnLine_) return;
    ++rowCounter_;
    counterAdvancedOnLine_ = true;
  }

  void Item(RowKind kind, const TableItem& item) {
    switch (item.Kind) {
      case ItemKind::Word: DrawJamoText(target_, item.Jamo); break;
      case ItemKind::Marker: Marker(kind, item); break;
      case ItemKind::Label: Label(item.Text); break;
      case ItemKind::Separator: Separator(item.Text); break;
    }
  }

  void Marker(RowKind kind, const TableItem& item) {
    CounterToThisLine();
    target_.PenX = item.MarkerColumn;
    DrawJamoText(target_, item.Jamo);
    const Point drawn = surface_.PrintPosition();
    Point label{drawn.x - kBracketLabelOffset, LineTop(rowCounter_)};
    if (item.MarkerColumn == kMarkerColumnAfterHarmonyLabel) label.x = kBracketLabelXAfterHarmonyLabel;
    if (kind == RowKind::PresentFinal) label.y = drawn.y - kPresentFinalLabelRise;
    if (kind == RowKind::PresentPrenominal) label.y = target_.PenY;
    surface_.SetPrintPosition(label);
    surface_.PrintText(item.Text);
  }

  void Label(std::string_view text) {
    if (text == kRegularLabel) {  // the regular reading's label, at its line's absolute place
      CounterToThisLine();
      surface_.SetPrintPosition({kRightLabelX, LineTop(rowCounter_)});
      surface_.PrintText(text);
      EndPrintedLine();
      return;
    }
    surface_.SetPrintPosition({kRightLabelX, surface_.PrintPosition().y - kRightLabelRise});
    surface_.PrintText(text);
  }

  void Separator(std::string_view text) {
    const Point drawn = surface_.PrintPosition();
    surface_.SetPrintPosition({drawn.x, drawn.y - kRightLabelRise});
    surface_.PrintText(text);
    target_.PenX = static_cast<int16_t>(target_.PenX + kSeparatorGap);
  }

  void EndPrintedLine() { surface_.SetPrintPosition({0, surface_.PrintPosition().y + font_.LineHeight}); }

  DrawTarget& target_;
  DrawingSurface& surface_;
  const TableFont& font_;
  const int16_t firstWordX_;
  int16_t rowCounter_ = 0;
  bool counterAdvancedOnLine_ = true;
  bool drewRows_ = false;
};

}  // namespace

TableLayoutResult DrawConjugationTable(const ConjugationTable& table, DrawTarget& target, const TableFont& font) {
  TableLayoutResult result;
  if (target.DrawWindow == nullptr) return result;
  TableDrawing drawing(target, font);
  for (const TableRow& row : table.Rows) drawing.Row(row);
  result.RowCounter = drawing.RowCounter();
  if (table.Error)
    result.Error = TableErrorMessage{*table.Error, ErrorMessageText(*table.Error), drawing.NextLineTop()};
  return result;
}

}  // namespace mestul
