// The キー配列 window: F12 in every mode menu opens it beside the window it
// was pressed in without taking the keyboard; it follows the mode and the
// active window, and draws the keys of the mode in force.
#include "ui/session/keymap_window.h"

#include <QApplication>
#include <QLabel>
#include <functional>

#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class KeymapWindowTest : public ProgramTest {
 protected:
  struct TypingWindow {
    const char* name;
    std::function<QWidget&()> open;
  };
  // The three typing windows, each opened as the learner opens it from Home.
  std::vector<TypingWindow> TypingWindows() {
    return {
        {"conjugation",
         [this]() -> QWidget& { return Opened([this] { program->OpenConjugationTable(); }, program->Conjugation()); }},
        {"AnalConj", [this]() -> QWidget& { return Opened([this] { program->OpenAnalysis(); }, program->Analysis()); }},
        {"Exam",
         [this]() -> QWidget& {
           dialogs.yesNoAnswers = {true};  // the default exercise file
           program->OpenExercises();
           Settle();
           ExamWindow& exam = static_cast<ExerciseWindowSet&>(program->Exercises()).Exam();
           QTest::keyClick(&exam, Qt::Key_F1);  // a drill, so that the answer line takes keys
           Settle();
           return exam;
         }},
    };
  }
  static QWidget& Opened(const std::function<void()>& open, QWidget& window) {
    open();
    Settle();
    return window;
  }
  static void PressF12(QWidget& window) {
    QTest::keyClick(&window, Qt::Key_F12);
    Settle();
  }
  KeymapWindow* Map() { return program->Modes().Keymap(); }
  // The pixels of a key's jamo cell in one colour.
  int PixelsIn(char key, int color) {
    const auto cell = Map()->JamoCell(key);
    EXPECT_TRUE(cell) << key;
    int count = 0;
    for (int y = 0; cell && y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        count += Map()->Surface().PixelAt(cell->x + x, cell->y + y) == PaletteColor(color).rgb();
    return count;
  }
  bool Printed(const QString& text) {
    for (const auto& printed : Map()->Surface().PrintedTexts())
      if (printed.text == text) return true;
    return false;
  }
};

TEST_F(KeymapWindowTest, F12IsTheOnlyF12BindingOfEveryModeMenu) {
  program->Conjugation();
  program->Analysis();
  program->Exercises();
  ASSERT_EQ(program->Modes().Menus().size(), 4u);  // Home, conjugation, AnalConj, Exam
  for (const ModeMenuItems& items : program->Modes().Menus()) {
    ASSERT_TRUE(items.keymap);
    EXPECT_EQ(items.keymap->text(), QStringLiteral("キー配列(&M)"));
    EXPECT_EQ(items.keymap->shortcut(), QKeySequence(Qt::Key_F12));
    QWidget* window = qobject_cast<QWidget*>(items.keymap->parent())->window();
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action == items.keymap) continue;
      EXPECT_FALSE(action->shortcuts().contains(QKeySequence(Qt::Key_F12))) << action->objectName().toStdString();
    }
  }
}

TEST_F(KeymapWindowTest, F12OpensTheMapBesideEachTypingWindowWhichKeepsTheKeyboard) {
  for (const TypingWindow& typing : TypingWindows()) {
    SCOPED_TRACE(typing.name);
    QWidget& window = typing.open();
    ASSERT_EQ(QApplication::activeWindow(), &window);
    PressF12(window);
    ASSERT_TRUE(Map());
    EXPECT_TRUE(Map()->isVisible());
    EXPECT_EQ(Map()->windowTitle(), QStringLiteral("キー配列"));
    EXPECT_EQ(Map()->Beside(), &window);
    EXPECT_FALSE(Map()->frameGeometry().intersects(window.frameGeometry()));
    // The keyboard stays with the typing window: keys still type there.
    EXPECT_EQ(QApplication::activeWindow(), &window);
    program->State().Typing.InputJamo.clear();
    program->State().Typing.InputState = CellState::Empty;
    Type(window, "k");
    EXPECT_EQ(JamoToCompatUtf8(program->State().Typing.InputJamo), "ㄱ");
    PressF12(window);  // again: the map goes
    EXPECT_FALSE(Map()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &window);
    window.hide();
    Settle();
  }
}

