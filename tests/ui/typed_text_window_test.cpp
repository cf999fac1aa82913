// Text from the desktop's input method and the clipboard in the three typing
// windows: real QInputMethodEvents sent where the platform's input context
// sends them (the focus object) and real clipboard text pasted with Ctrl+V
// and the クリップボードから入力 item, checked in the shared typing state, in the cells
// drawn, in the beep for text that is not Hangul, and in the key typed next.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "hangul/draw.h"
#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

enum class Which { Conjugation, Analysis, Exam };

class TypedTextWindowTest : public ProgramTest, public ::testing::WithParamInterface<Which> {
 protected:
  TypedTextWindowTest() {
    switch (GetParam()) {
      case Which::Conjugation:
        Shortcut(program->Home(), Qt::Key_C);  // 活用表
        window = &program->Conjugation();
        break;
      case Which::Analysis:
        Shortcut(program->Home(), Qt::Key_A);  // 語形分析
        window = &program->Analysis();
        Shortcut(*window, Qt::Key_E);  // 終止形の分析
        break;
      case Which::Exam: {
        dialogs.yesNoAnswers = {true};  // the default exercise file
        Shortcut(program->Home(), Qt::Key_E);
        ExamWindow& exam = static_cast<ExerciseWindowSet&>(program->Exercises()).Exam();
        exam.SetPauseMilliseconds(50);
        window = &exam;
        QTest::keyClick(window, Qt::Key_F1);  // a question is open
        Settle();
        break;
      }
    }
    Shortcut(*window, Qt::Key_K);  // 韓国2ﾎﾞﾙ
    start = {state().Draw.PenX, state().Draw.PenY};
  }
  SharedState& state() { return program->State(); }

  // Sends what the input context sends on a commit: the event to the focus object.
  void Commit(const QString& text, const QString& preedit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    Settle();
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    Settle();
  }
  // Whether the cell at the n-th position of the input line shows these rows
  // in the glyph colour: in the drawing, or as the window shows it (with
  // what is shown over the drawing).
  ::testing::AssertionResult CellShows(int n, const CellRows& cell) {
    return Shows(window->Surface().Image(), n, cell);
  }
  ::testing::AssertionResult ShownCell(int n, const CellRows& cell) {
    return Shows(window->Surface().grab().toImage(), n, cell);
  }
  ::testing::AssertionResult Shows(const QImage& image, int n, const CellRows& cell) {
    const int x = start.x + n * kCellSize, y = start.y;
    const QRgb glyph = PaletteColor(state().Draw.GlyphColor).rgb();
    for (int row = 0; row < kCellSize; ++row)
      for (int column = 0; column < kCellSize; ++column)
        if ((image.pixel(x + column, y + row) == glyph) != (((cell.row[row] >> (15 - column)) & 1u) != 0))
          return ::testing::AssertionFailure() << "pixel " << column << "," << row << " of cell " << n;
    return ::testing::AssertionSuccess();
  }

  ProgramWindow* window = nullptr;
  PenPosition start;
};

TEST_P(TypedTextWindowTest, TheWindowTakesTheInputMethodAndACommitIsTypedAsItsJamo) {
  // The drawing surface has the focus: the input method asks it and sends it its text.
  ASSERT_EQ(QGuiApplication::focusObject(), &window->Surface());
  QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  // Its windows go beside the cell at the pen.
  EXPECT_EQ(query.value(Qt::ImCursorRectangle).toRect(), QRect(start.x, start.y, kCellSize, kCellSize));

  Commit(QStringLiteral("읽"));
  Commit(QStringLiteral("어"));
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㅇㅣㄺㅇㅓ");
  EXPECT_EQ(state().Typing.InputState, CellState::OpenSyllable);
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(12, 9, 23)));  // 읽
  EXPECT_TRUE(CellShows(1, ComposeOpenSyllable(12, 5)));        // 어
  EXPECT_EQ(beeper.count, 0);
}

