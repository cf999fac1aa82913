// The sentence-final endings other than the informal -아/-어 form: -ㅂ니다/-습니다
// (上称), -죠 (略待上称), -오/-소 (中称), -다 and -지 (下称, 略待), the questions
// -느냐/-으냐/-으니/-니/-냐 (下称, -냐 also straight after a consonant stem and
// after the tense markers) and -ㄴ가 (等称).
#include "analysis/analysis_text.h"
#include "analysis/analyze.h"
#include "analysis/stem_tests.h"

namespace mestul {

void AnalyzeNida(AnalysisOutput& out, std::string_view s) {
  const std::string_view type = EndsWith(s, "ㄷㅏ"_jamo) ? "平叙文" : "疑問文";
  const std::string label = Concat({"の上称現在", type});
  const bool afterConsonant = LastN(s, 7).starts_with("ㅅㅡㅂㄴㅣ"_jamo);  // -습니다, -습니까

  if (afterConsonant && s.starts_with("ㄴㅗㄱㅅㅡㅂㄴㅣ"_jamo)) {  // 녹습니…
    out.Reading("ㄴㅗㄱㄷㅏ"_jamo, label);
    out.NextAnalysisLine();
    out.Reading("ㄴㅗㄱㅅㅡㄹㄷㅏ"_jamo, "<己語幹>", label);
  } else if (afterConsonant) {
    const JamoString stem = AllButLastN(s, 7);
    if (!AnalyzeTense(out, stem, "上称", type)) out.Reading(Base(stem, "ㄷㅏ"_jamo), label);
  } else {  // -ㅂ니다 after a vowel, also of a ㄹ-stem
    const JamoString stem = AllButLastN(s, 5);
    out.Reading(Base(stem, "ㄷㅏ"_jamo), label);
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹> ", label);
    out.PrintEmptyLine();
    AnalyzeCopula(out, stem, "上称現在", type);
  }
}

void AnalyzeJyo(AnalysisOutput& out, std::string_view s, std::string_view level) {
  constexpr std::string_view type = "(平叙・疑問)文";
  const JamoString stem = AllButLastN(s, 2);
  if (AnalyzeTense(out, stem, level, type)) return;
  out.Reading(Base(stem, "ㄷㅏ"_jamo), PresentLabel(level, type));
  // As after -지, the stem may be a noun with the copula (친구죠, 학생이죠).
  out.PrintEmptyLine();
  AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
}

void AnalyzeOSo(AnalysisOutput& out, std::string_view s) {
  constexpr std::string_view level = "中称";
  constexpr std::string_view type = "(平叙・疑問)文";
  const std::string present = PresentLabel(level, type);

  if (EndsWith(s, "ㅇㅡㅇㅗ"_jamo)) {  // -으오
    const JamoString stem = AllButLastN(s, 4);
    if (PassesPastTest(stem)) {
      out.ColloquialOrMistyped();
      return;
    }
    // The ㄷ-irregular tag is printed without its brackets here.
    const LostSound sound = LostSoundOf(stem, /*withMoTest=*/true);
    JamoString base;  // after a vowel that passes no test, only the label is printed
    if (sound != LostSound::None) {
      base = LostSoundBase(stem, sound);
    } else if (IsConsonantFinal(stem)) {
      base = Base(stem, "ㄷㅏ"_jamo);
    }
    out.Reading(base, LostSoundTags{"<人変則>", "匸変則"}.Of(sound), present);
  } else if (EndsWith(s, "ㅇㅜㅇㅗ"_jamo)) {  // -우오: the ㅂ-irregular tag without its brackets
    const JamoString stem = AllButLastN(s, 4);
    if (LostBieupBeforeU(stem)) {
      out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "廿変則", present);
    } else {
      out.Reading(Base(stem, "ㅇㅜㄷㅏ"_jamo), present);
    }
  } else if (EndsWith(s, "ㅇㅗ"_jamo)) {  // -오
    const JamoString stem = AllButLastN(s, 2);
    if (IsVowelFinal(stem)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), present);
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹> ", present);
      out.PrintEmptyLine();
      AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
      if (IsATypeFinal(stem)) {
        out.BeginAnalysisLine();  // directly below the last copula line
        out.Reading(Base(stem, "ㅎㄷㅏ"_jamo), "<ｈ変則形容詞> ", present);
      }
    } else if (!AnalyzeTense(out, stem, level, type)) {
      out.PrintMessage(kFormNotAnalyzable);
    }
  } else {  // -소, which needs a consonant before it
    const JamoString stem = AllButLastN(s, 2);
    if (IsVowelFinal(stem)) {
      out.ColloquialOrMistyped();
    } else if (!AnalyzeTense(out, stem, level, type)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), present);
    }
  }
}

