// The exercise window from Home: the default exercise file, a drill of ten
// questions with its feedback and summary, Next_Ex, the pause, the record
// operations through FileDialog and the record window, the menus and keys.
#include "exercise/ui/exam_window.h"

#include <QElapsedTimer>
#include <QShortcut>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "exercise/answers.h"
#include "exercise/drill.h"
#include "exercise/records.h"
#include "exercise/tsv_exercise_file.h"
#include "exercise/ui/exercise_window_set.h"
#include "exercise/ui/file_dialog.h"
#include "exercise/ui/record_window.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kShortPause = 120;  // ms; one test keeps the real second

class ExamTest : public ProgramTest {
 protected:
  ExamTest() {
    std::random_device seed;
    folder = fs::temp_directory_path() / ("mestul_exam_" + std::to_string(seed()));
    fs::create_directories(folder);
  }
  ~ExamTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  ExerciseWindowSet& windows() { return static_cast<ExerciseWindowSet&>(program->Exercises()); }
  ExamWindow& exam() { return windows().Exam(); }
  FileDialogWindow& chooser() { return windows().Chooser(); }
  ExerciseState& exercise() { return program->State().Exercise; }
  DrillState& drill() { return exercise().Drill; }

  // 練習問題 from Home, Yes to exam2.stm.
  void OpenWithDefaultFile() {
    dialogs.yesNoAnswers = {true};
    QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
    Settle();
    exam().SetPauseMilliseconds(kShortPause);
  }
  void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
    Settle();
  }
  // The forms accepted for the question open now.
  ExerciseAnswer CurrentAnswer() {
    return BuildAnswer(drill().CurrentStem, drill().CurrentCategory, drill().ExerciseKind);
  }
  // Answers the open question (typed text put in place) and presses Enter;
  // returns the texts the window showed during the pause.
  std::vector<QString> Answer(const JamoString& typed) {
    program->State().Typing.InputJamo = typed;
    std::vector<QString> seen;
    QTimer::singleShot(kShortPause / 3, [&] {
      for (const auto& printed : exam().Surface().PrintedTexts()) seen.push_back(printed.text);
    });
    Key(exam(), Qt::Key_Return);
    return seen;
  }
  // A whole drill of the kind; question n is answered right when right(n).
  template <typename Right>
  void RunDrill(Qt::Key key, Right right) {
    Key(exam(), key);
    for (int n = 1; n <= 10; ++n) Answer(right(n) ? CurrentAnswer().MainAnswer : JamoString());
  }
  int Count(const std::vector<QString>& texts, const QString& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
  std::vector<QString> PrintedNow(SurfaceWidget& surface) {
    std::vector<QString> texts;
    for (const auto& printed : surface.PrintedTexts()) texts.push_back(printed.text);
    return texts;
  }
  // Names a file in the chooser's name box and presses Enter there.
  void ChooseName(const std::string& name) {
    ASSERT_TRUE(chooser().isVisible());
    chooser().Text1()->setText(QString::fromStdString(name));
    QTest::keyClick(chooser().Text1(), Qt::Key_Return);
    Settle();
  }
  std::vector<QString> AskedTexts() {
    std::vector<QString> texts;
    for (const auto& asked : dialogs.asked) texts.push_back(asked.text);
    return texts;
  }

  static std::string ReadWholeFileForTest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder;
};

