// Why the right form is right, in the exercise window: the derivation under
// the correct form after a wrong answer and in the summary, fitting the
// window for every entry and kind of exam2.stm; F7 (in Exam and in Next_Ex)
// opens the conjugation table of each wrong answer's word in turn.
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "exercise/answers.h"
#include "exercise/drill.h"
#include "pronunciation/pronunciation.h"
#include "support/fake_espeak.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

class ExplanationTest : public ProgramTest {
 protected:
  ExerciseWindowSet& windows() { return static_cast<ExerciseWindowSet&>(program->Exercises()); }
  ExamWindow& exam() { return windows().Exam(); }
  DrillState& drill() { return program->State().Exercise.Drill; }

  void OpenWithDefaultFile() {
    dialogs.yesNoAnswers = {true};
    QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
    Settle();
    exam().SetPauseMilliseconds(120);
  }
  static void Key(QWidget& window, Qt::Key key) {
    QTest::keyClick(&window, key);
    Settle();
  }
  // Answers the open question wrong; returns what the window printed during the pause.
  std::vector<SurfaceWidget::PrintedText> AnswerWrong() {
    program->State().Typing.InputJamo = "ㅎ"_jamo;
    std::vector<SurfaceWidget::PrintedText> seen;
    QTimer::singleShot(40, [&] { seen = exam().Surface().PrintedTexts(); });
    Key(exam(), Qt::Key_Return);
    return seen;
  }
  static bool Has(const std::vector<SurfaceWidget::PrintedText>& texts, const QString& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  }
};

TEST_F(ExplanationTest, WrongAnswerShowsTheDerivationUnderTheCorrectFormAndInTheSummary) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_F6);
  for (int n = 1; n <= 10; ++n) {
    AnswerTrace trace;
    BuildAnswer(drill().CurrentStem, drill().CurrentCategory, kPastEndingKind, &trace);
    const std::vector<SurfaceWidget::PrintedText> seen = AnswerWrong();
    const DrillQuestion& question = drill().Questions[static_cast<std::size_t>(n)];
    const std::vector<std::string> lines = ExplanationLines(trace);
    ASSERT_FALSE(lines.empty()) << n;
    EXPECT_EQ(question.Explanation, lines.front()) << n;
    EXPECT_EQ(question.ExplanationContraction, lines.size() > 1 ? lines[1] : std::string()) << n;
    // The "＋" of the derivation is drawn one line below "正解", where the correct form begins.
    auto label = std::find_if(seen.begin(), seen.end(), [](const auto& t) { return t.text == QStringLiteral("正解"); });
    ASSERT_NE(label, seen.end()) << n;
    auto plus = std::find_if(label, seen.end(), [](const auto& t) { return t.text == QStringLiteral("＋"); });
    ASSERT_NE(plus, seen.end()) << n;
    EXPECT_GT(plus->at.y, label->at.y) << n;
    EXPECT_GE(plus->at.x, label->at.x + exam().Surface().TextWidth(QStringLiteral("正解")) + 10) << n;
  }
  const std::vector<SurfaceWidget::PrintedText>& summary = exam().Surface().PrintedTexts();
  EXPECT_TRUE(Has(summary, QString::fromUtf8(kExplanationsHeading)));
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(Has(summary, QString::fromStdString(ExplanationNumber(n)))) << n;
  // Below the last wrong answer's line, and the window grew to show all of it.
  auto heading = std::find_if(summary.begin(), summary.end(),
                              [](const auto& t) { return t.text == QString::fromUtf8(kExplanationsHeading); });
  for (auto it = summary.begin(); it != heading; ++it) EXPECT_LT(it->at.y, heading->at.y);
  auto ten = std::find_if(summary.begin(), summary.end(),
                          [](const auto& t) { return t.text == QString::fromStdString(ExplanationNumber(10)); });
  ASSERT_NE(ten, summary.end());
  EXPECT_LE(ten->at.y + 20, exam().Surface().height());
  // Next_Ex does not cover them: it waits below what was drawn.
  const NextExerciseDialog& next = exam().NextDialog();
  ASSERT_TRUE(next.isVisible());
  const QPoint top = exam().Surface().mapToGlobal(QPoint(0, 0));
  EXPECT_GT(next.frameGeometry().top(), top.y() + ten->at.y + 16);
}

