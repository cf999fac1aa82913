// The entry of the analysis, the sentence-final dispatch, the noun-plus-copula
// reading and the tense split.
#include "analysis/analysis_text.h"
#include "analysis/analyze.h"
#include "analysis/stem_tests.h"

namespace mestul {

namespace {

// The informal -아/-어 form: its last jamo is one of these vowels.  ㅒ and ㅖ
// are not among them; such forms are analysed only with -요 after them.
bool EndsWithInformalVowel(std::string_view s) {
  if (s.empty()) return false;
  for (const char vowel : "ㅏㅓㅐㅔㅕㅙㅝㅘ"_jamo)
    if (s.back() == vowel) return true;
  return false;
}

// The sentence-final dispatch: the first row whose ending the input has decides.
void AnalyzeSentenceFinal(AnalysisOutput& out, std::string_view s) {
  if (EndsWith(s, "ㅂㄴㅣㄷㅏ"_jamo) || EndsWith(s, "ㅂㄴㅣㄲㅏ"_jamo)) {  // -ㅂ니다, -습니까 ...
    AnalyzeNida(out, s);
  } else if (EndsWith(s, "ㅇㅛ"_jamo)) {  // -요
    AnalyzeYo(out, s);
  } else if (EndsWith(s, "ㅈㅛ"_jamo)) {  // -죠
    AnalyzeJyo(out, s, "略待上称");
  } else if (EndsWith(s, "ㅇㅗ"_jamo) || EndsWith(s, "ㅅㅗ"_jamo)) {  // -오, -소
    AnalyzeOSo(out, s);
  } else if (EndsWith(s, "ㄷㅏ"_jamo)) {  // -다
    AnalyzeDaJi(out, s);
  } else if (EndsWith(s, "ㅈㅣ"_jamo)) {  // -지
    AnalyzeDaJi(out, s);
  } else if (EndsWith(s, "ㄴㅑ"_jamo) || EndsWith(s, "ㄴㅣ"_jamo)) {  // -냐, -니
    AnalyzeNyaNi(out, s);
  } else if (EndsWith(s, "ㄴㄱㅏ"_jamo)) {  // -ㄴ가
    AnalyzeNga(out, s);
  } else if (EndsWith(s, "ㅇㅑ"_jamo)) {  // -야, the informal copula: its prefix lands on the one printed
    out.ReturnToLineStart();
    AnalyzeCopula(out, AllButLastN(s, 2), "略待現在", "(平叙・疑問)文");
    if (s == "ㅇㅏㄴㅣㅇㅑ"_jamo) {  // 아니야: 아니다's informal form (아니어)
      out.NextAnalysisLine();
      out.Reading("ㅇㅏㄴㅣㄷㅏ"_jamo, " ", "の略待現在(平叙・疑問)文");
    }
  } else if (EndsWithInformalVowel(s)) {  // the informal -아/-어 form
    AnalyzeInformal(out, s, "略待");
  } else {
    out.PrintMessage(kFormNotAnalyzable);
  }
}

}  // namespace

AnalysisResult AnalyzeInput(const JamoString& input, int kind) {
  AnalysisOutput out;
  out.PrintEmptyLine();  // below the typed input
  out.BeginAnalysisLine();
  switch (kind) {
    case kAnalyzeSentenceFinal: AnalyzeSentenceFinal(out, input); break;
    case kAnalyzeAttributive: AnalyzeAttributive(out, input); break;
    case kAnalyzeConditional: AnalyzeConditional(out, input); break;
    default: out.Beep(); break;
  }
  return out.TakeResult();
}

void AnalyzeCopula(AnalysisOutput& out, std::string_view noun, std::string_view part1, std::string_view part2) {
  if (EndsWith(noun, "ㅇㅣ"_jamo)) {
    out.BeginAnalysisLine();
    out.Reading(DropLastTwo(noun), Concat({"<体言＋指定詞> の", part1, part2}));
    out.NextAnalysisLine();
    out.Reading(JamoString(noun), Concat({"<体言＋指定詞省略> の", part1, part2}));
  } else if (IsVowelFinal(noun)) {
    out.BeginAnalysisLine();
    out.Reading(JamoString(noun), Concat({"<体言＋指定詞省略>の", part1, part2}));
  }
}

bool AnalyzeTense(AnalysisOutput& out, std::string_view stem, std::string_view level, std::string_view type) {
  if (IsContractedIss(stem)) {  // 재밌: 재미있다, spoken
    out.Reading(UncontractedIssBase(stem), "<縮約形> ", PresentLabel(level, type));
  } else if (PassesIssTest(stem)) {
    out.Reading(Concat({stem, "ㄷㅏ"_jamo}), PresentLabel(level, type));
  } else if (PassesGessTest(stem)) {
    out.Reading(Concat({AllButLastN(stem, 3), "ㄷㅏ"_jamo}), FutureLabel(level, type));
    out.PrintEmptyLine();
    AnalyzeCopula(out, AllButLastN(stem, 3), Concat({level, "未来"}), type);
  } else if (PassesPastTest(stem)) {
    AnalyzePast(out, stem, level, type);
  } else {
    return false;
  }
  return true;
}

}  // namespace mestul