TEST_F(ExamTest, OpensWithTheDefaultFileAndItsDesign) {
  OpenWithDefaultFile();
  EXPECT_TRUE(exam().isVisible());
  EXPECT_FALSE(program->Home().isVisible());
  EXPECT_EQ(exam().windowTitle(), QStringLiteral("*** 用言活用形練習問題 ***"));
  EXPECT_GE(windows().ExerciseList().size(), 150u);
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("学習記録か練習モードをクリックしてください"));
  EXPECT_EQ(exam().Label2()->text(), QStringLiteral("学習者名："));
  EXPECT_TRUE(exam().Label4()->text().isEmpty());
  EXPECT_EQ(exam().Surface().BackColor(), QColor(0, 0, 128));
  EXPECT_EQ(exam().Surface().ForeColor(), QColor(255, 255, 0));
  EXPECT_EQ(program->State().Draw.DrawWindow, &exam().Surface());

  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  const Item items[] = {
      {"PresentEndingForm", "現在終止形の練習(&G)", QKeySequence(Qt::Key_F1)},
      {"PresentPrenominal", "現在連体形の練習(&N)", QKeySequence(Qt::Key_F2)},
      {"PastPrenominal", "過去連体形の練習(&K)", QKeySequence(Qt::Key_F3)},
      {"FuturePrenominal", "未来連体形の練習(&F)", QKeySequence(Qt::Key_F4)},
      {"ConditionalForm", "仮定形の練習(&C)", QKeySequence(Qt::Key_F5)},
      {"PastEndingForm", "過去終止形の練習(&P)", QKeySequence(Qt::Key_F6)},
      {"OpenExerciseFile", "問題ファイルを開く(&O)…", QKeySequence(Qt::CTRL | Qt::Key_L)},
      {"QuitExam", "練習モード終了(&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Name", "学習者名の登録(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"AddRecord", "学習記録の追加(&A)", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"Simple", "学習記録の簡易表示(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Details", "学習記録の詳細表示(&D)", QKeySequence(Qt::CTRL | Qt::Key_D)},
      {"RecCancel", "記録モード終了(&C)", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"Roman4", "ローマ字(&R)", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {"KOA4", "変則2ﾎﾞﾙ(&H)", QKeySequence(Qt::CTRL | Qt::Key_H)},
      {"Korean4", "韓国2ﾎﾞﾙ(&K)", QKeySequence(Qt::CTRL | Qt::Key_K)},
      {"SoundOn", "鳴らす(&S)", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"SoundOff", "鳴らさない(&F)", QKeySequence(Qt::CTRL | Qt::Key_F)},
  };
  for (const Item& item : items) {
    QAction* action = exam().Action(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
  }
  const std::pair<const char*, const char*> menus[] = {{"Exercise", "練習モード(&E)"},
                                                       {"Files", "学習記録(&F)"},
                                                       {"KeyMode4", "入力方式(&K)"},
                                                       {"SoundOnOff", "サウンド(&S)"}};
  for (const auto& [name, title] : menus) {
    ASSERT_NE(Menu(exam(), name), nullptr) << name;
    EXPECT_EQ(Menu(exam(), name)->title(), QString::fromUtf8(title));
  }
}

// After a wrong answer the drill waits for Enter, the correct form, its
// derivation and what the answer was standing; a right answer goes on after
// the pause; 間違えても止まらない brings the pause back after a wrong one too.
TEST_F(ExamTest, AWrongAnswerWaitsForEnterWithWhatItWas) {
  program->State().Exercise.KeepGoingAfterWrongAnswer = false;  // as a learner finds it
  OpenWithDefaultFile();
  QAction* keepGoing = exam().findChild<QAction*>(QStringLiteral("KeepGoing"));
  ASSERT_NE(keepGoing, nullptr);
  EXPECT_EQ(keepGoing->text(), QStringLiteral("間違えても止まらない(&K)"));
  EXPECT_FALSE(keepGoing->isChecked());
  Key(exam(), Qt::Key_F1);
  Answer(CurrentAnswer().MainAnswer);
  EXPECT_EQ(drill().QuestionNumber, 2);

  // The 해요体 of the entry asked for its 現在終止形: another form of the same verb.
  const Predicate predicate = PredicateFromCategory(drill().CurrentStem, drill().CurrentCategory);
  const JamoString other = BuildForm(*FindForm("ayo"), predicate).Words.at(0).Jamo;
  const QString base = QString::fromStdString(JamoToComposedUtf8(drill().CurrentStem + "ㄷㅏ"_jamo));
  program->State().Typing.InputJamo = other;
  Key(exam(), Qt::Key_Return);
  EXPECT_EQ(drill().QuestionNumber, 2);  // the feedback stays
  const std::vector<QString> shown = PrintedNow(exam().Surface());
  EXPECT_EQ(Count(shown, QStringLiteral("間違いです！！")), 1);
  EXPECT_EQ(Count(shown, QStringLiteral("正解")), 1);
  const QString said = QString::fromStdString(JamoToComposedUtf8(other)) + QStringLiteral(" は ") + base +
                       QStringLiteral(" の 해요体 現在です（問題は 現在終止形）");
  EXPECT_EQ(Count(shown, said), 1) << said.toStdString();
  Type(exam(), "ka");  // no answer is typed over the feedback
  EXPECT_EQ(program->State().Typing.InputJamo, other);
  Key(exam(), Qt::Key_Return);
  EXPECT_EQ(drill().QuestionNumber, 3);
  EXPECT_EQ(drill().Questions[2].Result, 0);

  keepGoing->trigger();
  EXPECT_TRUE(program->State().Exercise.KeepGoingAfterWrongAnswer);
  Answer("ㅎ"_jamo);
  EXPECT_EQ(drill().QuestionNumber, 4);  // on after the pause
}

TEST_F(ExamTest, F1DrillOfTenQuestionsWithFeedbackSummaryAndNextEx) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_O, Qt::ControlModifier);  // sounds on
  Key(exam(), Qt::Key_F1);
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《現在終止形の練習》"));
  std::set<int> categories, entries;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(drill().QuestionNumber, n);
    std::vector<QString> question = PrintedNow(exam().Surface());
    ASSERT_GE(question.size(), 2u);
    EXPECT_EQ(question[0], QStringLiteral("問題"));
    EXPECT_EQ(question[1], QString::fromStdString(StandardNumber(n)));
    EXPECT_EQ(Count(question, QStringLiteral("答え：")), 1);
    categories.insert(drill().CurrentCategory);
    entries.insert(drill().Questions[static_cast<std::size_t>(n)].EntryIndex);

    const bool right = n % 3 != 0;  // questions 3, 6 and 9 wrong
    const ExerciseAnswer answer = CurrentAnswer();
    std::vector<QString> seen = Answer(right ? answer.MainAnswer : "ㅎ"_jamo);
    EXPECT_EQ(Count(seen, QStringLiteral("正解です！！")), right ? 1 : 0) << n;
    EXPECT_EQ(Count(seen, QStringLiteral("間違いです！！")), right ? 0 : 1) << n;
    if (!right) {
      EXPECT_EQ(Count(seen, QStringLiteral("正解")), 1) << n;
    }
    EXPECT_EQ(drill().Questions[static_cast<std::size_t>(n)].Result, right ? 1 : 0);
  }
  EXPECT_EQ(categories.size(), 10u);
  EXPECT_EQ(entries.size(), 10u);
  EXPECT_EQ(drill().QuestionNumber, 11);
  EXPECT_EQ(drill().CorrectCount, 7);

  const std::vector<QString> expectedSounds = {"chimes.wav", "chimes.wav", "chord.wav",  "chimes.wav", "chimes.wav",
                                               "chord.wav",  "chimes.wav", "chimes.wav", "chord.wav",  "chimes.wav"};
  ASSERT_EQ(sound.played.size(), expectedSounds.size());
  for (std::size_t i = 0; i < expectedSounds.size(); ++i) EXPECT_TRUE(sound.played[i].endsWith(expectedSounds[i])) << i;

  std::vector<QString> summary = PrintedNow(exam().Surface());
  ASSERT_GE(summary.size(), 4u);
  EXPECT_EQ(summary[0], QStringLiteral("残念ながらあなたは"));
  EXPECT_EQ(summary[1], QStringLiteral(" 3 "));
  EXPECT_EQ(summary[2], QStringLiteral("問　間違えました"));
  EXPECT_EQ(summary[3], QStringLiteral("【あなたの答え】"));
  EXPECT_EQ(Count(summary, QStringLiteral("正解：")), 3);
  EXPECT_EQ(Count(summary, QStringLiteral(" 3 ")), 2);  // the count and question 3
  for (const char* number : {" 6 ", " 9 "}) EXPECT_EQ(Count(summary, QString::fromLatin1(number)), 1);

  NextExerciseDialog& next = exam().NextDialog();
  ASSERT_TRUE(next.isVisible());
  EXPECT_EQ(next.windowTitle(), QStringLiteral("確認"));
  EXPECT_EQ(next.Command1()->text(), QStringLiteral("O K"));
  Key(exam(), Qt::Key_Return);  // Enter after the tenth answer changes nothing
  EXPECT_EQ(drill().QuestionNumber, 11);
  QTest::mouseClick(next.Command1(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(next.isVisible());
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("学習記録か練習モードをクリックしてください"));
  EXPECT_TRUE(exam().Surface().PrintedTexts().empty());
}

TEST_F(ExamTest, PastEndingSecondFormIsShownAfterASlash) {
  // Ten categories whose past ending form has a second, contracted form.
  const std::vector<ExerciseEntry> list = {
      {"ㄱㅐ"_jamo, 3, "たたむ"},
      {"ㅂㅗ"_jamo, 5, "見る"},
      {"ㄷㅚ"_jamo, 6, "なる"},
      {"ㅈㅜ"_jamo, 7, "与える"},
      {"ㅁㅏㅅㅣ"_jamo, 8, "飲む"},
      {"ㄱㅗㅇㅂㅜㅎㅏ"_jamo, 20, "勉強する"},
      {"ㅂㅚㅂ"_jamo, 24, "お目にかかる"},
      {"ㄱㅖㅅㅣ"_jamo, 33, "いらっしゃる"},
      {"ㅅㅔ"_jamo, 37, "強い"},
      {"ㄲㅐㄲㅡㅅㅎㅏ"_jamo, 50, "きれいだ"},
  };
  const fs::path file = folder / "second_forms.stm";
  std::optional<std::string> content = EncodeExerciseFile(list);
  ASSERT_TRUE(content.has_value());
  std::ofstream(file, std::ios::binary) << *content;

  OpenWithDefaultFile();
  windows().LoadExerciseList(file.string());
  ASSERT_EQ(windows().ExerciseList(), list);
  Key(exam(), Qt::Key_F6);
  for (int n = 1; n <= 10; ++n) {
    const ExerciseAnswer answer = CurrentAnswer();
    ASSERT_FALSE(answer.AltAnswer.empty()) << n;
    // Wrong (an extra jamo): the correct text is both forms with "/" between them.
    std::vector<QString> seen = Answer(answer.AltAnswer + "ㅎ"_jamo);
    EXPECT_EQ(Count(seen, QStringLiteral("間違いです！！")), 1) << n;
    EXPECT_EQ(Count(seen, QStringLiteral("/")), 1) << n;
    EXPECT_EQ(drill().Questions[static_cast<std::size_t>(n)].CorrectText, answer.MainAnswer + "/" + answer.AltAnswer);
  }
  // A new drill while Next_Ex is still open; the second form alone is right.
  exam().activateWindow();
  Settle();
  Key(exam(), Qt::Key_F6);
  EXPECT_EQ(drill().QuestionNumber, 1);
  EXPECT_EQ(PrintedNow(exam().Surface()).front(), QStringLiteral("問題"));  // coming back from Next_Ex cleared it
  Answer(CurrentAnswer().AltAnswer);
  EXPECT_EQ(drill().Questions[1].Result, 1);
}

TEST_F(ExamTest, TheRealPauseLastsASecondWithTheFeedbackShown) {
  OpenWithDefaultFile();
  exam().SetPauseMilliseconds(1000);
  Key(exam(), Qt::Key_F1);
  program->State().Typing.InputJamo = CurrentAnswer().MainAnswer;
  bool shownDuringPause = false;
  QTimer::singleShot(300, [&] {
    // Events go on being handled meanwhile: the feedback is on the window.
    shownDuringPause = Count(PrintedNow(exam().Surface()), QStringLiteral("正解です！！")) == 1;
  });
  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(&exam(), Qt::Key_Return);
  EXPECT_GE(timer.elapsed(), 1000);
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_TRUE(shownDuringPause);
  EXPECT_EQ(drill().QuestionNumber, 2);
  EXPECT_TRUE(program->State().Typing.InputJamo.empty());  // question 2 starts afresh
  Type(exam(), "k");
  EXPECT_EQ(program->State().Typing.InputJamo, "ㄱ"_jamo);
}

TEST_F(ExamTest, RegisteringALearnerRecordsEachDrillAndTheDisplaysShowThem) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_N, Qt::ControlModifier);  // 学習者名の登録
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_EQ(chooser().windowTitle(), QStringLiteral("練習問題用ファイル"));
  EXPECT_EQ(chooser().Combo1()->currentText(), QStringLiteral("*.scr"));
  EXPECT_TRUE(exam().isVisible());  // stays usable behind the chooser
  EXPECT_EQ(exercise().RecordMode, 1);
  const std::string learner = (folder / "kim").string();
  ChooseName(learner);
  EXPECT_FALSE(chooser().isVisible());
  // The learner's name in the field, the record file's full name as its tooltip.
  const std::string recordFile = learner + ".scr";
  EXPECT_EQ(exam().Label4()->text(), QStringLiteral("kim"));
  EXPECT_EQ(exam().Label4()->toolTip(), QString::fromStdString(recordFile));

  RunDrill(Qt::Key_F1, [](int n) { return n <= 6; });
  EXPECT_EQ(exercise().RecordMode, 2);
  EXPECT_EQ(exam().Label4()->text(), QStringLiteral("kim"));  // also once ".scr" was added to the name
  EXPECT_EQ(exam().Label4()->toolTip(), QString::fromStdString(recordFile));
  RecordFile first = ReadRecordFile(recordFile);
  ASSERT_TRUE(first.readable) << first.error;
  ASSERT_EQ(first.blocks.size(), 1u);
  EXPECT_EQ(first.blocks[0].Kind, 1);
  EXPECT_EQ(first.blocks[0].CorrectCount, 6);
  EXPECT_EQ(first.blocks[0].Questions[9].Result, 0);
  EXPECT_EQ(first.blocks[0].Questions[0].EntryIndex, drill().Questions[1].EntryIndex);
  QTest::mouseClick(exam().NextDialog().Command1(), Qt::LeftButton);
  Settle();

  RunDrill(Qt::Key_F3, [](int) { return true; });
  RecordFile both = ReadRecordFile(recordFile);
  ASSERT_EQ(both.blocks.size(), 2u);
  EXPECT_TRUE(both.problems.empty());
  EXPECT_EQ(both.blocks[0], first.blocks[0]);  // the first block untouched
  EXPECT_EQ(both.blocks[1].Kind, 3);
  EXPECT_EQ(both.blocks[1].CorrectCount, 10);
  QTest::mouseClick(exam().NextDialog().Command1(), Qt::LeftButton);
  Settle();

  // Simple display: one line per drill, then "よろしいですか？" and back to
  // Exam.  The chooser proposes the learner's own record file.
  dialogs.asked.clear();
  Key(exam(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(exam().isVisible());
  EXPECT_EQ(exercise().DisplayMode, 1);
  EXPECT_EQ(chooser().Text1()->text(), QString::fromStdString(recordFile));
  QTest::mouseClick(chooser().Command1(), Qt::LeftButton);
  Settle();
  QTRY_VERIFY_WITH_TIMEOUT(!dialogs.asked.empty(), 2000);
  Settle();
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QStringLiteral("よろしいですか？")});
  RecordWindow& records = windows().Records();
  EXPECT_EQ(records.windowTitle(), QStringLiteral("*** 学習の記録 ***"));
  std::vector<QString> lines = PrintedNow(records.Surface());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const QString& t) { return t.startsWith(QStringLiteral("学習日：")); }),
            2);
  EXPECT_EQ(Count(lines, QStringLiteral("現在終止形")), 1);
  EXPECT_EQ(Count(lines, QStringLiteral("過去連体形")), 1);
  EXPECT_EQ(Count(lines, QStringLiteral(" 6 問正解です")), 1);
  EXPECT_EQ(Count(lines, QStringLiteral(" 10 問正解です")), 1);
  EXPECT_FALSE(records.isVisible());
  EXPECT_TRUE(exam().isVisible());

  // Detailed display, No after the first block: its ten lines stay shown, back to Exam at once.
  dialogs.asked.clear();
  dialogs.yesNoAnswers = {false};
  Key(exam(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(exercise().DisplayMode, 2);
  EXPECT_EQ(chooser().Text1()->text(), QString::fromStdString(recordFile));
  ChooseName(recordFile);
  QTRY_VERIFY_WITH_TIMEOUT(!dialogs.asked.empty(), 2000);
  Settle();
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QStringLiteral("続けますか？")});
  lines = PrintedNow(records.Surface());
  EXPECT_EQ(Count(lines, QStringLiteral("○")), 6);
  EXPECT_EQ(Count(lines, QStringLiteral("×")), 4);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Count(lines, QString::fromStdString("(" + StandardNumber(i) + ")")), 1) << i;
  EXPECT_TRUE(exam().isVisible());

  // Yes after each block: then the end message.
  dialogs.asked.clear();
  dialogs.yesNoAnswers = {true, true};
  Key(exam(), Qt::Key_D, Qt::ControlModifier);
  ChooseName(recordFile);
  QTRY_VERIFY_WITH_TIMEOUT(dialogs.asked.size() >= 3, 2000);
  Settle();
  EXPECT_EQ(AskedTexts(), (std::vector<QString>{QStringLiteral("続けますか？"), QStringLiteral("続けますか？"),
                                                QStringLiteral("データは以上で終わりです")}));
  EXPECT_TRUE(exam().isVisible());

  // Record mode goes on into the learner's own file after the displays.
  EXPECT_EQ(exercise().RecordMode, 2);
  EXPECT_EQ(exercise().ExerciseFileName, recordFile);
}

