// The analysis of a conjugated form: every base form from which the typed
// form can be derived, each with its reading (speech level, tense, sentence
// type, irregular class), recognised from the end of the JamoString by the
// rule tables of the recognisers below.  No dictionary is consulted, so some
// candidates are not words: the learner is shown every one.
#pragma once

#include <string_view>

#include "analysis/analysis_output.h"
#include "hangul/jamo.h"

namespace mestul {

// Analysis kinds, as chosen from the analysis window's work menu.
inline constexpr int kAnalyzeSentenceFinal = 1;  // 終止形
inline constexpr int kAnalyzeAttributive = 2;    // 連体形
inline constexpr int kAnalyzeConditional = 3;    // 仮定形

// The whole analysis of one typed form.  Any kind other than 1..3 beeps and
// leaves the prefix alone on its line.
AnalysisResult AnalyzeInput(const JamoString& input, int kind);

// ---- The parts of the analysis (each prints into `out`) ----

// The noun-plus-copula reading: a noun followed by 이다, written 이 or, after a
// vowel, left out.  Begins its own lines; prints nothing after a consonant.
void AnalyzeCopula(AnalysisOutput& out, std::string_view noun, std::string_view part1, std::string_view part2);
// The 있, 겠 and past rows shared by the sentence-final recognisers.  Returns
// false, having printed nothing, for a present stem: the caller's own rows follow.
bool AnalyzeTense(AnalysisOutput& out, std::string_view stem, std::string_view level, std::string_view type);

// Sentence-final forms (終止形).
void AnalyzeYo(AnalysisOutput& out, std::string_view s);
void AnalyzeInformal(AnalysisOutput& out, std::string_view s, std::string_view level);
void AnalyzePast(AnalysisOutput& out, std::string_view s, std::string_view level, std::string_view type);
void AnalyzeNida(AnalysisOutput& out, std::string_view s);
void AnalyzeJyo(AnalysisOutput& out, std::string_view s, std::string_view level);
void AnalyzeOSo(AnalysisOutput& out, std::string_view s);
void AnalyzeDaJi(AnalysisOutput& out, std::string_view s);
void AnalyzeNyaNi(AnalysisOutput& out, std::string_view s);
void AnalyzeNga(AnalysisOutput& out, std::string_view s);

// Attributive (連体形) and conditional (仮定形) forms.
void AnalyzeAttributive(AnalysisOutput& out, std::string_view s);
void AnalyzeConditional(AnalysisOutput& out, std::string_view s);

}  // namespace mestul
