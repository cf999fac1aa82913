// The start window: its look, its start-up, and the keyboard-mode menus of
// all four windows kept in step.
#include <QLabel>

#include "app/help_window.h"
#include "hangul/terms.h"
#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

// Checks the start window before any command is given. Positions and captions are compared
// exactly, so moving the prompt or renaming an item means changing the values here too.
TEST_F(ProgramTest, HomeShowsItsTitleLabelsAndMenus) {
  HomeWindow& home = program->Home();
  EXPECT_TRUE(home.isVisible());
  EXPECT_EQ(home.windowTitle(), QStringLiteral("*** MESTUL ***"));
  EXPECT_EQ(home.TitleLabel()->text(), QStringLiteral("MESTUL"));
  EXPECT_EQ(home.VersionLabel()->text(), QStringLiteral("Ver.3.1"));
  EXPECT_EQ(home.PromptLabel()->text(), QStringLiteral("作業か入力方式をクリックしてください"));
  // The form's twips become pixels at 15 twips each: 1560 / 15 = 104, 2880 / 15 = 192, 4455 / 15 =
  // 297 and 255 / 15 = 17.
  EXPECT_EQ(home.PromptLabel()->geometry(), QRect(104, 192, 297, 17));  // 1560, 2880, 4455, 255 twips
  // The first line tells a newcomer how to start, and the guide fits above the title.
  EXPECT_TRUE(home.Guide()->text().startsWith(QStringLiteral("はじめに：作業(J)で")));
  EXPECT_TRUE(home.Guide()->text().contains(QStringLiteral("発音ローマ字（Ctrl+Y）")));
  // The size hint is the room the guide's text asks for. A longer text that outgrows the label in
  // either direction fails here instead of being cut off on screen.
  EXPECT_LE(home.Guide()->sizeHint().width(), home.Guide()->width());
  EXPECT_LE(home.Guide()->sizeHint().height(), home.Guide()->height());
  EXPECT_FALSE(home.Guide()->geometry().intersects(home.TitleLabel()->geometry()));

  struct ItemCase {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // The first column is the key Item() looks up, so its spelling has to stay that of the program's
  // items, while the caption is what the user reads, with & before its access letter.
  const ItemCase items[] = {
      {"katuyou", "活用表(&C)", "Ctrl+C"},       {"Excercise", "練習問題(&E)", "Ctrl+E"},
      {"Analyze", "語形分析(&A)", "Ctrl+A"},     {"Quit", "終了(&Q)", "Ctrl+Q"},
      {"Roman", "ローマ字(&R)", "Ctrl+R"},       {"KOA2bol", "変則2ﾎﾞﾙ(&H)", "Ctrl+H"},
      {"KoreanStyle", "韓国2ﾎﾞﾙ(&K)", "Ctrl+K"}, {"Romaja", "発音ローマ字(&Y)", "Ctrl+Y"},
  };
  for (const ItemCase& c : items) {
    QAction* action = Item(home, c.name);
    // Stops the test here, since the next lines dereference the action.
    ASSERT_NE(action, nullptr) << c.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.name;
  }
  EXPECT_EQ(Menu(home, "JOBMENU")->title(), QStringLiteral("作業(&J)"));
  EXPECT_EQ(Menu(home, "ModeMenu")->title(), QStringLiteral("入力方式(&K)"));
}

TEST_F(ProgramTest, StartUpLeavesRomanInForceAndCheckedInAllFourWindows) {
  EXPECT_EQ(program->State().Typing.CurrentInitialKeys, RomanInitialKeys);
  EXPECT_EQ(program->State().Typing.CurrentVowelKeys, RomanVowelKeys);
  EXPECT_EQ(program->State().Draw.GlyphColor, kWhite);
  // One number per window: 1 is ローマ字, 2 変則2ﾎﾞﾙ and 3 韓国2ﾎﾞﾙ, as the shortcuts in the tests below
  // show.
  EXPECT_EQ(CheckedModes(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ProgramTest, AWindowMadeAfterAModeWasChosenStartsWithThatModeChecked) {
  // The order matters: the mode is chosen first and the table opened afterwards, so its menu must
  // take the check mark from the mode in force and not from the start-up default.
  Shortcut(program->Home(), Qt::Key_H);  // before any work window has been used
  program->OpenConjugationTable();
  Settle();
  EXPECT_TRUE(Item(program->Conjugation(), "KOA2")->isChecked());
  EXPECT_FALSE(Item(program->Conjugation(), "Roman2")->isChecked());
  EXPECT_EQ(CheckedModes(), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(program->State().Typing.CurrentInitialKeys, KOA2InitialKeys);
}

TEST_F(ProgramTest, AModeChosenInAnyWindowIsCheckedInAllFourAndItsKeysAreUsed) {
  struct Case {
    const char* where;
    Qt::Key key;
    int mode;
    std::string_view initials;
  };
  // The cases run in one program without a reset. Starting from mode 1 they go 2, 3, 1, 2, 3, so
  // each shortcut has to change the mode and none can pass on what the case before it left.
  const Case cases[] = {
      {"Home", Qt::Key_H, 2, KOA2InitialKeys},         {"conjugation", Qt::Key_K, 3, KoreanInitialKeys},
      {"conjugation", Qt::Key_R, 1, RomanInitialKeys}, {"AnalConj", Qt::Key_H, 2, KOA2InitialKeys},
      {"AnalConj", Qt::Key_K, 3, KoreanInitialKeys},
  };
  for (const Case& c : cases) {
    QWidget* window = nullptr;
    if (std::string_view(c.where) == "Home") {
      program->ShowHome();
      window = &program->Home();
    } else if (std::string_view(c.where) == "conjugation") {
      program->OpenConjugationTable();
      window = &program->Conjugation();
    } else {
      program->OpenAnalysis();
      window = &program->Analysis();
    }
    Settle();
    Shortcut(*window, c.key);
    // Parentheses matter here: (4, 2) makes four copies, {2, 2, 2, 2}, where braces would make the
    // two elements 4 and 2.
    EXPECT_EQ(CheckedModes(), (std::vector<int>(4, c.mode))) << c.where << " mode " << c.mode;
    EXPECT_EQ(program->State().Typing.CurrentInitialKeys, c.initials) << c.where;
  }
}

// The same key is typed before and after the change, so the result shows both that the new key
// table is used and that the pending ㄱ survives. If the change dropped the input, ㄱㅏ could not
// come out.
TEST_F(ProgramTest, ChangingTheModeContinuesTheSyllableBeingTyped) {
  program->OpenConjugationTable();
  Settle();
  ConjugationWindow& table = program->Conjugation();
  Type(table, "k");  // ㄱ in ローマ字
  Shortcut(table, Qt::Key_K);
  Type(table, "k");  // ㅏ in 韓国2ﾎﾞﾙ
  EXPECT_EQ(program->State().Typing.InputJamo, "ㄱㅏ"_jamo);
  EXPECT_EQ(program->State().Typing.InputState, CellState::OpenSyllable);
}

TEST_F(ProgramTest, QuitEndsTheProgram) {
  Shortcut(program->Home(), Qt::Key_Q);
  // Exactly one, so a quit that is reported twice fails as well.
  EXPECT_EQ(programEnded, 1);
}

TEST_F(ProgramTest, OnlyTheFirstExerciseCommandAsksAboutTheDefaultFile) {
  // A single answer is scripted, and it is "no": the default file is declined.
  dialogs.yesNoAnswers = {false};
  program->OpenExercises();
  // Must hold before asked[0] is read below.
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, ScriptedDialogs::Kind::YesNo);
  EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("exam2.stmでよろしいか"));
  EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("問題ファイルの選択"));
  EXPECT_FALSE(program->Home().isVisible());
  program->ShowHome();
  // The second command asks nothing and leads to the exercise window, even though the first
  // question was answered with "no".
  program->OpenExercises();
  Settle();
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_TRUE(program->Exercises().ExamWindow()->isVisible());
}

}  // namespace
}  // namespace mestul::testing

