// The exercise window from Home: the default exercise file, a drill of ten
// questions with its feedback and summary, Next_Ex, the pause, the record
// operations through FileDialog and the record window, the menus and keys.
#include "ui/exercise/exam_window.h"

#include <QAbstractSeries>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QShortcut>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "exercise/answers.h"
#include "exercise/chosen_forms.h"
#include "exercise/drill.h"
#include "exercise/records.h"
#include "exercise/schedule_store.h"
#include "exercise/tsv_exercise_file.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/file_dialog.h"
#include "ui/exercise/form_choice_dialog.h"
#include "ui/exercise/learner_dialog.h"
#include "ui/exercise/record_chart.h"
#include "ui/exercise/record_window.h"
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
    chooser().NameBox()->setText(QString::fromStdString(name));
    QTest::keyClick(chooser().NameBox(), Qt::Key_Return);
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
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("学習記録か練習モードをクリックしてください"));
  EXPECT_EQ(exam().LearnerNameCaption()->text(), QStringLiteral("学習者名："));
  EXPECT_TRUE(exam().LearnerNameLabel()->text().isEmpty());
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
      {"Romaja4", "発音ローマ字(&Y)", QKeySequence(Qt::CTRL | Qt::Key_Y)},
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
  // What the answer was, its Hangul drawn in the glyphs and its Japanese as
  // text, on the last line, apart from the pronunciation line above it.
  const QString said = QString::fromStdString(JamoToComposedUtf8(other)) + QStringLiteral(" は ") + base +
                       QStringLiteral(" の 해요体 現在です（問題は 現在終止形）");
  const auto& printed = exam().Surface().PrintedTexts();
  ASSERT_FALSE(printed.empty());
  const int lineTop = printed.back().at.y;
  QString japanese, expectedJapanese;
  int lineLeft = exam().Surface().width();
  for (const auto& piece : printed)
    if (piece.at.y == lineTop) japanese += piece.text, lineLeft = std::min(lineLeft, piece.at.x);
  for (const QChar c : said)
    if (c.unicode() < 0xAC00 || c.unicode() > 0xD7A3) expectedJapanese += c;
  EXPECT_EQ(japanese, expectedJapanese) << said.toStdString();
  bool glyphs = false;
  for (int x = 0; x < lineLeft && !glyphs; ++x)
    for (int y = lineTop; y < lineTop + kCellSize && !glyphs; ++y)
      glyphs = exam().Surface().PixelAt(x, y) == PaletteColor(kWhite).rgb();
  EXPECT_TRUE(glyphs) << "the answer given is drawn in glyph cells before " << lineLeft;
  const auto pronunciation = std::find_if(printed.begin(), printed.end(),
                                          [](const auto& piece) { return piece.text == QStringLiteral("発"); });
  ASSERT_NE(pronunciation, printed.end());
  EXPECT_GE(lineTop - pronunciation->at.y, kCellSize + 8);
  Type(exam(), "ka");  // no answer is typed over the feedback
  EXPECT_EQ(program->State().Typing.InputJamo, other);
  Key(exam(), Qt::Key_Return);
  EXPECT_EQ(drill().QuestionNumber, 3);
  EXPECT_FALSE(drill().Questions[2].Right);

  keepGoing->trigger();
  EXPECT_TRUE(program->State().Exercise.KeepGoingAfterWrongAnswer);
  Answer("ㅎ"_jamo);
  EXPECT_EQ(drill().QuestionNumber, 4);  // on after the pause
}

