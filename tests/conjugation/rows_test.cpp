// The six rows, one table of cases per row: every rule of every row's table,
// each case the lines of the row as text (words composed, a marker inside its
// label), then the marker columns and the errors that stop a table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "conjugation/table.h"
#include "conjugation/table_text.h"

namespace mestul {
namespace {

// Turns a Hangul literal into the jamo string the table builder takes. The dictionary form keeps
// its final 다 here, because cutting it off belongs to the code under test.
JamoString Jamo(const char* korean) { return JamoFromKorean(korean).value(); }

// The part of speech is passed as the text a user would type, so each case also runs through the
// parsing of the answer. A case can therefore pair a stem with a part it does not have in the
// dictionary, which is how the fallback branches are reached.
constexpr const char* kVerb = "1";
constexpr const char* kAdjective = "2";
constexpr const char* kExistential = "3";
constexpr const char* kCopula = "4";

// One expected row. The order and number of lines count, because the whole vector is compared: a
// second entry stands for another reading, a contraction or a second form, and a missing or extra
// line fails the case.
struct RowCase {
  const char* base;
  const char* part;  // the answer to the part-of-speech box
  std::vector<std::string> lines;
};

// GoogleTest finds this overload through the namespace of RowCase, so it must stay beside the
// type. Without it a failing case would be reported as raw bytes instead of, say, "살다 as 2".
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.base << " as " << c.part; }

// Builds the complete table even though one row is wanted, so an error in any other row also fails
// the case. If no row has the wanted kind the result is empty and the caller's comparison fails.
std::vector<std::string> RowLines(const char* base, const char* part, RowKind kind) {
  const ConjugationTable table = BuildConjugationTable(Jamo(base), part);
  // A non-fatal check is needed here, since the ASSERT macros only work in functions that return
  // void.
  EXPECT_FALSE(table.Error) << base;
  std::vector<std::string> lines;
  // TableLineText gives a line without its caption or the indentation of second lines, so the
  // cases below hold only words, meanings and labels.
  for (const TableRow& row : table.Rows)
    if (row.Kind == kind)
      for (const TableLine& line : row.Lines) lines.push_back(TableLineText(line));
  return lines;
}

// clang-format off
class PresentFinalRowTest : public ::testing::TestWithParam<RowCase> {};
// Cases are bound to a fixture type, so each row has an empty fixture of its own. Sharing one
// would run every list of cases against every row's expectations.
TEST_P(PresentFinalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::PresentFinal), GetParam().lines);
}
// The ending depends on how the stem closes: an open stem takes ㅂ into its last syllable (가 gives
// 갑니다), ㄹ gives way to that ㅂ (살 gives 삽니다), and other finals take 습니다. With 다 alone the stem is
// empty, so the ㅂ has no syllable to join and stays a lone letter.
INSTANTIATE_TEST_SUITE_P(Rules, PresentFinalRowTest, ::testing::Values(
    RowCase{"가다", kVerb, {"갑니다"}},
    RowCase{"살다", kAdjective, {"삽니다  < ㄹ 語幹 >"}},
    RowCase{"먹다", kVerb, {"먹습니다"}},
    RowCase{"듣다", kVerb, {"듣습니다"}},
    RowCase{"있다", kExistential, {"있습니다"}},
    RowCase{"다", kVerb, {"ㅂ니다"}}));