TEST_P(TypedTextWindowTest, HangulAsTheTextOfAKeyPressIsTypedLikeACommit) {
  QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QStringLiteral("닭"), Qt::NoModifier);
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㄷㅏㄺ");
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(4, 1, 23)));
  EXPECT_EQ(beeper.count, 0);
  QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QStringLiteral("あい"), Qt::NoModifier);
  EXPECT_EQ(beeper.count, 1);  // one beep for the text, as for a commit
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㄷㅏㄺ");
}

TEST_P(TypedTextWindowTest, TheKeyTypedAfterACommitGoesOnWithTheSyllable) {
  Commit(QStringLiteral("닭"));
  EXPECT_EQ(state().Typing.InputState, CellState::CompoundFinal);
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(4, 1, 23)));  // 닭
  Type(*window, "k");                                          // ㅏ: the compound final splits
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㄷㅏㄹㄱㅏ");
  EXPECT_EQ(state().Typing.InputState, CellState::OpenSyllable);
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(4, 1, 6)));  // 달
  EXPECT_TRUE(CellShows(1, ComposeOpenSyllable(1, 1)));       // 가
  // And the other way: a commit after typed keys joins their syllable.
  Type(*window, "\b\b\b");
  Type(*window, "rk");
  Commit(QStringLiteral("ㄴ"));
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㄱㅏㄴ");
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(1, 1, 3)));  // 간
  EXPECT_EQ(beeper.count, 0);
}

TEST_P(TypedTextWindowTest, TextThatIsNotHangulBeepsOnceAndChangesNothing) {
  Type(*window, "rk");  // 가
  const QImage before = window->Surface().Image();
  for (const QString& text :
       {QStringLiteral("abc"), QStringLiteral("가a"), QStringLiteral("食べる"), QStringLiteral("ㅓ")}) {
    const int beeps = beeper.count;
    Commit(text);
    EXPECT_EQ(beeper.count, beeps + 1) << text.toStdString();
    Paste(text);
    EXPECT_EQ(beeper.count, beeps + 2) << text.toStdString();
  }
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏ"_jamo);
  EXPECT_EQ(state().Typing.InputState, CellState::OpenSyllable);
  EXPECT_EQ(window->Surface().Image(), before);
}

TEST_P(TypedTextWindowTest, TextBeingComposedIsShownAfterTheInputButNotTyped) {
  const QImage before = window->Surface().Image();
  Commit(QString(), QStringLiteral("간"));
  EXPECT_TRUE(state().Typing.InputJamo.empty());
  EXPECT_EQ(window->Surface().Image(), before);               // not drawn into the input line
  EXPECT_TRUE(ShownCell(0, ComposeClosedSyllable(1, 1, 3)));  // but shown at the pen

  Commit(QStringLiteral("가"), QStringLiteral("나"));  // the commit, and the next syllable composing
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏ"_jamo);
  EXPECT_TRUE(CellShows(0, ComposeOpenSyllable(1, 1)));
  EXPECT_TRUE(ShownCell(0, ComposeOpenSyllable(1, 1)));
  EXPECT_TRUE(ShownCell(1, ComposeOpenSyllable(3, 1)));  // 나, in the cell after the input

  Commit(QString(), QString());  // the composing withdrawn
  EXPECT_TRUE(window->Surface().Overlay().isNull());
  EXPECT_TRUE(ShownCell(1, CellRows{}));
  Commit(QString(), QStringLiteral("あ"));  // composing text that is not Hangul is not shown
  EXPECT_TRUE(window->Surface().Overlay().isNull());
  EXPECT_EQ(beeper.count, 0);
}