TEST_F(ExamTest, F1DrillOfTenQuestionsWithFeedbackSummaryAndNextEx) {
  OpenWithDefaultFile();
  Key(exam(), Qt::Key_O, Qt::ControlModifier);  // sounds on
  Key(exam(), Qt::Key_F1);
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《現在終止形の練習》"));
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
    EXPECT_EQ(drill().Questions[static_cast<std::size_t>(n)].Right, right);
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
  EXPECT_EQ(next.OkButton()->text(), QStringLiteral("O K"));
  Key(exam(), Qt::Key_Return);  // Enter after the tenth answer changes nothing
  EXPECT_EQ(drill().QuestionNumber, 11);
  QTest::mouseClick(next.OkButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(next.isVisible());
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("学習記録か練習モードをクリックしてください"));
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
  EXPECT_TRUE(drill().Questions[1].Right);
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
  EXPECT_EQ(chooser().TypeBox()->currentText(), QStringLiteral("*.scr"));
  EXPECT_TRUE(exam().isVisible());  // stays usable behind the chooser
  EXPECT_EQ(exercise().RecordMode, RecordStep::Afresh);
  const std::string learner = (folder / "kim").string();
  ChooseName(learner);
  EXPECT_FALSE(chooser().isVisible());
  // The learner's name in the field, the record file's full name as its tooltip.
  const std::string recordFile = learner + ".scr";
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("kim"));
  EXPECT_EQ(exam().LearnerNameLabel()->toolTip(), QString::fromStdString(recordFile));

  RunDrill(Qt::Key_F1, [](int n) { return n <= 6; });
  EXPECT_EQ(exercise().RecordMode, RecordStep::Append);
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("kim"));  // also once ".scr" was added to the name
  EXPECT_EQ(exam().LearnerNameLabel()->toolTip(), QString::fromStdString(recordFile));
  RecordFile first = ReadRecordFile(recordFile);
  ASSERT_TRUE(first.readable) << first.error;
  ASSERT_EQ(first.blocks.size(), 1u);
  EXPECT_EQ(first.blocks[0].Kind, 1);
  EXPECT_EQ(first.blocks[0].CorrectCount, 6);
  EXPECT_EQ(first.blocks[0].Questions[9].Result, 0);
  EXPECT_EQ(first.blocks[0].Questions[0].EntryIndex, drill().Questions[1].EntryIndex);
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  RunDrill(Qt::Key_F3, [](int) { return true; });
  RecordFile both = ReadRecordFile(recordFile);
  ASSERT_EQ(both.blocks.size(), 2u);
  EXPECT_TRUE(both.problems.empty());
  EXPECT_EQ(both.blocks[0], first.blocks[0]);  // the first block untouched
  EXPECT_EQ(both.blocks[1].Kind, 3);
  EXPECT_EQ(both.blocks[1].CorrectCount, 10);
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // Simple display: one line per drill, then "よろしいですか？" and back to
  // Exam.  The chooser proposes the learner's own record file.
  dialogs.asked.clear();
  Key(exam(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(exam().isVisible());
  EXPECT_EQ(exercise().DisplayMode, RecordDisplay::Simple);
  EXPECT_EQ(chooser().NameBox()->text(), QString::fromStdString(recordFile));
  QTest::mouseClick(chooser().OkButton(), Qt::LeftButton);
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
  EXPECT_EQ(exercise().DisplayMode, RecordDisplay::Detailed);
  EXPECT_EQ(chooser().NameBox()->text(), QString::fromStdString(recordFile));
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
  EXPECT_EQ(exercise().RecordMode, RecordStep::Append);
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
  EXPECT_EQ(dialogs.asked[0].text,
            QString::fromStdString("「" + learner + ".scr」には2回分の学習記録があります。今の記録は「" + learner +
                                   ".scr.bak」に残します（次に新しく始めるまで）。記録を消して新しく始めますか？"));
  EXPECT_EQ(dialogs.asked[0].defaultAnswer, DefaultAnswer::No);  // Enter keeps the results
  EXPECT_EQ(exercise().RecordMode, RecordStep::Off);
  EXPECT_TRUE(exam().LearnerNameLabel()->text().isEmpty());
  RunDrill(Qt::Key_F1, [](int) { return true; });
  EXPECT_EQ(ReadWholeFileForTest(learner + ".scr"), written);  // untouched
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  dialogs.yesNoAnswers = {true};
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName(learner);
  EXPECT_EQ(exercise().RecordMode, RecordStep::Afresh);
  RunDrill(Qt::Key_F2, [](int) { return true; });
  RecordFile afresh = ReadRecordFile(learner + ".scr");
  ASSERT_EQ(afresh.blocks.size(), 1u);
  EXPECT_EQ(afresh.blocks[0].Kind, 2);
  EXPECT_EQ(afresh.blocks[0].CorrectCount, 10);
  EXPECT_EQ(ReadWholeFileForTest(learner + ".scr.bak"), written);  // the record before, where the question said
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
  EXPECT_EQ(exercise().RecordMode, RecordStep::Off);
  EXPECT_TRUE(exam().LearnerNameLabel()->text().isEmpty());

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
  EXPECT_EQ(exercise().RecordMode, RecordStep::Off);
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
  QTest::mouseClick(chooser().CancelButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_TRUE(exercise().ExerciseFileName.empty());
  EXPECT_EQ(exercise().RecordMode, RecordStep::Off);  // no name: nothing could be recorded
  EXPECT_TRUE(exam().LearnerNameLabel()->text().isEmpty());
  EXPECT_TRUE(exam().Surface().PrintedTexts().empty());  // the window was cleared

  ASSERT_EQ(drill().QuestionNumber, 1);
  Answer(CurrentAnswer().MainAnswer);
  EXPECT_TRUE(drill().Questions[1].Right);
  for (int n = 2; n <= 10; ++n) Answer({});
  EXPECT_TRUE(exam().NextDialog().isVisible());
  EXPECT_FALSE(fs::exists(".scr"));
}

TEST_F(ExamTest, TheChooserLoadsAnotherExerciseFile) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_TRUE(chooser().NameBox()->text().isEmpty());
  EXPECT_FALSE(exam().isVisible());
  EXPECT_EQ(chooser().TypeBox()->count(), 7);
  EXPECT_EQ(chooser().TypeBox()->itemText(3), QStringLiteral("*.txt; *.bas"));

  // A folder of our own: one exercise file, two record files.
  fs::copy_file("data/exam.stm", folder / "lesson.stm");
  std::ofstream(folder / "a.scr") << "";
  std::ofstream(folder / "b.scr") << "";
  chooser().Model().ChangeDirectory(folder.string());
  chooser().TypeBox()->setEditText(QStringLiteral("*.scr"));
  QTest::keyClick(chooser().TypeBox(), Qt::Key_Return);  // Enter in the pattern box
  Settle();
  ASSERT_EQ(chooser().FileList()->count(), 2);
  EXPECT_EQ(chooser().FolderBox()->text(), QString::fromStdString(folder.string()));
  EXPECT_EQ(chooser().NameBox()->text(), QString::fromStdString((folder / "a.scr").string()));

  chooser().TypeBox()->setEditText(QStringLiteral("*.stm"));
  QTest::keyClick(chooser().TypeBox(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(chooser().FileList()->count(), 1);
  QListWidgetItem* item = chooser().FileList()->item(0);
  // A double click as the window system gives it: press, release, double click, release.
  const QPoint at = chooser().FileList()->visualItemRect(item).center();
  QWidget* viewport = chooser().FileList()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  Settle();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "lesson.stm").string());
  EXPECT_GE(windows().ExerciseList().size(), 30u);
  Key(exam(), Qt::Key_F5);
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《仮　定　形の練習》"));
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
  chooser().TypeBox()->setEditText(QStringLiteral("*.stm; *.tsv"));
  QTest::keyClick(chooser().TypeBox(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(chooser().FileList()->count(), 1);
  EXPECT_EQ(chooser().FileList()->item(0)->text(), QStringLiteral("Lesson.TSV"));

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
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《現在連体形の練習》"));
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
  ASSERT_EQ(exercise().RecordMode, RecordStep::Afresh);
  exercise().DisplayMode = RecordDisplay::Simple;  // as after a simple display
  fs::copy_file("data/exam.stm", folder / "lesson.stm");

  Key(exam(), Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_EQ(chooser().TypeBox()->currentText(), QStringLiteral("*.stm"));
  ASSERT_EQ(chooser().FileList()->count(), 0);
  EXPECT_TRUE(chooser().NameBox()->text().isEmpty());           // not the learner's name typed last: no file is in use
  QTest::mouseClick(chooser().CancelButton(), Qt::LeftButton);  // キャンセル first: nothing changes
  Settle();
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(exercise().RecordMode, RecordStep::Afresh);
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "kim").string());
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("kim"));

  Key(exam(), Qt::Key_L, Qt::ControlModifier);
  ChooseName((folder / "lesson.stm").string());
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_FALSE(windows().Records().isVisible());
  EXPECT_TRUE(exam().isVisible());
  EXPECT_EQ(windows().ExerciseList().size(), 60u);
  EXPECT_EQ(exercise().RecordMode, RecordStep::Afresh);
  EXPECT_EQ(exercise().DisplayMode, RecordDisplay::Simple);
  EXPECT_EQ(exercise().ExerciseFileName, (folder / "kim").string());  // results still go to the learner's file
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("kim"));
  Key(exam(), Qt::Key_F1);
  EXPECT_EQ(drill().QuestionNumber, 1);
  Key(exam(), Qt::Key_L, Qt::ControlModifier);  // again: the file in use is proposed
  EXPECT_EQ(chooser().NameBox()->text(), QString::fromStdString((folder / "lesson.stm").string()));
}

