#include "ui/exercise/record_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "hangul/draw.h"
#include "hangul/jamo.h"
#include "ui/platform/program_window.h"
#include "ui/platform/surface_widget.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {

// The record window's colours: dark blue ground, light cyan text, white glyphs.
const QColor kBack(0, 0, 128);
const QColor kText(192, 255, 255);
const QColor kGrid(48, 48, 168);
const QColor kBar(255, 255, 0);
// Below this many points a line marks its drills.
constexpr int kMarkedPoints = 60;
// Lengths in pixels at zoom 1: under 表示 → 拡大 the chart is drawn at the
// windows' zoom, its fonts, glyphs, gaps and lines as many times larger.
constexpr int kNameGap = 6;
constexpr int kTopAxisHeight = 26;  // the rate axis's labels and the chart's top margin
constexpr int kBottomMargin = 6;
constexpr int kLineWidth = 2;

int Zoomed(int pixels) { return pixels * WindowZoom(); }
QFont ChartFont() { return ZoomedFont(ProgramWindow::LabelFont(), WindowZoom()); }

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDate DayDate(int day) { return QDate(1970, 1, 1).addDays(day); }

// A day (days since 1970-01-01, its fraction the place within the day) as the date axis takes it.
qreal DayToAxis(double day) {
  const int whole = static_cast<int>(std::floor(day));
  return static_cast<qreal>(DayDate(whole).startOfDay().toMSecsSinceEpoch()) + (day - whole) * 86400000.0;
}

QString ShownDate(int day) { return DayDate(day).toString(QStringLiteral("yyyy/MM/dd")); }

void StyleChart(QChart& chart) {
  chart.setBackgroundBrush(kBack);
  chart.setBackgroundRoundness(0);
  chart.setPlotAreaBackgroundVisible(false);
  chart.setMargins(QMargins(Zoomed(2), Zoomed(10), Zoomed(8),
                            Zoomed(2)));  // room for the half of the top and right labels outside the plot
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.setFont(ChartFont());
  chart.setTitleBrush(kText);
  chart.setTitleFont(ChartFont());
}

void StyleAxis(QAbstractAxis& axis) {
  axis.setLabelsFont(ChartFont());
  axis.setLabelsColor(kText);
  axis.setLinePenColor(kText);
  axis.setGridLineColor(kGrid);
}