// 発音を聞く (Ctrl+P) speaks the last correct form shown, as it is said: the
// pronunciation of its main form; before any is shown it only beeps.
TEST_F(ExplanationTest, SpeakSaysTheLastCorrectFormAsItIsPronounced) {
  OpenWithDefaultFile();
  EXPECT_EQ(exam().SpeakItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  FakeEspeak espeak(/*installed=*/true);
  const int beeps = beeper.count;
  exam().SpeakLastCorrectForm();
  EXPECT_EQ(beeper.count, beeps + 1);  // nothing shown yet
  Key(exam(), Qt::Key_F1);
  AnswerWrong();
  const DrillQuestion& asked = drill().Questions[1];
  AnswerTrace trace;
  const ExerciseAnswer answer = BuildAnswer(asked.Stem, asked.Category, kPresentEndingKind, &trace);
  ASSERT_TRUE(EndsWith(trace.Result, trace.Ending));  // the stem is known: where the ending begins
  const std::optional<FormPronunciation> said =
      PronounceForm(answer.MainAnswer, trace.Result.size() - trace.Ending.size());
  ASSERT_TRUE(said);
  EXPECT_EQ(drill().LastSaid, said->text);
  exam().SpeakLastCorrectForm();
  EXPECT_EQ(espeak.Spoken(3), (QStringList{"-v", "ko", QString::fromStdString(said->text)}));
}

TEST_F(ExplanationTest, EveryDerivationOfExam2FitsTheWindow) {
  OpenWithDefaultFile();
  SurfaceWidget& surface = exam().Surface();
  DrawTarget& draw = program->State().Draw;
  draw.DrawWindow = &surface;
  // The two places a derivation starts: under the correct form, and after "［10］" in the summary.
  surface.SetPrintPosition({0, 0});
  surface.TabTo(kFeedbackColumn);
  const int feedbackLeft = surface.PrintPosition().x + surface.TextWidth(QString::fromUtf8(kCorrectFormLabel)) + 10;
  const int summaryLeft = surface.TextWidth(QString::fromStdString(ExplanationNumber(10))) + 10;
  const int left = std::max(feedbackLeft, summaryLeft);
  int widest = 0;
  for (const ExerciseEntry& entry : windows().ExerciseList())
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      AnswerTrace trace;
      BuildAnswer(entry.Stem, entry.Category, kind, &trace);
      for (const std::string& line : ExplanationLines(trace)) {
        draw.PenX = static_cast<int16_t>(left);
        draw.PenY = 0;
        DrawJamoText(draw, Utf8ToU32(line));
        widest = std::max(widest, draw.PenX - left);
        EXPECT_LE(draw.PenX, surface.width()) << JamoToComposedUtf8(entry.Stem) << " kind " << kind;
      }
      // And the pronunciation line under it, from the correct form's place.
      if (const auto said = PronounceForm(trace.Result)) {
        draw.PenX = static_cast<int16_t>(feedbackLeft);
        DrawJamoText(draw,
                     Utf8ToU32(kPronunciationPrefix) + ToMixedText(said->jamo) + Utf8ToU32("] " + said->ruleNames));
        EXPECT_LE(draw.PenX, surface.width()) << "said: " << JamoToComposedUtf8(entry.Stem) << " kind " << kind;
      }
    }
  EXPECT_GT(widest, 300);  // the lines were drawn
  std::printf("widest derivation: %d px from x = %d in a %d px window\n", widest, left, surface.width());
}

TEST_F(ExplanationTest, F7OpensTheTableOfEachWrongWordInTurn) {
  OpenWithDefaultFile();
  // F7 is this item's alone in the exercise window.
  int boundToF7 = 0;
  for (QAction* action : exam().findChildren<QAction*>())
    if (action->shortcut() == QKeySequence(Qt::Key_F7)) ++boundToF7;
  EXPECT_EQ(boundToF7, 1);
  QAction* item = exam().Action("WrongWordTable");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("間違えた語の活用表(&T)"));

  const int beeps = beeper.count;
  Key(exam(), Qt::Key_F7);  // no drill finished yet
  EXPECT_EQ(beeper.count, beeps + 1);
  EXPECT_FALSE(program->Conjugation().isVisible());

  Key(exam(), Qt::Key_F1);
  for (int n = 1; n <= 10; ++n) {
    if (n == 4 || n == 8) {
      AnswerWrong();
    } else {
      program->State().Typing.InputJamo =
          BuildAnswer(drill().CurrentStem, drill().CurrentCategory, kPresentEndingKind).MainAnswer;
      Key(exam(), Qt::Key_Return);
    }
  }
  NextExerciseDialog& next = exam().NextDialog();
  ASSERT_TRUE(next.isVisible());
  ConjugationWindow& table = program->Conjugation();
  const std::size_t asked = dialogs.asked.size();
  for (int wrong : {4, 8, 4}) {
    next.activateWindow();
    Settle();
    Key(next, Qt::Key_F7);
    ASSERT_TRUE(table.isVisible()) << wrong;
    const DrillQuestion& question = drill().Questions[static_cast<std::size_t>(wrong)];
    EXPECT_EQ(program->State().Conjugation.Stem, question.Stem) << wrong;
    EXPECT_EQ(program->State().Conjugation.PartOfSpeech, CategoryPartOfSpeech(question.Category)) << wrong;
    const auto& printed = table.Surface().PrintedTexts();
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const auto& t) {
      return t.text == QStringLiteral("現在終止形 : ");
    })) << wrong;
    // 終了 closes the table and goes back to no other window.
    QTest::mouseClick(table.ContinueDialog().SecondButton(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(table.isVisible());
    EXPECT_FALSE(program->Home().isVisible());
    EXPECT_TRUE(exam().isVisible());
  }
  EXPECT_EQ(dialogs.asked.size(), asked);  // the part of speech came from the category, no question
}

}  // namespace
}  // namespace mestul::testing