// Loading another exercise file, or leaving the window, ends the drill under
// way: nothing is stored for it, and Enter judges no question nobody sees.
TEST_F(ExamTest, LoadingAFileOrLeavingTheWindowEndsTheDrill) {
  OpenWithDefaultFile();
  const std::string learner = (folder / "kim").string();
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName(learner);
  ASSERT_EQ(exercise().RecordMode, RecordStep::Afresh);
  fs::copy_file("data/exam.stm", folder / "lesson.stm");
  const auto leave = [&](int way) {
    if (way == 0) {  // 問題ファイルを開く… and another list
      Key(exam(), Qt::Key_L, Qt::ControlModifier);
      ChooseName((folder / "lesson.stm").string());
    } else if (way == 1) {  // 練習モード終了, then back
      Key(exam(), Qt::Key_Q, Qt::ControlModifier);
      dialogs.yesNoAnswers = {true};
      Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
    } else {  // closed by the window manager, then back
      exam().close();
      Settle();
      dialogs.yesNoAnswers = {true};
      Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
    }
  };
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    if (way > 0) {  // the learner again (leaving ends record mode)
      Key(exam(), Qt::Key_N, Qt::ControlModifier);
      ChooseName(learner);
    }
    Key(exam(), Qt::Key_F1);
    for (int n = 1; n <= 4; ++n) Answer(CurrentAnswer().MainAnswer);
    ASSERT_EQ(drill().QuestionNumber, 5);
    leave(way);
    ASSERT_TRUE(exam().isVisible());
    EXPECT_EQ(drill().QuestionNumber, 0);
    EXPECT_EQ(exam().TitleLabel()->text(), QString::fromUtf8(ExamWindow::kInstruction));
    for (int n = 5; n <= 10; ++n) Key(exam(), Qt::Key_Return);
    EXPECT_EQ(drill().QuestionNumber, 0);
    EXPECT_FALSE(exam().NextDialog().isVisible());
    EXPECT_FALSE(fs::exists(learner + ".scr"));  // nothing stored for the drill left
  }
}

