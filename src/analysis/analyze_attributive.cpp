// The attributive forms (連体形: -던, -는, -은, -운, -ㄴ, -을, -울, -ㄹ) and the
// conditional forms (仮定形: -으면, -우면, -면).  Their labels carry no speech
// level; past stems go to AnalyzePast with an empty level.
#include <optional>

#include "analysis/analysis_text.h"
#include "analysis/analyze.h"
#include "analysis/stem_tests.h"

namespace mestul {

namespace {

// The base form and tag of a one-line reading; the label follows the tag.
struct BaseAndTag {
  JamoString base;
  std::string_view tag;
};

constexpr std::string_view kPresentOrPast = "(形容詞)の現在連体形または(動詞)の過去連体形";

// -은 after a stem: one line.  모은 is present; 나은 (낫다) is "better" now or
// "healed"; the other lost-sound readings are past.
void AnalyzeEun(AnalysisOutput& out, std::string_view stem) {
  const LostSound sound = LostSoundOf(stem, /*withMoTest=*/true);
  if (sound == LostSound::None) {
    if (IsConsonantFinal(stem)) out.Reading(Base(stem, "ㄷㅏ"_jamo), kPresentOrPast);
    return;  // after any other vowel: nothing after the prefix
  }
  std::string_view label = "の過去連体形";
  if (sound == LostSound::Mo) label = "の現在連体形";
  if (sound == LostSound::SIrregular && stem == "ㄴㅏ"_jamo)
    label = "(優れている)の現在連体形，または(治る)の過去連体形";
  out.Reading(LostSoundBase(stem, sound), LostSoundTags{"", "<匸変則> "}.Of(sound), label);
}

// -운 after a stem (s is the whole form): one line.
void AnalyzeUn(AnalysisOutput& out, std::string_view s, std::string_view stem) {
  if (s == "ㅇㅜㄴ"_jamo) {  // 운: 울다
    out.Reading(Base(DropLastJamo(s), "ㄹㄷㅏ"_jamo), "<己語幹> の過去連体形");
  } else if (stem == "ㄷㅗ"_jamo) {  // 도운: 돕다
    out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則>", "の過去連体形");
  } else if (PassesUTest(stem)) {
    out.Reading(Base(stem, "ㅇㅜㄷㅏ"_jamo), "の過去連体形");
  } else if (PassesBVerbTest(stem)) {  // 누운: 눕다
    out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則> の過去連体形");
  } else {  // 더운: 덥다
    out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則> の現在連体形");
  }
}

// The base form and tag before -을 and -으면, shared by both (the 모, ㅅ and ㄷ
// tests, then 있 and, for -으면 only, 겠).  nullopt for a past stem.
std::optional<BaseAndTag> BaseBeforeEu(std::string_view stem, bool withGess) {
  if (const LostSound sound = LostSoundOf(stem, /*withMoTest=*/true); sound != LostSound::None)
    return BaseAndTag{LostSoundBase(stem, sound), LostSoundTags{"<人変則>", "<匸変則>"}.Of(sound)};
  if (!IsConsonantFinal(stem)) return BaseAndTag{};                                      // after a vowel: no base form
  if (IsContractedIss(stem)) return BaseAndTag{UncontractedIssBase(stem), "<縮約形> "};  // 재밌을: 재미있다
  if (PassesIssTest(stem)) return BaseAndTag{Base(stem, "ㄷㅏ"_jamo), ""};
  if (withGess && PassesGessTest(stem)) return BaseAndTag{Base(AllButLastN(stem, 3), "ㄷㅏ"_jamo), "<推量>"};
  if (PassesPastTest(stem)) return std::nullopt;
  return BaseAndTag{Base(stem, "ㄷㅏ"_jamo), ""};
}

// The base form and tag before -울 and -우면: a lost ㅂ, else a verb in -우다.
BaseAndTag BaseBeforeU(std::string_view stem, std::string_view bIrregularTag) {
  if (LostBieupBeforeU(stem)) return {Base(stem, "ㅂㄷㅏ"_jamo), bIrregularTag};
  return {Base(stem, "ㅇㅜㄷㅏ"_jamo), ""};
}

// The labels of the readings of a stem before -ㄴ or -ㄹ.
struct StemReadingLabels {
  std::string plain;   // the stem itself
  std::string rieul;   // a ㄹ-stem that dropped its ㄹ
  std::string hieut;   // an ㅎ-irregular stem (a-type vowel before the ending)
  std::string copula;  // a noun with the copula 이
};

// -ㄴ and -ㄹ: the plain and the ㄹ-stem readings, then the ㅎ-irregular one
// for an a-type stem and the noun-plus-이 one for a stem ending in 이.
void PrintStemReadings(AnalysisOutput& out, std::string_view stem, const StemReadingLabels& labels) {
  out.Reading(Base(stem, "ㄷㅏ"_jamo), labels.plain);
  out.NextAnalysisLine();
  out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), labels.rieul);
  if (IsATypeFinal(stem)) {
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㅎㄷㅏ"_jamo), labels.hieut);
  }
  if (EndsWith(stem, "ㅇㅣ"_jamo)) {
    out.NextAnalysisLine();
    out.Reading(DropLastTwo(stem), labels.copula);
  }
}

}  // namespace

