// Tables of analysis cases: a typed form and its kind, and the lines it gives.
//
// A line is written "base | label" with the base form as composed Hangul,
// "! message" for a message, "(prefix)" for a prefix left alone on its line;
// "_ " in front marks a line with an empty line before it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analyze.h"
#include "hangul/jamo.h"

namespace mestul::testing {

struct AnalysisCase {
  const char* form;  // Hangul syllables and/or compatibility jamo
  int kind;
  int beeps;
  std::vector<std::string> lines;
};

inline JamoString Jamo(const char* korean) {
  auto jamo = JamoFromKorean(korean);
  EXPECT_TRUE(jamo.has_value()) << "not Korean: " << korean;
  return jamo.value_or(JamoString());
}

inline std::string RenderLine(const AnalysisLine& line) {
  std::string text = line.Gap ? "_ " : "";
  if (line.HasMessage()) return text + "! " + line.Message;
  if (line.IsBarePrefix()) return text + "(prefix)";
  return text + JamoToComposedUtf8(line.Base) + " | " + line.Label();
}

inline std::vector<std::string> RenderLines(const AnalysisResult& result) {
  std::vector<std::string> lines;
  for (const AnalysisLine& line : result.Lines) lines.push_back(RenderLine(line));
  return lines;
}

inline void ExpectAnalyses(const std::vector<AnalysisCase>& cases) {
  for (const AnalysisCase& c : cases) {
    SCOPED_TRACE(std::string("form ") + c.form + ", kind " + std::to_string(c.kind));
    const AnalysisResult result = AnalyzeInput(Jamo(c.form), c.kind);
    EXPECT_EQ(RenderLines(result), c.lines);
    EXPECT_EQ(result.Beeps, c.beeps);
  }
}

inline constexpr int kFinal = kAnalyzeSentenceFinal;
inline constexpr int kAttr = kAnalyzeAttributive;
inline constexpr int kCond = kAnalyzeConditional;

inline const std::string kColloquial = "! 口語形か入力間違いの可能性があります";
inline const std::string kNoRule = "! この形は分析できません";
inline const std::string kNoInformalRule = "! 分析できません";

}  // namespace mestul::testing
