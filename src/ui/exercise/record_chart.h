// The record window's chart (学習記録のグラフ表示): two pages, the score of
// each drill over time with a line per exercise kind, and the error rate of
// each conjugation category as bars, highest first; under them a line on
// what the figures leave out.  The figures come from the statistics engine;
// this only draws them, in the record window's colours.  Built into the
// module mestul_record_chart (record_chart_module.h), with the module's entry.
#pragma once

#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "exercise/record_statistics.h"
#include "ui/exercise/record_chart_module.h"

namespace mestul {

// The bars with their category names, the names drawn with the program's
// Hangul glyphs left of the bars, the figures ("33%  2/6問") right of them.
class CategoryBarView : public QChartView {
  Q_OBJECT

 public:
  explicit CategoryBarView(QWidget* parent = nullptr);
  void SetCategories(const std::vector<CategoryErrors>& categories);
  // One bar's row height at zoom 1 (as many times more at 拡大), and the
  // height the whole list takes.
  static constexpr int kRowHeight = 22;
  int ListHeight() const;
  // Where a row's bar may go, and where the name of its category is drawn
  // (view coordinates; row 0 is the highest rate, on top).
  QRectF RowRect(int row) const;
  QRect NameRect(int row) const;
  int NameAreaWidth() const { return nameWidth_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  void PlaceThePlotArea();
  void FitRateLabels();
  std::vector<CategoryErrors> categories_;
  std::vector<QImage> names_;  // each category's name as the glyphs draw it
  QStringList figures_;
  int nameWidth_ = 0;
  int figureWidth_ = 0;
};

class RecordChartPanel : public QWidget {
  Q_OBJECT

 public:
  explicit RecordChartPanel(QWidget* parent = nullptr);

  // How many points a kind's line has at most: a long record is averaged down to it.
  static constexpr int kMaxPointsPerKind = kRecordChartPointsPerKind;

  // Draws the figures; damaged are the record reader's damaged blocks and
  // cut-off end, unread what it says of bytes after the end mark (or ""),
  // counted in the note and named in its tooltip.
  void Show(const RecordStatistics& stats, const std::vector<std::string>& damaged, const std::string& unread = {});

  QTabWidget* Pages() { return pages_; }
  QChartView* ScoreView() { return scores_; }
  CategoryBarView* BarView() { return bars_; }
  QLabel* Note() { return note_; }
  QPushButton* CloseButton() { return close_; }

  // The note under the chart for these figures (the text the learner reads).
  static QString NoteText(const RecordStatistics& stats, std::size_t damaged, const std::string& unread = {});

 signals:
  void CloseClicked();

 private:
  void ShowScores(const RecordStatistics& stats);
  // The controls' fonts, gaps and frames at the windows' zoom (表示 → 拡大).
  void LayOutAtZoom();
  // The figures shown last, drawn again when the zoom changes.
  struct Shown {
    RecordStatistics stats;
    std::vector<std::string> damaged;
    std::string unread;
  };
  std::optional<Shown> shown_;
  QTabWidget* pages_;
  QChartView* scores_;
  CategoryBarView* bars_;
  QWidget* barPage_;
  QLabel* note_;
  QPushButton* close_;
};

}  // namespace mestul