TEST_F(ExamTest, AListOfTooFewCategoriesRefusesTheDrill) {
  dialogs.yesNoAnswers = {false};
  Key(program->Home(), Qt::Key_E, Qt::ControlModifier);
  QTest::mouseClick(chooser().CancelButton(), Qt::LeftButton);  // no exercise file at all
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
  EXPECT_FALSE(exercise().SoundEnabled);
  Key(exam(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(on->isChecked());
  EXPECT_FALSE(off->isChecked());
  EXPECT_TRUE(exercise().SoundEnabled);

  Key(exam(), Qt::Key_H, Qt::ControlModifier);  // 変則2ﾎﾞﾙ in all four mode menus
  EXPECT_EQ(CheckedModes(), (std::vector<int>{2, 2, 2, 2}));

  Key(exam(), Qt::Key_F4);
  exercise().RecordMode = RecordStep::Append;
  windows().SetLearnerName("kim.scr");
  Key(exam(), Qt::Key_Q, Qt::ControlModifier);  // 練習モード終了
  EXPECT_FALSE(exam().isVisible());
  EXPECT_TRUE(program->Home().isVisible());
  EXPECT_EQ(exercise().RecordMode, RecordStep::Off);
  EXPECT_EQ(exercise().DisplayMode, RecordDisplay::Off);
  EXPECT_TRUE(exercise().ExerciseFileName.empty());
  EXPECT_TRUE(exam().LearnerNameLabel()->text().isEmpty());
  EXPECT_EQ(exam().TitleLabel()->text(), QString::fromUtf8(ExamWindow::kInstruction));  // the drill left has ended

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
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《現在連体形の復習》"));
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
  QTest::mouseClick(next.OkButton(), Qt::LeftButton);
  Settle();
  RunDrill(Qt::Key_F1, [](int) { return true; });
  QTest::mouseClick(next.OkButton(), Qt::LeftButton);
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
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《現在終止形の練習》"));
  EXPECT_EQ(drill().QuestionNumber, 1);

  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  const std::string recordFile = (folder / "choi.scr").string();
  ChooseName(recordFile);
  RunDrill(Qt::Key_F5, [](int n) { return n > 5; });
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F9);
  EXPECT_TRUE(dialogs.asked.empty());
  // Kind 5 is the only kind practised: it is drilled, whatever the draw.
  EXPECT_EQ(exam().TitleLabel()->text(), QString::fromStdString(WeakDrillTitle(5)));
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

namespace mestul::testing {
namespace {

// 今日の復習 over three days of the test's clock: the first day's ten new
// pairs in their own forms, every answer (F10's and a plain drill's) in the
// learner's schedule file beside the record file, the count of the pairs
// due shown, and the next days' reviews starting with what is due.
TEST_F(ExamTest, TodaysReviewAsksWhatIsDueByTheLearnersSchedule) {
  StudyDay today = *ParseStudyDay("2027-03-01");
  windows().SetClock([&today] { return today; });
  OpenWithDefaultFile();
  QAction* item = exam().Action("TodaysReview");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("今日の復習(&V)"));
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F10));
  EXPECT_FALSE(exam().DueLine()->isVisible());  // no learner

  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ChooseName((folder / "seo").string());
  const fs::path scheduleFile = folder / "seo.review";
  EXPECT_TRUE(exam().DueLine()->isVisible());
  EXPECT_EQ(exam().DueLine()->text(), QStringLiteral("今日の復習：0問（F10）"));

  // Day 1: ten new pairs; the title names each question's form.
  Key(exam(), Qt::Key_F10);
  std::vector<ReviewKey> first;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(drill().QuestionNumber, n);
    const FormRow& form = *FormOfKind(drill().ExerciseKind);
    EXPECT_EQ(exam().TitleLabel()->text(), QString::fromUtf8("《今日の復習：" + std::string(form.Name) + "》"));
    first.push_back({drill().CurrentStem, drill().CurrentCategory, drill().ExerciseKind});
    Answer(n <= 7 ? CurrentAnswer().MainAnswer : JamoString());
  }
  EXPECT_EQ(drill().QuestionNumber, 11);
  EXPECT_TRUE(exam().NextDialog().isVisible());
  EXPECT_FALSE(fs::exists(folder / "seo.scr"));  // F10 is no record block
  ScheduleStore stored = ScheduleStore::Open((folder / "seo.scr").string());
  ASSERT_TRUE(stored.Writable()) << stored.Problem();
  EXPECT_EQ(stored.Schedule().Size(), 10u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const ReviewCard* card = stored.Schedule().Find(first[i]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Repetitions, i < 7 ? 1 : 0);
    EXPECT_EQ(card->Due, today + std::chrono::days{1});
  }
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // Day 2: the ten pairs of day 1 are due; they are asked.
  today += std::chrono::days{1};
  windows().ShowDueCount();
  EXPECT_EQ(exam().DueLine()->text(), QStringLiteral("今日の復習：10問（F10）"));
  Key(exam(), Qt::Key_F10);
  std::set<ReviewKey> second;
  for (int n = 1; n <= 10; ++n) {
    second.insert({drill().CurrentStem, drill().CurrentCategory, drill().ExerciseKind});
    Answer(CurrentAnswer().MainAnswer);
  }
  EXPECT_EQ(second, std::set<ReviewKey>(first.begin(), first.end()));
  EXPECT_EQ(exam().DueLine()->text(), QStringLiteral("今日の復習：0問（F10）"));
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // A plain drill's answers go into the schedule as well, beside its record block.
  RunDrill(Qt::Key_F2, [](int) { return true; });
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();
  const ReviewSchedule afterDrill = ScheduleStore::Open((folder / "seo.scr").string()).Schedule();
  for (int n = 1; n <= 10; ++n) {
    const DrillQuestion& question = drill().Questions[static_cast<std::size_t>(n)];
    const ReviewCard* card = afterDrill.Find({question.Stem, question.Category, 2});
    ASSERT_TRUE(card) << "question " << n;
    EXPECT_EQ(card->Last, today);
  }
  EXPECT_EQ(ReadRecordFile((folder / "seo.scr").string()).blocks.size(), 1u);

  // The learner registered afresh: the schedule is read again from its file.
  Key(exam(), Qt::Key_C, Qt::ControlModifier);  // 記録モード終了
  EXPECT_FALSE(exam().DueLine()->isVisible());
  Key(exam(), Qt::Key_A, Qt::ControlModifier);  // 学習記録の追加
  ChooseName((folder / "seo.scr").string());
  today += std::chrono::days{1};
  windows().ShowDueCount();
  const ReviewSchedule dayThree = ScheduleStore::Open((folder / "seo.scr").string()).Schedule();
  EXPECT_EQ(windows().Schedule().Schedule().Serialize(), dayThree.Serialize());
  // Questions 8 to 10 of day 1 (wrong, then right on day 2) are due again on day 3; the seven right twice are not.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(dayThree.Find(first[i])->Due <= today, i >= 7) << i;
  EXPECT_EQ(ReadWholeFileForTest(scheduleFile.string()), dayThree.Serialize());
}