class PresentPrenominalRowTest : public ::testing::TestWithParam<RowCase> {};
// The part of speech matters most in this row: 돕다 gives 돕는 as a verb but 도운 as an adjective, from
// the same stem.
TEST_P(PresentPrenominalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::PresentPrenominal), GetParam().lines);
}
// Verbs and the existential add 는 and lose only a final ㄹ (살 gives 사는), so no other irregular
// class shows. Adjectives and the copula take ㄴ or 은, where the classes do show, except that 있 and
// 없 keep 는 under those parts too. 짓다 entered as an adjective stays regular as 짓은, because the
// adjective check for ㅅ accepts 낫 and not 짓.
INSTANTIATE_TEST_SUITE_P(Rules, PresentPrenominalRowTest, ::testing::Values(
    // verbs and the existential
    RowCase{"살다", kVerb, {"사는  < ㄹ 語幹 >"}},
    RowCase{"살다", kExistential, {"사는  < ㄹ 語幹 >"}},
    RowCase{"가다", kVerb, {"가는"}},
    RowCase{"먹다", kVerb, {"먹는"}},
    RowCase{"듣다", kVerb, {"듣는"}},
    RowCase{"돕다", kVerb, {"돕는"}},
    RowCase{"있다", kExistential, {"있는"}},
    // adjectives and the copula: vowel and ㄹ stems
    RowCase{"크다", kAdjective, {"큰"}},
    RowCase{"이다", kCopula, {"인"}},
    RowCase{"멀다", kAdjective, {"먼  < ㄹ 語幹 >"}},
    // consonant stems by final
    RowCase{"낫다", kAdjective, {"나은  < ㅅ 変則 >"}},
    RowCase{"짓다", kAdjective, {"짓은"}},
    RowCase{"좋다", kAdjective, {"좋은"}},
    RowCase{"빨갛다", kAdjective, {"빨간  < ㅎ 変則 >"}},
    RowCase{"빨갛다", kCopula, {"빨간  < ㅎ 変則 >"}},
    RowCase{"좁다", kAdjective, {"좁은"}},
    RowCase{"줍다", kAdjective, {"줍은"}},
    RowCase{"덥다", kAdjective, {"더운  < ㅂ 変則 >"}},
    RowCase{"돕다", kAdjective, {"도운  < ㅂ 変則 >"}},
    RowCase{"곱다", kAdjective, {"고운  美しい  < ㅂ 変則 >", "곱은  かじかむ  < 正則 >"}},
    RowCase{"굽다", kAdjective, {"구운  < ㅂ 変則 >"}},
    RowCase{"있다", kAdjective, {"있는"}},
    RowCase{"없다", kCopula, {"없는"}},
    RowCase{"작다", kAdjective, {"작은"}},
    RowCase{"굳다", kAdjective, {"굳은"}}));

class PastPrenominalRowTest : public ::testing::TestWithParam<RowCase> {};
// Here the split by part runs the other way from the present: verbs take ㄴ or 은, while the
// remaining parts take 던.
TEST_P(PastPrenominalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::PastPrenominal), GetParam().lines);
}
// Adjectives, the existential and the copula give two lines, the plain stem with 던 and the past
// stem with 던: 크 gives 크던 and 컸던. The stems 있 and 없 follow that path even as verbs. For stems with
// two readings the common one comes first, so 닫다 starts with its regular line while 묻다 starts with
// its irregular one. 뵙 drops its ㅂ and takes ㄴ directly (뵌), unlike 돕, whose ㅂ turns into 우 (도운).
INSTANTIATE_TEST_SUITE_P(Rules, PastPrenominalRowTest, ::testing::Values(
    RowCase{"크다", kAdjective, {"크던", "컸던"}},
    RowCase{"있다", kExistential, {"있던", "있었던"}},
    RowCase{"이다", kCopula, {"이던", "이었던"}},
    RowCase{"듣다", kAdjective, {"듣던", "들었던"}},
    RowCase{"가다", kVerb, {"간"}},
    RowCase{"살다", kVerb, {"산  < ㄹ 語幹 >"}},
    RowCase{"듣다", kVerb, {"들은  < ㄷ 変則 >"}},
    RowCase{"묻다", kVerb, {"물은  尋ねる  < ㄷ 変則 >", "묻은  埋める  < 正則 >"}},
    RowCase{"걷다", kVerb, {"걸은  歩く  < ㄷ 変則 >", "걷은  まくり上げる  < 正則 >"}},
    RowCase{"닫다", kVerb, {"닫은  閉める  < 正則 >", "달은  走る（古）  < ㄷ 変則 >"}},
    RowCase{"받다", kVerb, {"받은"}},
    RowCase{"짓다", kVerb, {"지은  < ㅅ 変則 >"}},
    RowCase{"씻다", kVerb, {"씻은"}},
    RowCase{"잡다", kVerb, {"잡은"}},
    RowCase{"곱다", kVerb, {"곱은"}},
    RowCase{"돕다", kVerb, {"도운  < ㅂ 変則 >"}},
    RowCase{"뵙다", kVerb, {"뵌  < ㅂ 変則 >"}},
    RowCase{"여쭙다", kVerb, {"여쭈운  < ㅂ 変則 >"}},
    RowCase{"굽다", kVerb, {"구운  焼く  < ㅂ 変則 >", "굽은  曲がる  < 正則 >"}},
    RowCase{"있다", kVerb, {"있던", "있었던"}},
    RowCase{"없다", kVerb, {"없던", "없었던"}},
    RowCase{"먹다", kVerb, {"먹은"}},
    RowCase{"놓다", kVerb, {"놓은"}}));

