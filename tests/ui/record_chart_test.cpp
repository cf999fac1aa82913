// The record chart from the exercise window's 学習記録 menu: the chooser,
// then the record window with the scores per kind and the error rate per
// category of the chosen file over the exercise list loaded now; closing it
// brings the exercise window back and the other displays are as before.
#include "ui/exercise/record_chart.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <random>

#include "exercise/record_statistics.h"
#include "exercise/records.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/file_dialog.h"
#include "ui/exercise/record_window.h"
#include "ui/platform/zoom.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

namespace fs = std::filesystem;

class RecordChartTest : public ProgramTest {
 protected:
  RecordChartTest() {
    std::random_device seed;
    folder = fs::temp_directory_path() / ("mestul_chart_" + std::to_string(seed()));
    fs::create_directories(folder);
    dialogs.yesNoAnswers = {true};  // 練習問題 from Home, Yes to exam2.stm
    QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
    Settle();
    dialogs.asked.clear();
  }
  ~RecordChartTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  ExerciseWindowSet& windows() { return static_cast<ExerciseWindowSet&>(program->Exercises()); }
  ExamWindow& exam() { return windows().Exam(); }
  RecordWindow& records() { return windows().Records(); }

  // 学習記録のグラフ表示, the file named in the chooser, Enter.
  void ShowChartOf(const std::string& file) {
    exam().Action("Chart")->trigger();
    Settle();
    ASSERT_FALSE(exam().isVisible());
    ASSERT_EQ(program->State().Exercise.DisplayMode, RecordDisplay::Chart);
    FileDialogWindow& chooser = windows().Chooser();
    ASSERT_TRUE(chooser.isVisible());
    chooser.NameBox()->setText(QString::fromStdString(file));
    QTest::keyClick(chooser.NameBox(), Qt::Key_Return);
    for (int i = 0; i < 20; ++i) Settle();
  }

  fs::path folder;
};

DrillRecord Drill(const char* date, int kind, int right, int firstEntry) {
  DrillRecord record;
  record.Date = date;
  record.Kind = kind;
  record.CorrectCount = right;
  for (int q = 0; q < kQuestionsPerDrill; ++q)
    record.Questions[static_cast<std::size_t>(q)] = {firstEntry + q, q < right ? 1 : 0};
  return record;
}

// True when the picture holds pixels of the colour.
bool Holds(const QImage& image, QColor color) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) return true;
  return false;
}

