// The textbook terms: the table of pairs, the one spelling of a class tag, and
// every label the analysis and the conjugation table give for the words of
// the shipped exercise file shown without a traditional term left.
#include "hangul/terms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_cases.h"
#include "analysis/analysis_layout.h"
#include "analysis/analyze.h"
#include "conjugation/categories.h"
#include "conjugation/table.h"
#include "conjugation/table_text.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

using testing::Jamo;
using testing::RecordingSurface;

std::vector<unsigned> RowsOf(const CellRows& cell) { return {std::begin(cell.row), std::end(cell.row)}; }

struct TermCase {
  const char* traditional;
  const char* textbook;
};

// The engines' texts, old and as a Japanese textbook of Korean names them.
constexpr TermCase kCases[] = {
    // the six speech levels
    {"の上称現在平叙文", "の합니다体現在平叙文"},
    {"の略待上称現在(平叙・疑問)文", "の해요体現在(平叙・疑問)文"},
    {"の中称現在(平叙・疑問)文", "の하오体現在(平叙・疑問)文"},
    {"の等称現在疑問文", "の하게体現在疑問文"},
    {"<動詞> の下称現在平叙文", "<動詞> の한다体現在平叙文"},
    {"の略待現在(平叙・疑問)文", "の해体現在(平叙・疑問)文"},
    // the classes as the analysis tags them, in each of its spellings
    {"<廿変則> の過去連体形", "<ㅂ変則> の過去連体形"},
    {"<廿変則>の略待現在(平叙・疑問)文", "<ㅂ変則> の해体現在(平叙・疑問)文"},
    {"廿変則の中称現在(平叙・疑問)文", "<ㅂ変則> の하오体現在(平叙・疑問)文"},
    {"<廿変則形容詞>の上称現在平叙文", "<ㅂ変則形容詞> の합니다体現在平叙文"},
    {"<匸変則> の略待現在(平叙・疑問)文", "<ㄷ変則> の해体現在(平叙・疑問)文"},
    {"匸変則の中称現在(平叙・疑問)文", "<ㄷ変則> の하오体現在(平叙・疑問)文"},
    {"<人変則形容詞>の中称現在(平叙・疑問)文", "<ㅅ変則形容詞> の하오体現在(平叙・疑問)文"},
    {"<己語幹動詞> の現在連体形", "<ㄹ語幹動詞> の現在連体形"},
    {"<己語幹> 未来連体形", "<ㄹ語幹> 未来連体形"},
    {"<ｈ変則> (形容詞)の現在連体形", "<ㅎ変則> (形容詞)の現在連体形"},
    {"<reu変則> の略待現在(平叙・疑問)文", "<르変則> の해体現在(平叙・疑問)文"},
    {"<eu変則> の略待現在(平叙・疑問)文", "<으変則> の해体現在(平叙・疑問)文"},
    {"<reo変則> の略待現在(平叙・疑問)文", "<러変則> の해体現在(平叙・疑問)文"},
    {"<ha変則> の略待過去(平叙・疑問)文", "<하変則> の해体過去(平叙・疑問)文"},
    {"<pu変則> の略待現在(平叙・疑問)文", "<우変則> の해体現在(平叙・疑問)文"},
    {"<eo変則> の略待現在(平叙・疑問)文", "<어変則> の해体現在(平叙・疑問)文"},
    // the same classes as the table marks them
    {"過去終止形 : 들었습니다  < 陰語幹 >  < ㄷ 変則 >", "過去終止形 : 들었습니다  < 陰語幹 >  <ㄷ変則>"},
    {"現在終止形 : 삽니다  < ㄹ 語幹 >", "現在終止形 : 삽니다  <ㄹ語幹>"},
    {"過去終止形 : 도왔습니다  < ㅂ 変則 >", "過去終止形 : 도왔습니다  <ㅂ変則>"},
    {"過去終止形 : 지었습니다  < ㅅ 変則 >", "過去終止形 : 지었습니다  <ㅅ変則>"},
    {"過去終止形 : 하얬습니다  < ㅎ 変則 >", "過去終止形 : 하얬습니다  <ㅎ変則>"},
    {"過去終止形 : 펐습니다  < 푸 変則 >", "過去終止形 : 펐습니다  <우変則>"},
    {"過去終止形 : 하였습니다    ／  했습니다  < 하 変則 >", "過去終止形 : 하였습니다    ／  했습니다  <하変則>"},
    {"過去終止形 : 이르렀습니다  < 러 変則 >", "過去終止形 : 이르렀습니다  <러変則>"},
    {"             일렀습니다  < 르 変則 >", "             일렀습니다  <르変則>"},
    {"過去終止形 : 썼습니다  < 으 変則 >", "過去終止形 : 썼습니다  <으変則>"},
    {"過去終止形 : 그랬습니다  < 어 変則 >", "過去終止形 : 그랬습니다  <어変則>"},
    // forms
    {"過去終止形 : 왔습니다  < 義務形 >", "過去終止形 : 왔습니다  < 縮約必須 >"},
};

