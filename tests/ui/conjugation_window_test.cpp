// The conjugation table window: opened from Home, a base form typed in each
// keyboard mode, the part-of-speech box, the table of 살다 as a verb at
// its positions, and keizoku's two buttons.
#include "ui/conjugation/conjugation_window.h"

#include <QPushButton>

#include "hangul/draw.h"
#include "ui/analysis/analysis_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class ConjugationWindowTest : public ProgramTest {
 protected:
  ConjugationWindowTest() : table(program->Conjugation()) {
    Shortcut(program->Home(), Qt::Key_C);  // 活用表
  }
  SharedState& state() { return program->State(); }
  SurfaceWidget& surface() { return table.Surface(); }

  // Whether the cell at (x, y) shows exactly these rows in the glyph colour.
  ::testing::AssertionResult CellShows(int x, int y, const CellRows& cell) {
    const QRgb glyph = PaletteColor(kWhite).rgb();
    for (int row = 0; row < kCellSize; ++row)
      for (int column = 0; column < kCellSize; ++column) {
        bool set = (cell.row[row] >> (15 - column)) & 1u;
        if ((surface().PixelAt(x + column, y + row) == glyph) != set)
          return ::testing::AssertionFailure()
                 << "pixel " << x + column << "," << y + row << " of the cell at " << x << "," << y << "\n"
                 << Picture(x, y, cell);
      }
    return ::testing::AssertionSuccess();
  }
  // The cell as drawn beside the cell expected, '#' for a glyph pixel.
  std::string Picture(int x, int y, const CellRows& cell) {
    std::string picture;
    for (int row = 0; row < kCellSize; ++row) {
      for (int column = 0; column < kCellSize; ++column)
        picture += surface().PixelAt(x + column, y + row) == PaletteColor(kWhite).rgb() ? '#' : '.';
      picture += "  ";
      for (int column = 0; column < kCellSize; ++column) picture += (cell.row[row] >> (15 - column)) & 1u ? '#' : '.';
      picture += '\n';
    }
    return picture;
  }
  std::vector<SurfaceWidget::PrintedText> Printed(const QString& text) {
    std::vector<SurfaceWidget::PrintedText> found;
    for (const auto& printed : surface().PrintedTexts())
      if (printed.text == text) found.push_back(printed);
    return found;
  }

  ConjugationWindow& table;
};

constexpr int kPenStartX = 0 + 49 + 10;  // Label2: left 0, width 735 twips, then 10 pixels
constexpr int kPenStartY = 24;           // Label2's top, 360 twips

TEST_F(ConjugationWindowTest, OpensFromHomeEmptyWithThePenRightOfItsLabel) {
  EXPECT_TRUE(table.isVisible());
  EXPECT_TRUE(program->Home().isVisible());  // Home stays behind it
  EXPECT_EQ(table.windowTitle(), QStringLiteral("*** 用言活用表 ***"));
  EXPECT_EQ(table.BaseFormLabel()->text(), QStringLiteral("原形："));
  EXPECT_EQ(table.TitleLabel()->text(), QStringLiteral("《原形を入力すると活用形を表示します》"));
  EXPECT_EQ(state().Draw.DrawWindow, &surface());
  EXPECT_EQ(state().Draw.PenX, kPenStartX);
  EXPECT_EQ(state().Draw.PenY, kPenStartY);
  EXPECT_EQ(state().Typing.InputState, CellState::Empty);
  EXPECT_EQ(state().Conjugation.TableFontSize, 14);
  EXPECT_EQ(surface().BackColor(), QColor(0, 0, 128));
  EXPECT_EQ(surface().ForeColor(), QColor(255, 255, 0));
  EXPECT_EQ(Item(table, "Korean2")->text(), QStringLiteral("韓国2ﾎﾞﾙ(&K)"));  // the menus come from one table
}