class FuturePrenominalRowTest : public ::testing::TestWithParam<RowCase> {};
// Besides the endings, these cases pin down which part of speech lets a stem count as irregular.
TEST_P(FuturePrenominalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::FuturePrenominal), GetParam().lines);
}
// For 살다 the stem's ㄹ is replaced by the ending's ㄹ, so the word looks unchanged and only the
// label shows that the rule ran. ㅎ is irregular for adjectives alone: 빨갛다 gives 빨갈 as an adjective
// and 빨갛을 as a verb. 잡다 as an existential gives 자울, since the regular ㅂ stems are recognised only
// for verbs and adjectives.
INSTANTIATE_TEST_SUITE_P(Rules, FuturePrenominalRowTest, ::testing::Values(
    RowCase{"가다", kVerb, {"갈"}},
    RowCase{"살다", kVerb, {"살  < ㄹ 語幹 >"}},
    RowCase{"듣다", kVerb, {"들을  < ㄷ 変則 >"}},
    RowCase{"묻다", kVerb, {"물을  尋ねる  < ㄷ 変則 >", "묻을  埋める  < 正則 >"}},
    RowCase{"받다", kVerb, {"받을"}},
    RowCase{"짓다", kVerb, {"지을  < ㅅ 変則 >"}},
    RowCase{"씻다", kVerb, {"씻을"}},
    RowCase{"빨갛다", kAdjective, {"빨갈  < ㅎ 変則 >"}},
    RowCase{"빨갛다", kVerb, {"빨갛을"}},
    RowCase{"좋다", kAdjective, {"좋을"}},
    RowCase{"돕다", kVerb, {"도울  < ㅂ 変則 >"}},
    RowCase{"뵙다", kVerb, {"뵐  < ㅂ 変則 >"}},
    RowCase{"굽다", kVerb, {"구울  焼く  < ㅂ 変則 >", "굽을  曲がる  < 正則 >"}},
    RowCase{"곱다", kAdjective, {"고울  美しい  < ㅂ 変則 >", "곱을  かじかむ  < 正則 >"}},
    RowCase{"곱다", kVerb, {"곱을"}},
    RowCase{"좁다", kAdjective, {"좁을"}},
    RowCase{"잡다", kVerb, {"잡을"}},
    RowCase{"잡다", kExistential, {"자울  < ㅂ 変則 >"}},
    RowCase{"먹다", kVerb, {"먹을"}}));