// Registering a learner whose record file already holds results asks before
// the next drill would empty it: No keeps every result and leaves record mode
// off; Yes starts the file afresh.
TEST_F(ExamTest, RegisteringOverAFileWithResultsAsksBeforeEmptyingIt) {
  const std::string learner = (folder / "lee").string();
  DrillRecord old;
  old.Date = "12-19-1995";
  old.Kind = 2;
  old.CorrectCount = 7;
  std::string written = EncodeRecordBlock(old) + EncodeRecordBlock(old);
  std::ofstream(learner + ".scr", std::ios::binary) << written;
  OpenWithDefaultFile();

  dialogs.asked.clear();
  dialogs.yesNoAnswers = {false};
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName(learner);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, ScriptedDialogs::Kind::YesNo);
  EXPECT_EQ(
      dialogs.asked[0].text,
      QString::fromStdString("「" + learner + ".scr」には2回分の学習記録があります。記録を消して新しく始めますか？"));
  EXPECT_EQ(exercise().RecordMode, 0);
  EXPECT_TRUE(exam().Label4()->text().isEmpty());
  RunDrill(Qt::Key_F1, [](int) { return true; });
  EXPECT_EQ(ReadWholeFileForTest(learner + ".scr"), written);  // untouched
  QTest::mouseClick(exam().NextDialog().Command1(), Qt::LeftButton);
  Settle();

  dialogs.yesNoAnswers = {true};
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName(learner);
  EXPECT_EQ(exercise().RecordMode, 1);
  RunDrill(Qt::Key_F2, [](int) { return true; });
  RecordFile afresh = ReadRecordFile(learner + ".scr");
  ASSERT_EQ(afresh.blocks.size(), 1u);
  EXPECT_EQ(afresh.blocks[0].Kind, 2);
  EXPECT_EQ(afresh.blocks[0].CorrectCount, 10);
}