TEST_F(ConjugationWindowTest, TypingSaldaInEachModeAndEnterAsksThePartOfSpeech) {
  struct Case {
    int mode;
    Qt::Key shortcut;
    const char* keys;
  };
  const Case cases[] = {
      {1, Qt::Key_R, "salda"}, {2, Qt::Key_H, "tkfek"}, {3, Qt::Key_K, "tkfek"}, {4, Qt::Key_Y, "salda"}};
  for (const Case& c : cases) {
    Shortcut(table, c.shortcut);
    Type(table, c.keys);
    EXPECT_EQ(state().Typing.InputJamo, "ㅅㅏㄹㄷㅏ"_jamo) << "mode " << c.mode;
    EXPECT_TRUE(CellShows(kPenStartX, kPenStartY, ComposeClosedSyllable(10, 1, 6))) << "mode " << c.mode;  // 살
    dialogs.inputAnswers = {QStringLiteral("1")};
    dialogs.asked.clear();
    Enter(table);
    ASSERT_EQ(dialogs.asked.size(), 1u) << "mode " << c.mode;
    const InputBoxRequest& box = dialogs.asked[0].input;
    EXPECT_EQ(box.title, QStringLiteral("品詞入力"));
    EXPECT_EQ(box.prompt, QStringLiteral("１＝動詞，\r\n２＝形容詞，\r\n３＝存在詞，\r\n４＝指定詞"));
    EXPECT_EQ(box.defaultText, QStringLiteral("1"));
    EXPECT_EQ(box.leftTwips, 5000);
    EXPECT_EQ(box.topTwips, 2500);
    EXPECT_TRUE(table.ContinueDialog().isVisible());
    table.ContinueDialog().FirstButton()->click();
    Settle();
  }
}

TEST_F(ConjugationWindowTest, SaldaAsAVerbAtItsPositions) {
  state().Terms = TermStyle::Traditional;  // the engine's labels as they are
  Type(table, "salda");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  EXPECT_EQ(state().Conjugation.PartOfSpeech, PartOfSpeech::Verb);
  EXPECT_EQ(state().Conjugation.StemType, kRieulStem);

  const char* captions[] = {
      "現在終止形 : ", "現在連体形 : ", "過去連体形 : ", "未来連体形 : ", "仮　定　形 : ", "過去終止形 : "};
  for (int line = 0; line < 6; ++line) {
    auto printed = Printed(QString::fromUtf8(captions[line]));
    ASSERT_EQ(printed.size(), 1u) << captions[line];
    EXPECT_EQ(printed[0].at, (Point{16, 57 + 28 * line})) << captions[line];
  }
  // The first syllable of each word at X0 = 130, on its line.
  EXPECT_TRUE(CellShows(130, 57, ComposeClosedSyllable(10, 1, 8)));   // 삽 (삽니다)
  EXPECT_TRUE(CellShows(130, 85, ComposeOpenSyllable(10, 1)));        // 사 (사는)
  EXPECT_TRUE(CellShows(130, 113, ComposeClosedSyllable(10, 1, 3)));  // 산
  EXPECT_TRUE(CellShows(130, 141, ComposeClosedSyllable(10, 1, 6)));  // 살
  EXPECT_TRUE(CellShows(130, 169, ComposeClosedSyllable(10, 1, 6)));  // 살 (살면)
  EXPECT_TRUE(CellShows(146, 169, ComposeClosedSyllable(7, 7, 3)));   // 면
  EXPECT_TRUE(CellShows(130, 197, ComposeClosedSyllable(10, 1, 6)));  // 살 (살았습니다)
  // The ㄹ marker in the marker column on the first four lines, framed by its
  // label "<    語幹 >": printed whole where its four blanks cover the marker's
  // cell in this font, otherwise the bracket just left of the marker and the
  // rest just right.  Either way the bracket's ink stays off the cell.
  for (int line = 0; line < 4; ++line) EXPECT_TRUE(CellShows(400, 57 + 28 * line, ComposeLoneConsonant(6))) << line;
  const QString whole = QStringLiteral("<    語幹 >");
  auto opening = Printed(whole);
  if (opening.empty()) {
    opening = Printed(QStringLiteral("<"));
    auto rest = Printed(QStringLiteral("語幹 >"));
    ASSERT_EQ(rest.size(), 4u);
    for (std::size_t line = 0; line < 4; ++line) {
      EXPECT_GE(rest[line].at.x, 400 + kCellSize) << line;
      EXPECT_LE(rest[line].at.x, 400 + kCellSize + surface().WindowFont().pixelSize()) << line;
      EXPECT_EQ(rest[line].at.y, opening[line].at.y) << line;
    }
  } else {
    ASSERT_EQ(opening.size(), 4u);
    for (std::size_t line = 0; line < 4; ++line)
      EXPECT_GE(opening[line].at.x + surface().TextWidth(QStringLiteral("<    ")), 400 + kCellSize) << line;
  }
  ASSERT_EQ(opening.size(), 4u);
  for (std::size_t line = 0; line < 4; ++line) {
    EXPECT_LE(opening[line].at.x + surface().TextWidth(QStringLiteral("<")), 400) << line;
    EXPECT_GE(opening[line].at.x, 400 - 24) << line;
  }
  EXPECT_EQ(opening[1].at.y, 85);   // the present prenominal row's label at PenY
  EXPECT_EQ(opening[2].at.y, 113);  // the others on the row counter's line
  EXPECT_EQ(opening[3].at.y, 141);
  auto bright = Printed(QStringLiteral("< 陽語幹 >"));
  ASSERT_EQ(bright.size(), 1u);
  EXPECT_EQ(bright[0].at.x, 390);
  EXPECT_LT(bright[0].at.y, 197 + 16);
  // The typed base form stays; keizoku waits with the focus on 続ける.
  EXPECT_TRUE(CellShows(kPenStartX, kPenStartY, ComposeClosedSyllable(10, 1, 6)));
  EXPECT_TRUE(table.ContinueDialog().isVisible());
  EXPECT_EQ(table.ContinueDialog().windowTitle(), QStringLiteral("  続けますか？"));
  EXPECT_EQ(table.ContinueDialog().FirstButton()->text(), QStringLiteral("続ける"));
  EXPECT_EQ(QApplication::focusWidget(), table.ContinueDialog().FirstButton());
}

