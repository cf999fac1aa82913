// The derivation of an answer, as the rule that built it records it: for
// every entry and kind of the shipped exercise file it ends in the answer (and
// the contraction in the second answer) and names a class the stem has, told
// by the stem itself; for chosen words it shows the change the class makes.
#include <gtest/gtest.h>

#include <string>

#include "conjugation/stem.h"
#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

JamoString K(const char* korean) { return JamoFromKorean(korean).value_or(""); }

// The compatibility-jamo text of Korean, as the steps hold it.
std::string C(const char* korean) { return JamoToCompatUtf8(K(korean)); }

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// What a class name says of a stem, checked against the stem: its last sound,
// its final consonant, the syllable it ends in, and the harmony that chose
// the past's 아/어 (the ending's vowel) where 陽/陰 is said of it.
std::string ClassMisfit(const std::string& cls, const JamoString& stem, const AnswerTrace& past) {
  const StemFacts facts = AnalyzeStem(stem);
  const auto ends = [&](const char* korean) { return EndsWith(stem, K(korean)); };
  struct Claim {
    const char* word;
    bool holds;
  };
  const Claim claims[] = {
      {"母音", facts.StemType == kVowelStem},
      {"子音", facts.StemType == kConsonantStem},
      {"ㄹ語幹", facts.StemType == kRieulStem},
      {"ㅂ変則", facts.FinalType == kFinalB},
      {"ㄷ変則", facts.FinalType == kFinalD},
      {"ㅅ変則", facts.FinalType == kFinalS},
      {"ㅎ変則", facts.FinalType == kFinalH},
      {"ㅎㅏ変則", ends("하")},
      {"ㅇㅡ変則", EndsWith(stem, "ㅡ"_jamo)},
      {"ㄹㅡ変則", ends("르")},
      {"ㄹㅓ変則", ends("르")},
      {"ㅍㅜ変則", ends("푸")},
      {"ㅇㅓ変則", ends("러") || ends("쩌")},
      {"非存在", ends("없")},
      {"存在", ends("있") || ends("없")},
      {"敬語形", ends("시")},
      {"肯定", ends("이")},
      {"否定", ends("아니")},
  };
  for (const Claim& claim : claims)
    if (Has(cls, claim.word) && !claim.holds) return "the stem is not " + std::string(claim.word);
  // The harmony: the past's ending begins with 아 for 陽, 어 for 陰 (ㅂ→우 chooses 어 itself).
  const bool bright = Has(cls, "陽語幹"), dark = Has(cls, "陰語幹");
  if ((bright || dark) && !Has(cls, "ㅂ変則") && past.Ending.size() >= 2) {
    const JamoString vowel = past.Ending.substr(1, 1);
    if (bright && vowel != "ㅏ"_jamo) return "陽語幹 but the past takes " + JamoToCompatUtf8(vowel);
    if (dark && vowel != "ㅓ"_jamo) return "陰語幹 but the past takes " + JamoToCompatUtf8(vowel);
  }
  return "";
}