// The name is checked when it is chosen, not after ten answers: no name is
// refused at once; a file whose first block is damaged is asked about all
// the same, with what could be read.
TEST_F(ExamTest, RegisteringRefusesNoNameAndAsksAboutADamagedFile) {
  OpenWithDefaultFile();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName((folder / "").string());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, ScriptedDialogs::Kind::Message);
  EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("学習者名が入力されていません")));
  EXPECT_EQ(exercise().RecordMode, 0);
  EXPECT_TRUE(exam().Label4()->text().isEmpty());

  const std::string learner = (folder / "park").string();
  DrillRecord old;
  old.Date = "12-19-1995";
  old.Kind = 2;
  const std::string written = "12-18-1995\r\n two \r\n" + EncodeRecordBlock(old);
  std::ofstream(learner + ".scr", std::ios::binary) << written;
  dialogs.asked.clear();
  dialogs.yesNoAnswers = {false};
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName(learner);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, ScriptedDialogs::Kind::YesNo);
  EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("読める学習記録が1回分")));
  EXPECT_EQ(exercise().RecordMode, 0);
  RunDrill(Qt::Key_F1, [](int) { return true; });
  EXPECT_EQ(ReadWholeFileForTest(learner + ".scr"), written);  // untouched
}

// Many drills: the simple display fills the record window a page at a time
// (its drawing never grows past the window) and asks before the next page.
TEST_F(ExamTest, SimpleDisplayOfManyDrillsPagesTheWindow) {
  const std::string file = (folder / "many.scr").string();
  {
    std::ofstream out(file, std::ios::binary);
    DrillRecord record;
    record.Date = "12-19-1995";
    record.Kind = 1;
    for (int i = 0; i < 2000; ++i) out << EncodeRecordBlock(record);
  }
  OpenWithDefaultFile();
  dialogs.asked.clear();
  dialogs.yesNoAnswers = {true, false};
  Key(exam(), Qt::Key_S, Qt::ControlModifier);
  ChooseName(file);
  QTRY_VERIFY_WITH_TIMEOUT(dialogs.asked.size() >= 2, 5000);
  Settle();
  EXPECT_EQ(AskedTexts(), (std::vector<QString>{QStringLiteral("続けますか？"), QStringLiteral("続けますか？")}));
  SurfaceWidget& surface = windows().Records().Surface();
  const auto lines = PrintedNow(surface);
  const int perPage = surface.height() / surface.TextHeight();
  EXPECT_EQ(static_cast<int>(lines.size()), 3 * perPage);  // the second page, whole
  EXPECT_LE(surface.Image().height(), std::max(surface.height(), 1));
  EXPECT_TRUE(exam().isVisible());
}