class ConditionalRowTest : public ::testing::TestWithParam<RowCase> {};
// The irregular classes match those of the future row, but the treatment of ㄹ stems does not.
TEST_P(ConditionalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::Conditional), GetParam().lines);
}
// A ㄹ stem keeps its final and takes 면 directly, as an open stem does, so 살면 carries no ㄹ label
// although the other prenominal and present rows print one. 뵙 goes to 뵈면 without 우, while 여쭙 goes
// to 여쭈우면. 잡다 as a copula gives 자우면 for the same reason that it gives 자울 as an existential in the
// future row.
INSTANTIATE_TEST_SUITE_P(Rules, ConditionalRowTest, ::testing::Values(
    RowCase{"가다", kVerb, {"가면"}},
    RowCase{"살다", kVerb, {"살면"}},
    RowCase{"듣다", kVerb, {"들으면  < ㄷ 変則 >"}},
    RowCase{"묻다", kVerb, {"물으면  尋ねる  < ㄷ 変則 >", "묻으면  埋める  < 正則 >"}},
    RowCase{"받다", kVerb, {"받으면"}},
    RowCase{"짓다", kVerb, {"지으면  < ㅅ 変則 >"}},
    RowCase{"빨갛다", kAdjective, {"빨가면  < ㅎ 変則 >"}},
    RowCase{"빨갛다", kVerb, {"빨갛으면"}},
    RowCase{"돕다", kVerb, {"도우면  < ㅂ 変則 >"}},
    RowCase{"뵙다", kVerb, {"뵈면  < ㅂ 変則 >"}},
    RowCase{"곱다", kAdjective, {"고우면  美しい  < ㅂ 変則 >", "곱으면  かじかむ  < 正則 >"}},
    RowCase{"굽다", kVerb, {"구우면  焼く  < ㅂ 変則 >", "굽으면  曲がる  < 正則 >"}},
    RowCase{"좁다", kAdjective, {"좁으면"}},
    RowCase{"좋다", kAdjective, {"좋으면"}},
    RowCase{"씻다", kVerb, {"씻으면"}},
    RowCase{"낫다", kAdjective, {"나으면  < ㅅ 変則 >"}},
    RowCase{"여쭙다", kVerb, {"여쭈우면  < ㅂ 変則 >"}},
    RowCase{"잡다", kCopula, {"자우면  < ㅂ 変則 >"}},
    RowCase{"먹다", kVerb, {"먹으면"}}));

class PastFinalRowTest : public ::testing::TestWithParam<RowCase> {};
// This row has the most branches, so its cases are split into several instantiations of the same
// test by the kind of stem.
TEST_P(PastFinalRowTest, Lines) {
  EXPECT_EQ(RowLines(GetParam().base, GetParam().part, RowKind::PastFinal), GetParam().lines);
}
// Both forms of 하다 share one line around a slash, and a compound repeats its front part in each:
// 공부하였습니다, then 공부했습니다. Elsewhere an optional contraction gets a line of its own after the full
// form (보았습니다, 봤습니다), while an obligatory one leaves a single line (가 gives 갔습니다). The empty stem
// counts as dark and yields the bare ending 었습니다.
INSTANTIATE_TEST_SUITE_P(VowelStems, PastFinalRowTest, ::testing::Values(
    RowCase{"하다", kVerb, {"하였습니다    ／  했습니다  < 하 変則 >"}},
    RowCase{"공부하다", kVerb, {"공부하였습니다    ／  공부했습니다  < 하 変則 >"}},
    RowCase{"그러다", kVerb, {"그랬습니다  < 어 変則 >"}},
    RowCase{"이러다", kVerb, {"이랬습니다  < 어 変則 >"}},
    RowCase{"저러다", kVerb, {"저랬습니다  < 어 変則 >"}},
    RowCase{"어쩌다", kVerb, {"어쨌습니다  < 어 変則 >"}},
    RowCase{"가다", kVerb, {"갔습니다  < 縮約形 >"}},
    RowCase{"서다", kVerb, {"섰습니다  < 縮約形 >"}},
    RowCase{"개다", kVerb, {"개었습니다  < 陰語幹 >", "갰습니다  < 縮約形 >"}},
    RowCase{"세다", kVerb, {"세었습니다  < 陰語幹 >", "셌습니다  < 縮約形 >"}},
    RowCase{"오다", kVerb, {"왔습니다  < 義務形 >"}},
    RowCase{"나오다", kVerb, {"나왔습니다  < 義務形 >"}},
    RowCase{"보다", kVerb, {"보았습니다  < 陽語幹 >", "봤습니다  < 縮約形 >"}},
    RowCase{"되다", kVerb, {"되었습니다  < 陰語幹 >", "됐습니다  < 縮約形 >"}},
    RowCase{"푸다", kVerb, {"펐습니다  < 푸 変則 >"}},
    RowCase{"주다", kVerb, {"주었습니다  < 陰語幹 >", "줬습니다  < 縮約形 >"}},
    RowCase{"마시다", kVerb, {"마시었습니다  < 陰語幹 >", "마셨습니다  < 縮約形 >"}},
    RowCase{"쓰다", kVerb, {"썼습니다  < 으 変則 >"}},
    RowCase{"아프다", kAdjective, {"아팠습니다  < 으 変則 >"}},
    RowCase{"슬프다", kAdjective, {"슬펐습니다  < 으 変則 >"}},  // the vowel found left of ㄹㅍ
    RowCase{"켜다", kVerb, {"켰습니다  < 縮約形 >"}},  // ㅕ holds 어: the contraction is obligatory
    RowCase{"펴다", kVerb, {"폈습니다  < 縮約形 >"}},
    RowCase{"쉬다", kVerb, {"쉬었습니다  < 陰語幹 >"}},
    RowCase{"다", kVerb, {"었습니다  < 陰語幹 >"}}));