namespace mestul::testing {
namespace {

// ヘルプ → 使い方 (F1): the four layouts with their keys, the three windows,
// and every term with its textbook name; read and closed with the keyboard.
TEST_F(ProgramTest, F1ShowsTheHelpOfLayoutsWindowsAndTerms) {
  HomeWindow& home = program->Home();
  EXPECT_EQ(Menu(home, "HelpMenu")->title(), QStringLiteral("ヘルプ(&H)"));
  EXPECT_EQ(Item(home, "Help")->shortcut(), QKeySequence(Qt::Key_F1));
  QTest::keyClick(&home, Qt::Key_F1);
  Settle();
  HelpDialog* help = home.HelpShown();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), help->Text());
  // Plain text, so the searches below do not depend on the markup of the help.
  const QString text = help->Text()->toPlainText();
  for (const char* shown :
       {"ローマ字（Ctrl+R）", "変則2ﾎﾞﾙ（Ctrl+H）", "韓国2ﾎﾞﾙ（Ctrl+K）", "発音ローマ字（Ctrl+Y）",
        "annyeonghaseyo → 안녕하세요", "han-gug-eo → 한국어", "活用表（Ctrl+C）", "練習問題（Ctrl+E）",
        "語形分析（Ctrl+A）", "表示(V) → 用語", "表示(V) → 拡大", "F6（表示 → 全活用表）", "すべての語尾の分析"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
  // The keys as the layouts type them: ㅇ is f in ローマ字, d in the two-set layouts; ㅓ is eo in 発音ローマ字.
  EXPECT_TRUE(text.contains(QStringLiteral("ㅇ f"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ㅇ d")));
  EXPECT_TRUE(text.contains(QStringLiteral("ㅓ eo")));
  for (const TermPair& term : TermPairs()) {
    // Terms without a meaning are not required to appear in the help.
    if (term.Meaning.empty()) continue;
    // The length is passed along with the pointer, so the conversion does not rely on a
    // terminating zero.
    EXPECT_TRUE(
        text.contains(QString::fromUtf8(term.Traditional.data(), static_cast<qsizetype>(term.Traditional.size()))))
        << term.Traditional;
    EXPECT_TRUE(text.contains(QString::fromUtf8(term.Textbook.data(), static_cast<qsizetype>(term.Textbook.size()))))
        << term.Textbook;
  }
  // Tab has to leave the text and reach the button, otherwise a reader without a mouse would be
  // held in the text.
  QTest::keyClick(help->Text(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), help->CloseButton());
  // Sent to the dialog itself, not to the button that now has the focus.
  QTest::keyClick(help, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(help->isVisible());
}

}  // namespace
}  // namespace mestul::testing
