// The fit of an entry's stem to its category, as exercises --check reports it.
#include "exercise/stem_fit.h"

#include <gtest/gtest.h>

#include "exercise/exercise_file.h"

namespace mestul {
namespace {

TEST(StemFit, EveryShippedEntryFits) {
  for (const char* name : {"/data/exam2.stm", "/data/exam.stm"}) {
    const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + name);
    ASSERT_EQ(file.entries.size(), file.entryLines.size());
    for (const ExerciseEntry& entry : file.entries)
      EXPECT_EQ(StemCategoryMisfit(entry.Stem, entry.Category), std::nullopt) << name << " " << entry.Note;
  }
}

TEST(StemFit, AStemOfAnotherClassIsNamedWithTheReason) {
  struct Case {
    const char* stem;
    int category;
    const char* reason;
  };
  const Case cases[] = {
      {"ㅁㅓㄱ", 22, "「ㅂ」で終わる語幹ではありません"},  // 먹다 is no ㅂ verb
      {"ㅈㅏㅂ", 26, "「ㄷ」で終わる語幹ではありません"},
      {"ㅈㅏㅂ", 27, "「ㅅ」で終わる語幹ではありません"},
      {"ㅈㅏㅂ", 56, "「ㅎ」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 30, "「ㄹ」で終わる語幹ではありません"},
      {"ㄱㅏ", 14, "「ㅡ」で終わる語幹ではありません"},
      {"ㅆㅡ", 16, "「르」で終わる語幹ではありません"},
      {"ㅆㅡ", 49, "「르」で終わる語幹ではありません"},
      {"ㅈㅜ", 19, "「푸」で終わる語幹ではありません"},
      {"ㄱㅏ", 20, "「하」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 21, "「ㅓ」か「ㅏ」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 1, "母音で終わる語幹ではありません"},
      {"ㄱㅏ", 11, "子音（ㄹ以外）で終わる語幹ではありません"},
      {"ㅅㅏㄹ", 12, "子音（ㄹ以外）で終わる語幹ではありません"},
      {"ㄱㅏ", 13, "子音（ㄹ以外）で終わる語幹ではありません"},     // 13 takes 을 whatever its name says
      {"ㅏ", 1, "現在終止形の答え「ㅏㅂ니다」が音節になりません"},  // a vowel without its initial ㅇ
      {"ㅂㅗ", 1, "「ㅏ ㅓ ㅕ ㅐ ㅔ」で終わる語幹ではありません（過去形「봈습니다」）"},  // the past contractions
      {"ㄱㅏ", 5, "「ㅗ」で終わる語幹ではありません（過去形「괐습니다」）"},
      {"ㄱㅏ", 6, "「ㅚ」で終わる語幹ではありません"},
      {"ㄱㅏ", 7, "「ㅜ」で終わる語幹ではありません"},
      {"ㄱㅏ", 41, "「ㅣ」で終わる語幹ではありません"},
      {"ㄱㅏ", 10, "「오」で終わる語幹ではありません（過去形「왔습니다」）"},
      {"ㅁㅓㄱ", 31, "「있」で終わる語幹ではありません"},  // the closed classes
      {"ㅁㅓㄱ", 32, "「없」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 33, "「시」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 34, "「이」で終わる語幹ではありません"},
      {"ㅁㅓㄱ", 35, "「아니」ではありません"},
      {"ㅈㅏㅂ", 22, "規則どおり活用する語幹です（ㅂ変則ではありません）"},  // 잡다 → 잡아, not 자와
      {"ㄷㅗㅂ", 11, "ㅂ変則の語幹です"},
      {"ㄷㅡㄷ", 12, "ㄷ変則の語幹です"},
      {"ㅈㅣㅅ", 12, "ㅅ変則の語幹です"},
      {"ㄴㅏㅅ", 42, "ㅅ変則の語幹です"},
      {"ㅃㅏㄹㄱㅏㅎ", 42, "ㅎ変則の語幹です"},
      {"ㅊㅜㅂ", 43, "ㅂ変則の語幹です"},
  };
  for (const Case& c : cases) {
    const JamoString stem = JamoFromKorean(c.stem).value();
    const auto misfit = StemCategoryMisfit(stem, c.category);
    ASSERT_TRUE(misfit) << c.stem << " " << c.category;
    EXPECT_NE(misfit->find(c.reason), std::string::npos) << *misfit;
  }
  EXPECT_EQ(*StemCategoryMisfit("ㅁㅓㄱ"_jamo, 22),
            "「먹다」は分類番号 22（動詞ㅂ変則陽語幹[22]]）に合いません：「ㅂ」で終わる語幹ではありません");
  // Entries that cannot be asked are loading's business, not a misfit.
  EXPECT_EQ(StemCategoryMisfit("ㅁㅓㄱ"_jamo, 0), std::nullopt);
  EXPECT_EQ(StemCategoryMisfit(""_jamo, 22), std::nullopt);
}

}  // namespace
}  // namespace mestul
