// What a wrong answer is, on a table of the mistakes learners make, written
// from Korean grammar: another form of the same verb, the regular rule on an
// irregular stem, the ㄹ kept, the vowel harmony wrong, another verb, no word.
#include "analysis/answer_diagnosis.h"

#include <filesystem>

#include "analysis_cases.h"
#include "dictionary/dictionary.h"

namespace mestul::testing {
namespace {

struct Case {
  const char* stem;
  int category;
  int kind;
  const char* given;
  AnswerMistake mistake;
  const char* text;  // "" where only the kind of mistake is checked
};

void Check(const Case& c, const Dictionary* dictionary = nullptr) {
  const AnswerDiagnosis d =
      DiagnoseAnswer(Jamo(c.given), PredicateFromCategory(Jamo(c.stem), c.category), *FormOfKind(c.kind), dictionary);
  EXPECT_EQ(d.Mistake, c.mistake) << c.stem << " " << c.given << ": " << d.Text;
  if (*c.text != 0) {
    EXPECT_EQ(d.Text, c.text) << c.stem << " " << c.given;
  }
}

TEST(DiagnoseAnswer, TypicalMistakes) {
  const Case cases[] = {
      {"받", 11, 1, "받습니다", AnswerMistake::None, ""},
      {"살", 29, 1, "삽니다", AnswerMistake::None, ""},
      {"받", 11, 1, "받아요", AnswerMistake::OtherForm, "받아요 は 받다 の 해요体 現在です（問題は 現在終止形）"},
      {"먹", 12, 6, "먹었어요", AnswerMistake::OtherForm, ""},
      {"먹", 12, 2, "먹은", AnswerMistake::OtherForm, ""},  // 過去連体形 for 現在連体形
      {"돕", 22, 6, "돕았습니다", AnswerMistake::RegularRule, "돕았습니다: ㅂ変則の語幹を規則活用しています"},
      {"돕", 22, 3, "돕은", AnswerMistake::RegularRule, ""},
      {"듣", 26, 6, "듣었습니다", AnswerMistake::RegularRule, "듣었습니다: ㄷ変則の語幹を規則活用しています"},
      {"짓", 28, 5, "짓으면", AnswerMistake::RegularRule, "짓으면: ㅅ変則の語幹を規則活用しています"},
      {"빨갛", 56, 2, "빨갛은", AnswerMistake::RegularRule, ""},
      {"살", 29, 2, "살는", AnswerMistake::RieulKept, "살는: ㄹ語幹の ㄹ が脱落していません"},
      {"살", 29, 1, "살습니다", AnswerMistake::RieulKept, ""},
      {"먹", 12, 6, "먹았습니다", AnswerMistake::VowelHarmony, "먹았습니다: 母音調和が違います（먹 は陰語幹: 어）"},
      {"잡", 11, 6, "잡었습니다", AnswerMistake::VowelHarmony, "잡었습니다: 母音調和が違います（잡 は陽語幹: 아）"},
      {"먹", 12, 1, "읽습니다", AnswerMistake::OtherPredicate,
       "읽습니다 は 읽다 の 現在終止形です（別の語）（問題は 現在終止形）"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(DiagnoseAnswer, NoWordWithTheDictionary) {
  if (!std::filesystem::exists("/usr/share/hunspell/ko_KR.aff")) GTEST_SKIP() << "hunspell-ko is not installed";
  const Dictionary dictionary("/usr/share/hunspell/ko_KR");
  Check({"먹", 12, 1, "먹읍니답", AnswerMistake::NoWord, "辞書にない形です"}, &dictionary);
  Check({"돕", 22, 6, "돕았습니다", AnswerMistake::RegularRule, ""}, &dictionary);
}

}  // namespace
}  // namespace mestul::testing
