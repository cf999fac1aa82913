// Every conjugation table of the default exercise file, drawn as the table
// window draws it (its font, its metrics): no two printed texts, no two glyph
// cells and no text and glyph cell overlap.  Blanks are no ink: a marker may
// stand in the blanks its bracket label leaves for it.  So too with the
// dictionary marks: a "?" after every word and the legend below the table.
// And so at 拡大, on the surface's own pixels: cells and texts, laid out as
// at 1x, twice as large and twice as far.
#include <QFontMetrics>
#include <set>

#include "conjugation/table_layout.h"
#include "dictionary/word_marks.h"
#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "ui/conjugation/conjugation_window.h"
#include "ui/platform/fonts.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

struct Box {
  int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
  std::string what;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Passes everything on to the window's surface and notes what lands where:
// each glyph cell (the pen while a pixel is plotted) and each run of
// non-blank characters of a printed text, measured in the window's font.
class OverlapProbe : public DrawingSurface {
 public:
  OverlapProbe(SurfaceWidget& surface, const DrawTarget& target)
      : surface_(surface), target_(target), zoom_(surface.ZoomFactor()) {}

  void PlotPixel(int x, int y, int color) override {
    cells_.insert({target_.PenX, target_.PenY});
    surface_.PlotPixel(x, y, color);
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override { surface_.FillRect(x1, y1, x2, y2, color); }
  Point PrintPosition() const override { return surface_.PrintPosition(); }
  void SetPrintPosition(Point p) override { surface_.SetPrintPosition(p); }
  void PrintText(std::string_view utf8) override {
    const Point at = surface_.PrintPosition();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(surface_.WindowFont());
    const int em = surface_.WindowFont().pixelSize() * zoom_;  // the text fills the top em of its line
    const int x = at.x * zoom_, y = at.y * zoom_;
    for (qsizetype i = 0; i < text.size();) {
      if (text[i].isSpace()) {
        ++i;
        continue;
      }
      qsizetype j = i;
      while (j < text.size() && !text[j].isSpace()) ++j;
      texts_.push_back({x + metrics.horizontalAdvance(text.left(i)) * zoom_, y,
                        x + metrics.horizontalAdvance(text.left(j)) * zoom_, y + em,
                        '"' + text.mid(i, j - i).toStdString() + '"'});
      i = j;
    }
    surface_.PrintText(utf8);
  }

  // Every overlapping pair, described.
  std::vector<std::string> Overlaps() const {
    std::vector<Box> boxes = texts_;
    const int cell = kCellSize * zoom_;
    for (auto [x, y] : cells_)
      boxes.push_back({x * zoom_, y * zoom_, x * zoom_ + cell, y * zoom_ + cell,
                       "cell@" + std::to_string(x) + "," + std::to_string(y)});
    std::vector<std::string> found;
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b)
        if (boxes[a].Overlaps(boxes[b]))
          found.push_back(boxes[a].what + " [" + std::to_string(boxes[a].x0) + ".." + std::to_string(boxes[a].x1) +
                          ") / " + boxes[b].what + " [" + std::to_string(boxes[b].x0) + ".." +
                          std::to_string(boxes[b].x1) + ")");
    return found;
  }

 private:
  SurfaceWidget& surface_;
  const DrawTarget& target_;
  const int zoom_;
  std::set<std::pair<int, int>> cells_;
  std::vector<Box> texts_;
};

// The part-of-speech answer for an exercise category, from its name ("動詞…", "形容詞…").
const char* PartOfSpeechAnswer(int category) {
  const std::string& name = CategoryName(category);
  if (name.starts_with("動詞")) return "1";
  if (name.starts_with("形容詞")) return "2";
  if (name.starts_with("存在詞")) return "3";
  return "4";
}

class TableOverlapTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableOverlapTest, NoTableOfTheDefaultExerciseFileHasOverlappingTextsOrCells) {
  LoadProgramFonts();
  ConjugationWindow& window = program->Conjugation();
  window.EnsureLoaded();
  window.Surface().SetZoom(GetParam());
  const ExerciseFile file = LoadExerciseFile(MESTUL_REPO_DIR "/data/exam2.stm");
  ASSERT_TRUE(file.readable);
  ASSERT_GE(file.entries.size(), 200u);
  SurfaceWidget& surface = window.Surface();
  const auto width = [&](std::string_view text) {
    return surface.TextWidth(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  const std::string legend = ConjugationWindow::kMarkLegend.toStdString();
  for (const TermStyle terms : {TermStyle::Traditional, TermStyle::Textbook})
    for (const bool marks : {false, true}) {
      const TableFont font{program->State().Conjugation.TableFontSize, surface.TextHeight(), width,
                           marks ? width(kUnknownMark) : 0};
      int tables = 0;
      for (const ExerciseEntry& entry : file.entries) {
        window.Surface().Cls();
        DrawTarget target;
        OverlapProbe probe(window.Surface(), target);
        target.DrawWindow = &probe;
        const ConjugationTable table =
            BuildConjugationTable(entry.Stem + "ㄷㅏ"_jamo, PartOfSpeechAnswer(entry.Category));
        ASSERT_EQ(table.Rows.size(), 6u) << JamoToComposedUtf8(entry.Stem);
        const TableLayoutResult drawn = DrawConjugationTable(table, target, font, terms);
        if (marks) {
          EXPECT_EQ(PrintWordMarks(probe, drawn.Words, [](const JamoString&) { return std::string(kUnknownMark); }),
                    static_cast<int>(drawn.Words.size()));
          probe.SetPrintPosition(drawn.NextLineTop);
          probe.PrintText(legend);
        }
        ++tables;
        for (const std::string& overlap : probe.Overlaps())
          ADD_FAILURE() << JamoToComposedUtf8(entry.Stem) << "다 (category " << entry.Category
                        << (marks ? ", marks" : "") << (terms == TermStyle::Textbook ? ", textbook terms" : "")
                        << "): " << overlap;
      }
      EXPECT_EQ(tables, static_cast<int>(file.entries.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, TableOverlapTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& zoom) { return "x" + std::to_string(zoom.param); });

}  // namespace
}  // namespace mestul::testing