TEST_F(ExamTest, CancellingTheChooserDuringADrillLeavesTheQuestionOpenAndRecordsNothing) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_F2);
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  QTest::mouseClick(chooser().Command2(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_TRUE(exercise().ExerciseFileName.empty());
  EXPECT_EQ(exercise().RecordMode, 0);  // no name: nothing could be recorded
  EXPECT_TRUE(exam().Label4()->text().isEmpty());
  EXPECT_TRUE(exam().Surface().PrintedTexts().empty());  // the window was cleared

  ASSERT_EQ(drill().QuestionNumber, 1);
  Answer(CurrentAnswer().MainAnswer);
  EXPECT_EQ(drill().Questions[1].Result, 1);
  for (int n = 2; n <= 10; ++n) Answer({});
  EXPECT_TRUE(exam().NextDialog().isVisible());
  EXPECT_FALSE(fs::exists(".scr"));
}

TEST_F(ExamTest, TheChooserLoadsAnotherExerciseFile) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_TRUE(chooser().Text1()->text().isEmpty());
  EXPECT_FALSE(exam().isVisible());
  EXPECT_EQ(chooser().Combo1()->count(), 7);
  EXPECT_EQ(chooser().Combo1()->itemText(3), QStringLiteral("*.txt; *.bas"));

  // A folder of our own: one exercise file, two record files.
  fs::copy_file("data/exam.stm", folder / "lesson.stm");
  std::ofstream(folder / "a.scr") << "";
  std::ofstream(folder / "b.scr") << "";
  chooser().Model().ChangeDirectory(folder.string());
  chooser().Combo1()->setEditText(QStringLiteral("*.scr"));
  QTest::keyClick(chooser().Combo1(), Qt::Key_Return);  // Enter in the pattern box
  Settle();
  ASSERT_EQ(chooser().File1()->count(), 2);
  EXPECT_EQ(chooser().Text3()->text(), QString::fromStdString(folder.string()));
  EXPECT_EQ(chooser().Text1()->text(), QString::fromStdString((folder / "a.scr").string()));

  chooser().Combo1()->setEditText(QStringLiteral("*.stm"));
  QTest::keyClick(chooser().Combo1(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(chooser().File1()->count(), 1);
  QListWidgetItem* item = chooser().File1()->item(0);
  // A double click as the window system gives it: press, release, double click, release.
  const QPoint at = chooser().File1()->visualItemRect(item).center();
  QWidget* viewport = chooser().File1()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  Settle();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "lesson.stm").string());
  EXPECT_GE(windows().ExerciseList().size(), 30u);
  Key(exam(), Qt::Key_F5);
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《仮　定　形の練習》"));
  EXPECT_EQ(drill().QuestionNumber, 1);
}