TEST_P(TypedTextWindowTest, PastedHangulIsTypedFromCtrlVAndTheMenuItem) {
  QAction* item = Item(*window, "PasteHangul");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("クリップボードから入力(&P)"));
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));

  Paste(QStringLiteral("먹었다\n"));  // a copied line ends in a line end
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㅁㅓㄱㅇㅓㅆㄷㅏ");
  EXPECT_TRUE(CellShows(0, ComposeClosedSyllable(7, 5, 1)));    // 먹
  EXPECT_TRUE(CellShows(1, ComposeClosedSyllable(12, 5, 11)));  // 었
  EXPECT_TRUE(CellShows(2, ComposeOpenSyllable(4, 1)));         // 다
  QGuiApplication::clipboard()->setText(QStringLiteral("고"));
  item->trigger();
  Settle();
  Type(*window, "l");  // ㅣ: 고 becomes 괴
  EXPECT_EQ(JamoToCompatUtf8(state().Typing.InputJamo), "ㅁㅓㄱㅇㅓㅆㄷㅏㄱㅚ");
  EXPECT_TRUE(CellShows(3, ComposeOpenSyllable(1, 17)));  // 괴
  EXPECT_EQ(beeper.count, 0);
  QGuiApplication::clipboard()->clear();
  item->trigger();  // nothing to paste
  EXPECT_EQ(beeper.count, 1);
}

TEST_P(TypedTextWindowTest, PunctuationAroundAPasteGoesAndARefusalSaysWhyInTheWindow) {
  Paste(QStringLiteral("먹었어요."));
  EXPECT_EQ(JamoToComposedUtf8(state().Typing.InputJamo), "먹었어요");
  EXPECT_EQ(beeper.count, 0);
  EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

  Paste(QStringLiteral("가a"));
  EXPECT_EQ(beeper.count, 1);
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("入力できません：ハングルでない字「a」があります"));
  QString many;
  for (int k = 0; k < 200'000; ++k) many += QStringLiteral("가");
  Paste(many);  // far more than the line holds: refused before any of it is typed
  EXPECT_EQ(beeper.count, 2);
  EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(
      QStringLiteral("入力できません：200000字は入力欄に収まりません")));
  EXPECT_EQ(JamoToComposedUtf8(state().Typing.InputJamo), "먹었어요");
  // The mode line stays beside the message.
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("ModeLine"))->isVisible());
}

// Opening a menu and closing it with Esc leaves the keyboard with the drawing:
// the next letters type, the menu bar does not take them.
TEST_P(TypedTextWindowTest, AfterAMenuClosedWithEscTheKeysTypeAgain) {
  QMenu* modes = nullptr;
  for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
    if (menu->title() == QStringLiteral("入力方式(&K)")) modes = menu;
  ASSERT_TRUE(modes);
  window->menuBar()->setActiveAction(modes->menuAction());  // as a click on its title opens it
  Settle();
  ASSERT_EQ(QApplication::activePopupWidget(), modes);
  QTest::keyClick(modes, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(QApplication::activePopupWidget());
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget(), &window->Surface());
  for (const char key : {'r', 'k'})  // where the keyboard sends them: to the focus widget
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(QChar::fromLatin1(key)),
                        Qt::NoModifier);
  Settle();
  EXPECT_EQ(state().Typing.InputJamo, "ㄱㅏ"_jamo);
}

INSTANTIATE_TEST_SUITE_P(TypingWindows, TypedTextWindowTest,
                         ::testing::Values(Which::Conjugation, Which::Analysis, Which::Exam),
                         [](const ::testing::TestParamInfo<Which>& which) {
                           return std::string(which.param == Which::Conjugation ? "conjugation"
                                              : which.param == Which::Analysis  ? "AnalConj"
                                                                                : "Exam");
                         });

// Only the typing windows take the input method; Home keeps Ctrl+V unbound.
TEST_F(ProgramTest, TheStartWindowTakesNoInputMethodAndNoPaste) {
  ASSERT_EQ(QGuiApplication::focusWindow(), program->Home().windowHandle());
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
  EXPECT_EQ(Item(program->Home(), "PasteHangul"), nullptr);
}

// With no question open the exercise window takes no typing, pasted or not.
TEST_F(ProgramTest, TheExerciseWindowTypesNothingWithoutAQuestion) {
  dialogs.yesNoAnswers = {true};
  QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
  Settle();
  ProgramWindow& exam = static_cast<ExerciseWindowSet&>(program->Exercises()).Exam();
  QGuiApplication::clipboard()->setText(QStringLiteral("가"));
  QTest::keyClick(&exam, Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(program->State().Typing.InputJamo.empty());
}

}  // namespace
}  // namespace mestul::testing
