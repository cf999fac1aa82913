// The informal -아/-어 form (AnalyzeInformal, with -요 through AnalyzeYo) and
// the past stem ending in ㅆ (AnalyzePast): both undo the contraction of the
// stem vowel with 아/어.
#include "analysis/analysis_text.h"
#include "analysis/analyze.h"
#include "analysis/stem_tests.h"

namespace mestul {

namespace {

// The reading of one tense: the label "の" + level + tense + type.
struct TenseReading {
  std::string_view level;
  std::string_view tense;
  std::string_view type;
  std::string Label() const { return Concat({"の", level, tense, type}); }
};

bool IsEoIrregularStem(std::string_view stem) {  // 그러다, 어쩌다, 이러다, 저러다
  return stem == "ㄱㅡㄹ"_jamo || stem == "ㅇㅓㅉ"_jamo || stem == "ㅇㅣㄹ"_jamo || stem == "ㅈㅓㄹ"_jamo;
}

// -아/-았 after a consonant: a bright stem, with its irregular readings.
void AnalyzeAfterA(AnalysisOutput& out, std::string_view stem, const TenseReading& r) {
  if (VowelHarmony(stem) == kDark) {
    out.ColloquialOrMistyped();
  } else if (PassesMoTest(stem)) {
    out.Reading("ㅁㅗㅇㅡㄷㅏ"_jamo, r.Label());
  } else if (PassesSIrregularTest(stem)) {
    out.Reading(Base(stem, "ㅅㄷㅏ"_jamo), "<人変則>", r.Label());
  } else if (PassesDIrregularTest(stem)) {
    out.Reading(Base(DropLastJamo(stem), "ㄷㄷㅏ"_jamo), "<匸変則>", r.Label());
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㄷㅏ"_jamo), "<己語幹>", r.Label());
  } else {
    out.Reading(Base(stem, "ㄷㅏ"_jamo), r.Label());
  }
}

// A stem that kept its vowel ㅏ (가 from 가 + 아): ㄹㄹ is a 르-irregular, else ㅡ
// may have dropped before 아 (바빠 from 바쁘다), but only after a whole syllable.
void AnalyzeStemVowelA(AnalysisOutput& out, std::string_view stem, const TenseReading& r) {
  if (EndsWith(stem, "ㄹㄹ"_jamo)) {
    if (stem == "ㄴㅗㄹㄹ"_jamo) {
      out.Reading(Base(stem, "ㅏㄷㅏ"_jamo), r.Label());  // 놀라다
    } else {
      out.Reading(Base(AllButLastN(stem, 2), "ㄹㅡㄷㅏ"_jamo), "<reu変則> ", r.Label());
    }
    return;
  }
  out.Reading(Base(stem, "ㅏㄷㅏ"_jamo), r.Label());
  if (stem.size() > 2) {
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㅡㄷㅏ"_jamo), "<eu変則> ", r.Label());
  }
}

// A stem that kept its vowel ㅓ: ㄹㄹ is a 르-irregular, else also the ㅡ reading.
void AnalyzeStemVowelEo(AnalysisOutput& out, std::string_view stem, const TenseReading& r) {
  if (EndsWith(stem, "ㄹㄹ"_jamo)) {
    out.Reading(Base(AllButLastN(stem, 2), "ㄹㅡㄷㅏ"_jamo), "<reu変則> ", r.Label());
    return;
  }
  out.Reading(Base(stem, "ㅓㄷㅏ"_jamo), r.Label());
  out.NextAnalysisLine();
  out.Reading(Base(stem, "ㅡㄷㅏ"_jamo), "<eu変則> ", r.Label());
}

// The ㅎ-irregular reading of a stem before ㅐ: 빨개 gives 빨갛다, 그래 gives 그렇다.
JamoString HieutIrregularBase(std::string_view stem) {
  const bool bright = VowelHarmony(DropLastJamo(stem)) == kBright;
  return Base(stem, bright ? "ㅏㅎㄷㅏ"_jamo : "ㅓㅎㄷㅏ"_jamo);
}

}  // namespace

void AnalyzeYo(AnalysisOutput& out, std::string_view s) { AnalyzeInformal(out, AllButLastN(s, 2), "略待上称"); }

void AnalyzeInformal(AnalysisOutput& out, std::string_view s, std::string_view level) {
  constexpr std::string_view type = "(平叙・疑問)文";
  const TenseReading present{level, "現在", type};
  const std::string spacedPresent = Concat({" ", present.Label()});

  if (s == "ㅇㅏㄴㅣㅇㅔ"_jamo || s == "ㅇㅏㄴㅣㅇㅖ"_jamo || s == "ㅇㅏㄴㅖ"_jamo) {  // 아니에, 아니예, 아녜
    out.Reading("ㅇㅏㄴㅣㄷㅏ"_jamo, spacedPresent);
  } else if (EndsWith(s, "ㅎㅐ"_jamo)) {  // 해
    out.Reading(Base(AllButLastN(s, 2), "ㅎㅏㄷㅏ"_jamo), spacedPresent);
  } else if (EndsWith(s, "ㅇㅏ"_jamo)) {  // -아 after a consonant
    AnalyzeAfterA(out, AllButLastN(s, 2), present);
  } else if (EndsWith(s, "ㅇㅓ"_jamo)) {  // -어 after a consonant
    const JamoString stem = AllButLastN(s, 2);
    if (VowelHarmony(stem) == kBright && !PassesPastTest(stem)) {
      out.ColloquialOrMistyped();
    } else if (PassesSIrregularTest(stem)) {
      out.Reading(Base(stem, "ㅅㄷㅏ"_jamo), "<人変則> ", present.Label());
    } else if (PassesDIrregularTest(stem)) {
      out.Reading(Base(DropLastJamo(stem), "ㄷㄷㅏ"_jamo), "<匸変則> ", present.Label());
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "<己語幹> ", present.Label());
    } else if (!AnalyzeTense(out, stem, level, type)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), present.Label());
      if (EndsWith(stem, "ㅇㅣ"_jamo)) {
        out.PrintEmptyLine();
        AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
      }
    }
  } else if (EndsWith(s, "ㄹㅡㄹㅓ"_jamo)) {  // -르러
    const JamoString stem = AllButLastN(s, 4);
    if (PassesReoTest(stem)) out.Reading(Base(stem, "ㄹㅡㄷㅏ"_jamo), "<reo変則> ", present.Label());
  } else if (EndsWith(s, "ㅇㅐ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    if (stem == "ㅇㅓㅄ"_jamo) {
      out.Reading(Base(stem, "ㅇㅐㄷㅏ"_jamo), present.Label());  // 없애다
    } else {
      out.ColloquialOrMistyped();
    }
  } else if (EndsWith(s, "ㅇㅒ"_jamo)) {  // 하얘 gives 하얗다
    out.Reading(Base(AllButLastN(s, 2), "ㅇㅑㅎㄷㅏ"_jamo), "<ｈ変則形容詞> ", present.Label());
  } else if (EndsWith(s, "ㅇㅖ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    if (IsConsonantFinal(stem)) {
      out.ColloquialOrMistyped();
    } else {
      out.Reading(Base(stem, "ㅇㅕㅎㄷㅏ"_jamo), "<ｈ変則形容詞> ", present.Label());
      out.PrintEmptyLine();
      AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
    }
  } else if (EndsWith(s, "ㅇㅕ"_jamo)) {  // 보여 gives 보이다
    out.Reading(Base(AllButLastN(s, 2), "ㅇㅣㄷㅏ"_jamo), present.Label());
  } else if (EndsWith(s, "ㅇㅘ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    if (stem == "ㄷㅗ"_jamo || stem == "ㄱㅗ"_jamo) {  // 도와, 고와
      out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則>", present.Label());
    } else {
      out.Reading(Base(stem, "ㅇㅗㄷㅏ"_jamo), present.Label());  // 와 gives 오다
    }
  } else if (EndsWith(s, "ㅇㅝ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    if (PassesUTest(stem)) {
      out.Reading(Base(stem, "ㅇㅜㄷㅏ"_jamo), present.Label());
    } else {
      out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則>", present.Label());  // 더워 gives 덥다
    }
  } else if (LastJamoIs(s, "ㅏ"_jamo)) {
    AnalyzeStemVowelA(out, AllButLastN(s, 1), present);
  } else if (LastJamoIs(s, "ㅓ"_jamo)) {
    AnalyzeStemVowelEo(out, AllButLastN(s, 1), present);
  } else if (LastJamoIs(s, "ㅐ"_jamo)) {
    const JamoString stem = AllButLastN(s, 1);
    out.Reading(Base(stem, "ㅐㄷㅏ"_jamo), present.Label());
    if (stem.size() > 2) {
      out.NextAnalysisLine();
      out.Reading(HieutIrregularBase(stem), "<ｈ変則> ", present.Label());
    }
    if (IsEoIrregularStem(stem)) {
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㅓㄷㅏ"_jamo), "<eo変則> ", present.Label());
    }
  } else if (LastJamoIs(s, "ㅘ"_jamo)) {  // 봐 gives 보다
    out.Reading(Base(AllButLastN(s, 1), "ㅗㄷㅏ"_jamo), present.Label());
  } else if (LastJamoIs(s, "ㅕ"_jamo)) {  // 펴 gives 피다 and 펴다
    const JamoString stem = AllButLastN(s, 1);
    out.Reading(Base(stem, "ㅣㄷㅏ"_jamo), present.Label());
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㅕㄷㅏ"_jamo), present.Label());
  } else if (LastJamoIs(s, "ㅝ"_jamo)) {  // 줘 gives 주다
    out.Reading(Base(AllButLastN(s, 1), "ㅜㄷㅏ"_jamo), present.Label());
  } else if (LastJamoIs(s, "ㅔ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 1), "ㅔㄷㅏ"_jamo), present.Label());
    if (EndsWith(s, "ㅇㅔ"_jamo)) {  // 학생이에요 gives 학생
      out.PrintEmptyLine();
      AnalyzeCopula(out, AllButLastN(s, 2), Concat({level, "現在"}), type);
    }
  } else if (LastJamoIs(s, "ㅙ"_jamo)) {  // 돼 gives 되다
    out.Reading(Base(AllButLastN(s, 1), "ㅚㄷㅏ"_jamo), present.Label());
  } else if (EndsWith(s, "ㅈㅣ"_jamo)) {  // -지요
    // Like -지 and -죠: the noun-plus-copula reading of the stem follows the
    // present reading (친구지요, 학생이지요).
    const JamoString stem = AllButLastN(s, 2);
    if (!AnalyzeTense(out, stem, level, type)) {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), present.Label());
      out.PrintEmptyLine();
      AnalyzeCopula(out, stem, Concat({level, "現在"}), type);
    }
  } else {
    out.PrintMessage(kNotAnalyzable);
  }
}