TEST_F(ExamTest, TheChooserLoadsAReadableExerciseFileWithItsProblemsByLine) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  // The shipped short list as a .tsv file, and one broken line after it.
  const ExerciseFile shipped = LoadExerciseFile("data/exam.stm");
  const TsvEncoding tsv = EncodeTsvExerciseFile(shipped.entries);
  ASSERT_TRUE(tsv.content);
  std::ofstream(folder / "Lesson.TSV", std::ios::binary) << *tsv.content << "# 間違い\n가\t1\t行く\n";
  std::ofstream(folder / "kim.scr") << "";
  chooser().Model().ChangeDirectory(folder.string());
  chooser().Combo1()->setEditText(QStringLiteral("*.stm; *.tsv"));
  QTest::keyClick(chooser().Combo1(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(chooser().File1()->count(), 1);
  EXPECT_EQ(chooser().File1()->item(0)->text(), QStringLiteral("Lesson.TSV"));

  dialogs.asked.clear();
  ChooseName((folder / "Lesson.TSV").string());
  EXPECT_TRUE(exam().isVisible());
  ASSERT_EQ(windows().ExerciseList().size(), shipped.entries.size() + 1);
  EXPECT_TRUE(std::equal(shipped.entries.begin(), shipped.entries.end(), windows().ExerciseList().begin()));
  const std::vector<QString> asked = AskedTexts();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].contains(QString::fromUtf8("第 61 問（63 行目）：辞書形「가」が「다」で終わっていません")))
      << asked[0].toStdString();
}

// Whether any pixel of the 16 x 16 cell at (x, y) shows the glyph colour.
bool CellHasGlyphPixels(const SurfaceWidget& surface, int x, int y) {
  for (int dy = 0; dy < kCellSize; ++dy)
    for (int dx = 0; dx < kCellSize; ++dx)
      if (surface.PixelAt(x + dx, y + dy) == PaletteColor(kWhite).rgb()) return true;
  return false;
}

// A drill started over a drill (its question open with an answer half
// typed, or its summary shown) starts on a clean window; keys typed while
// no question is open are ignored, as Enter is.
TEST_F(ExamTest, ADrillStartedOverADrillShowsOneCleanQuestionAndKeysWaitForAQuestion) {
  OpenWithDefaultFile();
  SurfaceWidget& surface = exam().Surface();
  Type(exam(), "kak");  // no question yet
  EXPECT_TRUE(program->State().Typing.InputJamo.empty());
  EXPECT_TRUE(surface.Image().isNull() ||
              !CellHasGlyphPixels(surface, program->State().Draw.PenX, program->State().Draw.PenY));

  Key(exam(), Qt::Key_F1);
  const Point answerPen{program->State().Draw.PenX, program->State().Draw.PenY};
  Type(exam(), "ka");
  ASSERT_TRUE(CellHasGlyphPixels(surface, answerPen.x, answerPen.y));
  for (Qt::Key again : {Qt::Key_F1, Qt::Key_F3}) {
    Key(exam(), again);
    const std::vector<QString> shown = PrintedNow(surface);
    EXPECT_EQ(Count(shown, QStringLiteral("問題")), 1) << again;
    EXPECT_EQ(Count(shown, QStringLiteral("答え：")), 1) << again;
    EXPECT_EQ(shown.size(), 5u) << again;  // 問題, the number, ": ", the note, 答え：
    EXPECT_TRUE(program->State().Typing.InputJamo.empty()) << again;
    EXPECT_FALSE(CellHasGlyphPixels(surface, answerPen.x, answerPen.y)) << again;
    Type(exam(), "ka");
  }

  for (int n = 1; n <= 10; ++n) Answer({});
  ASSERT_TRUE(exam().NextDialog().isVisible());
  const TypingState typed = program->State().Typing;
  Type(exam(), "kak");  // the summary is shown: no question open
  Key(exam(), Qt::Key_Backspace);
  EXPECT_EQ(program->State().Typing.InputJamo, typed.InputJamo);
  EXPECT_EQ(program->State().Typing.InputState, typed.InputState);

  exam().activateWindow();
  Settle();
  Key(exam(), Qt::Key_F2);                        // over the summary
  EXPECT_FALSE(exam().NextDialog().isVisible());  // its O K would wipe the new question
  const std::vector<QString> shown = PrintedNow(surface);
  EXPECT_EQ(Count(shown, QStringLiteral("残念ながらあなたは")), 0);
  EXPECT_EQ(Count(shown, QStringLiteral("問題")), 1);
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《現在連体形の練習》"));
}