void AnalyzeAttributive(AnalysisOutput& out, std::string_view s) {
  if (EndsWith(s, "ㄷㅓㄴ"_jamo)) {  // -던
    const JamoString stem = AllButLastN(s, 3);
    if (IsContractedIss(stem)) {  // 재밌던: 재미있다
      out.Reading(UncontractedIssBase(stem), "<縮約形> ", "の過去連体形");
    } else if (PassesIssTest(stem)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "の過去連体形");
    } else if (PassesGessTest(stem)) {
      out.Reading(Base(AllButLastN(stem, 3), "ㄷㅏ"_jamo), "の過去推量連体形");
      out.PrintEmptyLine();
      AnalyzeCopula(out, AllButLastN(stem, 3), "過去推量連体形", "");
    } else if (PassesPastTest(stem)) {  // -았던: the textbook's 過去回想連体形
      out.MarkTerm(&PastRecollectionTerm());
      AnalyzePast(out, stem, "", "推量連体形");
      out.MarkTerm(nullptr);
    } else {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "の過去連体形");
      if (IsVowelFinal(stem)) {
        out.NextAnalysisLine();
        out.Reading(JamoString(stem), "<体言＋指定詞省略>の過去連体形");
      }
      if (EndsWith(stem, "ㅇㅣ"_jamo)) {
        out.NextAnalysisLine();
        out.Reading(DropLastTwo(stem), "<体言＋指定詞>の過去連体形");
      }
    }
  } else if (s == "ㄱㅏㄴㅡㄴ"_jamo) {  // 가는
    out.Reading("ㄱㅏㄷㅏ"_jamo, "の現在連体形");
    out.NextAnalysisLine();
    out.Reading("ㄱㅏㄹㄷㅏ"_jamo, "<己語幹動詞> の現在連体形");
    out.NextAnalysisLine();
    out.Reading("ㄱㅏㄴㅡㄹㄷㅏ"_jamo, "<己語幹形容詞> の現在連体形");
  } else if (EndsWith(s, "ㄴㅡㄴ"_jamo)) {  // -는
    const JamoString stem = AllButLastN(s, 3);
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "の現在連体形");
    if (IsVowelFinal(stem)) {
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹動詞> の現在連体形");
    }
  } else if (EndsWith(s, "ㅇㅡㄴ"_jamo)) {  // -은
    AnalyzeEun(out, AllButLastN(s, 3));
  } else if (EndsWith(s, "ㅇㅜㄴ"_jamo)) {  // -운
    AnalyzeUn(out, s, AllButLastN(s, 3));
  } else if (LastJamoIs(s, "ㄴ"_jamo)) {  // -ㄴ
    PrintStemReadings(out, AllButLastN(s, 1),
                      {std::string(kPresentOrPast), Concat({"<己語幹> ", kPresentOrPast}),
                       "<ｈ変則> (形容詞)の現在連体形", "<体言＋指定詞> の現在連体形"});
  } else if (EndsWith(s, "ㅇㅡㄹ"_jamo)) {  // -을
    const JamoString stem = AllButLastN(s, 3);
    if (auto reading = BaseBeforeEu(stem, /*withGess=*/false)) {
      out.Reading(reading->base, reading->tag, "の未来連体形");
    } else {
      AnalyzePast(out, stem, "", "推量連体形");
    }
  } else if (EndsWith(s, "ㅇㅜㄹ"_jamo)) {  // -울
    const JamoString stem = AllButLastN(s, 3);
    const BaseAndTag reading = s == "ㅇㅜㄹ"_jamo ? BaseAndTag{Base(s, "ㄷㅏ"_jamo), "<己語幹>"}  // 울: 울다
                                                  : BaseBeforeU(stem, "廿変則");
    out.Reading(reading.base, reading.tag, "の未来連体形");
  } else if (LastJamoIs(s, "ㄹ"_jamo)) {  // -ㄹ
    PrintStemReadings(out, AllButLastN(s, 1),
                      {"の未来連体形", "<己語幹> 未来連体形", "<ｈ変則> の未来連体形", "<体言＋指定詞> の未来連体形"});
  } else {
    out.PrintMessage(kFormNotAnalyzable);
  }
}

