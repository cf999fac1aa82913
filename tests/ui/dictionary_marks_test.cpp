// The dictionary marks in the windows, with a small dictionary of a few words:
// ★ after the known base forms of an analysis, "?" after the table's unknown
// forms, each with its legend; the note on a wrong answer that is a real word;
// 辞書チェック in the three windows; a missing dictionary said once.
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <random>

#include "exercise/answers.h"
#include "exercise/drill.h"
#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

namespace fs = std::filesystem;

// A folder with the dictionary ko_KR.aff/.dic of these headwords with their
// affix flags, and these affix rules (none when there are no words).
struct DictionaryFolder {
  DictionaryFolder(const std::vector<std::string>& words, const std::string& rules) {
    folder = fs::temp_directory_path() / ("mestul_marks_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    if (words.empty()) return;
    std::ofstream(folder / "ko_KR.aff") << "SET UTF-8\nFULLSTRIP\n" << rules;
    std::ofstream dic(folder / "ko_KR.dic");
    dic << words.size() << '\n';
    for (const std::string& word : words) dic << word << '\n';
  }
  ~DictionaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string Base() const { return (folder / "ko_KR").string(); }
  fs::path folder;
};

// As in hunspell-ko, a predicate is a headword with rules that make its
// forms, one of them its plain form again (다 → 다): 가다 with 갑니다, 가는,
// 간, 갈, 가면 (not 갔습니다), 하다 with 합니다; 갈다 and 먹다 with no other
// form; the noun 학생 is only listed.
const std::vector<std::string> kWords = {"하다/H", "가다/G", "갈다/P", "먹다/P", "학생"};
const std::string kRules =
    "SFX P Y 1\nSFX P 다 다 다\n"
    "SFX G Y 6\nSFX G 다 다 다\nSFX G 가다 갑니다 가다\nSFX G 가다 가는 가다\nSFX G 가다 간 가다\n"
    "SFX G 가다 갈 가다\nSFX G 가다 가면 가다\n"
    "SFX H Y 2\nSFX H 다 다 다\nSFX H 하다 합니다 하다\n";

class MarksTest : public ProgramTest {
 protected:
  explicit MarksTest(const DictionaryFolder& dictionary = Words()) : ProgramTest(dictionary.Base(), true) {}
  static const DictionaryFolder& Words() {
    static const DictionaryFolder folder(kWords, kRules);
    return folder;
  }