// 問題ファイルを開く…: after a failed load, another exercise file is chosen
// from Exam itself; record mode, the learner and the display mode stay.
TEST_F(ExamTest, OpenExerciseFileLoadsAnotherListAndLeavesTheRecordModes) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  ChooseName((folder / "missing.stm").string());  // cannot be read
  ASSERT_TRUE(exam().isVisible());
  ASSERT_TRUE(windows().ExerciseList().empty());
  Key(exam(), Qt::Key_N, Qt::ControlModifier);  // a learner, record mode on
  ChooseName((folder / "kim").string());
  ASSERT_EQ(exercise().RecordMode, 1);
  exercise().DisplayMode = 1;  // as after a simple display
  fs::copy_file("data/exam.stm", folder / "lesson.stm");

  Key(exam(), Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_EQ(chooser().Combo1()->currentText(), QStringLiteral("*.stm"));
  ASSERT_EQ(chooser().File1()->count(), 0);
  EXPECT_TRUE(chooser().Text1()->text().isEmpty());         // not the learner's name typed last: no file is in use
  QTest::mouseClick(chooser().Command2(), Qt::LeftButton);  // キャンセル first: nothing changes
  Settle();
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(exercise().RecordMode, 1);
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "kim").string());
  EXPECT_EQ(exam().Label4()->text(), QStringLiteral("kim"));

  Key(exam(), Qt::Key_L, Qt::ControlModifier);
  ChooseName((folder / "lesson.stm").string());
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_FALSE(windows().Records().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(windows().ExerciseList().size(), 60u);
  EXPECT_EQ(exercise().RecordMode, 1);
  EXPECT_EQ(exercise().DisplayMode, 1);
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "kim").string());  // results still go to the learner's file
  EXPECT_EQ(exam().Label4()->text(), QStringLiteral("kim"));
  Key(exam(), Qt::Key_F1);
  EXPECT_EQ(drill().QuestionNumber, 1);
  Key(exam(), Qt::Key_L, Qt::ControlModifier);  // again: the file in use is proposed
  EXPECT_EQ(chooser().Text1()->text(), QString::fromStdString((folder / "lesson.stm").string()));
}

TEST_F(ExamTest, AListOfTooFewCategoriesRefusesTheDrill) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  QTest::mouseClick(chooser().Command2(), Qt::LeftButton);  // no exercise file at all
  Settle();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F1);
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QString::fromUtf8(kNoExerciseListMessage)});
  EXPECT_EQ(drill().QuestionNumber, 0);
  Key(exam(), Qt::Key_Return);  // Enter with no question open
  EXPECT_EQ(drill().QuestionNumber, 0);
}