TEST_F(RecordChartTest, TheChosenFileChartedInTheRecordWindowThenBackToExam) {
  const auto& list = windows().ExerciseList();
  ASSERT_GE(list.size(), 30u);
  std::vector<DrillRecord> drills{Drill("03-01-2026", 1, 4, 1), Drill("03-01-2026", 6, 9, 11),
                                  Drill("03-02-2026", 1, 7, 21)};
  drills[2].Questions[9].EntryIndex = 3001;  // beyond any exercise list
  // One question of a category whose name holds jamo (ㅂ変則 and the like).
  const auto withJamo = std::find_if(list.begin(), list.end(), [](const ExerciseEntry& entry) {
    const std::u32string name = Utf8ToU32(CategoryName(entry.Category));
    return std::any_of(name.begin(), name.end(), [](char32_t c) { return c >= 0x3131 && c <= 0x318E; });
  });
  ASSERT_NE(withJamo, list.end());
  drills[0].Questions[9].EntryIndex = static_cast<int>(withJamo - list.begin()) + 1;
  const std::string file = (folder / "hana.scr").string();
  {
    std::ofstream out(file, std::ios::binary);
    for (const auto& drill : drills) out << EncodeRecordBlock(drill);
  }
  ShowChartOf(file);
  ASSERT_TRUE(records().isVisible());
  auto* chart = qobject_cast<RecordChartPanel*>(records().Chart());
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->geometry(), records().Surface().rect());  // the whole window, no other display under it
  EXPECT_EQ(beeper.count, 0);
  EXPECT_TRUE(dialogs.asked.empty());

  // A line per kind drilled, a point per drill.
  const auto series = chart->ScoreView()->chart()->series();
  ASSERT_EQ(series.size(), 2);
  auto* present = qobject_cast<QLineSeries*>(series[0]);
  auto* past = qobject_cast<QLineSeries*>(series[1]);
  ASSERT_TRUE(present && past);
  EXPECT_EQ(present->name(), QStringLiteral("現在終止形"));
  EXPECT_EQ(past->name(), QStringLiteral("過去終止形"));
  ASSERT_EQ(present->count(), 2);
  EXPECT_EQ(present->at(0).y(), 4);
  EXPECT_EQ(present->at(1).y(), 7);
  EXPECT_LT(present->at(0).x(), past->at(0).x());  // the same day, in file order
  EXPECT_LT(past->at(0).x(), present->at(1).x());
  // Readable at the window's size: a plot of some height, nothing under the tabs.
  EXPECT_GE(chart->ScoreView()->chart()->plotArea().height(), 150);
  EXPECT_GE(chart->ScoreView()->chart()->plotArea().width(), 300);

  // The bars: the categories of the list loaded now, as the engine counts them.
  const RecordStatistics expected = ComputeRecordStatistics(drills, list, RecordChartPanel::kMaxPointsPerKind);
  EXPECT_EQ(expected.questionsOutsideList, 1);
  CategoryBarView* bars = chart->BarView();
  const auto sets = bars->chart()->series();
  ASSERT_EQ(sets.size(), 1);
  EXPECT_TRUE(chart->Note()->text().contains(QStringLiteral("今の問題一覧にない1問は誤答率に数えていません")))
      << chart->Note()->text().toStdString();
  EXPECT_TRUE(chart->Note()->text().startsWith(QStringLiteral("練習 3回（2026/03/01〜2026/03/02）")));

  // Every text fits: the tabs' captions, the note, the names left of the bars
  // (drawn with the glyphs: white jamo among the light cyan text).
  chart->Pages()->setCurrentIndex(1);
  Settle();
  const QTabBar* tabs = chart->Pages()->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << i;
  EXPECT_GE(chart->Note()->height(), chart->Note()->heightForWidth(chart->Note()->width()));
  EXPECT_LE(bars->width(), chart->Pages()->currentWidget()->width());
  const QImage shown = bars->grab().toImage();
  bool jamoDrawn = false;
  for (std::size_t row = 0; row < expected.categories.size(); ++row) {
    const QRect name = bars->NameRect(static_cast<int>(row));
    EXPECT_GE(name.left(), 0) << row;
    EXPECT_LE(name.right(), bars->chart()->plotArea().left()) << row;
    const QImage drawn = shown.copy(name);
    EXPECT_TRUE(Holds(drawn, QColor(192, 255, 255))) << row;
    const std::u32string text = Utf8ToU32(CategoryName(expected.categories[row].category));
    if (std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x3131 && c <= 0x318E; }))
      jamoDrawn = jamoDrawn || Holds(drawn, QColor(255, 255, 255));
  }
  EXPECT_TRUE(jamoDrawn);
  // Each bar on its name's row, as long as its rate.
  const QRectF plot = bars->chart()->plotArea();
  const QColor bar(255, 255, 0);
  for (std::size_t row = 0; row < expected.categories.size(); ++row) {
    const int y = bars->NameRect(static_cast<int>(row)).center().y();
    const int end = static_cast<int>(plot.left() + expected.categories[row].Rate() * plot.width());
    if (end - plot.left() > 4) {
      EXPECT_EQ(shown.pixelColor(end - 2, y), bar) << row;
    }
    EXPECT_NE(shown.pixelColor(end + 3, y), bar) << row;
  }

  // 閉じる: the exercise window again, and the simple display as ever.
  QTest::mouseClick(chart->CloseButton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(records().isVisible());
  EXPECT_TRUE(exam().isVisible());
  dialogs.asked.clear();
  QTest::keyClick(&exam(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  windows().Chooser().NameBox()->setText(QString::fromStdString(file));
  QTest::keyClick(windows().Chooser().NameBox(), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!dialogs.asked.empty(), 2000);
  EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("よろしいですか？"));
  EXPECT_FALSE(chart->isVisible());
  int lines = 0;
  for (const auto& printed : records().Surface().PrintedTexts())
    lines += printed.text.startsWith(QStringLiteral("学習日："));
  EXPECT_EQ(lines, 3);
}

// At 表示 → 拡大 the chart is drawn twice as large as at 1x: its texts, the
// names' glyphs and the rows; turned back, as it was.  (And the date axis
// names each day once.)
TEST_F(RecordChartTest, AtTheLargeZoomEverythingIsTwiceTheSize) {
  const std::string file = (folder / "zoom.scr").string();
  std::ofstream(file, std::ios::binary) << EncodeRecordBlock(Drill("03-01-2026", 1, 4, 1))
                                        << EncodeRecordBlock(Drill("03-02-2026", 2, 7, 11));
  struct Look {
    qreal axisPoints = 0, legendPoints = 0;  // pixels or points, as the font is given
    qreal tabSize = 0, noteSize = 0;
    int nameHeight = 0, listHeight = 0, closeTextWidth = 0;
    QStringList dates;  // the labels of the date axis
  };
  auto size = [](const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); };
  auto look = [&] {
    ShowChartOf(file);
    auto* chart = qobject_cast<RecordChartPanel*>(records().Chart());
    EXPECT_TRUE(chart && chart->isVisible());
    Look l;
    if (!chart) return l;
    QChart* scores = chart->ScoreView()->chart();
    l.axisPoints = size(scores->axes(Qt::Horizontal).front()->labelsFont());
    l.legendPoints = size(scores->legend()->font());
    l.tabSize = size(chart->Pages()->tabBar()->font());
    l.noteSize = size(chart->Note()->font());
    auto* time = qobject_cast<QDateTimeAxis*>(scores->axes(Qt::Horizontal).front());
    if (time) {
      const qint64 from = time->min().toMSecsSinceEpoch(), to = time->max().toMSecsSinceEpoch();
      for (int i = 0; i < time->tickCount(); ++i)
        l.dates << QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (time->tickCount() - 1))
                       .toString(time->format());
    }
    l.nameHeight = chart->BarView()->NameRect(0).height();
    l.listHeight = chart->BarView()->ListHeight();
    l.closeTextWidth = chart->CloseButton()->fontMetrics().horizontalAdvance(chart->CloseButton()->text());
    QTest::mouseClick(chart->CloseButton(), Qt::LeftButton);
    Settle();
    return l;
  };
  const Look one = look();
  ASSERT_TRUE(SetWindowZoom(2));
  const Look two = look();
  ASSERT_TRUE(SetWindowZoom(1));
  const Look again = look();
  EXPECT_EQ(one.nameHeight, 16);
  EXPECT_EQ(two.nameHeight, 32);
  EXPECT_DOUBLE_EQ(two.axisPoints, 2 * one.axisPoints);
  EXPECT_DOUBLE_EQ(two.legendPoints, 2 * one.legendPoints);
  EXPECT_DOUBLE_EQ(two.tabSize, 2 * one.tabSize);
  EXPECT_DOUBLE_EQ(two.noteSize, 2 * one.noteSize);
  EXPECT_EQ(two.listHeight, 2 * one.listHeight);
  // Two days of drills: each day named once under the line.
  EXPECT_EQ(one.dates, QStringList({QStringLiteral("2026/03/01"), QStringLiteral("2026/03/02")}));
  EXPECT_GE(two.closeTextWidth, 2 * one.closeTextWidth - 2);
  EXPECT_DOUBLE_EQ(again.axisPoints, one.axisPoints);
  EXPECT_EQ(again.nameHeight, one.nameHeight);
  EXPECT_EQ(again.closeTextWidth, one.closeTextWidth);
  EXPECT_DOUBLE_EQ(again.tabSize, one.tabSize);
}