// Texts that hold no traditional term: shown as they are.
constexpr const char* kUnchanged[] = {
    "",
    "가다 の 해요体 尊敬",
    "<ㅂ変則> の합니다体現在平叙文",
    "動詞ㅂ変則陽語幹[22]]",
    "ㅂ変則陽語幹: ㅂ→ㅇㅗ",
    "<体言＋指定詞省略>の現在連体形",
    "過去終止形 : 갔습니다  < 縮約形 >",
    "この形は分析できません",
    "eu reu ha 上 称",
};

TEST(Terms, EachTraditionalTermHasItsTextbookTerm) {
  for (const TermCase& c : kCases) {
    EXPECT_EQ(TextbookTerms(c.traditional), c.textbook) << c.traditional;
    EXPECT_EQ(TextbookTerms(c.textbook), c.textbook) << "shown twice: " << c.textbook;
    EXPECT_EQ(InTerms(c.traditional, TermStyle::Traditional), c.traditional);
    EXPECT_EQ(InTerms(c.traditional, TermStyle::Textbook), c.textbook);
  }
  for (const char* text : kUnchanged) EXPECT_EQ(TextbookTerms(text), text);
}

// "過去推量連体形" is a past attributive for -았던, -았을 and -겠던 alike; only
// -았던 is the textbook's 過去回想連体形 (-았을 is a conjecture, -겠던 one recalled).
TEST(Terms, OnlyThePastRecollectionIsRenamed) {
  EXPECT_EQ(TextbookTerms("の過去推量連体形"), "の過去推量連体形");
  const struct {
    const char* form;
    const char* textbook;
  } cases[] = {
      {"먹었던", "の過去回想連体形"},
      {"먹었을", "の過去推量連体形"},
      {"먹겠던", "の過去推量連体形"},
  };
  for (const auto& c : cases) {
    const AnalysisResult result = AnalyzeInput(Jamo(c.form), kAnalyzeAttributive);
    ASSERT_FALSE(result.Lines.empty()) << c.form;
    EXPECT_EQ(result.Lines[0].LabelIn(TermStyle::Textbook), c.textbook) << c.form;
    EXPECT_EQ(result.Lines[0].LabelIn(TermStyle::Traditional), "の過去推量連体形") << c.form;
  }
}

TEST(Terms, EveryRowIsATermOfItsOwnWithATextbookName) {
  std::set<std::string_view> traditional;
  for (const TermPair& term : TermPairs()) {
    EXPECT_TRUE(traditional.insert(term.Traditional).second) << "twice: " << term.Traditional;
    EXPECT_NE(term.Traditional, term.Textbook);
    EXPECT_EQ(TextbookTerms(term.Textbook), term.Textbook) << term.Textbook;
  }
}

// ---- Every label of the shipped exercise words ----

// A shown text that still holds a traditional term or a class in another
// spelling than "<ㄷ変則>" (brackets, no blanks inside, a blank before a "の").
std::string OldTermIn(const std::string& shown) {
  for (const TermPair& term : TermPairs())
    if (!term.Marked && shown.find(term.Traditional) != std::string::npos) return std::string(term.Traditional);
  for (const char* spelling : {" 変則", " 語幹 >"})
    if (shown.find(spelling) != std::string::npos) return spelling;
  for (const TermPair& term : TermPairs()) {
    if (!term.AnalysisTag) continue;
    for (std::size_t at = shown.find(term.Textbook); at != std::string::npos; at = shown.find(term.Textbook, at + 1)) {
      if (at == 0 || shown[at - 1] != '<') return "a bare " + std::string(term.Textbook);
      const std::size_t close = shown.find('>', at);
      if (close == std::string::npos) return "an open " + std::string(term.Textbook);
      if (std::string_view(shown).substr(close + 1).starts_with("の"))
        return "no blank after " + std::string(term.Textbook);
    }
  }
  return {};
}

struct ExerciseWord {
  JamoString stem;
  int category;
};

// The entries of data/exam2.stm: the stem in the system's jamo bytes, a comma, the category.
std::vector<ExerciseWord> ShippedWords() {
  std::ifstream file(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm", std::ios::binary);
  std::vector<ExerciseWord> words;
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0) continue;
    words.push_back({line.substr(0, comma), std::atoi(line.c_str() + comma + 1)});
  }
  return words;
}