TEST_F(ExamTest, SoundItemsQuitAndEsc) {
  OpenWithDefaultFile();
  QAction* on = exam().Action("SoundOn");
  QAction* off = exam().Action("SoundOff");
  EXPECT_FALSE(on->isChecked());
  EXPECT_TRUE(off->isChecked());
  EXPECT_EQ(exercise().SoundEnabled, 0);
  Key(exam(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(on->isChecked());
  EXPECT_FALSE(off->isChecked());
  EXPECT_EQ(exercise().SoundEnabled, 1);

  Key(exam(), Qt::Key_H, Qt::ControlModifier);  // 変則2ﾎﾞﾙ in all four mode menus
  EXPECT_EQ(CheckedModes(), (std::vector<int>{2, 2, 2, 2}));

  Key(exam(), Qt::Key_F4);
  exercise().RecordMode = 2;
  windows().SetLearnerName("kim.scr");
  Key(exam(), Qt::Key_Q, Qt::ControlModifier);  // 練習モード終了
  EXPECT_FALSE(exam().isVisible());
  EXPECT_TRUE(program->Home().isVisible());
  EXPECT_EQ(exercise().RecordMode, 0);
  EXPECT_EQ(exercise().DisplayMode, 0);
  EXPECT_TRUE(exercise().ExerciseFileName.empty());
  EXPECT_TRUE(exam().Label4()->text().isEmpty());
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《未来連体形の練習》"));  // stays until Next_Ex

  // Back again: no question this time, the sound setting kept; Esc ends the program mid-drill.
  dialogs.asked.clear();
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_TRUE(on->isChecked());
  Key(exam(), Qt::Key_F1);
  Key(exam(), Qt::Key_Escape);
  EXPECT_EQ(programEnded, 1);
}

// The two drills of mistakes are menu items of 練習モード on keys no other
// item of the window (or of Next_Ex) uses.
TEST_F(ExamTest, WeakDrillAndReviewItemsHaveKeysOfTheirOwn) {
  OpenWithDefaultFile();
  QAction* weak = exam().Action("WeakDrill");
  QAction* review = exam().Action("ReviewMistakes");
  ASSERT_TRUE(weak && review);
  EXPECT_EQ(weak->text(), QStringLiteral("苦手な問題の練習(&W)"));
  EXPECT_EQ(review->text(), QStringLiteral("間違えた問題をもう一度(&R)"));
  EXPECT_EQ(weak->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(review->shortcut(), QKeySequence(Qt::Key_F8));
  std::map<QString, QString> keys;
  for (QAction* action : exam().findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    const QString key = action->shortcut().toString();
    EXPECT_FALSE(keys.count(key)) << key.toStdString() << ": " << keys[key].toStdString() << " and "
                                  << action->objectName().toStdString();
    keys[key] = action->objectName();
  }
  for (QShortcut* shortcut : exam().NextDialog().findChildren<QShortcut*>())
    EXPECT_FALSE(keys.count(shortcut->key().toString()) && shortcut->key() != review->shortcut())
        << shortcut->key().toString().toStdString();
}

// F8 in Next_Ex after a drill with mistakes asks them again until each is
// right once; the review is recorded in the learner's file with its mark.
TEST_F(ExamTest, ReviewFromNextExUntilEachMistakeIsRight) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  const std::string recordFile = (folder / "park.scr").string();
  ChooseName(recordFile);
  RunDrill(Qt::Key_F2, [](int n) { return n != 4 && n != 8; });
  NextExerciseDialog& next = exam().NextDialog();
  ASSERT_TRUE(next.isVisible());
  const DrillState drilled = drill();

  QTest::keyClick(&next, Qt::Key_F8);
  Settle();
  EXPECT_FALSE(next.isVisible());
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《現在連体形の復習》"));
  const std::vector<std::pair<int, bool>> asked = {{4, true}, {8, false}, {8, true}};
  for (const auto& [number, right] : asked) {
    ASSERT_EQ(drill().QuestionNumber, number);
    const int index = drilled.Questions[static_cast<std::size_t>(number)].EntryIndex;
    EXPECT_EQ(drill().CurrentStem, windows().ExerciseList()[static_cast<std::size_t>(index - 1)].Stem);
    std::vector<QString> question = PrintedNow(exam().Surface());
    ASSERT_GE(question.size(), 2u);
    EXPECT_EQ(question[0], QStringLiteral("問題"));  // one question on a clean window
    EXPECT_EQ(question[1], QString::fromStdString(StandardNumber(number)));
    Answer(right ? CurrentAnswer().MainAnswer : JamoString());
  }
  EXPECT_EQ(drill().QuestionNumber, 11);
  std::vector<QString> summary = PrintedNow(exam().Surface());
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary[0], QString::fromUtf8(kReviewDoneText));
  EXPECT_EQ(Count(summary, QStringLiteral(" 2 回目で正解")), 1);
  EXPECT_TRUE(next.isVisible());

  RecordFile records = ReadRecordFile(recordFile);
  ASSERT_EQ(records.blocks.size(), 2u);
  EXPECT_FALSE(records.blocks[0].Review);
  EXPECT_TRUE(records.blocks[1].Review);
  EXPECT_EQ(records.blocks[1].Kind, 2);
  EXPECT_EQ(records.blocks[1].CorrectCount, 9);  // question 8 needed a second answer
  EXPECT_NE(ReadWholeFileForTest(recordFile).find("\r\n+2 \r\n"), std::string::npos);

  // O K as ever; then the menu item, with nothing to review after an all-right drill.
  QTest::mouseClick(next.Command1(), Qt::LeftButton);
  Settle();
  RunDrill(Qt::Key_F1, [](int) { return true; });
  QTest::mouseClick(next.Command1(), Qt::LeftButton);
  Settle();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F8);
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QString::fromUtf8(kNoMistakesToReviewMessage)});
  EXPECT_EQ(drill().QuestionNumber, 11);
}

// F9 weighs the questions by the registered learner's record file; without
// one it says so and gives the plain drill.
TEST_F(ExamTest, WeakDrillFromTheLearnersRecordFile) {
  OpenWithDefaultFile();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F9);
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QString::fromUtf8(kNoRecordsForWeakDrillMessage)});
  EXPECT_EQ(exam().Label1()->text(), QStringLiteral("《現在終止形の練習》"));
  EXPECT_EQ(drill().QuestionNumber, 1);

  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  const std::string recordFile = (folder / "choi.scr").string();
  ChooseName(recordFile);
  RunDrill(Qt::Key_F5, [](int n) { return n > 5; });
  QTest::mouseClick(exam().NextDialog().Command1(), Qt::LeftButton);
  Settle();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F9);
  EXPECT_TRUE(dialogs.asked.empty());
  // Only kind 5 has mistakes: its weight 1 + 9 × 5/11 against 1 for each other kind.
  EXPECT_TRUE(exam().Label1()->text().endsWith(QStringLiteral("の練習（苦手な問題）》")))
      << exam().Label1()->text().toStdString();
  std::set<int> categories, entries;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(drill().QuestionNumber, n);
    categories.insert(drill().CurrentCategory);
    entries.insert(drill().Questions[static_cast<std::size_t>(n)].EntryIndex);
    Answer(CurrentAnswer().MainAnswer);
  }
  EXPECT_EQ(categories.size(), 10u);
  EXPECT_EQ(entries.size(), 10u);
  EXPECT_EQ(ReadRecordFile(recordFile).blocks.size(), 2u);  // recorded like any drill
}

}  // namespace
}  // namespace mestul::testing
