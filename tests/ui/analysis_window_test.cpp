// The analysis window: opened from Home, its labels in their three states,
// a form typed and analysed below the input, A_Continue's two buttons, Esc.
#include "ui/analysis/analysis_window.h"

#include <QPushButton>

#include "analysis/analyze_any.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

// Drives the analysis window with key presses, as a user would, and checks its labels, the printed
// analysis and the state it shares with the rest of the program. The fixture opens the window from
// Home; a test then usually chooses a kind of analysis, types a form in romanised keys and presses
// Enter. That prints the results on the window's surface and opens the continue dialog, whose two
// buttons, like Esc or a return to the window, lead on from there. Typed jamo and pen position are
// read from the program's shared state, the output from the texts the surface recorded.
class AnalysisWindowTest : public ProgramTest {
 protected:
  AnalysisWindowTest() : window(program->Analysis()) {
    Shortcut(program->Home(), Qt::Key_A);  // 語形分析
  }
  SharedState& state() { return program->State(); }
  // Counts texts equal to the given one as a whole, so a prefix is found only if it was printed as
  // a piece of its own. Adding the comparison adds 1 for a match and 0 otherwise.
  int CountPrinted(const QString& text) {
    int count = 0;
    for (const auto& printed : window.Surface().PrintedTexts()) count += printed.text == text;
    return count;
  }
  // The look before a kind is chosen, and again after quitting the dialog: the prompt is shown and
  // the input label hidden, the reverse of what choosing a kind does.
  void ExpectChooseAJobLook() {
    EXPECT_EQ(window.TitleLabel()->text(), QStringLiteral("《活用形を入力すると原形を表示します》"));
    EXPECT_EQ(window.PromptLabel()->text(), QStringLiteral("作業をクリックしてください"));
    EXPECT_TRUE(window.PromptLabel()->isVisible());
    EXPECT_FALSE(window.FormLabel()->isVisible());
  }

  AnalysisWindow& window;
};

// At 15 twips to a pixel, 120 is 8 and 975 is 65, so the pen starts at 73, right at the label's
// edge; the 360 twips of the top make 24.
constexpr int kInputStartX = 8 + 65;  // Label3: left 120, width 975 twips; no gap
constexpr int kInputStartY = 24;      // Label3's top, 360 twips

TEST_F(AnalysisWindowTest, OpensFromHomeHidingItInTheChooseAJobLook) {
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(program->Home().isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("*** 活用形の分析 ***"));
  ExpectChooseAJobLook();
  // The drawing target is shared state, so opening the window must point it at this window's
  // surface.
  EXPECT_EQ(state().Draw.DrawWindow, &window.Surface());
  EXPECT_EQ(state().Draw.PenX, kInputStartX);
  EXPECT_EQ(state().Draw.PenY, kInputStartY);
  EXPECT_EQ(Item(window, "KOA3")->text(), QStringLiteral("変則2ﾎﾞﾙ(&H)"));  // the menus come from one table
  EXPECT_EQ(Item(window, "PreNoninal")->text(), QStringLiteral("連体形の分析(&N)"));
}

TEST_F(AnalysisWindowTest, EachKindShowsItsTitleAndTheInputLabel) {
  struct Case {
    Qt::Key key;
    int kind;
    const char* title;
  };
  const Case cases[] = {{Qt::Key_E, 1, "《終止形の分析》"},
                        {Qt::Key_N, 2, "《連体形の分析》"},
                        {Qt::Key_C, 3, "《仮定形の分析》"},
                        {Qt::Key_A, kAnalyzeAnyEnding, "《すべての語尾の分析》"}};
  for (const Case& c : cases) {
    // Leaves something in the input, so that the check for an empty one after the shortcut proves
    // a reset.
    Type(window, "ka");
    Shortcut(window, c.key);
    EXPECT_EQ(window.AnalysisKind(), c.kind);
    EXPECT_EQ(window.TitleLabel()->text(), QString::fromUtf8(c.title));
    EXPECT_FALSE(window.PromptLabel()->isVisible());
    EXPECT_TRUE(window.FormLabel()->isVisible());
    EXPECT_TRUE(state().Typing.InputJamo.empty());  // the input is reset
    EXPECT_EQ(state().Draw.PenX, kInputStartX);
  }
}

// すべての語尾: 할게요 is 하다 の 意志 (and, for all the rules know, of a ㄹ stem
// 할다), nothing made up; 먹을래요 is no ending of the table.
TEST_F(AnalysisWindowTest, AnyEndingReadsTheFormBackOrSaysItIsNotCovered) {
  Shortcut(window, Qt::Key_A);
  Type(window, "halkrifyo");
  // Checks the key spelling first (ri types ㅔ, f types ㅇ), so a typing fault is not mistaken for
  // an analysis fault.
  ASSERT_EQ(state().Typing.InputJamo, "ㅎㅏㄹㄱㅔㅇㅛ"_jamo);
  Enter(window);
  // One prefix is printed for each reading, here 하다 and 할다.
  EXPECT_EQ(CountPrinted(QStringLiteral("分析 : ")), 2);
  EXPECT_EQ(CountPrinted(QStringLiteral("の 意志")), 2);
  EXPECT_EQ(CountPrinted(QStringLiteral("の 해요体 現在")), 0);  // 할게다, 할겋다
}

