// What an analysis prints, kept as a model: one entry per analysis line (per
// prefix "分析 : " printed), with the base form drawn on it, the label pieces
// printed after it or the message that stands in their place, and whether an
// empty line separates it from the line before; and the number of beeps.
//
// The recognisers print through the output primitives of AnalysisOutput,
// which follow the window's print model: text lines that are ended one by
// one, an empty line being a line ended with nothing on it.  The window and
// the command line turn the finished model into drawing or text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hangul/jamo.h"
#include "hangul/terms.h"

namespace mestul {

inline constexpr std::string_view kAnalysisPrefix = "分析 : ";
inline constexpr std::string_view kFormNotAnalyzable = "この形は分析できません";
inline constexpr std::string_view kNotAnalyzable = "分析できません";
inline constexpr std::string_view kColloquialOrMistyped = "口語形か入力間違いの可能性があります";

struct AnalysisLine {
  bool Gap = false;        // an empty line stands between this line and the one before
  bool BaseShown = false;  // ShowBaseForm ran on this line (Base may still be empty)
  JamoString Base;
  std::vector<std::string> LabelPieces;  // printed one after the other, without space
  std::string Message;                   // a message in place of base and label
  const TermPair* MarkedTerm = nullptr;  // the label's term the term table cannot tell by its text

  std::string Label() const;  // the pieces joined as printed
  std::string LabelIn(TermStyle style) const;
  bool HasMessage() const { return !Message.empty(); }
  bool IsBarePrefix() const { return !BaseShown && LabelPieces.empty() && Message.empty(); }
};

struct AnalysisResult {
  std::vector<AnalysisLine> Lines;
  int Beeps = 0;
};

// The output primitives every recogniser prints with.
class AnalysisOutput {
 public:
  AnalysisOutput() { result_.Lines.reserve(8); }
  // Ends the open text line, or, when the line has been ended already, leaves
  // an empty line.  The output starts on the window's input line, still open.
  void PrintEmptyLine();
  // Prints the prefix "分析 : " without ending the line: a new analysis line.
  void BeginAnalysisLine();
  // An empty line, then BeginAnalysisLine.
  void NextAnalysisLine();
  // Draws the base form after the prefix; the label follows it.
  void ShowBaseForm(const JamoString& base);
  // A piece of a label, without ending the line.
  void PrintLabelPiece(std::string_view piece);
  // The last piece of a label; the line ends after it.
  void PrintLabel(std::string_view piece);
  // A message right after the prefix; the line ends after it.
  void PrintMessage(std::string_view message);
  void Beep();
  // Moves back to the start of the current text line, so that the next prefix
  // is printed over the one already there instead of opening a new line.
  void ReturnToLineStart();

  // One reading: the base form and its label (a tag printed in front of it).
  void Reading(const JamoString& base, std::string_view label);
  void Reading(const JamoString& base, std::string_view tag, std::string_view label);
  // The labels printed until MarkTerm(nullptr) hold `term` (TermPair::Marked).
  void MarkTerm(const TermPair* term) { markedTerm_ = term; }
  // A beep and "口語形か入力間違いの可能性があります".
  void ColloquialOrMistyped();

  const AnalysisResult& Result() const { return result_; }
  AnalysisResult TakeResult() { return std::move(result_); }

 private:
  AnalysisLine& CurrentLine();

  AnalysisResult result_;
  bool lineOpen_ = true;  // the typed input's line is open when the analysis starts
  bool emptyLinePending_ = false;
  bool overprintPrefix_ = false;
  const TermPair* markedTerm_ = nullptr;
};

}  // namespace mestul
