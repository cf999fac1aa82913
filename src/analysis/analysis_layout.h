// Where an analysis appears in the analysis window: below the typed input,
// one text line per analysis line, each "分析 : ", the base form drawn in
// Hangul and, 10 pixels to its right, the label, with the empty lines of the
// model between them.
#pragma once

#include "analysis/analysis_output.h"
#include "hangul/draw.h"
#include "hangul/terms.h"
#include "hangul/word_place.h"

namespace mestul {

// The metrics of the window font the analysis is printed in.
struct AnalysisFontMetrics {
  int LineHeight = 16;  // height of one printed text line, in pixels
  int MarkRoom = 0;     // room kept right after each drawn base form for a mark (0: none)
};

// What ShowAnalysis drew: where a mark goes after each base form drawn (with
// room kept for one), and the start of the text line after the output.
struct AnalysisDrawing {
  std::vector<WordPlace> BaseForms;
  Point NextLine;
};

// Space between a drawn base form and its label.
inline constexpr int kLabelSpacing = 10;

// Prints `result` on target.DrawWindow.  It starts on the text line below the
// print position the typed input left (and never above the bottom of the
// input's cells at PenY), and leaves PenX/PenY where the last line's drawing
// left them and the print position at the start of the line after the output.
// It does not beep: the caller sounds result.Beeps beeps.  With a mark room
// each label stands that much further right, so that a mark printed at its
// base form's place later never moves or covers anything.  In the textbook
// terms each label and message is shown through TextbookTerms, its Hangul
// (합니다体, <ㄷ変則>) drawn in glyph cells; the traditional terms print the
// engine's texts as they are.
AnalysisDrawing ShowAnalysis(const AnalysisResult& result, DrawTarget& target, const AnalysisFontMetrics& font,
                             TermStyle terms = TermStyle::Traditional);

}  // namespace mestul