TEST(Terms, NoLabelOfTheShippedWordsKeepsATraditionalTerm) {
  const std::vector<ExerciseWord> words = ShippedWords();
  ASSERT_GT(words.size(), 100u);
  std::set<std::string> traditionalSeen;  // the old terms met on the way: the scan reached them
  int labels = 0;
  for (const ExerciseWord& word : words) {
    const std::optional<PartOfSpeech> part = CategoryPartOfSpeech(word.category);
    const std::string answer = std::to_string(part ? static_cast<int>(*part) : 1);
    const ConjugationTable table = BuildConjugationTable(word.stem + "ㄷㅏ"_jamo, answer);
    std::vector<JamoString> forms;
    for (const std::string& line : TableText(table)) {
      const std::string shown = TextbookTerms(line);
      EXPECT_EQ(OldTermIn(shown), "") << line << " → " << shown;
      if (shown != line) traditionalSeen.insert("table");
      ++labels;
    }
    for (const TableRow& row : table.Rows)
      for (const TableLine& line : row.Lines)
        for (const TableItem& item : line)
          if (item.Kind != ItemKind::Word)
            continue;
          else if (!EndsWith(item.Jamo, "ㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo))
            forms.push_back(item.Jamo);
          else {  // the past stem gives the informal forms, and -았던
            const JamoString past = AllButLastN(item.Jamo, 6), informal = AllButLastN(past, 1);
            for (const JamoString& form : {item.Jamo, informal, informal + "ㅇㅛ"_jamo, past + "ㄷㅓㄴ"_jamo,
                                           past + "ㅇㅓ"_jamo, past + "ㅇㅓㅇㅛ"_jamo})
              forms.push_back(form);
          }
    // Other levels straight after the stem: -지, -죠, -오/-소, -는다/-ㄴ다, -는가, -냐, -니, -ㅂ니까.
    for (const JamoString& ending :
         {"ㅈㅣ"_jamo, "ㅈㅛ"_jamo, "ㅇㅗ"_jamo, "ㅅㅗ"_jamo, "ㄴㅡㄴㄷㅏ"_jamo, "ㄴㄷㅏ"_jamo, "ㄴㅡㄴㄱㅏ"_jamo,
          "ㄴㅑ"_jamo, "ㄴㅣ"_jamo, "ㅂㄴㅣㄲㅏ"_jamo, "ㄱㅔㅆㄷㅓㄴ"_jamo})
      forms.push_back(word.stem + ending);
    for (const JamoString& form : forms)
      for (const int kind : {kAnalyzeSentenceFinal, kAnalyzeAttributive, kAnalyzeConditional})
        for (const AnalysisLine& line : AnalyzeInput(form, kind).Lines) {
          const std::string text = line.HasMessage() ? line.Message : line.Label();
          const std::string shown = line.HasMessage() ? TextbookTerms(text) : line.LabelIn(TermStyle::Textbook);
          EXPECT_EQ(OldTermIn(shown), "") << JamoToComposedUtf8(form) << ": " << text << " → " << shown;
          for (const TermPair& term : TermPairs())
            if (text.find(term.Traditional) != std::string::npos) traditionalSeen.insert(std::string(term.Traditional));
          ++labels;
        }
  }
  EXPECT_GT(labels, 1000);
  // The words reach the levels, the tags and the table's markers.
  for (const char* term : {"table", "上称", "略待上称", "中称", "等称", "下称", "略待", "廿変則", "匸変則", "人変則",
                           "己語幹", "ｈ変則", "reu変則", "eu変則", "reo変則", "ha変則", "eo変則", "過去推量連体形"})
    EXPECT_TRUE(traditionalSeen.contains(term)) << term;
}

// ---- The analysis window's drawing ----

TEST(Terms, TheAnalysisDrawsTheHangulOfATextbookLabelInCells) {
  RecordingSurface surface;
  DrawTarget target;
  target.DrawWindow = &surface;
  surface.SetPrintPosition({80, 37});
  target.PenY = 24;
  // 도와요: 돕다 <ㅂ変則> の해요体現在(平叙・疑問)文.
  ShowAnalysis(AnalyzeInput(Jamo("도와요"), kAnalyzeSentenceFinal), target, AnalysisFontMetrics{16},
               TermStyle::Textbook);
  std::string printed;
  for (const auto& t : surface.texts) {
    for (const char32_t c : Utf8ToU32(t.text))
      EXPECT_FALSE(IsCompatJamo(c) || (c >= U'가' && c <= U'힣')) << "Hangul printed as text: " << t.text;
    printed += t.text;
  }
  EXPECT_NE(printed.find("<"), std::string::npos);
  EXPECT_NE(printed.find("変則> の"), std::string::npos);
  EXPECT_NE(printed.find("体現在"), std::string::npos);
  // The text right after "<" starts one cell on: the ㅂ in between, then 해 and 요 before 体.
  const auto at = [&](std::string_view text) {
    for (const auto& t : surface.texts)
      if (t.text.starts_with(text)) return t.at;
    return Point{-1, -1};
  };
  const Point open = at("<"), rest = at("変則"), level = at("体現在");
  ASSERT_NE(open.x, -1);
  const int cell = open.x + 8;  // RecordingSurface advances 8 pixels a byte
  EXPECT_EQ(rest.x, cell + kCellSize);
  EXPECT_EQ(surface.CellRowsAt(cell, open.y), RowsOf(ComposeLoneConsonant(8)));
  const int hae = level.x - 2 * kCellSize;
  EXPECT_EQ(surface.CellRowsAt(hae, level.y), RowsOf(ComposeOpenSyllable(19, 2)));
}

}  // namespace
}  // namespace mestul
