// The answers of exercise questions over all 61 categories and six kinds.
// Expected forms are written as Korean, from the real conjugation of a word of
// each category; the three categories for which Korean has no such word (39,
// 40, 51) use a made-up stem with the forms the category's rules give.
#include "exercise/answers.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "conjugation/conjugator.h"
#include "conjugation/forms.h"
#include "exercise/exercise_file.h"

namespace mestul {
namespace {

JamoString K(const char* korean) {
  auto jamo = JamoFromKorean(korean);
  EXPECT_TRUE(jamo.has_value()) << korean;
  return jamo.value_or("");
}

struct AnswerCase {
  const char* stem;  // the entry's stem, without 다
  int category;
  // Kinds 1..6: present ending, present prenominal, past prenominal, future
  // prenominal, conditional, past ending.
  std::array<const char*, 6> forms;
  const char* pastAlternative;  // the second past ending form, "" when none
};

const AnswerCase kCases[] = {
    {"가", 1, {"갑니다", "가는", "간", "갈", "가면", "갔습니다"}, ""},
    {"서", 2, {"섭니다", "서는", "선", "설", "서면", "섰습니다"}, ""},
    {"개", 3, {"갭니다", "개는", "갠", "갤", "개면", "개었습니다"}, "갰습니다"},
    {"쉬", 4, {"쉽니다", "쉬는", "쉰", "쉴", "쉬면", "쉬었습니다"}, ""},
    {"보", 5, {"봅니다", "보는", "본", "볼", "보면", "보았습니다"}, "봤습니다"},
    {"되", 6, {"됩니다", "되는", "된", "될", "되면", "되었습니다"}, "됐습니다"},
    {"주", 7, {"줍니다", "주는", "준", "줄", "주면", "주었습니다"}, "줬습니다"},
    {"마시", 8, {"마십니다", "마시는", "마신", "마실", "마시면", "마시었습니다"}, "마셨습니다"},
    {"만나", 9, {"만납니다", "만나는", "만난", "만날", "만나면", "만났습니다"}, ""},
    {"오", 10, {"옵니다", "오는", "온", "올", "오면", "왔습니다"}, ""},
    {"받", 11, {"받습니다", "받는", "받은", "받을", "받으면", "받았습니다"}, ""},
    {"먹", 12, {"먹습니다", "먹는", "먹은", "먹을", "먹으면", "먹었습니다"}, ""},
    {"놓", 13, {"놓습니다", "놓는", "놓은", "놓을", "놓으면", "놓았습니다"}, "놨습니다"},
    {"잠그", 14, {"잠급니다", "잠그는", "잠근", "잠글", "잠그면", "잠갔습니다"}, ""},
    {"쓰", 14, {"씁니다", "쓰는", "쓴", "쓸", "쓰면", "썼습니다"}, ""},  // x = ㅆ alone takes ㅓ
    {"끄", 15, {"끕니다", "끄는", "끈", "끌", "끄면", "껐습니다"}, ""},
    {"모르", 16, {"모릅니다", "모르는", "모른", "모를", "모르면", "몰랐습니다"}, ""},
    {"부르", 17, {"부릅니다", "부르는", "부른", "부를", "부르면", "불렀습니다"}, ""},
    {"이르", 18, {"이릅니다", "이르는", "이른", "이를", "이르면", "이르렀습니다"}, ""},
    {"푸", 19, {"풉니다", "푸는", "푼", "풀", "푸면", "펐습니다"}, ""},
    {"공부하", 20, {"공부합니다", "공부하는", "공부한", "공부할", "공부하면", "공부하였습니다"}, "공부했습니다"},
    {"그러", 21, {"그럽니다", "그러는", "그런", "그럴", "그러면", "그랬습니다"}, ""},
    {"돕", 22, {"돕습니다", "돕는", "도운", "도울", "도우면", "도왔습니다"}, ""},
    {"눕", 23, {"눕습니다", "눕는", "누운", "누울", "누우면", "누웠습니다"}, ""},
    {"뵙", 24, {"뵙습니다", "뵙는", "뵌", "뵐", "뵈면", "뵈었습니다"}, "뵀습니다"},
    {"만나뵙", 24, {"만나뵙습니다", "만나뵙는", "만나뵌", "만나뵐", "만나뵈면", "만나뵈었습니다"}, "만나뵀습니다"},
    // Only 뵙 and 만나뵙 lose the ㅂ: 여쭙 filed with them is ㅂ→우 (여쭈워).
    {"여쭙", 24, {"여쭙습니다", "여쭙는", "여쭈운", "여쭈울", "여쭈우면", "여쭈웠습니다"}, ""},
    {"깨닫", 25, {"깨닫습니다", "깨닫는", "깨달은", "깨달을", "깨달으면", "깨달았습니다"}, ""},
    {"듣", 26, {"듣습니다", "듣는", "들은", "들을", "들으면", "들었습니다"}, ""},
    {"낫", 27, {"낫습니다", "낫는", "나은", "나을", "나으면", "나았습니다"}, ""},
    {"짓", 28, {"짓습니다", "짓는", "지은", "지을", "지으면", "지었습니다"}, ""},
    {"살", 29, {"삽니다", "사는", "산", "살", "살면", "살았습니다"}, ""},
    {"열", 30, {"엽니다", "여는", "연", "열", "열면", "열었습니다"}, ""},
    {"있", 31, {"있습니다", "있는", "있던", "있을", "있으면", "있었습니다"}, ""},
    {"없", 32, {"없습니다", "없는", "없던", "없을", "없으면", "없었습니다"}, ""},
    {"계시", 33, {"계십니다", "계신", "계시던", "계실", "계시면", "계시었습니다"}, "계셨습니다"},
    {"이", 34, {"입니다", "인", "이던", "일", "이면", "이었습니다"}, ""},
    {"아니", 35, {"아닙니다", "아닌", "아니던", "아닐", "아니면", "아니었습니다"}, ""},
    {"비싸", 36, {"비쌉니다", "비싼", "비싸던", "비쌀", "비싸면", "비쌌습니다"}, ""},
    {"세", 37, {"셉니다", "센", "세던", "셀", "세면", "세었습니다"}, "셌습니다"},
    {"희", 38, {"흽니다", "흰", "희던", "흴", "희면", "희었습니다"}, ""},
    {"고", 39, {"곱니다", "곤", "고던", "골", "고면", "고았습니다"}, "괐습니다"},  // made-up stem
    {"괴", 40, {"굅니다", "괸", "괴던", "괼", "괴면", "괴었습니다"}, "괬습니다"},  // made-up stem
    {"시", 41, {"십니다", "신", "시던", "실", "시면", "시었습니다"}, "셨습니다"},
    {"작", 42, {"작습니다", "작은", "작던", "작을", "작으면", "작았습니다"}, ""},
    {"넓", 43, {"넓습니다", "넓은", "넓던", "넓을", "넓으면", "넓었습니다"}, ""},
    {"좋", 44, {"좋습니다", "좋은", "좋던", "좋을", "좋으면", "좋았습니다"}, ""},
    {"바쁘", 45, {"바쁩니다", "바쁜", "바쁘던", "바쁠", "바쁘면", "바빴습니다"}, ""},
    {"기쁘", 46, {"기쁩니다", "기쁜", "기쁘던", "기쁠", "기쁘면", "기뻤습니다"}, ""},
    {"다르", 47, {"다릅니다", "다른", "다르던", "다를", "다르면", "달랐습니다"}, ""},
    {"게으르", 48, {"게으릅니다", "게으른", "게으르던", "게으를", "게으르면", "게을렀습니다"}, ""},
    {"푸르", 49, {"푸릅니다", "푸른", "푸르던", "푸를", "푸르면", "푸르렀습니다"}, ""},
    {"깨끗하", 50, {"깨끗합니다", "깨끗한", "깨끗하던", "깨끗할", "깨끗하면", "깨끗하였습니다"}, "깨끗했습니다"},
    {"머", 51, {"멉니다", "먼", "머던", "멀", "머면", "맸습니다"}, ""},  // made-up stem
    {"곱", 52, {"곱습니다", "고운", "곱던", "고울", "고우면", "고왔습니다"}, ""},
    {"가깝", 53, {"가깝습니다", "가까운", "가깝던", "가까울", "가까우면", "가까웠습니다"}, ""},
    {"춥", 54, {"춥습니다", "추운", "춥던", "추울", "추우면", "추웠습니다"}, ""},
    {"낫", 55, {"낫습니다", "나은", "낫던", "나을", "나으면", "나았습니다"}, ""},
    {"빨갛", 56, {"빨갛습니다", "빨간", "빨갛던", "빨갈", "빨가면", "빨갰습니다"}, ""},
    {"하얗", 57, {"하얗습니다", "하얀", "하얗던", "하얄", "하야면", "하얬습니다"}, ""},
    {"그렇", 58, {"그렇습니다", "그런", "그렇던", "그럴", "그러면", "그랬습니다"}, ""},
    {"허옇", 59, {"허옇습니다", "허연", "허옇던", "허열", "허여면", "허옜습니다"}, ""},
    {"달", 60, {"답니다", "단", "달던", "달", "달면", "달았습니다"}, ""},
    {"멀", 61, {"멉니다", "먼", "멀던", "멀", "멀면", "멀었습니다"}, ""},
};

// The second accepted word of the other kinds: the past attributive of the
// non-verbs takes -던 and the past stem's -았던/-었던, written as people write
// the past (작던 / 작았던, 계시던 / 계셨던, 깨끗하던 / 깨끗했던); 계시다, a verb
// in the dictionary, takes 계시는 beside 계신.
struct OtherAlternative {
  const char* stem;
  int category;
  int kind;
  const char* word;
};
// clang-format off
const OtherAlternative kOtherAlternatives[] = {
    {"있", 31, 3, "있었던"}, {"없", 32, 3, "없었던"}, {"계시", 33, 2, "계시는"}, {"계시", 33, 3, "계셨던"},
    {"이", 34, 3, "이었던"}, {"아니", 35, 3, "아니었던"}, {"비싸", 36, 3, "비쌌던"}, {"세", 37, 3, "셌던"},
    {"희", 38, 3, "희었던"}, {"고", 39, 3, "괐던"}, {"괴", 40, 3, "괬던"}, {"시", 41, 3, "셨던"},
    {"작", 42, 3, "작았던"}, {"넓", 43, 3, "넓었던"}, {"좋", 44, 3, "좋았던"}, {"바쁘", 45, 3, "바빴던"},
    {"기쁘", 46, 3, "기뻤던"}, {"다르", 47, 3, "달랐던"}, {"게으르", 48, 3, "게을렀던"}, {"푸르", 49, 3, "푸르렀던"},
    {"깨끗하", 50, 3, "깨끗했던"}, {"머", 51, 3, "맸던"}, {"곱", 52, 3, "고왔던"}, {"가깝", 53, 3, "가까웠던"},
    {"춥", 54, 3, "추웠던"}, {"낫", 55, 3, "나았던"}, {"빨갛", 56, 3, "빨갰던"}, {"하얗", 57, 3, "하얬던"},
    {"그렇", 58, 3, "그랬던"}, {"허옇", 59, 3, "허옜던"}, {"달", 60, 3, "달았던"}, {"멀", 61, 3, "멀었던"},
};
// clang-format on

const char* AlternativeOf(const AnswerCase& c, int kind) {
  if (kind == kPastEndingKind) return c.pastAlternative;
  for (const OtherAlternative& other : kOtherAlternatives)
    if (other.kind == kind && other.category == c.category && std::string(other.stem) == c.stem) return other.word;
  return "";
}

TEST(BuildAnswer, EveryCategoryAndKindGivesTheKoreanForms) {
  std::array<bool, kLastCategory + 1> covered{};
  for (const auto& c : kCases) {
    covered[static_cast<std::size_t>(c.category)] = true;
    for (int kind = 1; kind <= 6; ++kind) {
      SCOPED_TRACE(std::string(c.stem) + " category " + std::to_string(c.category) + " kind " + std::to_string(kind));
      const ExerciseAnswer answer = BuildAnswer(K(c.stem), c.category, kind);
      EXPECT_EQ(JamoToCompatUtf8(answer.MainAnswer), JamoToCompatUtf8(K(c.forms[static_cast<std::size_t>(kind) - 1])));
      const char* alternative = AlternativeOf(c, kind);
      EXPECT_EQ(JamoToCompatUtf8(answer.AltAnswer), JamoToCompatUtf8(K(alternative)));
    }
  }
  for (int category = 1; category <= kLastCategory; ++category)
    EXPECT_TRUE(covered[static_cast<std::size_t>(category)]) << category;
}

// The present ending form depends on the stem type alone.
TEST(BuildAnswer, PresentEndingIgnoresTheCategory) {
  for (int category : {1, 12, 29, 61, 0, 99}) {
    SCOPED_TRACE(category);
    EXPECT_EQ(BuildAnswer("ㄱㅏ"_jamo, category, 1).MainAnswer, "ㄱㅏㅂㄴㅣㄷㅏ"_jamo);
    EXPECT_EQ(BuildAnswer("ㅅㅏㄹ"_jamo, category, 1).MainAnswer, "ㅅㅏㅂㄴㅣㄷㅏ"_jamo);
    EXPECT_EQ(BuildAnswer("ㅁㅓㄱ"_jamo, category, 1).MainAnswer, "ㅁㅓㄱㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  }
}

// Vowel and ㄹ stems take -면 whatever the category; consonant stems go by it.
TEST(BuildAnswer, ConditionalOfVowelAndRieulStemsIgnoresTheCategory) {
  for (int category : {22, 25, 27, 56}) {
    SCOPED_TRACE(category);
    EXPECT_EQ(BuildAnswer("ㄱㅏ"_jamo, category, 5).MainAnswer, "ㄱㅏㅁㅕㄴ"_jamo);
    EXPECT_EQ(BuildAnswer("ㅅㅏㄹ"_jamo, category, 5).MainAnswer, "ㅅㅏㄹㅁㅕㄴ"_jamo);
  }
}

// The harmony of the past ending is that of the whole stem, not of the part
// the ending is joined to: 깨닫 is bright through its ㅏ.
TEST(BuildAnswer, PastWithHarmonyUsesTheWholeStem) {
  EXPECT_EQ(BuildAnswer("ㄲㅐㄷㅏㄷ"_jamo, 25, 6).MainAnswer, "ㄲㅐㄷㅏㄹㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  // ㅘ counts as dark for the stem harmony (but as bright after a dropped ㅡ).
  EXPECT_EQ(BuildAnswer("ㅂㅘ"_jamo, 4, 6).MainAnswer, "ㅂㅘㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  EXPECT_EQ(BuildAnswer("ㄱㅘㅂㅡ"_jamo, 14, 6).MainAnswer, "ㄱㅘㅂㅏㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
}

// Stems of the ㅡ classes that leave no vowel to decide take ㅓ.
TEST(BuildAnswer, PastAfterEuDropWithoutVowelTakesEo) {
  EXPECT_EQ(BuildAnswer("ㅡ"_jamo, 15, 6).MainAnswer, "ㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  EXPECT_EQ(BuildAnswer("ㄱㄴㅡ"_jamo, 14, 6).MainAnswer, "ㄱㄴㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
  EXPECT_EQ(BuildAnswer(""_jamo, 16, 6).MainAnswer, "ㄹㄹㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
}

// The search for the deciding vowel steps over every byte above ㅣ, the
// divider byte 0xBC included, as over a consonant.
TEST(BuildAnswer, PastAfterEuDropStepsOverEveryByteAboveI) {
  const JamoString stem = "ㄱㅏ"_jamo + "\xBC" + "ㅂㅡ"_jamo;
  EXPECT_EQ(BuildAnswer(stem, 14, 6).MainAnswer, "ㄱㅏ"_jamo + "\xBC" + "ㅂㅏㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo);
}

// Categories outside 1..61 (not in a valid file) and kinds outside 1..6.
TEST(BuildAnswer, OutOfRangeCategoriesAndKinds) {
  const JamoString stem = "ㅁㅓㄱ"_jamo;
  EXPECT_EQ(BuildAnswer(stem, 0, 2).MainAnswer, "ㅁㅓㄱㄴㅡㄴ"_jamo);  // "below 33"
  EXPECT_EQ(BuildAnswer(stem, 62, 2).MainAnswer, "ㅁㅓㄱㅇㅡㄴ"_jamo);
  EXPECT_EQ(BuildAnswer(stem, 62, 3), ExerciseAnswer{});
  EXPECT_EQ(BuildAnswer(stem, 62, 4).MainAnswer, "ㅁㅓㄱㅇㅡㄹ"_jamo);
  EXPECT_EQ(BuildAnswer(stem, 62, 5).MainAnswer, "ㅁㅓㄱㅇㅡㅁㅕㄴ"_jamo);
  EXPECT_EQ(BuildAnswer(stem, 0, 6), ExerciseAnswer{});
  EXPECT_EQ(BuildAnswer(stem, -5, 6), ExerciseAnswer{});
  EXPECT_EQ(BuildAnswer(stem, 12, 0), ExerciseAnswer{});
  EXPECT_EQ(BuildAnswer(stem, 12, kDrillKindLimit), ExerciseAnswer{});
  EXPECT_EQ(BuildAnswer(stem, 12, kMixedFormsKind), ExerciseAnswer{});  // a block's kind, no form's
}

// One conjugator: for every entry of the shipped exercise file, the table's
// predicate (from the stem analysis and the category's part of speech) and
// the answers' (from the category) give the same words wherever they have the
// same class; the table adds only further readings.  The entries whose
// category names another class than their stem shows are listed, so that a
// change of either is seen.
TEST(BuildAnswer, TheTableAndTheAnswersAreOneConjugator) {
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  ASSERT_GT(file.entries.size(), 100u);
  std::set<std::pair<std::string, int>> otherClass;
  for (const ExerciseEntry& entry : file.entries) {
    const Predicate byCategory = PredicateFromCategory(entry.Stem, entry.Category);
    const Predicate byAnalysis = PredicateFromAnalysis(AnalyzeStem(entry.Stem), byCategory.Part);
    if (byAnalysis.Class != byCategory.Class) {
      otherClass.insert({JamoToComposedUtf8(entry.Stem), entry.Category});
      continue;
    }
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      std::vector<JamoString> tableWords;
      for (const FormWord& word : BuildForm(*FormOfKind(kind), byAnalysis).Words)
        if (!word.SecondReading) tableWords.push_back(word.Jamo);
      const ExerciseAnswer answer = BuildAnswer(entry.Stem, entry.Category, kind);
      std::vector<JamoString> answerWords{answer.MainAnswer};
      if (!answer.AltAnswer.empty()) answerWords.push_back(answer.AltAnswer);
      // The answers keep two words; the table may show a third (계시던, 계셨던, 계시었던).
      if (tableWords.size() > answerWords.size() && answerWords.size() == 2) tableWords.resize(2);
      EXPECT_EQ(tableWords, answerWords) << JamoToComposedUtf8(entry.Stem) << " " << entry.Category << " kind " << kind;
    }
  }
  const std::set<std::pair<std::string, int>> expected{
      {"닫", 11},    // the table's ㄷ list (with the regular reading second)
      {"잣", 27},    // not in the table's ㅅ list
      {"아니", 35},  // the table reads 아니 as a vowel stem in ㅣ (아니었, 아녔)
  };
  EXPECT_EQ(otherClass, expected);
}

TEST(ExerciseNames, Tables) {
  InitExerciseNames();
  EXPECT_EQ(CategoryName(1), "動詞母音陽語幹[1]]");
  EXPECT_EQ(CategoryName(14), "動詞ㅇㅡ変則陽語幹[14]]");
  EXPECT_EQ(CategoryName(24), "動詞ㅂ変則特殊語幹[24]]");
  EXPECT_EQ(CategoryName(61), "形容詞ㄹ語幹陰語幹[61]]");
  for (int n = 1; n <= kLastCategory; ++n) {
    const std::string& name = CategoryName(n);
    const std::string tail = "[" + std::to_string(n) + "]]";
    ASSERT_GE(name.size(), tail.size());
    EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
  }
  // The jamo of a name are compatibility jamo, so a name draws as mixed text.
  EXPECT_NE(Utf8ToU32(CategoryName(22)).find(U'\u3142'), std::u32string::npos);  // ㅂ
  EXPECT_EQ(CategoryName(0), "");
  EXPECT_EQ(CategoryName(62), "");

  const std::array<std::string, 7> kinds{"",           "現在終止形", "現在連体形", "過去連体形",
                                         "未来連体形", "仮定形",     "過去終止形"};
  EXPECT_EQ(KindNames(), kinds);
  EXPECT_EQ(KindName(kDrillKindLimit), "");
  EXPECT_EQ(ResultMarks()[0], "×");
  EXPECT_EQ(ResultMarks()[1], "○");
  EXPECT_EQ(ResultMark(1), "○");
  EXPECT_EQ(ResultMark(0), "×");
}

}  // namespace
}  // namespace mestul