// A category's name as the program draws it: Japanese text in the window
// font, the jamo with the program's glyphs, white on dark blue.
QImage NameImage(const std::string& name) {
  const std::u32string text = Utf8ToU32(name);
  SurfaceWidget surface;
  surface.SetWindowFont(ProgramWindow::LabelFont());
  surface.resize(static_cast<int>(text.size()) * 16 + 16, 16);
  surface.SetBackColor(kBack);
  surface.SetForeColor(kText);
  DrawTarget target{&surface, 0, 0, kWhite};
  DrawJamoText(target, text);
  const QImage drawn = surface.Image().copy(0, 0, std::max<int>(target.PenX, 1), 16);
  return WindowZoom() == 1 ? drawn
                           : drawn.scaled(drawn.size() * WindowZoom(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

// ---- The bars ----

CategoryBarView::CategoryBarView(QWidget* parent) : QChartView(parent) {
  setObjectName(QStringLiteral("CategoryBars"));
  setFrameShape(QFrame::NoFrame);
  setBackgroundBrush(kBack);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CategoryBarView::SetCategories(const std::vector<CategoryErrors>& categories) {
  categories_ = categories;
  names_.clear();
  figures_.clear();
  nameWidth_ = 0;
  figureWidth_ = 0;
  const QFontMetrics metrics(ChartFont());
  for (const CategoryErrors& errors : categories_) {
    names_.push_back(NameImage(CategoryName(errors.category)));
    nameWidth_ = std::max(nameWidth_, static_cast<int>(names_.back().width()));
    const int percent = static_cast<int>(std::lround(errors.Rate() * 100));
    figures_.push_back(QStringLiteral("%1%  %2/%3問").arg(percent).arg(errors.wrong).arg(errors.asked));
    figureWidth_ = std::max(figureWidth_, metrics.horizontalAdvance(figures_.back()));
  }

  auto* chart = new QChart;
  StyleChart(*chart);
  chart->legend()->hide();
  if (categories_.empty()) chart->setTitle(QStringLiteral("数えられる問題がありません"));
  auto* set = new QBarSet(QStringLiteral("誤答率"));
  set->setColor(kBar);
  set->setBorderColor(kBar);
  // A horizontal bar series draws its first category at the bottom: the
  // list goes in from its end, so that the highest rate is on top.
  QStringList rows;
  for (auto errors = categories_.rbegin(); errors != categories_.rend(); ++errors) {
    set->append(errors->Rate() * 100);
    rows << QString::number(errors->category);
  }
  auto* series = new QHorizontalBarSeries;
  series->setBarWidth(0.6);
  series->append(set);
  chart->addSeries(series);
  auto* rowAxis = new QBarCategoryAxis;  // the names are drawn beside it, with the glyphs
  rowAxis->setLineVisible(false);
  rowAxis->append(rows);
  rowAxis->setLabelsVisible(false);
  rowAxis->setGridLineVisible(false);
  StyleAxis(*rowAxis);
  auto* rateAxis = new QValueAxis;
  rateAxis->setRange(0, 100);
  rateAxis->setTickCount(5);
  rateAxis->setLabelFormat(QStringLiteral("%d%%"));
  StyleAxis(*rateAxis);
  chart->addAxis(rateAxis, Qt::AlignTop);  // stays in sight at the top of a long list
  chart->addAxis(rowAxis, Qt::AlignLeft);
  series->attachAxis(rateAxis);
  series->attachAxis(rowAxis);
  QChart* old = this->chart();
  setChart(chart);
  delete old;
  setMinimumHeight(ListHeight());
  PlaceThePlotArea();
  chart->layout()->activate();
  FitRateLabels();
}

int CategoryBarView::ListHeight() const {
  // At least a row's room, for the title of an empty list.
  return Zoomed(kTopAxisHeight + static_cast<int>(std::max<std::size_t>(categories_.size(), 2)) * kRowHeight +
                kBottomMargin);
}

void CategoryBarView::PlaceThePlotArea() {
  // The names left of the plot and the figures right of it take the chart's
  // side margins; the rate axis takes the top.
  chart()->setMargins(QMargins(nameWidth_ + Zoomed(2 * kNameGap), Zoomed(2), figureWidth_ + Zoomed(2 * kNameGap),
                               Zoomed(kBottomMargin)));
}

void CategoryBarView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  chart()->layout()->activate();  // the plot area of this size, for the names drawn beside it
  FitRateLabels();
}

void CategoryBarView::FitRateLabels() {
  // Each label of the rate axis gets the plot's width shared out: where
  // "100%" would not fit a quarter of it, the axis is labelled in halves.
  const auto axes = chart()->axes(Qt::Horizontal);
  if (axes.isEmpty()) return;
  auto* rate = static_cast<QValueAxis*>(axes.front());
  const int widest = QFontMetrics(ChartFont()).horizontalAdvance(QStringLiteral("100%"));
  const int ticks = chart()->plotArea().width() / 4 >= widest + Zoomed(2 * kNameGap) ? 5 : 3;
  if (rate->tickCount() != ticks) rate->setTickCount(ticks);
}

QRectF CategoryBarView::RowRect(int row) const {
  const QRectF plot = chart()->plotArea();
  const qreal height = categories_.empty() ? 0 : plot.height() / static_cast<qreal>(categories_.size());
  return QRectF(plot.left(), plot.top() + row * height, plot.width(), height);
}

QRect CategoryBarView::NameRect(int row) const {
  const QImage& name = names_[static_cast<std::size_t>(row)];
  const QRectF line = RowRect(row);
  const int left = static_cast<int>(line.left()) - Zoomed(kNameGap) - static_cast<int>(name.width());
  const int top = static_cast<int>(std::lround(line.center().y() - name.height() / 2.0));
  return QRect(QPoint(left, top), name.size());
}

void CategoryBarView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  // The scene is the view's size (the list scrolls in its area, not in the view).
  painter->setFont(ChartFont());
  painter->setPen(kText);
  for (std::size_t row = 0; row < categories_.size(); ++row) {
    const int i = static_cast<int>(row);
    painter->drawImage(NameRect(i).topLeft(), names_[row]);
    const QRectF line = RowRect(i);
    const QRectF figure(line.right() + Zoomed(kNameGap), line.top(), figureWidth_ + Zoomed(kNameGap), line.height());
    painter->drawText(figure, Qt::AlignLeft | Qt::AlignVCenter, figures_[static_cast<qsizetype>(row)]);
  }
}

// ---- The panel ----

RecordChartPanel::RecordChartPanel(QWidget* parent)
    : QWidget(parent),
      pages_(new QTabWidget(this)),
      scores_(new QChartView),
      bars_(new CategoryBarView),
      barPage_(new QScrollArea),
      note_(new QLabel(this)),
      close_(new QPushButton(QStringLiteral("閉じる"))) {
  setObjectName(QStringLiteral("RecordChart"));
  setAttribute(Qt::WA_StyledBackground);
  setFont(ProgramWindow::LabelFont());

  scores_->setObjectName(QStringLiteral("Scores"));
  scores_->setFrameShape(QFrame::NoFrame);
  scores_->setBackgroundBrush(kBack);
  scores_->setRenderHint(QPainter::Antialiasing);
  auto* scroll = static_cast<QScrollArea*>(barPage_);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(bars_);
  pages_->addTab(scores_, QStringLiteral("得点の推移"));
  pages_->addTab(barPage_, QStringLiteral("分類別の誤答率"));
  close_->setObjectName(QStringLiteral("CloseChart"));
  close_->setFont(ProgramWindow::LabelFont());
  pages_->setCornerWidget(close_, Qt::TopRightCorner);
  for (QWidget* control :
       {static_cast<QWidget*>(pages_), static_cast<QWidget*>(pages_->tabBar()), static_cast<QWidget*>(note_)})
    control->setFont(ProgramWindow::LabelFont());
  note_->setObjectName(QStringLiteral("ChartNote"));
  note_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(note_);
  connect(close_, &QPushButton::clicked, this, &RecordChartPanel::CloseClicked);
  LayOutAtZoom();
  connect(&Zoom(), &ZoomNotifier::ZoomChanged, this, [this] {
    LayOutAtZoom();
    if (shown_) Show(shown_->stats, shown_->damaged, shown_->unread);
  });
}

void RecordChartPanel::LayOutAtZoom() {
  setStyleSheet(
      QStringLiteral("#RecordChart, QScrollArea, QScrollArea > QWidget > QWidget { background: rgb(0,0,128); }"
                     "QTabWidget::pane { border: %1px solid rgb(96,96,200); top: -%1px; }"
                     "QTabBar::tab { background: rgb(0,0,80); color: rgb(192,255,255);"
                     " border: %1px solid rgb(96,96,200); padding: %2px %3px; }"
                     "QTabBar::tab:selected { background: rgb(0,0,128); color: rgb(255,255,0);"
                     " border-bottom-color: rgb(0,0,128); }"
                     "QLabel { color: rgb(192,255,255); }")
          .arg(Zoomed(1))
          .arg(Zoomed(2))
          .arg(Zoomed(10)));
  layout()->setContentsMargins(Zoomed(4), Zoomed(4), Zoomed(4), Zoomed(4));
  layout()->setSpacing(Zoomed(3));
  // After the style sheet, which gives the controls under it fonts of their own.
  ApplyZoom(*this, WindowZoom());
}

QString RecordChartPanel::NoteText(const RecordStatistics& stats, std::size_t damaged, const std::string& unread) {
  QString note = QStringLiteral("練習 %1回").arg(stats.drills);
  if (stats.reviews > 0) note += QStringLiteral("（ほかに復習 %1回、グラフには入れていません）").arg(stats.reviews);
  if (stats.firstDay) note += QStringLiteral("（%1〜%2）").arg(ShownDate(*stats.firstDay), ShownDate(*stats.lastDay));
  if (stats.drillsLeftOut > 0)
    note += QStringLiteral("、うち日付・種類・正解数の読めない%1回は線にしていません").arg(stats.drillsLeftOut);
  note += QStringLiteral("。");
  if (stats.questionsOutsideList > 0)
    note += QStringLiteral("今の問題一覧にない%1問は誤答率に数えていません。").arg(stats.questionsOutsideList);
  if (stats.questionsWithOddResult > 0)
    note += QStringLiteral("結果の読めない%1問も数えていません。").arg(stats.questionsWithOddResult);
  if (damaged > 0) note += QStringLiteral("壊れた記録%1か所は読み飛ばしました。").arg(damaged);
  if (!unread.empty()) note += FromUtf8(unread) + QStringLiteral("。");
  return note;
}

void RecordChartPanel::Show(const RecordStatistics& stats, const std::vector<std::string>& damaged,
                            const std::string& unread) {
  shown_ = Shown{stats, damaged, unread};
  ShowScores(stats);
  bars_->SetCategories(stats.categories);
  note_->setText(NoteText(stats, damaged.size(), unread));
  QStringList details;
  for (const std::string& problem : damaged) details << FromUtf8(problem);
  if (!unread.empty()) details << FromUtf8(unread);
  note_->setToolTip(details.join(QLatin1Char('\n')));
}

void RecordChartPanel::ShowScores(const RecordStatistics& stats) {
  auto* chart = new QChart;
  StyleChart(*chart);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setLabelColor(kText);
  chart->legend()->setFont(ChartFont());
  auto* time = new QDateTimeAxis;
  time->setFormat(QStringLiteral("yyyy/MM/dd"));
  StyleAxis(*time);
  auto* score = new QCategoryAxis;
  score->setRange(0, kQuestionsPerDrill);
  for (int n = 0; n <= kQuestionsPerDrill; n += 2) score->append(QStringLiteral("%1問").arg(n), n);
  score->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  StyleAxis(*score);
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(score, Qt::AlignLeft);
  // The six forms' lines, then one for every drill of chosen forms.
  for (int kind = kFirstExerciseKind; kind <= kMixedFormsKind; ++kind) {
    const KindScores& line = stats.kinds[static_cast<std::size_t>(kind)];
    if (line.points.empty()) continue;
    auto* series = new QLineSeries;
    series->setName(FromUtf8(KindName(kind)));
    // Each clear on dark blue and from the others.
    const FormColor colour = IsValidExerciseKind(kind) ? FormOfKind(kind)->ChartColor : FormColor{96, 224, 255};
    series->setPen(QPen(QColor(colour.Red, colour.Green, colour.Blue), Zoomed(kLineWidth)));
    series->setPointsVisible(line.points.size() <= kMarkedPoints);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const ScorePoint& point : line.points) points.append({DayToAxis(point.day), point.score});
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(time);
    series->attachAxis(score);
  }
  if (stats.firstDay) {
    // From the start of the first day to the end of the last: the labels at
    // the ends name those days.
    time->setRange(DayDate(*stats.firstDay).startOfDay(), DayDate(*stats.lastDay + 1).startOfDay().addMSecs(-1));
    // Dates a label apart: as many as the span has days, at most four.
    time->setTickCount(static_cast<int>(std::clamp(*stats.lastDay - *stats.firstDay + 1, 2, 4)));
  } else {
    chart->setTitle(stats.drills == 0 ? QStringLiteral("読める記録がありません")
                                      : QStringLiteral("日付の読める記録がありません"));
  }
  QChart* old = scores_->chart();
  scores_->setChart(chart);
  delete old;
}

}  // namespace mestul

// The module's entry (record_chart_module.h), looked up by the record window.
extern "C" Q_DECL_EXPORT const mestul::RecordChartModule* MestulRecordChartModule() {
  static const mestul::RecordChartModule module{
      [](QWidget* parent, std::function<void()> closed) -> QWidget* {
        auto* panel = new mestul::RecordChartPanel(parent);
        QObject::connect(panel, &mestul::RecordChartPanel::CloseClicked, panel, std::move(closed));
        return panel;
      },
      [](QWidget* panel, const mestul::RecordStatistics& stats, const std::vector<std::string>& damaged,
         const std::string& unread) { static_cast<mestul::RecordChartPanel*>(panel)->Show(stats, damaged, unread); }};
  return &module;
}