void AnalyzeDaJi(AnalysisOutput& out, std::string_view s) {
  if (s == "ㄴㅡㄴㄷㅏ"_jamo) {  // 는다 alone: 늘다
    out.Reading("ㄴㅡㄹㄷㅏ"_jamo, "<己語幹動詞> の下称現在平叙文");
  } else if (EndsWith(s, "ㄴㅡㄴㄷㅏ"_jamo)) {  // -는다
    out.Reading(Base(AllButLastN(s, 5), "ㄷㅏ"_jamo), "<動詞> の下称現在平叙文");
  } else if (EndsWith(s, "ㄴㄷㅏ"_jamo)) {  // -ㄴ다, also of a ㄹ-stem verb
    const JamoString stem = AllButLastN(s, 3);
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<動詞> の下称現在平叙文");
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<動詞> の下称現在平叙文");
  } else {  // the plain -다 form (下称) or -지 (略待)
    const bool plain = EndsWith(s, "ㄷㅏ"_jamo);
    const std::string_view level = plain ? "下称" : "略待";
    const std::string_view type = plain ? "平叙文" : "(平叙・疑問)文";
    const JamoString stem = AllButLastN(s, 2);
    if (AnalyzeTense(out, stem, level, type)) return;
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<形容詞> ", PresentLabel(level, type));
    out.PrintEmptyLine();
    AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
  }
}

namespace {

// The end shared by -니 and -냐: the ㅎ- and ㅂ-irregular adjective readings
// where the stem allows them, then the noun-plus-copula lines with the level
// alone, without a tense.
void IrregularAdjectiveAndCopulaReadings(AnalysisOutput& out, std::string_view stem, std::string_view level,
                                         std::string_view type, std::string_view present) {
  if (IsATypeFinal(stem)) {
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㅎㄷㅏ"_jamo), "<ｈ変則形容詞>", present);
  }
  if (EndsWith(stem, "ㅇㅜ"_jamo)) {
    out.NextAnalysisLine();
    out.Reading(Base(DropLastTwo(stem), "ㅂㄷㅏ"_jamo), "<廿変則形容詞>", present);
  }
  out.PrintEmptyLine();
  AnalyzeCopula(out, stem, level, type);
}

// -느냐 and -는가 after a stem: a verb, after a vowel also a ㄹ-stem verb, and
// after 가 the ㄹ-stem adjective 가늘다.
void VerbReadings(AnalysisOutput& out, std::string_view stem, std::string_view present) {
  out.Reading(Base(stem, "ㄷㅏ"_jamo), "<動詞>", present);
  if (IsVowelFinal(stem)) {
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹動詞>", present);
  }
  if (stem == "ㄱㅏ"_jamo) {  // 가늘다
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄴㅡㄹㄷㅏ"_jamo), "<己語幹形容詞>", present);
  }
}

// -으냐, -으니 and -은가 after a stem: an adjective after a consonant, 나 the
// ㅅ-irregular 낫다, and with moVerb (-으니) a stem in 모 the verb 모으다.
void AdjectiveAfterEu(AnalysisOutput& out, std::string_view stem, std::string_view present, bool moVerb) {
  if (stem == "ㄴㅏ"_jamo) {  // 낫다
    out.Reading(Base(stem, "ㅅㄷㅏ"_jamo), "<人変則形容詞>", present);
  } else if (moVerb && EndsWith(stem, "ㅁㅗ"_jamo)) {  // 모으다
    out.Reading(Base(stem, "ㅇㅡㄷㅏ"_jamo), "<動詞>", present);
  } else if (PassesPastTest(stem) || IsVowelFinal(stem)) {
    out.ColloquialOrMistyped();
  } else {
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<形容詞>", present);
  }
}

}  // namespace