// Three classes compete for stems in 르. The 러 class keeps 르 and adds 렀 (푸르렀), the 르 class drops ㅡ
// and doubles ㄹ (부르 gives 불렀), and the 으 class drops ㅡ and keeps one ㄹ (따르 gives 따랐). The vowel
// before 르 decides between ㅏ and ㅓ in the last two. The part matters as well: 이르다 has two readings
// as a verb but one as an adjective, and 누르다 changes class between them.
INSTANTIATE_TEST_SUITE_P(RuStems, PastFinalRowTest, ::testing::Values(
    RowCase{"푸르다", kAdjective, {"푸르렀습니다  < 러 変則 >"}},
    RowCase{"노르다", kAdjective, {"노르렀습니다  < 러 変則 >"}},
    RowCase{"이르다", kVerb, {"이르렀습니다  至る  < 러 変則 >", "일렀습니다  言う  < 르 変則 >"}},
    RowCase{"이르다", kAdjective, {"일렀습니다  < 르 変則 >"}},
    RowCase{"누르다", kAdjective, {"누르렀습니다  < 러 変則 >"}},
    RowCase{"누르다", kVerb, {"눌렀습니다  < 르 変則 >"}},
    RowCase{"따르다", kVerb, {"따랐습니다  < 으 変則 >"}},
    RowCase{"치르다", kVerb, {"치렀습니다  < 으 変則 >"}},
    RowCase{"다다르다", kVerb, {"다다랐습니다  < 으 変則 >"}},
    RowCase{"들르다", kVerb, {"들렀습니다  < 으 変則 >"}},  // its ㄹ cannot double
    RowCase{"부르다", kVerb, {"불렀습니다  < 르 変則 >"}},
    RowCase{"흐르다", kVerb, {"흘렀습니다  < 르 変則 >"}},
    RowCase{"화르다", kVerb, {"활랐습니다  < 르 変則 >"}},  // ㅘ counts as bright here
    RowCase{"고르다", kVerb, {"골랐습니다  < 르 変則 >"}}));
// The final ㄹ survives before the past ending, so these lines carry only the harmony label and no
// ㄹ label.
INSTANTIATE_TEST_SUITE_P(RieulStems, PastFinalRowTest, ::testing::Values(
    RowCase{"살다", kVerb, {"살았습니다  < 陽語幹 >"}},
    RowCase{"열다", kVerb, {"열었습니다  < 陰語幹 >"}}));