void AnalyzePast(AnalysisOutput& out, std::string_view s, std::string_view level, std::string_view type) {
  const TenseReading past{level, "過去", type};
  const std::string levelPast = Concat({level, "過去"});

  if (EndsWith(s, "ㅎㅐㅆ"_jamo)) {  // 했
    out.Reading(Base(AllButLastN(s, 3), "ㅎㅏㄷㅏ"_jamo), "<ha変則> ", past.Label());
  } else if (EndsWith(s, "ㅎㅏㅇㅕㅆ"_jamo)) {  // 하였: the stem keeps 하
    const JamoString stem = AllButLastN(s, 3);
    out.Reading(Base(stem, "ㄷㅏ"_jamo), past.Label());
    out.PrintEmptyLine();
    AnalyzeCopula(out, stem, levelPast, type);
  } else if (EndsWith(s, "ㅇㅏㅆ"_jamo)) {  // -았 after a consonant
    AnalyzeAfterA(out, AllButLastN(s, 3), past);
  } else if (EndsWith(s, "ㅇㅓㅆ"_jamo)) {  // -었 after a consonant
    const JamoString stem = AllButLastN(s, 3);
    if (VowelHarmony(stem) == kBright) {
      out.ColloquialOrMistyped();
      return;
    }
    if (PassesSIrregularTest(stem)) {
      out.Reading(Base(stem, "ㅅㄷㅏ"_jamo), "<人変則>", past.Label());
    } else if (PassesDIrregularTest(stem)) {
      out.Reading(Base(DropLastJamo(stem), "ㄷㄷㅏ"_jamo), "<匸変則> ", past.Label());
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㄷㅏ"_jamo), "<己語幹>", past.Label());
    } else {
      out.Reading(Base(stem, "ㄷㅏ"_jamo), past.Label());
    }
    if (EndsWith(stem, "ㅇㅣ"_jamo)) {
      out.PrintEmptyLine();
      AnalyzeCopula(out, stem, levelPast, type);
    }
  } else if (EndsWith(s, "ㄹㅡㄹㅓㅆ"_jamo)) {  // -르렀
    const JamoString stem = AllButLastN(s, 5);
    if (PassesReoTest(stem)) out.Reading(Base(stem, "ㄹㅡㄷㅏ"_jamo), "<reo変則> ", past.Label());
  } else if (EndsWith(s, "ㅇㅐㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 3);
    if (stem == "ㅇㅓㅄ"_jamo) {
      out.Reading(Base(stem, "ㅇㅐㄷㅏ"_jamo), past.Label());  // 없앴
    } else {
      out.ColloquialOrMistyped();
    }
  } else if (EndsWith(s, "ㅇㅒㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 3), "ㅇㅑㅎㄷㅏ"_jamo), "<ｈ変則> ", past.Label());
  } else if (EndsWith(s, "ㅇㅖㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 3), "ㅇㅕㅎㄷㅏ"_jamo), "<ｈ変則> ", past.Label());
  } else if (EndsWith(s, "ㅇㅕㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 3);
    out.Reading(Base(stem, "ㅇㅣㄷㅏ"_jamo), past.Label());
    if (IsVowelFinal(stem)) {  // 친구였 gives 친구
      out.PrintEmptyLine();
      AnalyzeCopula(out, stem, levelPast, type);
    }
  } else if (EndsWith(s, "ㅇㅘㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 3);
    if (stem == "ㄷㅗ"_jamo || stem == "ㄱㅗ"_jamo) {
      out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則>", past.Label());
    } else {
      out.Reading(Base(stem, "ㅇㅗㄷㅏ"_jamo), past.Label());
    }
  } else if (EndsWith(s, "ㅇㅝㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 3);
    if (PassesUTest(stem)) {
      out.Reading(Base(stem, "ㅇㅜㄷㅏ"_jamo), past.Label());
    } else {
      out.Reading(Base(stem, "ㅂㄷㅏ"_jamo), "<廿変則>", past.Label());
    }
  } else if (EndsWith(s, "ㅏㅆ"_jamo)) {  // 놀랐 gives 놀라다
    AnalyzeStemVowelA(out, AllButLastN(s, 2), past);
  } else if (EndsWith(s, "ㅓㅆ"_jamo)) {
    AnalyzeStemVowelEo(out, AllButLastN(s, 2), past);
  } else if (EndsWith(s, "ㅐㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    out.Reading(Base(stem, "ㅐㄷㅏ"_jamo), past.Label());
    if (stem.size() > 2) {
      out.BeginAnalysisLine();  // directly below, without an empty line
      out.Reading(HieutIrregularBase(stem), "<ｈ変則> ", past.Label());
    }
    if (IsEoIrregularStem(stem)) {
      out.NextAnalysisLine();
      out.Reading(Base(stem, "ㅓㄷㅏ"_jamo), "<eo変則> ", past.Label());
    }
  } else if (EndsWith(s, "ㅘㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 2), "ㅗㄷㅏ"_jamo), past.Label());
  } else if (EndsWith(s, "ㅕㅆ"_jamo)) {
    const JamoString stem = AllButLastN(s, 2);
    out.Reading(Base(stem, "ㅣㄷㅏ"_jamo), past.Label());
    out.NextAnalysisLine();
    out.Reading(Base(stem, "ㅕㄷㅏ"_jamo), past.Label());
  } else if (EndsWith(s, "ㅝㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 2), "ㅜㄷㅏ"_jamo), past.Label());
  } else if (EndsWith(s, "ㅔㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 2), "ㅔㄷㅏ"_jamo), past.Label());
  } else if (EndsWith(s, "ㅙㅆ"_jamo)) {
    out.Reading(Base(AllButLastN(s, 2), "ㅚㄷㅏ"_jamo), past.Label());
  } else {
    out.PrintMessage(kNotAnalyzable);
  }
}

}  // namespace mestul