void AnalyzeNyaNi(AnalysisOutput& out, std::string_view s) {
  constexpr std::string_view level = "下称";
  constexpr std::string_view type = "疑問文";
  const std::string present = PresentLabel(level, type);

  if (EndsWith(s, "ㄴㅡㄴㅑ"_jamo)) {  // -느냐
    const JamoString stem = AllButLastN(s, 4);
    if (!AnalyzeTense(out, stem, level, type)) VerbReadings(out, stem, present);
  } else if (EndsWith(s, "ㅇㅡㄴㅑ"_jamo) || EndsWith(s, "ㅇㅡㄴㅣ"_jamo)) {  // -으냐, -으니
    AdjectiveAfterEu(out, AllButLastN(s, 4), present, /*moVerb=*/EndsWith(s, "ㅇㅡㄴㅣ"_jamo));
  } else if (EndsWith(s, "ㄴㅣ"_jamo)) {  // -니
    const JamoString stem = AllButLastN(s, 2);
    if (AnalyzeTense(out, stem, level, type)) return;
    out.Reading(Base(stem, "ㄷㅏ"_jamo), present);
    if (IsVowelFinal(stem)) {
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹>", present);
    }
    IrregularAdjectiveAndCopulaReadings(out, stem, level, type, present);
  } else {  // -냐
    const JamoString stem = AllButLastN(s, 2);
    if (IsConsonantFinal(stem)) {
      // -냐 straight after a consonant stem or a tense marker (먹냐, 좋냐, 갔냐,
      // 가겠냐), as it is spoken today for -느냐 and -으냐: 있, 겠 and past
      // stems as after -느냐, any other stem both as the verb of -느냐 and as
      // the adjective of -으냐.
      if (AnalyzeTense(out, stem, level, type)) return;
      VerbReadings(out, stem, present);
      out.NextAnalysisLine();
      AdjectiveAfterEu(out, stem, present, /*moVerb=*/false);
      return;
    }
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<形容詞>", present);
    IrregularAdjectiveAndCopulaReadings(out, stem, level, type, present);
  }
}

void AnalyzeNga(AnalysisOutput& out, std::string_view s) {
  constexpr std::string_view level = "等称";
  constexpr std::string_view type = "疑問文";
  const std::string present = PresentLabel(level, type);

  if (EndsWith(s, "ㅇㅡㄴㄱㅏ"_jamo)) {  // -은가
    AdjectiveAfterEu(out, AllButLastN(s, 5), present, /*moVerb=*/false);
  } else if (EndsWith(s, "ㄴㅡㄴㄱㅏ"_jamo)) {  // -는가
    const JamoString stem = AllButLastN(s, 5);
    if (AnalyzeTense(out, stem, level, type)) return;
    if (IsVowelFinal(stem)) {
      VerbReadings(out, stem, present);
    } else {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), present);
    }
  } else {  // -ㄴ가
    const JamoString stem = AllButLastN(s, 3);
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<形容詞>", present);
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄹㄷㅏ"_jamo), "<己語幹形容詞>", present);
    if (IsATypeFinal(stem)) {
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㅎㄷㅏ"_jamo), "<ｈ変則>", Concat({"の", level, "現在"}));  // no sentence type
    }
    if (EndsWith(stem, "ㅇㅜ"_jamo)) {
      out.NextAnalysisLine();
      out.Reading(Base(DropLastTwo(stem), "ㅂㄷㅏ"_jamo), "<廿変則形容詞>", present);
    }
    out.PrintEmptyLine();
    AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
  }
}

}  // namespace mestul