// A record with nothing to chart but readable blocks: both pages say so, and
// the note under them says what was left out and why.
TEST_F(RecordChartTest, WhatCannotBeChartedIsNamedUnderTheChart) {
  DrillRecord undated = Drill("99-99-2026", 2, 5, 5000);  // no such date, entries beyond the list
  const std::string file = (folder / "odd.scr").string();
  std::ofstream(file, std::ios::binary) << EncodeRecordBlock(undated) << "12-20-1995\r\n 6 \r\n";
  ShowChartOf(file);
  auto* chart = qobject_cast<RecordChartPanel*>(records().Chart());
  ASSERT_TRUE(chart && chart->isVisible());
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(chart->ScoreView()->chart()->title(), QStringLiteral("日付の読める記録がありません"));
  EXPECT_EQ(chart->BarView()->chart()->title(), QStringLiteral("数えられる問題がありません"));
  EXPECT_EQ(chart->Note()->text(),
            QStringLiteral("練習 1回、うち日付・種類・正解数の読めない1回は線にしていません。"
                           "今の問題一覧にない10問は誤答率に数えていません。壊れた記録1か所は読み飛ばしました。"));
  EXPECT_TRUE(chart->Note()->toolTip().contains(QStringLiteral("途中で終わっています")));
  EXPECT_GE(chart->Note()->height(), chart->Note()->heightForWidth(chart->Note()->width()));
}

