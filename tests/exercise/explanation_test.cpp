// The derivation of an answer, as the rule that built it records it: for
// every entry and kind of the shipped exercise file it ends in the answer and
// names the stem's class; for chosen words it shows the change the class makes.
#include <gtest/gtest.h>

#include <string>

#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

JamoString K(const char* korean) { return JamoFromKorean(korean).value_or(""); }

// The compatibility-jamo text of Korean, as the steps hold it.
std::string C(const char* korean) { return JamoToCompatUtf8(K(korean)); }

TEST(Explanation, EveryEntryAndKindOfExam2EndsInTheAnswerAndNamesTheClass) {
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  ASSERT_GT(file.entries.size(), 100u);
  for (const ExerciseEntry& entry : file.entries) {
    const std::string name = CategoryName(entry.Category);
    const std::string cls = CategoryClass(entry.Category);
    ASSERT_FALSE(cls.empty()) << name;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      const std::string what = JamoToComposedUtf8(entry.Stem) + " " + name + " kind " + std::to_string(kind);
      AnswerTrace trace;
      const ExerciseAnswer answer = BuildAnswer(entry.Stem, entry.Category, kind, &trace);
      // The trace changes nothing about the answer.
      EXPECT_EQ(answer, BuildAnswer(entry.Stem, entry.Category, kind)) << what;
      const std::vector<std::string> steps = ExplanationSteps(trace);
      ASSERT_EQ(steps.size(), 3u) << what;
      EXPECT_EQ(steps.front(), JamoToCompatUtf8(entry.Stem) + " ＋ " + JamoToCompatUtf8(trace.Ending)) << what;
      EXPECT_FALSE(trace.Ending.empty()) << what;
      EXPECT_FALSE(trace.Change.empty()) << what;
      EXPECT_EQ(steps[1].rfind(cls + ": ", 0), 0u) << what << ": " << steps[1];
      if (name.find("変則") != std::string::npos) {
        EXPECT_NE(steps[1].find("変則"), std::string::npos) << what << ": " << steps[1];
      }
      EXPECT_EQ(steps.back(), JamoToCompatUtf8(answer.MainAnswer)) << what;
      EXPECT_EQ(trace.Result, answer.MainAnswer) << what;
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
      {"돕", 22, 6, C("돕") + " ＋ " + C("았습니다") + " → ㅂ変則陽語幹: ㅂ→" + C("오") + " → " + C("도왔습니다")},
      {"춥", 54, 2, C("춥") + " ＋ ㄴ → ㅂ変則陰語幹: ㅂ→" + C("우") + " → " + C("추운")},
      {"듣", 26, 3, C("듣") + " ＋ " + C("은") + " → ㄷ変則陰語幹: ㄷ→ㄹ → " + C("들은")},
      {"짓", 28, 5, C("짓") + " ＋ " + C("으면") + " → ㅅ変則陰語幹: ㅅ脱落 → " + C("지으면")},
      {"살", 29, 1, C("살") + " ＋ " + C("ㅂ니다") + " → ㄹ語幹陽語幹: ㄹ脱落 → " + C("삽니다")},
      {"살", 29, 4, C("살") + " ＋ ㄹ → ㄹ語幹陽語幹: ㄹ脱落 → " + C("살")},
      {"바쁘", 45, 6, C("바쁘") + " ＋ " + C("았습니다") + " → ㅇㅡ変則陽語幹: ㅡ脱落 → " + C("바빴습니다")},
      {"부르", 17, 6, C("부르") + " ＋ " + C("었습니다") + " → ㄹㅡ変則陰語幹: ㄹㅡ→ㄹㄹ → " + C("불렀습니다")},
      {"하", 20, 6, C("하") + " ＋ " + C("았습니다") + " → ㅎㅏ変則: ㅇㅏ→ㅇㅕ → " + C("하였습니다")},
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
  BuildAnswer(K("가"), 1, 9, &trace);  // no kind 9
  EXPECT_TRUE(ExplanationSteps(trace).empty());
  BuildAnswer(K("가"), 99, 6, &trace);  // no past ending form outside 1..61
  EXPECT_TRUE(ExplanationSteps(trace).empty());
  // A rule that does not look at the category still explains its form.
  BuildAnswer(K("가"), 99, 1, &trace);
  EXPECT_EQ(ExplanationLine(trace), C("가") + " ＋ " + C("ㅂ니다") + " → 変化なし → " + C("갑니다"));
}

}  // namespace
}  // namespace mestul
