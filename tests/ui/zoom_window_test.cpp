// 表示 → 拡大: every window of the program at twice its size, its labels
// twice as large and as far, nothing overlapping that did not at 1x, and the
// choice remembered (and the file it is remembered in treated with care).
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>

#include "ui/analysis/analysis_window.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/platform/zoom.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

// The user's configuration folder is a folder of the test's own.
class ConfigFolder {
 public:
  ConfigFolder() : old_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
  ~ConfigFolder() {
    if (old_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", old_);
  }
  QString SettingText() const {
    QFile file(ZoomSettingPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  QTemporaryDir dir_;
  QByteArray old_;
};

class ZoomTest : public ProgramTest {
 protected:
  ~ZoomTest() override { SetWindowZoom(1); }
  ConfigFolder config;  // made before the program: nothing reaches the user's own settings
};

struct Layout {
  QSize size;
  std::vector<QRect> labels;
};

QList<QLabel*> DesignedLabels(ProgramWindow& window) {
  return window.Surface().findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

Layout LayoutOf(ProgramWindow& window) {
  Layout layout{window.size(), {}};
  // The labels placed as designed, on the drawing (not those a bar lays out).
  for (const QLabel* label : DesignedLabels(window)) layout.labels.push_back(label->geometry());
  return layout;
}

// At 拡大 the drawing keeps its designed pixels: a typed word starts where it
// does at 1x, beside its label (not at the label's doubled place, which drew
// it over the table's first row), and the continue dialog stays over the
// bottom of its window, at its designed place on the doubled window.
TEST_F(ZoomTest, TheTypedWordAndTheContinueDialogKeepTheirPlaceOnTheWindow) {
  struct Look {
    int penX = 0, penY = 0;
    QPoint dialogFromWindow;
  };
  auto look = [&] {
    Look l;
    program->OpenConjugationTable();
    Settle();
    ConjugationWindow& table = program->Conjugation();
    l.penX = program->State().Draw.PenX;
    l.penY = program->State().Draw.PenY;
    table.ContinueDialog().ShowWithFocusOnFirst();
    Settle();
    l.dialogFromWindow = table.ContinueDialog().pos() - table.pos();
    table.ContinueDialog().hide();
    program->OpenAnalysis();
    Settle();
    EXPECT_EQ(program->State().Draw.PenY, l.penY);  // both windows' inputs on the drawing's line 24
    return l;
  };
  const Look one = look();
  ASSERT_TRUE(SetWindowZoom(2));
  Settle();
  const Look two = look();
  EXPECT_EQ(two.penX, one.penX);
  EXPECT_EQ(two.penY, one.penY);
  EXPECT_EQ(two.dialogFromWindow, one.dialogFromWindow * 2);
}

TEST_F(ZoomTest, EveryWindowIsTwiceItsSizeWithItsLabelsTwiceAsLargeAndNothingOverlapping) {
  std::vector<ProgramWindow*> windows = {&program->Home(), &program->Conjugation(), &program->Analysis()};
  if (auto* exam = qobject_cast<ProgramWindow*>(program->Exercises().ExamWindow())) windows.push_back(exam);
  ASSERT_EQ(windows.size(), 4u);
  std::vector<Layout> before;
  for (ProgramWindow* window : windows) {
    window->EnsureLoaded();
    before.push_back(LayoutOf(*window));
  }

  QAction* zoom = Item(program->Home(), "Zoom");
  ASSERT_NE(zoom, nullptr) << "表示 → 拡大 in Home";
  zoom->trigger();
  Settle();
  EXPECT_EQ(WindowZoom(), 2);
  EXPECT_EQ(config.SettingText(), QStringLiteral("zoom=2\n"));
  for (std::size_t w = 0; w < windows.size(); ++w) {
    ProgramWindow& window = *windows[w];
    const QString name = window.objectName();
    EXPECT_EQ(window.size(), before[w].size * 2) << name.toStdString();
    EXPECT_EQ(window.Surface().ZoomFactor(), 2) << name.toStdString();
    if (QAction* item = Item(window, "Zoom")) {
      EXPECT_TRUE(item->isChecked()) << name.toStdString();
    }
    const QList<QLabel*> labels = DesignedLabels(window);
    ASSERT_EQ(static_cast<std::size_t>(labels.size()), before[w].labels.size());
    for (std::size_t k = 0; k < before[w].labels.size(); ++k) {
      const QRect was = before[w].labels[k];
      const std::string what = name.toStdString() + " " + labels[static_cast<qsizetype>(k)]->objectName().toStdString();
      EXPECT_EQ(labels[static_cast<qsizetype>(k)]->geometry(), QRect(was.topLeft() * 2, was.size() * 2)) << what;
      // Its text in its doubled font still fits the doubled label (one line: its width).
      if (!labels[static_cast<qsizetype>(k)]->text().contains(QLatin1Char('\n')) &&
          !labels[static_cast<qsizetype>(k)]->wordWrap() && labels[static_cast<qsizetype>(k)]->isVisibleTo(&window)) {
        EXPECT_LE(QFontMetrics(labels[static_cast<qsizetype>(k)]->font())
                      .horizontalAdvance(labels[static_cast<qsizetype>(k)]->text()),
                  labels[static_cast<qsizetype>(k)]->width())
            << what;
      }
      for (std::size_t j = 0; j < k; ++j) {
        if (!was.intersects(before[w].labels[j])) {
          EXPECT_FALSE(
              labels[static_cast<qsizetype>(k)]->geometry().intersects(labels[static_cast<qsizetype>(j)]->geometry()))
              << what << " / " << labels[static_cast<qsizetype>(j)]->objectName().toStdString();
        }
      }
    }
  }

  // Back to 1x: the designed layout again, from any window's item.
  QAction* back = Item(program->Conjugation(), "Zoom");
  ASSERT_NE(back, nullptr);
  back->trigger();
  Settle();
  EXPECT_EQ(WindowZoom(), 1);
  EXPECT_FALSE(zoom->isChecked());
  EXPECT_EQ(config.SettingText(), QStringLiteral("zoom=1\n"));
  for (std::size_t w = 0; w < windows.size(); ++w) {
    EXPECT_EQ(windows[w]->size(), before[w].size) << windows[w]->objectName().toStdString();
    const Layout now = LayoutOf(*windows[w]);
    EXPECT_EQ(now.labels, before[w].labels) << windows[w]->objectName().toStdString();
  }
}

TEST_F(ZoomTest, TheRememberedZoomIsReadBackAndAHostileSettingFileChangesNothing) {
  ASSERT_TRUE(SetWindowZoom(2));
  SetWindowZoom(1);  // the windows at 1x again, without reading the file
  QFile file(ZoomSettingPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("zoom=2\n");
  file.close();
  ReadZoomSetting();
  EXPECT_EQ(WindowZoom(), 2);

  struct Case {
    const char* name;
    void (*make)(const QString& path);
  };
  const Case cases[] = {
      {"garbage",
       [](const QString& path) {
         QFile f(path);
         if (f.open(QIODevice::WriteOnly)) f.write("zoom=3\n\xff\xfe zoom = 2\n");
       }},
      {"a FIFO (never opened, never waited on)",
       [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
  };
  for (const Case& c : cases) {
    SetWindowZoom(1);
    const QString path = ZoomSettingPath();
    QFile::remove(path);
    QDir(path).removeRecursively();
    c.make(path);
    QElapsedTimer timer;
    timer.start();
    ReadZoomSetting();
    EXPECT_LT(timer.elapsed(), 1000) << c.name;
    EXPECT_EQ(WindowZoom(), 1) << c.name;
    // A name that is no regular file is not written over; the zoom still changes for this run.
    if (std::string_view(c.name) != "garbage") {
      EXPECT_FALSE(SetWindowZoom(2)) << c.name;
      EXPECT_EQ(WindowZoom(), 2) << c.name;
      EXPECT_FALSE(QFileInfo(path).isFile()) << c.name;
    }
  }
  QDir(ZoomSettingPath()).removeRecursively();
}

}  // namespace
}  // namespace mestul::testing