// ㄷ and ㅅ irregulars keep the ending as a separate syllable, so they show both the harmony label
// and the class label: 짓 gives 지었, not contracted to 졌. In ㅂ and ㅎ irregulars the vowel merges
// into the stem (돕 gives 도왔, 빨갛 gives 빨갰), and the harmony label is left out. As verbs, ㅎ stems
// stay regular, and 놓다 alone among them here adds a contraction.
INSTANTIATE_TEST_SUITE_P(ConsonantStems, PastFinalRowTest, ::testing::Values(
    RowCase{"듣다", kVerb, {"들었습니다  < 陰語幹 >  < ㄷ 変則 >"}},
    RowCase{"묻다", kVerb, {"물었습니다  尋ねる  < 陰語幹 >  < ㄷ 変則 >", "묻었습니다  埋める  < 陰語幹 >"}},
    RowCase{"닫다", kVerb, {"닫았습니다  閉める  < 陽語幹 >", "달았습니다  走る（古）  < 陽語幹 >  < ㄷ 変則 >"}},
    RowCase{"받다", kVerb, {"받았습니다  < 陽語幹 >"}},
    RowCase{"낫다", kAdjective, {"나았습니다  < 陽語幹 >  < ㅅ 変則 >"}},
    RowCase{"짓다", kVerb, {"지었습니다  < 陰語幹 >  < ㅅ 変則 >"}},
    RowCase{"씻다", kVerb, {"씻었습니다  < 陰語幹 >"}},
    RowCase{"좋다", kAdjective, {"좋았습니다  < 陽語幹 >"}},
    RowCase{"놓다", kVerb, {"놓았습니다  < 陽語幹 >", "놨습니다  < 縮約形 >"}},
    RowCase{"하얗다", kVerb, {"하얗았습니다  < 陽語幹 >"}},
    RowCase{"하얗다", kAdjective, {"하얬습니다  < ㅎ 変則 >"}},
    RowCase{"허옇다", kAdjective, {"허옜습니다  < ㅎ 変則 >"}},
    RowCase{"빨갛다", kAdjective, {"빨갰습니다  < ㅎ 変則 >"}},
    RowCase{"그렇다", kAdjective, {"그랬습니다  < ㅎ 変則 >"}},
    RowCase{"어떻다", kAdjective, {"어땠습니다  < ㅎ 変則 >"}},
    RowCase{"이렇다", kAdjective, {"이랬습니다  < ㅎ 変則 >"}},
    RowCase{"저렇다", kAdjective, {"저랬습니다  < ㅎ 変則 >"}},
    RowCase{"아무렇다", kAdjective, {"아무랬습니다  < ㅎ 変則 >"}},
    RowCase{"요렇다", kAdjective, {"요랬습니다  < ㅎ 変則 >"}},
    // ㅓ before an irregular ㅎ takes ㅔ
    RowCase{"누렇다", kAdjective, {"누렜습니다  < ㅎ 変則 >"}},
    RowCase{"퍼렇다", kAdjective, {"퍼렜습니다  < ㅎ 変則 >"}},
    RowCase{"벌겋다", kAdjective, {"벌겠습니다  < ㅎ 変則 >"}},
    RowCase{"잡다", kVerb, {"잡았습니다  < 陽語幹 >"}},
    RowCase{"좁다", kAdjective, {"좁았습니다  < 陽語幹 >"}},
    RowCase{"돕다", kVerb, {"도왔습니다  < ㅂ 変則 >"}},
    RowCase{"곱다", kAdjective, {"고왔습니다  美しい  < ㅂ 変則 >", "곱았습니다  かじかむ  < 陽語幹 >"}},
    RowCase{"곱다", kVerb, {"곱았습니다  < 陽語幹 >"}},
    RowCase{"뵙다", kVerb, {"뵈었습니다  < ㅂ 変則 >", "뵀습니다  < 縮約形 >"}},
    RowCase{"만나뵙다", kVerb, {"만나뵈었습니다  < ㅂ 変則 >", "만나뵀습니다  < 縮約形 >"}},
    RowCase{"여쭙다", kVerb, {"여쭈웠습니다  < ㅂ 変則 >"}},  // ㅂ→우 like 눕다
    RowCase{"눕다", kVerb, {"누웠습니다  < ㅂ 変則 >"}},
    RowCase{"덥다", kAdjective, {"더웠습니다  < ㅂ 変則 >"}},
    RowCase{"굽다", kVerb, {"구웠습니다  焼く  < ㅂ 変則 >", "굽었습니다  曲がる  < 陰語幹 >"}},
    RowCase{"먹다", kVerb, {"먹었습니다  < 陰語幹 >"}},
    RowCase{"있다", kExistential, {"있었습니다  < 陰語幹 >"}}));

