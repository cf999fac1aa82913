// The close button of each window's frame, as the window system sends it (a
// real close event): it never ends the program behind the learner's back.
// Home's close is its 終了; AnalConj's and Exam's their quit command (back to
// Home); FileDialog's its キャンセル; conjugation's its keizoku 終了; the
// continue dialogs stay until answered; Next_Ex's close is its O K.  Esc and
// the quit commands still end the program.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/file_dialog.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class CloseButtonTest : public ProgramTest {
 protected:
  CloseButtonTest() {
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &watcher, [this] { ++lastWindowClosed; });
  }

  // The window manager's close: a close event sent to the window's native
  // window, while the application's event loop runs, as in the program, where
  // a window closed as the last one visible ends it (lastWindowClosed).
  void CloseByFrame(QWidget& window) {
    QObject guard;  // its timers go with it, should the loop end early
    QTimer::singleShot(0, &guard, [&] {
      SendFrameClose(window);
      QTimer::singleShot(20, &guard, [] { QApplication::exit(0); });
    });
    QApplication::exec();
    Settle();
  }
  static void SendFrameClose(QWidget& window) {
    ASSERT_NE(window.windowHandle(), nullptr);
    QCloseEvent event;
    QApplication::sendEvent(window.windowHandle(), &event);
  }
  ExerciseWindowSet& exercises() { return static_cast<ExerciseWindowSet&>(program->Exercises()); }
  void OpenExamWithDefaultFile() {
    dialogs.yesNoAnswers = {true};
    Shortcut(program->Home(), Qt::Key_E);
    exercises().Exam().SetPauseMilliseconds(50);
  }
  // The program goes on: Home is shown and nothing asked to end it.
  void ExpectBackHomeStillRunning() {
    EXPECT_TRUE(program->Home().isVisible());
    EXPECT_EQ(programEnded, 0);
    EXPECT_EQ(lastWindowClosed, 0);
  }

  QObject watcher;
  int lastWindowClosed = 0;
};

TEST_F(CloseButtonTest, ClosingHomeIsItsQuit) {
  program->Home().close();
  Settle();
  EXPECT_EQ(programEnded, 1);
}

TEST_F(CloseButtonTest, ClosingTheAnalysisWindowGoesHomeAndEscStillEnds) {
  AnalysisWindow& window = program->Analysis();
  Shortcut(program->Home(), Qt::Key_A);
  Shortcut(window, Qt::Key_E);
  Type(window, "kata");
  Enter(window);
  ASSERT_TRUE(window.ContinueDialog().isVisible());
  CloseByFrame(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.ContinueDialog().isVisible());
  ExpectBackHomeStillRunning();

  Shortcut(program->Home(), Qt::Key_A);
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(programEnded, 1);
}

TEST_F(CloseButtonTest, ClosingTheExerciseWindowDuringADrillIsItsQuitAndEscStillEnds) {
  OpenExamWithDefaultFile();
  ExamWindow& exam = exercises().Exam();
  ASSERT_TRUE(exam.isVisible());
  Shortcut(exam, Qt::Key_N);  // 学習者名の登録: record mode on
  exercises().Chooser().Cancel();
  Settle();
  QTest::keyClick(&exam, Qt::Key_F1);
  Settle();
  ASSERT_TRUE(program->State().Exercise.Drill.QuestionOpen());
  CloseByFrame(exam);
  EXPECT_FALSE(exam.isVisible());
  EXPECT_EQ(program->State().Exercise.RecordMode, RecordStep::Off);
  ExpectBackHomeStillRunning();

  Shortcut(program->Home(), Qt::Key_E);
  ASSERT_TRUE(exam.isVisible());
  QTest::keyClick(&exam, Qt::Key_Escape);
  EXPECT_EQ(programEnded, 1);
}

TEST_F(CloseButtonTest, ClosingTheExerciseWindowDuringThePauseWaitsForTheNextQuestion) {
  OpenExamWithDefaultFile();
  ExamWindow& exam = exercises().Exam();
  exam.SetPauseMilliseconds(300);
  QTest::keyClick(&exam, Qt::Key_F1);
  Settle();
  QTimer::singleShot(100, &exam, [&] { SendFrameClose(exam); });  // while the feedback shows
  QTest::keyClick(&exam, Qt::Key_Return);                         // a wrong answer, then the pause
  Settle();
  EXPECT_FALSE(exam.isVisible());
  ExpectBackHomeStillRunning();
}

TEST_F(CloseButtonTest, ClosingTheFileChooserIsItsCancel) {
  dialogs.yesNoAnswers = {false};  // not exam2.stm: the chooser opens over nothing else
  Shortcut(program->Home(), Qt::Key_E);
  FileDialogWindow& chooser = exercises().Chooser();
  ASSERT_TRUE(chooser.isVisible());
  ASSERT_FALSE(program->Home().isVisible());
  program->State().Exercise.ExerciseFileName = "exam.stm";
  CloseByFrame(chooser);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_TRUE(exercises().Exam().isVisible());
  EXPECT_TRUE(program->State().Exercise.ExerciseFileName.empty());
  EXPECT_EQ(programEnded, 0);
  EXPECT_EQ(lastWindowClosed, 0);
}

TEST_F(CloseButtonTest, ClosingTheTableWindowIsKeizokusQuit) {
  ConjugationWindow& table = program->Conjugation();
  Shortcut(program->Home(), Qt::Key_C);
  Type(table, "kata");
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  ASSERT_TRUE(table.ContinueDialog().isVisible());
  CloseByFrame(table);
  EXPECT_FALSE(table.isVisible());
  EXPECT_FALSE(table.ContinueDialog().isVisible());
  ExpectBackHomeStillRunning();
}

TEST_F(CloseButtonTest, TheContinueDialogsStayUntilAnsweredAndNextExCloseIsItsOk) {
  ConjugationWindow& table = program->Conjugation();
  Shortcut(program->Home(), Qt::Key_C);
  dialogs.inputAnswers = {QStringLiteral("1")};
  Enter(table);
  CloseByFrame(table.ContinueDialog());
  EXPECT_TRUE(table.ContinueDialog().isVisible());
  table.ContinueDialog().SecondButton()->click();
  Settle();

  AnalysisWindow& analysis = program->Analysis();
  Shortcut(program->Home(), Qt::Key_A);
  Enter(analysis);
  CloseByFrame(analysis.ContinueDialog());
  EXPECT_TRUE(analysis.ContinueDialog().isVisible());
  EXPECT_TRUE(analysis.isVisible());
  analysis.ContinueDialog().FirstButton()->click();
  Settle();
  Shortcut(analysis, Qt::Key_Q);

  OpenExamWithDefaultFile();
  ExamWindow& exam = exercises().Exam();
  QTest::keyClick(&exam, Qt::Key_F1);
  Settle();
  for (int n = 1; n <= 10; ++n) Enter(exam);
  ASSERT_TRUE(exam.NextDialog().isVisible());
  CloseByFrame(exam.NextDialog());
  EXPECT_FALSE(exam.NextDialog().isVisible());
  EXPECT_EQ(exam.TitleLabel()->text(), QString::fromUtf8(ExamWindow::kInstruction));
  EXPECT_TRUE(exam.isVisible());
  EXPECT_EQ(programEnded, 0);
  EXPECT_EQ(lastWindowClosed, 0);
}

}  // namespace
}  // namespace mestul::testing