// 教科書の用語: the same marker at the same place, inside the tag "<ㄹ語幹>":
// the bracket's ink ends left of the marker's cell, the rest starts right after it.
TEST_F(ConjugationWindowTest, SaldaInTextbookTermsTagsTheMarkerWithoutBlanks) {
  program->Terms().SetStyle(TermStyle::Textbook);
  Type(table, "salda");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  EXPECT_TRUE(Printed(QStringLiteral("<    語幹 >")).empty());
  const auto opening = Printed(QStringLiteral("<"));
  const auto rest = Printed(QStringLiteral("語幹>"));
  ASSERT_EQ(opening.size(), 4u);
  ASSERT_EQ(rest.size(), 4u);
  for (std::size_t line = 0; line < 4; ++line) {
    EXPECT_TRUE(CellShows(400, 57 + 28 * static_cast<int>(line), ComposeLoneConsonant(6))) << line;
    EXPECT_EQ(opening[line].at.x + surface().TextWidth(QStringLiteral("<")), 400) << line;
    EXPECT_EQ(rest[line].at.x, 400 + kCellSize) << line;
    EXPECT_EQ(rest[line].at.y, opening[line].at.y) << line;
  }
  EXPECT_EQ(Printed(QStringLiteral("< 陽語幹 >")).size(), 1u);  // the harmony label keeps its spelling
}

TEST_F(ConjugationWindowTest, ContinueClearsAndWaitsForTheNextWord) {
  Type(table, "salda");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  ASSERT_FALSE(surface().PrintedTexts().empty());
  QTest::keyClick(table.ContinueDialog().FirstButton(), Qt::Key_Return);  // Enter on the focused 続ける
  Settle();
  EXPECT_FALSE(table.ContinueDialog().isVisible());
  EXPECT_TRUE(surface().PrintedTexts().empty());
  EXPECT_TRUE(CellShows(kPenStartX, kPenStartY, CellRows{}));
  EXPECT_TRUE(CellShows(130, 57, CellRows{}));
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_EQ(state().Typing.InputState, CellState::Empty);
  EXPECT_EQ(state().Draw.PenX, kPenStartX);
  EXPECT_EQ(state().Draw.PenY, kPenStartY);
  Type(table, "ka");
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏ"_jamo);
}

TEST_F(ConjugationWindowTest, QuitReturnsHomeAndTheNextOpeningStartsEmpty) {
  Type(table, "salda");
  Shortcut(table, Qt::Key_H);
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  table.ContinueDialog().SecondButton()->click();
  Settle();
  EXPECT_FALSE(table.ContinueDialog().isVisible());
  EXPECT_FALSE(table.isVisible());
  EXPECT_TRUE(program->Home().isVisible());

  Shortcut(program->Home(), Qt::Key_C);
  EXPECT_TRUE(table.isVisible());
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_EQ(state().Draw.PenX, kPenStartX);
  EXPECT_TRUE(surface().PrintedTexts().empty());
  EXPECT_TRUE(Item(table, "KOA2")->isChecked());  // the mode chosen before is kept
}

TEST_F(ConjugationWindowTest, AnAnswerThatIsNotANumberDrawsNoRowsButShowsKeizoku) {
  for (const char* answer : {"abc", ""}) {
    Type(table, "ka");
    dialogs.inputAnswers = {QString::fromLatin1(answer)};
    Enter(table);
    EXPECT_TRUE(surface().PrintedTexts().empty()) << '"' << answer << '"';
    EXPECT_TRUE(table.ContinueDialog().isVisible());
    table.ContinueDialog().FirstButton()->click();
    Settle();
  }
}