// An end mark closing the file is no damage; bytes after one are counted
// without the mark, apart from damage.  A review is counted apart.
TEST_F(RecordChartTest, TheEndMarkIsNoDamageAndReviewsAreCountedApart) {
  DrillRecord review = Drill("12-19-1995", 2, 5, 1);
  review.Review = true;
  const std::string blocks = EncodeRecordBlock(Drill("12-19-1995", 2, 5, 1)) + EncodeRecordBlock(review);
  const std::string file = (folder / "dos.scr").string();
  for (const std::string& tail : {std::string("\x1A"), std::string("\x1A\r\n")}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << blocks << tail;
    ShowChartOf(file);
    auto* chart = qobject_cast<RecordChartPanel*>(records().Chart());
    ASSERT_TRUE(chart && chart->isVisible());
    const QString note = chart->Note()->text();
    EXPECT_TRUE(note.startsWith(QStringLiteral("練習 1回（ほかに復習 1回、グラフには入れていません）")))
        << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("壊れた記録"))) << note.toStdString();
    EXPECT_EQ(note.contains(QStringLiteral("ファイル終端記号（Ctrl+Z）の後の 2 バイトは読みません")), tail.size() > 1)
        << note.toStdString();
    QTest::mouseClick(chart->CloseButton(), Qt::LeftButton);
    Settle();
  }
}

// No records, or no file to read: the beep and a message, as the other
// displays give, and the exercise window comes back.
TEST_F(RecordChartTest, NothingToChartIsSaidAndExamComesBack) {
  const std::string empty = (folder / "empty.scr").string();
  std::ofstream(empty, std::ios::binary).flush();
  struct Case {
    std::string file;
    const char* message;  // the start of it
  } cases[] = {{empty, "データが記録されていません"}, {(folder / "none.scr").string(), "学習記録ファイル"}};
  for (const Case& c : cases) {
    dialogs.asked.clear();
    const int beeps = beeper.count;
    ShowChartOf(c.file);
    ASSERT_EQ(dialogs.asked.size(), 1u) << c.file;
    EXPECT_TRUE(dialogs.asked[0].text.startsWith(QString::fromUtf8(c.message))) << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(beeper.count, beeps + 1);
    EXPECT_FALSE(records().isVisible());
    EXPECT_TRUE(exam().isVisible());
    EXPECT_TRUE(records().Chart() == nullptr || !records().Chart()->isVisible());
  }
}

}  // namespace
}  // namespace mestul::testing