TEST(Explanation, EveryEntryAndKindOfExam2EndsInTheAnswerAndNamesAClassTheStemHas) {
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  ASSERT_GT(file.entries.size(), 100u);
  for (const ExerciseEntry& entry : file.entries) {
    const std::string name = CategoryName(entry.Category);
    AnswerTrace past;
    BuildAnswer(entry.Stem, entry.Category, kPastEndingKind, &past);
    const std::string cls = past.Class;
    ASSERT_FALSE(cls.empty()) << name;
    EXPECT_EQ(ClassMisfit(cls, entry.Stem, past), "") << JamoToComposedUtf8(entry.Stem) << " " << name << ": " << cls;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      const std::string what = JamoToComposedUtf8(entry.Stem) + " " + name + " kind " + std::to_string(kind);
      AnswerTrace trace;
      const ExerciseAnswer answer = BuildAnswer(entry.Stem, entry.Category, kind, &trace);
      // The trace changes nothing about the answer.
      EXPECT_EQ(answer, BuildAnswer(entry.Stem, entry.Category, kind)) << what;
      const std::vector<std::string> steps = ExplanationSteps(trace);
      ASSERT_EQ(steps.size(), trace.Contracted.empty() ? 3u : 5u) << what;
      EXPECT_EQ(steps.front(), JamoToCompatUtf8(entry.Stem) + " ＋ " + JamoToCompatUtf8(trace.Ending)) << what;
      EXPECT_FALSE(trace.Ending.empty()) << what;
      EXPECT_FALSE(trace.Change.empty()) << what;
      EXPECT_EQ(steps[1].rfind(cls + ": ", 0), 0u) << what << ": " << steps[1];
      if (name.find("変則") != std::string::npos) {
        EXPECT_NE(steps[1].find("変則"), std::string::npos) << what << ": " << steps[1];
      }
      EXPECT_EQ(trace.Class, cls) << what;  // one class for every kind
      EXPECT_EQ(steps[2], JamoToCompatUtf8(answer.MainAnswer)) << what;
      EXPECT_EQ(trace.Result, answer.MainAnswer) << what;
      if (trace.Contracted.empty()) continue;
      // A contraction people write: its step and the second answer.
      ASSERT_EQ(steps.size(), 5u) << what;
      EXPECT_EQ(steps[3], "縮約形: " + trace.ContractionChange) << what;
      EXPECT_EQ(steps[4], JamoToCompatUtf8(answer.AltAnswer)) << what;
    }
  }
}