void AnalyzeConditional(AnalysisOutput& out, std::string_view s) {
  if (EndsWith(s, "ㅇㅡㅁㅕㄴ"_jamo)) {  // -으면
    const JamoString stem = AllButLastN(s, 5);
    if (auto reading = BaseBeforeEu(stem, /*withGess=*/true)) {
      out.Reading(reading->base, reading->tag, "の仮定形");
    } else {
      AnalyzePast(out, stem, "", "仮定形");
    }
  } else if (EndsWith(s, "ㅇㅜㅁㅕㄴ"_jamo)) {  // -우면
    const BaseAndTag reading = BaseBeforeU(AllButLastN(s, 5), "<廿変則>");
    out.Reading(reading.base, reading.tag, "の仮定形");
  } else if (EndsWith(s, "ㅁㅕㄴ"_jamo)) {  // -면
    const JamoString stem = AllButLastN(s, 3);
    if (IsVowelFinal(stem)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "の仮定形");
      if (IsATypeFinal(stem)) {
        out.NextAnalysisLine();
        out.Reading(Base(stem, "ㅎㄷㅏ"_jamo), "<ｈ変則> の仮定形");
      }
      out.NextAnalysisLine();
      out.Reading(JamoString(stem), "<体言＋指定詞省略> の仮定形");
      if (EndsWith(stem, "ㄹㅏ"_jamo)) {  // -라면
        out.NextAnalysisLine();
        out.Reading(DropLastTwo(stem), "<体言＋指定詞省略> の仮定形");
      }
      if (EndsWith(stem, "ㅇㅣㄹㅏ"_jamo)) {  // -이라면
        out.NextAnalysisLine();
        out.Reading(AllButLastN(stem, 4), "<体言＋指定詞> の仮定形");
      }
      if (EndsWith(stem, "ㅇㅣ"_jamo)) {  // -이면
        out.NextAnalysisLine();
        out.Reading(DropLastTwo(stem), "<体言＋指定詞> の仮定形");
      }
    } else if (LastJamoIs(stem, "ㄹ"_jamo)) {  // 살면: 살다
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "の仮定形");
    } else {
      out.PrintMessage(kFormNotAnalyzable);
    }
  } else {
    out.ColloquialOrMistyped();
  }
}

}  // namespace mestul