// clang-format on
TEST(PastFinalRowTest, MarkerColumns) {
  // Gives the column of the first marker in the last row, which relies on the past final row
  // closing the table. The fallback is spelled int16_t{-1} because both returns of the lambda must
  // deduce the same type.
  auto markerColumn = [](const char* base, const char* part) {
    const ConjugationTable table = BuildConjugationTable(Jamo(base), part);
    for (const TableLine& line : table.Rows.back().Lines)
      for (const TableItem& item : line)
        if (item.Kind == ItemKind::Marker) return item.MarkerColumn;
    return int16_t{-1};
  };
  // A ㄷ or ㅅ marker follows a harmony label on the same line, so it needs a column further right
  // than a marker that comes first. 푸 has a column of its own.
  EXPECT_EQ(markerColumn("듣다", kVerb), kMarkerColumnAfterHarmonyLabel);
  EXPECT_EQ(markerColumn("짓다", kVerb), kMarkerColumnAfterHarmonyLabel);
  EXPECT_EQ(markerColumn("푸다", kVerb), kMarkerColumnPu);
  EXPECT_EQ(markerColumn("부르다", kVerb), kMarkerColumn);
  EXPECT_EQ(markerColumn("하얗다", kAdjective), kMarkerColumn);
}

TEST(PastFinalRowTest, MendedFormsKeepTheirJamo) {
  // Collects the words as a string of separate letters, so that a vowel which should have merged
  // cannot pass for the right spelling.
  auto pastWords = [](const char* base, const char* part) {
    std::vector<std::string> words;
    const ConjugationTable table = BuildConjugationTable(Jamo(base), part);
    for (const TableLine& line : table.Rows.back().Lines)
      for (const TableItem& item : line)
        if (item.Kind == ItemKind::Word) words.push_back(JamoToCompatUtf8(item.Jamo));
    return words;
  };
  // The ㅂ of 여쭙 becomes ㅜ and merges with the ending's ㅓ into the single letter ㅝ. In 켜다 the ㅕ
  // absorbs the ending's vowel, so ㅆ follows it at once. In 누렇다 one ㅔ stands for the stem's ㅓ, its
  // ㅎ and the ending's vowel.
  EXPECT_EQ(pastWords("여쭙다", kVerb), (std::vector<std::string>{"ㅇㅕㅉㅜㅇㅝㅆㅅㅡㅂㄴㅣㄷㅏ"}));
  EXPECT_EQ(pastWords("켜다", kVerb), (std::vector<std::string>{"ㅋㅕㅆㅅㅡㅂㄴㅣㄷㅏ"}));
  EXPECT_EQ(pastWords("누렇다", kAdjective), (std::vector<std::string>{"ㄴㅜㄹㅔㅆㅅㅡㅂㄴㅣㄷㅏ"}));
}

TEST(ConjugationTableTest, RowsInTableOrderWithTheirCaptions) {
  const ConjugationTable table = BuildConjugationTable(Jamo("있다"), kExistential);
  // Fatal on purpose: the loop below indexes six rows.
  ASSERT_EQ(table.Rows.size(), 6u);
  const char* captions[] = {
      "現在終止形 : ", "現在連体形 : ", "過去連体形 : ", "未来連体形 : ", "仮　定　形 : ", "過去終止形 : "};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(table.Rows[i].Caption, captions[i]);
  // Six rows give seven texts, because 있다 has two past prenominal lines and only the first of them
  // carries the caption.
  EXPECT_EQ(TableText(table), (std::vector<std::string>{"現在終止形 : 있습니다", "現在連体形 : 있는",
                                                        "過去連体形 : 있던", "             있었던", "未来連体形 : 있을",
                                                        "仮　定　形 : 있으면", "過去終止形 : 있었습니다  < 陰語幹 >"}));
  EXPECT_EQ(table.Part, PartOfSpeech::Existential);
  EXPECT_FALSE(table.Error);
}

TEST(ConjugationTableTest, SecondLinesAreIndentedInText) {
  const std::vector<std::string> text = TableText(BuildConjugationTable(Jamo("묻다"), kVerb));
  // Six first lines plus a second line in each of the last four rows make ten. The two present
  // rows take indexes 0 and 1, so index 3 is the second line of the past prenominal row.
  ASSERT_EQ(text.size(), 10u);
  EXPECT_EQ(text[3], "             묻은  埋める  < 正則 >");
}