// Without a learner F10 says so and runs on new pairs, storing nothing.
TEST_F(ExamTest, TodaysReviewWithoutALearnerSaysSo) {
  OpenWithDefaultFile();
  dialogs.asked.clear();
  Key(exam(), Qt::Key_F10);
  EXPECT_EQ(AskedTexts(), std::vector<QString>{QString::fromUtf8(kNoLearnerForTodaysReviewMessage)});
  EXPECT_EQ(drill().QuestionNumber, 1);
  EXPECT_TRUE(exam().TitleLabel()->text().startsWith(QStringLiteral("《今日の復習：")));
  for (int n = 1; n <= 10; ++n) Answer(CurrentAnswer().MainAnswer);
  EXPECT_EQ(drill().QuestionNumber, 11);
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace mestul::testing

namespace mestul::testing {
namespace {

// 学習者: a learner added by a typed name drills into their file in the
// user's data folder; the list shows them with their drills and last date
// and chooses them again.  XDG_DATA_HOME is the test's folder.
TEST_F(ExamTest, LearnersAreAddedByNameAndChosenFromTheList) {
  struct DataHome {
    QByteArray old = qgetenv("XDG_DATA_HOME");
    ~DataHome() { old.isNull() ? (void)qunsetenv("XDG_DATA_HOME") : (void)qputenv("XDG_DATA_HOME", old); }
  } restore;
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString((folder / "data").string()));
  OpenWithDefaultFile();
  QAction* item = exam().Action("Learners");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("学習者(&L)…"));
  item->trigger();
  Settle();
  LearnerDialog& learners = windows().Learners();
  ASSERT_TRUE(learners.isVisible());
  EXPECT_EQ(learners.List()->topLevelItemCount(), 0);

  // A bad name is refused and the dialog stays.
  dialogs.asked.clear();
  learners.NameBox()->setText(QStringLiteral("a/b"));
  QTest::keyClick(learners.NameBox(), Qt::Key_Return);
  Settle();
  ASSERT_EQ(AskedTexts().size(), 1u) << AskedTexts().back().toStdString();
  EXPECT_TRUE(learners.isVisible());

  learners.NameBox()->setText(QStringLiteral("김민수"));
  QTest::keyClick(learners.NameBox(), Qt::Key_Return);
  Settle();
  EXPECT_FALSE(learners.isVisible());
  const fs::path recordFile = folder / "data" / "mestul" / "learners" / "김민수.scr";
  EXPECT_TRUE(fs::exists(recordFile));
  EXPECT_EQ(fs::status(folder / "data" / "mestul" / "learners").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("김민수"));
  EXPECT_EQ(exercise().RecordMode, RecordStep::Append);
  RunDrill(Qt::Key_F1, [](int n) { return n <= 8; });
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(ReadRecordFile(recordFile.string()).blocks.size(), 1u);
  EXPECT_TRUE(fs::exists(folder / "data" / "mestul" / "learners" / "김민수.review"));

  // Another learner, then the first chosen from the list.
  Key(exam(), Qt::Key_C, Qt::ControlModifier);
  item->trigger();
  Settle();
  learners.NameBox()->setText(QStringLiteral("taro"));
  QTest::mouseClick(learners.AddButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("taro"));
  item->trigger();
  Settle();
  ASSERT_EQ(learners.List()->topLevelItemCount(), 2);
  QTreeWidgetItem* kim = learners.List()->topLevelItem(1);  // sorted by the names' bytes: Latin first
  EXPECT_EQ(kim->text(0), QStringLiteral("김민수"));
  EXPECT_EQ(kim->text(1), QStringLiteral("1"));
  EXPECT_EQ(kim->text(2), QString::fromStdString(FormatRecordDate(TodayRecordDate())));
  EXPECT_EQ(learners.List()->topLevelItem(0)->text(1), QStringLiteral("0"));
  learners.List()->setCurrentItem(kim);
  QTest::mouseClick(learners.ChooseButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(learners.isVisible());
  EXPECT_EQ(exam().LearnerNameLabel()->text(), QStringLiteral("김민수"));
  RunDrill(Qt::Key_F2, [](int) { return true; });
  EXPECT_EQ(ReadRecordFile(recordFile.string()).blocks.size(), 2u);  // added to, not started afresh
}

// Registering starts with an empty name box, also after an exercise file
// was chosen in the chooser and with record files in its folder.
TEST_F(ExamTest, RegisteringStartsWithAnEmptyNameBox) {
  OpenWithDefaultFile();
  fs::copy_file("data/exam.stm", folder / "lesson.stm");
  std::ofstream(folder / "kim.scr") << "";
  Key(exam(), Qt::Key_L, Qt::ControlModifier);  // 問題ファイルを開く
  ChooseName((folder / "lesson.stm").string());
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(chooser().isVisible());
  EXPECT_TRUE(chooser().NameBox()->text().isEmpty()) << chooser().NameBox()->text().toStdString();
  EXPECT_EQ(chooser().TypeBox()->currentText(), QStringLiteral("*.scr"));
}

}  // namespace
}  // namespace mestul::testing