  // Lets the worker finish loading and its Loaded() reach the windows.
  void WaitForDictionary() {
    QElapsedTimer waited;
    waited.start();
    while (!program->Marks().Ready() && waited.elapsed() < 10000) QTest::qWait(5);
    Settle();
  }
  static std::vector<SurfaceWidget::PrintedText> Printed(ProgramWindow& window) {
    return window.Surface().PrintedTexts();
  }
  static int Count(ProgramWindow& window, const QString& text) {
    int count = 0;
    for (const auto& printed : Printed(window)) count += printed.text == text;
    return count;
  }
  // 連体形の分析 of 가는 in the analysis window, its marks printed.
  AnalysisWindow& AnalyseGaneun() {
    Shortcut(program->Home(), Qt::Key_A);
    AnalysisWindow& window = program->Analysis();
    Shortcut(window, Qt::Key_N);
    Type(window, "kanen");
    Enter(window);
    WaitForDictionary();
    return window;
  }
  // The table of 가다 as 動詞, its marks printed.
  ConjugationWindow& TableOfGada() {
    Shortcut(program->Home(), Qt::Key_C);
    ConjugationWindow& window = program->Conjugation();
    Type(window, "kada");
    dialogs.inputAnswers = {QStringLiteral("1")};
    Enter(window);
    WaitForDictionary();
    return window;
  }
};

TEST_F(MarksTest, DictionaryCheckIsOnAtStartAndItsItemsInTheThreeWindowsAgree) {
  Application fresh(dialogs, beeper, sound, Words().Base());
  EXPECT_TRUE(fresh.State().DictionaryCheck);

  program->Analysis();
  program->Conjugation();
  program->Exercises();
  ASSERT_EQ(program->Marks().Items().size(), 3u);
  for (const QPointer<QAction>& item : program->Marks().Items()) {
    EXPECT_EQ(item->text(), QStringLiteral("辞書チェック(&C)"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
  }
  for (bool on : {false, true}) {
    Item(program->Conjugation(), "DictCheck2")->trigger();
    EXPECT_EQ(program->State().DictionaryCheck, on);
    for (const QPointer<QAction>& item : program->Marks().Items()) EXPECT_EQ(item->isChecked(), on);
  }
  EXPECT_EQ(Menu(program->Analysis(), "Dictionary3")->title(), QStringLiteral("辞書(&D)"));
}

TEST_F(MarksTest, AnalysisStarsTheKnownBaseFormsAndKeepsItsLinesAndTheirOrder) {
  // The analysis without marks, then with them: 가다 and 갈다 are words, 가늘다 is not (here).
  program->State().DictionaryCheck = false;
  AnalysisWindow& window = AnalyseGaneun();
  const auto unmarked = Printed(window);
  window.ContinueDialog().FirstButton()->click();
  Settle();
  program->Marks().SetEnabled(true);
  Type(window, "kanen");
  Enter(window);
  WaitForDictionary();
  const auto marked = Printed(window);

  std::vector<std::pair<int, QString>> before, after, stars;
  for (const auto& p : unmarked) before.emplace_back(p.at.y, p.text);
  for (const auto& p : marked) {
    if (p.text == QStringLiteral("★"))
      stars.emplace_back(p.at.y, p.text);
    else if (p.text != AnalysisWindow::kMarkLegend)
      after.emplace_back(p.at.y, p.text);
  }
  EXPECT_EQ(after, before);  // the same texts on the same lines, in the same order
  std::vector<int> prefixLines;
  for (const auto& p : marked)
    if (p.text == QStringLiteral("分析 : ")) prefixLines.push_back(p.at.y);
  ASSERT_EQ(prefixLines.size(), 3u);
  EXPECT_EQ(stars, (std::vector<std::pair<int, QString>>{{prefixLines[0], "★"}, {prefixLines[1], "★"}}));
  ASSERT_EQ(Count(window, AnalysisWindow::kMarkLegend), 1);
  for (const auto& p : marked)
    if (p.text == AnalysisWindow::kMarkLegend) {
      EXPECT_GT(p.at.y, prefixLines[2]);
    }
  // Each ★ stands between its base form and its label, the label moved right to make room for it.
  for (const auto& p : marked)
    if (p.text == QStringLiteral("★"))
      for (const auto& label : marked)
        if (label.at.y == p.at.y && label.text.startsWith(QStringLiteral("の"))) {
          EXPECT_GE(label.at.x, p.at.x + window.Surface().TextWidth(QStringLiteral("★")));
        }
}

TEST_F(MarksTest, TableMarksTheFormsTheDictionaryDoesNotKnowWithALegendBelow) {
  ConjugationWindow& window = TableOfGada();
  const auto printed = Printed(window);
  int questionY = -1, pastFinalY = -1, lowest = 0;
  for (const auto& p : printed) {
    if (p.text == QStringLiteral("?")) questionY = p.at.y;
    if (p.text.startsWith(QStringLiteral("過去終止形"))) pastFinalY = p.at.y;
    if (p.text != ConjugationWindow::kMarkLegend) lowest = std::max(lowest, p.at.y);
  }
  EXPECT_EQ(Count(window, QStringLiteral("?")), 1);  // 갔습니다 alone is no word of this dictionary
  EXPECT_EQ(questionY, pastFinalY);
  ASSERT_EQ(Count(window, ConjugationWindow::kMarkLegend), 1);
  for (const auto& p : printed)
    if (p.text == ConjugationWindow::kMarkLegend) {
      EXPECT_GT(p.at.y, lowest);
    }

  // With the check off, the next table has neither marks nor legend.
  window.ContinueDialog().FirstButton()->click();
  Settle();
  Item(window, "DictCheck2")->trigger();
  Type(window, "kada");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(window);
  EXPECT_EQ(Count(window, QStringLiteral("?")), 0);
  EXPECT_EQ(Count(window, ConjugationWindow::kMarkLegend), 0);
}

TEST_F(MarksTest, MarksDrawnBeforeTheDictionaryIsLoadedAppearWhenItIs) {
  // Enter comes before the worker has finished: the table is drawn at once, its "?" follows.
  Shortcut(program->Home(), Qt::Key_C);
  ConjugationWindow& window = program->Conjugation();
  Type(window, "kada");  // no key of the table starts the loading: Enter does
  dialogs.inputAnswers = {QStringLiteral("1")};
  QTest::keyClick(&window, Qt::Key_Return);
  const bool loadedAtOnce = program->Marks().Ready() != nullptr;
  if (!loadedAtOnce) {
    EXPECT_EQ(Count(window, QStringLiteral("?")), 0);
  }
  WaitForDictionary();
  EXPECT_EQ(Count(window, QStringLiteral("?")), 1);
  EXPECT_EQ(Count(window, ConjugationWindow::kMarkLegend), 1);
}

TEST_F(MarksTest, AWrongAnswerThatIsARealWordGetsTheNote) {
  dialogs.yesNoAnswers = {true};
  Shortcut(program->Home(), Qt::Key_E);
  ExamWindow& exam = static_cast<ExerciseWindowSet&>(program->Exercises()).Exam();
  exam.SetPauseMilliseconds(60);
  QTest::keyClick(&exam, Qt::Key_F1);
  Settle();
  WaitForDictionary();
  const DrillState& drill = program->State().Exercise.Drill;
  auto answer = [&](const JamoString& typed) {
    program->State().Typing.InputJamo = typed;
    std::vector<QString> seen;
    QTimer::singleShot(20, [&] {
      for (const auto& p : exam.Surface().PrintedTexts()) seen.push_back(p.text);
    });
    QTest::keyClick(&exam, Qt::Key_Return);
    Settle();
    return seen;
  };
  const QString note = QString::fromUtf8(ExamWindow::kRealWordNote);
  struct Case {
    JamoString typed;
    bool noted;
  };
  // 합니다 and 먹다 are forms of predicates of the dictionary; 학생 is a word
  // but a noun; 합니 is none; the right answer is no wrong one.
  for (const Case& c : {Case{"ㅎㅏㅂㄴㅣㄷㅏ"_jamo, true}, Case{"ㅁㅓㄱㄷㅏ"_jamo, true},
                        Case{"ㅎㅏㄱㅅㅐㅇ"_jamo, false}, Case{"ㅎㅏㅂㄴㅣ"_jamo, false}}) {
    const ExerciseAnswer right = BuildAnswer(drill.CurrentStem, drill.CurrentCategory, drill.ExerciseKind);
    if (c.typed == right.MainAnswer || c.typed == right.AltAnswer) continue;  // the drill asked just that
    const std::vector<QString> seen = answer(c.typed);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), QString::fromUtf8(kWrongAnswerText)), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), note), c.noted ? 1 : 0) << JamoToComposedUtf8(c.typed);
  }
  program->Marks().SetEnabled(false);
  const std::vector<QString> seen = answer("ㅎㅏㅂㄴㅣㄷㅏ"_jamo);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), note), 0);
}