TEST_F(ConjugationWindowTest, AnOverflowingAnswerShowsErrorSix) {
  Type(table, "ka");
  dialogs.inputAnswers = {QStringLiteral("99999")};
  Enter(table);
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[1].kind, ScriptedDialogs::Kind::Message);
  EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("エラー6が発生しました"));
  EXPECT_TRUE(table.ContinueDialog().isVisible());
}

TEST_F(ConjugationWindowTest, EscIsIgnoredAndBackspaceUndoes) {
  Type(table, "kal");
  QTest::keyClick(&table, Qt::Key_Escape);
  EXPECT_EQ(programEnded, 0);
  EXPECT_TRUE(table.isVisible());
  QTest::keyClick(&table, Qt::Key_Backspace);
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏ"_jamo);
  EXPECT_TRUE(CellShows(kPenStartX, kPenStartY, ComposeOpenSyllable(1, 1)));
}

TEST_F(ConjugationWindowTest, ActivatingTheWindowAgainWipesTheTable) {
  Type(table, "salda");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  ASSERT_FALSE(surface().PrintedTexts().empty());
  table.activateWindow();  // the learner clicks the table while keizoku is open
  Settle();
  EXPECT_TRUE(surface().PrintedTexts().empty());
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_TRUE(table.ContinueDialog().isVisible());
}

}  // namespace
}  // namespace mestul::testing

namespace mestul::testing {
namespace {

// One 表示 menu in each window's menu bar, holding what the window shows: 用語,
// 拡大 and, in the table, 全活用表.
TEST_F(ProgramTest, EachWindowHasOneViewMenu) {
  auto& exercises = static_cast<ExerciseWindowSet&>(program->Exercises());
  const struct {
    ProgramWindow* window;
    std::vector<const char*> items;  // object names of its 表示 items and submenus
  } windows[] = {
      {&program->Home(), {"Zoom"}},
      {&program->Conjugation(), {"Terms2Terms", "FullForms2", "Zoom"}},
      {&program->Analysis(), {"Terms3Terms", "Zoom"}},
      {&exercises.Exam(), {"Terms4Terms", "Zoom"}},
  };
  for (const auto& w : windows) {
    w.window->EnsureLoaded();
    int viewMenus = 0;
    for (const QAction* menu : w.window->menuBar()->actions()) viewMenus += menu->text() == QStringLiteral("表示(&V)");
    EXPECT_EQ(viewMenus, 1) << w.window->objectName().toStdString();
    QStringList names;
    for (const QAction* item : w.window->ViewMenu().actions())
      names << (item->menu() ? item->menu()->objectName() : item->objectName());
    for (const char* name : w.items)
      EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << w.window->objectName().toStdString() << " " << name;
  }
}

// 表示 → 用語: one choice for every window, its items checked in each, and
// remembered for the next run.
TEST_F(ProgramTest, TheTermsChoiceIsSharedCheckedAndRemembered) {
  ConjugationWindow& table = program->Conjugation();
  AnalysisWindow& analysis = program->Analysis();
  EXPECT_EQ(program->State().Terms, TermStyle::Textbook);  // nothing remembered: the textbook terms
  EXPECT_TRUE(Item(table, "Terms2Textbook")->isChecked());
  EXPECT_EQ(Menu(table, "Terms2Terms")->parent(), &table.ViewMenu());
  EXPECT_EQ(Menu(table, "Terms2Terms")->title(), QStringLiteral("用語(&T)"));
  EXPECT_EQ(Item(table, "Terms2Traditional")->text(), QStringLiteral("従来の用語(&J)"));

  Item(analysis, "Terms3Traditional")->trigger();
  EXPECT_EQ(program->State().Terms, TermStyle::Traditional);
  EXPECT_TRUE(Item(table, "Terms2Traditional")->isChecked());
  EXPECT_FALSE(Item(table, "Terms2Textbook")->isChecked());
  TermStyle nextRun = TermStyle::Textbook;
  TermChoice remembered(nextRun);
  EXPECT_EQ(nextRun, TermStyle::Traditional);

  Item(table, "Terms2Textbook")->trigger();
  EXPECT_TRUE(Item(analysis, "Terms3Textbook")->isChecked());
  TermStyle runAfter = TermStyle::Traditional;
  TermChoice rememberedAgain(runAfter);
  EXPECT_EQ(runAfter, TermStyle::Textbook);
}

}  // namespace
}  // namespace mestul::testing