namespace mestul::testing {
namespace {

int FormKind(const char* id) { return DrillKindOf(*FindForm(id)); }

// 活用形を選んで練習 through the exercise window: the choice by group and
// one by one (remembered in the settings without a learner, beside the
// record file with one), ten questions over the forms chosen into the
// learner's record file, then the review, 苦手な問題, 今日の復習 and the
// chart reading it.
TEST_F(ExamTest, ADrillOfChosenFormsGoesIntoTheLearnersRecordAndItsReadersReadIt) {
  StudyDay today = *ParseStudyDay("2027-03-01");
  windows().SetClock([&today] { return today; });
  OpenWithDefaultFile();
  QAction* item = exam().Action("ChooseForms");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("活用形を選んで練習(&H)…"));
  const int ayo = FormKind("ayo"), asseoyo = FormKind("asseoyo");

  // Before any choice the six of the table are checked.
  item->trigger();
  Settle();
  FormChoiceDialog& choice = exam().FormChoice();
  ASSERT_TRUE(choice.isVisible());
  std::vector<int> six{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(choice.Chosen(), six);
  // A group at once: every form of 해요体; then none of it, and one by one.
  QTreeWidgetItem* haeyo = choice.GroupItem(QStringLiteral("해요体"));
  ASSERT_TRUE(haeyo);
  haeyo->setCheckState(0, Qt::Checked);
  int haeyoForms = 0;
  for (const FormRow& form : Forms()) haeyoForms += form.Group == "해요体" ? 1 : 0;
  EXPECT_EQ(choice.Chosen().size(), six.size() + static_cast<std::size_t>(haeyoForms));
  for (int g = 0; g < choice.Tree()->topLevelItemCount(); ++g)
    choice.Tree()->topLevelItem(g)->setCheckState(0, Qt::Unchecked);
  EXPECT_TRUE(choice.Chosen().empty());
  EXPECT_FALSE(choice.StartButton()->isEnabled());  // nothing to drill
  choice.FormItem(asseoyo)->setCheckState(0, Qt::Checked);
  choice.FormItem(ayo)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(haeyo->checkState(0), Qt::PartiallyChecked);
  QTest::mouseClick(choice.StartButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(choice.isVisible());
  EXPECT_EQ(QSettings(QStringLiteral("MESTUL"), QStringLiteral("MESTUL"))
                .value(QString::fromLatin1(ExamWindow::kChosenFormsSetting))
                .toString(),
            QStringLiteral("ayo,asseoyo"));
  EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《選んだ活用形の練習》"));
  EXPECT_TRUE(drill().ExerciseKind == ayo || drill().ExerciseKind == asseoyo);

  // A learner: the choice of the settings until the learner has one, then the learner's own beside the record.
  Key(exam(), Qt::Key_N, Qt::ControlModifier);
  const std::string recordFile = (folder / "mina.scr").string();
  ChooseName((folder / "mina").string());
  item->trigger();
  Settle();
  EXPECT_EQ(choice.Chosen(), (std::vector<int>{ayo, asseoyo}));
  QTest::mouseClick(choice.StartButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ReadChosenForms(recordFile).kinds, (std::vector<int>{ayo, asseoyo}));
  std::map<int, int> formOf;  // question -> form
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(drill().QuestionNumber, n);
    formOf[n] = drill().ExerciseKind;
    ASSERT_TRUE(formOf[n] == ayo || formOf[n] == asseoyo);
    Answer(n <= 7 ? CurrentAnswer().MainAnswer : JamoString());
  }
  EXPECT_TRUE(exam().NextDialog().isVisible());
  RecordFile file = ReadRecordFile(recordFile);
  ASSERT_EQ(file.blocks.size(), 1u);
  EXPECT_EQ(file.blocks[0].Kind, kMixedFormsKind);
  EXPECT_EQ(file.blocks[0].CorrectCount, 7);
  {
    const RecordWords words = ReadRecordWords(recordFile);
    const std::vector<const DrillWords*> matched = MatchRecordWords(file.blocks, words);
    ASSERT_TRUE(matched[0]);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ((*matched[0])[static_cast<std::size_t>(n - 1)].Kind, formOf[n]) << n;
  }

  // F8 from Next_Ex: the three mistakes, each in its own form.
  QTest::keyClick(&exam().NextDialog(), Qt::Key_F8);
  for (int i = 0; i < 10 && drill().QuestionNumber != 8; ++i) {
    QTest::qWait(100);
    Settle();
  }
  for (int n = 8; n <= 10; ++n) {
    ASSERT_EQ(drill().QuestionNumber, n);
    EXPECT_EQ(drill().ExerciseKind, formOf[n]);
    Answer(CurrentAnswer().MainAnswer);
  }
  file = ReadRecordFile(recordFile);
  ASSERT_EQ(file.blocks.size(), 2u);
  EXPECT_TRUE(file.blocks[1].Review);
  EXPECT_EQ(file.blocks[1].Kind, kMixedFormsKind);
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // 苦手な問題: one of the forms practised, each question in it, stored as a drill of that form.
  Key(exam(), Qt::Key_F9);
  const int weak = drill().ExerciseKind;
  ASSERT_TRUE(weak == ayo || weak == asseoyo) << weak;
  EXPECT_EQ(exam().TitleLabel()->text(), QString::fromStdString(WeakDrillTitle(weak)));
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(drill().ExerciseKind, weak);
    Answer(CurrentAnswer().MainAnswer);
  }
  file = ReadRecordFile(recordFile);
  ASSERT_EQ(file.blocks.size(), 3u);
  EXPECT_EQ(file.blocks[2].Kind, weak);
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // 今日の復習 the next day: the pairs answered in the chosen forms are due and asked in them.
  today += std::chrono::days{1};
  Key(exam(), Qt::Key_F10);
  std::set<int> todaysForms;
  for (int n = 1; n <= 10; ++n) {
    todaysForms.insert(drill().ExerciseKind);
    if (drill().ExerciseKind == ayo) {
      EXPECT_EQ(exam().TitleLabel()->text(), QStringLiteral("《今日の復習》"));  // the question names its form
    }
    Answer(CurrentAnswer().MainAnswer);
  }
  EXPECT_TRUE(todaysForms.count(ayo) + todaysForms.count(asseoyo) > 0);
  QTest::mouseClick(exam().NextDialog().OkButton(), Qt::LeftButton);
  Settle();

  // The chart: one line for the drills of chosen forms, the weak drill's of one form among them.
  exam().Action("Chart")->trigger();
  Settle();
  windows().Chooser().NameBox()->setText(QString::fromStdString(recordFile));
  QTest::keyClick(windows().Chooser().NameBox(), Qt::Key_Return);
  for (int i = 0; i < 20; ++i) Settle();
  auto* chart = qobject_cast<RecordChartPanel*>(windows().Records().Chart());
  ASSERT_NE(chart, nullptr);
  std::set<QString> lines;
  for (QAbstractSeries* series : chart->ScoreView()->chart()->series()) lines.insert(series->name());
  EXPECT_EQ(lines, (std::set<QString>{QStringLiteral("選んだ活用形")}));
  ASSERT_EQ(chart->ScoreView()->chart()->series().size(), 1);
  EXPECT_EQ(qobject_cast<QLineSeries*>(chart->ScoreView()->chart()->series()[0])->count(), 2);
}

}  // namespace
}  // namespace mestul::testing