// No dictionary at the given place: the windows work unmarked and the first
// to need the dictionary says so, once for the run, naming the place (it is
// not hunspell-ko's own, whose absence says kMissingText).
class MissingDictionaryTest : public MarksTest {
 protected:
  MissingDictionaryTest() : MarksTest(Missing()) {}
  static const DictionaryFolder& Missing() {
    static const DictionaryFolder folder({}, {});
    return folder;
  }
};

TEST_F(MissingDictionaryTest, TheProgramGoesOnUnmarkedAndSaysSoOnce) {
  const QString notice = DictionaryMarks::UnusableText(Missing().Base());
  EXPECT_EQ(notice, QStringLiteral("辞書（") + QString::fromStdString(Missing().Base()) +
                        QStringLiteral("）を読めないので、辞書チェックはできません"));
  AnalysisWindow& analysis = AnalyseGaneun();
  EXPECT_EQ(Count(analysis, QStringLiteral("分析 : ")), 3);
  EXPECT_EQ(Count(analysis, QStringLiteral("★")), 0);
  EXPECT_EQ(Count(analysis, notice), 1);
  analysis.ContinueDialog().FirstButton()->click();
  Settle();
  Type(analysis, "kanen");
  Enter(analysis);
  Settle();
  EXPECT_EQ(Count(analysis, QStringLiteral("分析 : ")), 3);
  EXPECT_EQ(Count(analysis, notice), 0);  // said once

  analysis.ContinueDialog().SecondButton()->click();
  Shortcut(analysis, Qt::Key_Q);
  ConjugationWindow& table = TableOfGada();
  EXPECT_EQ(Count(table, QStringLiteral("過去終止形 : ")), 1);
  EXPECT_EQ(Count(table, QStringLiteral("?")), 0);
  EXPECT_EQ(Count(table, notice), 0);
}

}  // namespace
}  // namespace mestul::testing