TEST(Explanation, ShowsTheChangeOfTheClass) {
  struct Case {
    const char* stem;
    int category;
    int kind;
    std::string line;
  };
  // clang-format off
  const Case cases[] = {
      {"돕", 22, 6, C("돕") + " ＋ " + C("았습니다") + " → ㅂ変則陽語幹: ㅂ→" + C("오") + "・ㅗ＋ㅏ→ㅘ → " + C("도왔습니다")},
      // ㅂ→우 makes the vowel 어 in a bright stem too.
      {"가깝", 53, 6, C("가깝") + " ＋ " + C("었습니다") + " → ㅂ変則陽語幹: ㅂ→" + C("우") + "・ㅜ＋ㅓ→ㅝ → " + C("가까웠습니다")},
      // The stem's own class, not the category's name (母音陽語幹 [13]).
      {"넣", 13, 6, C("넣") + " ＋ " + C("었습니다") + " → 子音陰語幹: 変化なし → " + C("넣었습니다")},
      {"낳", 13, 2, C("낳") + " ＋ " + C("는") + " → 子音陽語幹: 変化なし → " + C("낳는")},
      // A 하 adjective filed with 어変則: the 하 rule, not ㅏ＋ㅓ→ㅐ.
      {"피곤하", 51, 6, C("피곤하") + " ＋ " + C("았습니다") + " → ㅎㅏ変則: " + C("아") + "→" + C("여") + "・" + C("하여") + "→" + C("해") + " → " + C("피곤했습니다")},
      {"그러", 21, 6, C("그러") + " ＋ " + C("었습니다") + " → ㅇㅓ変則: ㅓ＋ㅓ→ㅐ → " + C("그랬습니다")},
      // The contraction people write, after the full form.
      {"마시", 8, 6, C("마시") + " ＋ " + C("었습니다") + " → 母音陰語幹: 変化なし → " + C("마시었습니다") + " → 縮約形: ㅣ＋ㅓ→ㅕ → " + C("마셨습니다")},
      {"배우", 7, 6, C("배우") + " ＋ " + C("었습니다") + " → 母音陰語幹: 変化なし → " + C("배우었습니다") + " → 縮約形: ㅜ＋ㅓ→ㅝ → " + C("배웠습니다")},
      {"놓", 11, 6, C("놓") + " ＋ " + C("았습니다") + " → 子音陽語幹: 変化なし → " + C("놓았습니다") + " → 縮約形: ㅎ脱落・ㅗ＋ㅏ→ㅘ → " + C("놨습니다")},
      {"의사이", 34, 6, C("의사이") + " ＋ " + C("었습니다") + " → 肯定: 変化なし → " + C("의사이었습니다") + " → 縮約形: ㅣ＋ㅓ→ㅕ → " + C("의사였습니다")},
      {"없", 32, 2, C("없") + " ＋ " + C("는") + " → 非存在: 変化なし → " + C("없는")},
      {"춥", 54, 2, C("춥") + " ＋ ㄴ → ㅂ変則陰語幹: ㅂ→" + C("우") + " → " + C("추운")},
      {"듣", 26, 3, C("듣") + " ＋ " + C("은") + " → ㄷ変則陰語幹: ㄷ→ㄹ → " + C("들은")},
      {"짓", 28, 5, C("짓") + " ＋ " + C("으면") + " → ㅅ変則陰語幹: ㅅ脱落 → " + C("지으면")},
      {"살", 29, 1, C("살") + " ＋ " + C("ㅂ니다") + " → ㄹ語幹陽語幹: ㄹ脱落 → " + C("삽니다")},
      {"살", 29, 4, C("살") + " ＋ ㄹ → ㄹ語幹陽語幹: ㄹ脱落 → " + C("살")},
      {"바쁘", 45, 6, C("바쁘") + " ＋ " + C("았습니다") + " → ㅇㅡ変則陽語幹: ㅡ脱落 → " + C("바빴습니다")},
      {"부르", 17, 6, C("부르") + " ＋ " + C("었습니다") + " → ㄹㅡ変則陰語幹: ㄹㅡ→ㄹㄹ → " + C("불렀습니다")},
      {"하", 20, 6, C("하") + " ＋ " + C("았습니다") + " → ㅎㅏ変則: ㅇㅏ→ㅇㅕ → " + C("하였습니다") + " → 縮約形: " + C("하여") + "→" + C("해") + " → " + C("했습니다")},
      {"하얗", 57, 6, C("하얗") + " ＋ " + C("았습니다") + " → ㅎ変則特殊語幹: ㅎ脱落・ㅑ＋ㅏ→ㅒ → " + C("하얬습니다")},
      {"빨갛", 56, 4, C("빨갛") + " ＋ ㄹ → ㅎ変則: ㅎ脱落 → " + C("빨갈")},
      {"오", 10, 6, C("오") + " ＋ " + C("았습니다") + " → 母音陽語幹: ㅗ＋ㅏ→ㅘ → " + C("왔습니다")},
      {"먹", 12, 2, C("먹") + " ＋ " + C("는") + " → 子音陰語幹: 変化なし → " + C("먹는")},
      {"있", 31, 3, C("있") + " ＋ " + C("던") + " → 存在: 変化なし → " + C("있던")},
  };
  // clang-format on
  for (const Case& c : cases) {
    AnswerTrace trace;
    BuildAnswer(K(c.stem), c.category, c.kind, &trace);
    EXPECT_EQ(ExplanationLine(trace), c.line) << c.stem << " " << c.category << " kind " << c.kind;
  }
}

TEST(Explanation, NothingBuiltExplainsNothing) {
  AnswerTrace trace;
  BuildAnswer(K("가"), 1, kDrillKindLimit, &trace);  // no such kind
  EXPECT_TRUE(ExplanationSteps(trace).empty());
  BuildAnswer(K("가"), 99, 6, &trace);  // no past ending form outside 1..61
  EXPECT_TRUE(ExplanationSteps(trace).empty());
  // A rule that does not look at the category still explains its form.
  BuildAnswer(K("가"), 99, 1, &trace);
  EXPECT_EQ(ExplanationLine(trace), C("가") + " ＋ " + C("ㅂ니다") + " → 変化なし → " + C("갑니다"));
}

}  // namespace
}  // namespace mestul