TEST_F(AnalysisWindowTest, AnyEndingSaysWhatItDoesNotCover) {
  Shortcut(window, Qt::Key_A);
  Type(window, "mrkfellaifyo");
  ASSERT_EQ(state().Typing.InputJamo, "ㅁㅓㄱㅇㅡㄹㄹㅐㅇㅛ"_jamo);
  Enter(window);
  // The prefix still appears once, with the notice in place of a reading.
  EXPECT_EQ(CountPrinted(QStringLiteral("分析 : ")), 1);
  EXPECT_EQ(CountPrinted(QStringLiteral("この語尾は分析の対象外です")), 1);
}

TEST_F(AnalysisWindowTest, GaneunIsAnalysedBelowTheInputAndContinueClears) {
  Shortcut(window, Qt::Key_N);  // 連体形の分析
  Type(window, "kanen");        // 가는
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏㄴㅡㄴ"_jamo);
  Enter(window);
  EXPECT_EQ(CountPrinted(QStringLiteral("分析 : ")), 3);
  for (const auto& printed : window.Surface().PrintedTexts())
    EXPECT_GT(printed.at.y, kInputStartY) << printed.text.toStdString();  // all below the input line
  TwoButtonDialog& dialog = window.ContinueDialog();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("  続けますか？"));
  // The first button must hold the focus, since that is what lets a second Enter continue without
  // the mouse.
  EXPECT_EQ(QApplication::focusWidget(), dialog.FirstButton());

  QTest::keyClick(dialog.FirstButton(), Qt::Key_Return);  // Enter continues
  Settle();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(window.Surface().PrintedTexts().empty());
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_EQ(state().Draw.PenX, kInputStartX);
  // Continuing clears the form and the results but not the kind, so the next form can be typed
  // straight away.
  EXPECT_EQ(window.AnalysisKind(), 2);
  EXPECT_EQ(window.TitleLabel()->text(), QStringLiteral("《連体形の分析》"));
}

// Quitting restores the opening labels, yet the kind stays set underneath them: 가는 typed again
// without a new choice gives the same three analyses.
TEST_F(AnalysisWindowTest, QuitInTheDialogGoesBackToChooseAJobKeepingTheKind) {
  Shortcut(window, Qt::Key_N);
  Type(window, "kanen");
  Enter(window);
  window.ContinueDialog().SecondButton()->click();
  Settle();
  EXPECT_FALSE(window.ContinueDialog().isVisible());
  ExpectChooseAJobLook();
  EXPECT_TRUE(window.Surface().PrintedTexts().empty());
  // Typing there still analyses with the last kind chosen.
  window.activateWindow();
  Settle();
  Type(window, "kanen");
  Enter(window);
  EXPECT_EQ(CountPrinted(QStringLiteral("分析 : ")), 3);
}

// With no kind chosen there is nothing to analyse, so Enter beeps once and prints a bare prefix,
// but the dialog opens all the same.
TEST_F(AnalysisWindowTest, EnterBeforeAnyKindBeepsAndPrintsThePrefixAlone) {
  Type(window, "ka");
  Enter(window);
  EXPECT_EQ(beeper.count, 1);
  EXPECT_EQ(CountPrinted(QStringLiteral("分析 : ")), 1);
  EXPECT_TRUE(window.ContinueDialog().isVisible());
}

// Leaving hides the window and does not reset it, so the title of the last kind is there on return
// and not the prompt to choose a job.
TEST_F(AnalysisWindowTest, AnalysisQuitReturnsHomeAndReopeningKeepsTheLabels) {
  Shortcut(window, Qt::Key_E);
  Shortcut(window, Qt::Key_Q);  // 分析モード終了
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(program->Home().isVisible());
  Shortcut(program->Home(), Qt::Key_A);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.TitleLabel()->text(), QStringLiteral("《終止形の分析》"));
  EXPECT_TRUE(window.FormLabel()->isVisible());
}

TEST_F(AnalysisWindowTest, EscEndsTheProgramAlsoWhileResultsAreShown) {
  Shortcut(window, Qt::Key_N);
  Type(window, "kanen");
  Enter(window);
  // The dialog has the focus after Enter, so the window is made active again before it gets Esc.
  window.activateWindow();
  Settle();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(programEnded, 1);
}

TEST_F(AnalysisWindowTest, ClickingTheWindowWhileTheDialogIsOpenErasesTheAnalysis) {
  Shortcut(window, Qt::Key_N);
  Type(window, "kanen");
  Enter(window);
  ASSERT_FALSE(window.Surface().PrintedTexts().empty());
  // Making the window active stands in for the click. It clears the results and the typed jamo as
  // continuing does, but leaves the dialog open.
  window.activateWindow();
  Settle();
  EXPECT_TRUE(window.Surface().PrintedTexts().empty());
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_TRUE(window.ContinueDialog().isVisible());
}

}  // namespace
}  // namespace mestul::testing
