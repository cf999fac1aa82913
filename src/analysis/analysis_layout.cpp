#include "analysis/analysis_layout.h"

#include <algorithm>

namespace mestul {

namespace {

// The prefix; the pen goes to the print position right after it (BeginAnalysisLine).
void PrintPrefix(DrawTarget& target, int y) {
  DrawingSurface& window = *target.DrawWindow;
  window.SetPrintPosition({0, y});
  window.PrintText(kAnalysisPrefix);
  const Point afterPrefix = window.PrintPosition();
  target.PenX = static_cast<int16_t>(afterPrefix.x);
  target.PenY = static_cast<int16_t>(afterPrefix.y);
}

// The base form at the pen, then the label 10 pixels right of it, its top at
// the line's top (ShowBaseForm and the label).
// A label or message as shown, from the print position: mixed text.
void DrawLabelFromPrintPosition(DrawTarget& target, std::string_view shown) {
  DrawingSurface& window = *target.DrawWindow;
  DrawTarget label = target;  // the pen of the base form stays where its drawing left it
  label.PenX = static_cast<int16_t>(window.PrintPosition().x);
  label.PenY = static_cast<int16_t>(window.PrintPosition().y);
  DrawMixedText(label, shown);
}

void PrintReading(DrawTarget& target, const AnalysisLine& line, const AnalysisFontMetrics& font,
                  AnalysisDrawing& drawing, TermStyle terms) {
  DrawingSurface& window = *target.DrawWindow;
  DrawJamoText(target, line.Base);
  int labelX = target.PenX + kLabelSpacing;
  if (font.MarkRoom > 0 && !line.Base.empty()) {
    drawing.BaseForms.push_back({line.Base, {target.PenX, target.PenY}});
    labelX += font.MarkRoom;
  }
  window.SetPrintPosition({labelX, target.PenY});
  if (terms == TermStyle::Textbook)
    DrawLabelFromPrintPosition(target, line.LabelIn(terms));
  else
    for (const std::string& piece : line.LabelPieces) window.PrintText(piece);
}

}  // namespace

AnalysisDrawing ShowAnalysis(const AnalysisResult& result, DrawTarget& target, const AnalysisFontMetrics& font,
                             TermStyle terms) {
  DrawingSurface& window = *target.DrawWindow;
  AnalysisDrawing drawing;
  // The empty line of the entry: the analysis starts on the text line below
  // the typed input, even when the input left the print position above its cells.
  int y = std::max(window.PrintPosition().y + font.LineHeight, target.PenY + kCellSize);
  for (const AnalysisLine& line : result.Lines) {
    if (line.Gap) y += font.LineHeight;
    PrintPrefix(target, y);
    if (line.HasMessage()) {
      if (terms == TermStyle::Textbook)
        DrawLabelFromPrintPosition(target, TextbookTerms(line.Message));
      else
        window.PrintText(line.Message);
    } else if (line.BaseShown || !line.LabelPieces.empty()) {
      PrintReading(target, line, font, drawing, terms);
    }
    y += font.LineHeight;
  }
  window.SetPrintPosition({0, y});
  drawing.NextLine = {0, y};
  return drawing;
}

}  // namespace mestul