// An answer that does not parse is treated as no choice at all: neither a part nor an error is
// set. Callers must not take a missing error as proof that there are rows.
TEST(ConjugationTableTest, AnswerThatIsNoNumberGivesNoRows) {
  for (const char* answer : {"abc", "", " "}) {
    const ConjugationTable table = BuildConjugationTable(Jamo("살다"), answer);
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_FALSE(table.Part);
    EXPECT_FALSE(table.Error);
  }
}

TEST(ConjugationTableTest, OverflowingAnswerIsError6WithoutRows) {
  // 99999 is a valid number but exceeds the 16-bit maximum of 32767, so unlike "abc" it is
  // reported as an error.
  const ConjugationTable table = BuildConjugationTable(Jamo("살다"), "99999");
  EXPECT_EQ(table.Error, std::optional<int16_t>(6));
  EXPECT_TRUE(table.Rows.empty());
  EXPECT_EQ(ErrorMessageText(6), "エラー6が発生しました");
}

// An error found while a row is being built differs from a bad answer: the five finished rows
// remain, and the sixth stays with its caption. Code that shows the table has to cope with rows
// and an error together.
TEST(ConjugationTableTest, StringErrorStopsTheTableAndKeepsTheInterruptedRow) {
  // ㄹㅡ alone doubles to ㄹㄹ, which has no vowel for the past ending to follow.
  struct Case {
    const char* base;
    // A single empty string means one line without items, which is not the same as a row without
    // lines.
    std::vector<std::string> lastRow;
  };
  const Case cases[] = {
      {"ㄹㅡ다", {""}},  // the caption was printed, nothing after it
      {"ㅡ다", {""}},    // 으 stem with nothing before the ㅡ
  };
  for (const Case& c : cases) {
    const ConjugationTable table = BuildConjugationTable(Jamo(c.base), kVerb);
    EXPECT_EQ(table.Error, std::optional<int16_t>(kInvalidArgumentError)) << c.base;
    // Must be fatal, because back() on an empty vector is undefined behaviour.
    ASSERT_EQ(table.Rows.size(), 6u) << c.base;
    EXPECT_EQ(table.Rows.back().Caption, "過去終止形 : ");
    std::vector<std::string> lines;
    for (const TableLine& line : table.Rows.back().Lines) lines.push_back(TableLineText(line));
    EXPECT_EQ(lines, c.lastRow) << c.base;
  }
}

}  // namespace
}  // namespace mestul

namespace mestul {
namespace {

// Each stem with two readings has both rows, a meaning for each and exactly
// one common reading; the table shows it first (닫다: 閉める, then 走る（古）).
TEST(HomographTest, EveryStemHasTwoNamedReadingsOneOfThemCommon) {
  // A stem seen for the first time starts at {0, 0}, since operator[] value-initialises the pair.
  std::map<std::string, std::pair<int, int>> readings;  // stem -> rows, common rows
  for (const HomographReading& reading : HomographReadings()) {
    EXPECT_FALSE(reading.Meaning.empty());
    // Binds by reference, so the two increments below change the counts stored in the map and not
    // copies.
    auto& [rows, common] = readings[std::string(reading.Stem)];
    ++rows;
    common += reading.Common ? 1 : 0;
  }
  // Guards the loop below, which would pass without checking anything if the list were empty.
  EXPECT_EQ(readings.size(), 6u);
  for (const auto& [stem, counts] : readings) {
    EXPECT_EQ(counts.first, 2) << JamoToComposedUtf8(stem);
    EXPECT_EQ(counts.second, 1) << JamoToComposedUtf8(stem);
  }
  // 닫다 is the telling example because its common reading is the regular one, so an order that
  // always put the irregular form first would fail here.
  const std::vector<std::string> text = TableText(BuildConjugationTable(Jamo("닫다"), "1"));
  ASSERT_EQ(text.size(), 10u);
  EXPECT_EQ(text[2], "過去連体形 : 닫은  閉める  < 正則 >");
  EXPECT_EQ(text[3], "             달은  走る（古）  < ㄷ 変則 >");
}

}  // namespace
}  // namespace mestul
