/*
 * Turns print calls into a list of analysis lines plus a beep count, to be drawn later. Text goes
 * onto the last line while lineOpen_ holds; a label or message closes it, so the next print opens
 * another. A pending empty line or overprint is only remembered, and settled when the next prefix
 * is printed.
 */
#include "analysis/analysis_output.h"

namespace mestul {

std::string AnalysisLine::Label() const {
  std::string label;
  for (const std::string& piece : LabelPieces) label += piece;
  return label;
}

std::string AnalysisLine::LabelIn(TermStyle style) const {
  if (style == TermStyle::Traditional) return Label();
  return MarkedTerm ? TextbookTerms(Label(), *MarkedTerm) : TextbookTerms(Label());
}

void AnalysisOutput::PrintEmptyLine() {
  // Ending an open line makes no gap: from the initial state the first call only closes the input
  // line, and a second would leave a gap.
  if (lineOpen_) {
    lineOpen_ = false;
  } else {
    emptyLinePending_ = true;
  }
}

void AnalysisOutput::BeginAnalysisLine() {
  if (overprintPrefix_ && !result_.Lines.empty()) {
    overprintPrefix_ = false;
    lineOpen_ = true;
    return;
  }
  overprintPrefix_ = false;
  AnalysisLine line;
  // An empty line ahead of the first entry is dropped, as there is nothing to separate it from.
  line.Gap = emptyLinePending_ && !result_.Lines.empty();
  result_.Lines.push_back(std::move(line));
  emptyLinePending_ = false;
  lineOpen_ = true;
}

void AnalysisOutput::NextAnalysisLine() {
  PrintEmptyLine();
  BeginAnalysisLine();
}

AnalysisLine& AnalysisOutput::CurrentLine() {
  // Every recogniser prints after a prefix; a line is opened should one not be.
  if (result_.Lines.empty() || !lineOpen_) BeginAnalysisLine();
  return result_.Lines.back();
}

void AnalysisOutput::ShowBaseForm(const JamoString& base) {
  AnalysisLine& line = CurrentLine();
  line.BaseShown = true;
  line.Base += base;
}

void AnalysisOutput::PrintLabelPiece(std::string_view piece) {
  AnalysisLine& line = CurrentLine();
  line.LabelPieces.emplace_back(piece);
  // Without the check, a later unmarked piece would erase the term an earlier piece set.
  if (markedTerm_) line.MarkedTerm = markedTerm_;
}

void AnalysisOutput::PrintLabel(std::string_view piece) {
  PrintLabelPiece(piece);
  lineOpen_ = false;
}

void AnalysisOutput::PrintMessage(std::string_view message) {
  CurrentLine().Message = message;
  lineOpen_ = false;
}

void AnalysisOutput::Beep() { ++result_.Beeps; }

// After a closed line this clears the flag, so the next prefix starts a new entry.
void AnalysisOutput::ReturnToLineStart() { overprintPrefix_ = lineOpen_; }

void AnalysisOutput::Reading(const JamoString& base, std::string_view label) {
  ShowBaseForm(base);
  PrintLabel(label);
}

void AnalysisOutput::Reading(const JamoString& base, std::string_view tag, std::string_view label) {
  ShowBaseForm(base);
  if (!tag.empty()) PrintLabelPiece(tag);
  PrintLabel(label);
}

void AnalysisOutput::ColloquialOrMistyped() {
  Beep();
  PrintMessage(kColloquialOrMistyped);
}

}  // namespace mestul
