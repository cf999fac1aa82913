// The analysis of any ending, by generating back: every ending of the forms
// table (and the few more the sentence-final analysis reads: -지, -니, -냐,
// -는가/-(으)ㄴ가, -던) is taken off the typed form, the candidate stems are
// rebuilt through the stem rules in reverse, and a candidate is kept only
// when the conjugator, building that form of it, gives the typed form back
// exactly.  The stem rules in reverse are learned once from the conjugator
// itself: for every form, a set of probe stems of every class is built and
// each word's difference from its stem (the jamo its stem lost, the jamo the
// word has in their place) becomes a reverse rule.
//
// Markers: a form takes the honorific -(으)시-, the past -았/었- and -겠- in
// front of its ending where its row allows them (kept in this file's own
// table of marker rows, by form id: 가셨습니다 is 過去終止形 ＋尊敬, 가겠네요
// is 詠嘆 ＋意志・推量); they come off in the order 겠, 았/었, 시 from the
// end.  A form that has a row of its own for a marker (합니다体 尊敬,
// 해요体 尊敬, 해요体 尊敬過去, the past rows) is not read again as the
// plain row with the marker: the reading without the marker is kept.
//
// Without a dictionary, two readings that no learner means are left out: a
// stem that swallowed the ending of another reading (할게요 read as 할게다
// の 해요体, beside 하다 の 意志; the honorific stem 가시 of 가 is no such
// stem), and a stem holding the 으 that endings put after a consonant
// (먹을래요 read as 먹을래다).  With a dictionary, only the bases it knows
// are shown, headwords first; the rest are counted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_output.h"
#include "conjugation/forms.h"
#include "hangul/jamo.h"

namespace mestul {

class Dictionary;

inline constexpr int kAnalyzeAnyEnding = 4;  // すべての語尾, after the three kinds of analyze.h
inline constexpr std::string_view kEndingNotCovered = "この語尾は分析の対象外です";

// The markers in front of an ending, as bits.
enum EndingMarker : std::uint8_t { kHonorificMarker = 1, kPastMarker = 2, kGessMarker = 4 };

struct AnyReading {
  JamoString Base;
  const FormRow* Form = nullptr;
  std::uint8_t Markers = 0;
  std::string Label;      // "の 해요体 尊敬", "の 接続形 -아서", "の 過去終止形 ＋尊敬"
  bool Headword = false;  // the dictionary knows the base as a headword (★)
};

struct AnyAnalysis {
  std::vector<AnyReading> Readings;  // headwords first when a dictionary was asked
  int LeftOut = 0;                   // readings whose base the dictionary does not know
  bool Dictionary = false;           // a dictionary was asked and is installed
};

// Every reading of the typed form; with a dictionary (installed), only the
// bases it knows, headwords first.
AnyAnalysis AnalyzeAnyEnding(const JamoString& input, const Dictionary* dictionary = nullptr);

// Every reading whose form, built from its base, gives the word back, before
// the readings no learner means are left out: what AnalyzeAnyEnding chooses
// from (and what a round trip of the conjugator must find its base among).
std::vector<AnyReading> ReadingsBuildingBack(const JamoString& input);

// The label of a reading: "の " + the form's name (a connective as
// "接続形 -아서") + each marker (" ＋尊敬", " ＋過去", " ＋意志・推量").
std::string AnyReadingLabel(const FormRow& form, std::uint8_t markers);

// The forms read beyond the forms table's rows (-지, -니, -냐, -는가, -던).
std::span<const FormRow> ExtraAnalysisForms();

// The message line for readings left out: "辞書にない基本形の読み 2 件を省きました".
std::string LeftOutMessage(int count);

// The analysis as the window and the command line print it: one line per
// reading, then the left-out line; "この語尾は分析の対象外です" when nothing
// builds back.
AnalysisResult AnyAnalysisLines(const AnyAnalysis& analysis);

}  // namespace mestul