TEST_F(KeymapWindowTest, TheMapFollowsTheModeAndTheActiveWindow) {
  QWidget& table = TypingWindows()[0].open();
  PressF12(table);
  ASSERT_TRUE(Map() && Map()->isVisible());
  EXPECT_EQ(Map()->Mode(), KeyboardMode::Roman);
  EXPECT_TRUE(Printed(QStringLiteral("入力方式：ローマ字")));
  EXPECT_TRUE(Printed(QStringLiteral("y r i")));  // ㅖ, three keys in ローマ字
  EXPECT_EQ(PixelsIn('R', kCyan), 0);             // no Shift layer in ローマ字
  const int romanR = PixelsIn('r', kWhite);       // ㅓ

  Shortcut(table, Qt::Key_K);  // 韓国2ﾎﾞﾙ
  EXPECT_EQ(Map()->Mode(), KeyboardMode::Korean);
  EXPECT_TRUE(Printed(QStringLiteral("入力方式：韓国2ﾎﾞﾙ")));
  EXPECT_FALSE(Printed(QStringLiteral("y r i")));
  EXPECT_GT(PixelsIn('R', kCyan), 0);        // ㄲ on Shift+R
  EXPECT_NE(PixelsIn('r', kWhite), romanR);  // ㄱ now
  EXPECT_EQ(QApplication::activeWindow(), &table);

  Shortcut(table, Qt::Key_H);  // 変則2ﾎﾞﾙ: ㄲ on ], nothing on Shift+R
  EXPECT_EQ(PixelsIn('R', kCyan), 0);
  EXPECT_GT(PixelsIn(']', kWhite), 0);

  Shortcut(table, Qt::Key_Y);  // 発音ローマ字: its letters instead of a keyboard
  EXPECT_EQ(Map()->Mode(), KeyboardMode::Romaja);
  EXPECT_TRUE(Printed(QStringLiteral("入力方式：発音ローマ字")));
  for (const char* letters : {"kk", "yeo", "ui", "ng", "kh"})
    EXPECT_TRUE(Printed(QString::fromLatin1(letters))) << letters;
  Shortcut(table, Qt::Key_H);

  // Moving the typing window takes the map along.
  const QPoint offset = Map()->pos() - table.pos();
  table.move(table.x() + 40, table.y() + 30);
  Settle();
  EXPECT_EQ(Map()->pos() - table.pos(), offset);
  EXPECT_FALSE(Map()->frameGeometry().intersects(table.frameGeometry()));

  // Another typing window becoming the active one takes the map with it.
  QWidget& analysis = TypingWindows()[1].open();
  EXPECT_TRUE(Map()->isVisible());
  EXPECT_EQ(Map()->Beside(), &analysis);
  EXPECT_EQ(QApplication::activeWindow(), &analysis);
}

// Every typing window names the mode in force on a line of its own below
// the drawing, where nothing drawn can reach it, and follows every change.
TEST_F(KeymapWindowTest, EveryTypingWindowShowsTheModeInForceBelowItsDrawing) {
  for (const TypingWindow& typing : TypingWindows()) {
    SCOPED_TRACE(typing.name);
    QWidget& window = typing.open();
    auto* line = window.findChild<QLabel*>(QStringLiteral("ModeLine"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    Shortcut(window, Qt::Key_Y);
    EXPECT_EQ(line->text(), QStringLiteral("入力：発音ローマ字　F12 キー配列"));
    Shortcut(window, Qt::Key_K);
    EXPECT_EQ(line->text(), QStringLiteral("入力：韓国2ﾎﾞﾙ　F12 キー配列"));
    const auto& surface = static_cast<ProgramWindow&>(window).Surface();
    const QRect lineInWindow(line->mapTo(&window, QPoint()), line->size());
    const QRect surfaceInWindow(surface.mapTo(&window, QPoint()), surface.size());
    EXPECT_FALSE(lineInWindow.intersects(surfaceInWindow));
    EXPECT_GE(lineInWindow.top(), surfaceInWindow.bottom());
    window.hide();
    Settle();
  }
}

// Closed by the window manager, a typing window takes its map with it; the
// map comes back when the window does, and F12 in Home opens it (not hides it).
TEST_F(KeymapWindowTest, TheMapGoesAndComesBackWithItsWindow) {
  for (const TypingWindow& typing : TypingWindows()) {
    SCOPED_TRACE(typing.name);
    QWidget& window = typing.open();
    PressF12(window);
    ASSERT_TRUE(Map() && Map()->isVisible());
    window.close();  // as the window manager's close button does
    Settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Map()->isVisible());
    typing.open();
    EXPECT_TRUE(Map()->isVisible());
    EXPECT_EQ(Map()->Beside(), &window);
    window.close();
    Settle();
    ASSERT_TRUE(program->Home().isVisible());
    PressF12(program->Home());
    EXPECT_TRUE(Map()->isVisible());
    EXPECT_EQ(Map()->Beside(), &program->Home());
    PressF12(program->Home());
    EXPECT_FALSE(Map()->isVisible());
  }
}

TEST_F(KeymapWindowTest, EveryKeyOfEveryModeIsOnTheDrawnKeyboard) {
  for (KeyboardMode mode : {KeyboardMode::Roman, KeyboardMode::KOA2, KeyboardMode::Korean}) {
    const Keymap map = KeymapOf(mode);
    for (const auto* keys : {&map.consonants, &map.vowels})
      for (const KeyJamo& entry : *keys) EXPECT_TRUE(KeymapWindow().JamoCell(entry.key)) << entry.key;
  }
}

}  // namespace
}  // namespace mestul::testing
