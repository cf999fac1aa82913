// mestul-specimen OUTDIR [WORDS.txt]
//
// Writes review sheets of the Hangul glyph table as PNG files, each at 1x and
// at 4x (nearest neighbour, so every glyph pixel stays a square):
//
//   syllables-1x.png / -4x.png  all 11,172 syllables, one block per initial
//                               (rows: vowels in VowelsList order; columns: no
//                               final, then the finals in FinalsList order)
//   parts-1x.png / -4x.png      every part of every table alone, in its place
//                               in the cell, one line per table
//   text-1x.png / -4x.png       real Korean text drawn with DrawJamoText
//   compare-1x.png / -4x.png    common words, the words of WORDS.txt if given,
//                               and sample syllables of every layout: each line
//                               drawn from our glyphs, then the same syllables
//                               from a system Korean font at 16 px, cell under
//                               cell (for looking only: nothing of the font is
//                               used by the program)
//
// Glyphs are white on the typing windows' dark blue; captions are yellow.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/draw.h"
#include "hangul/glyphs.h"
#include "hangul/jamo.h"
#include "hangul/surface.h"

namespace {

using namespace mestul;

QColor Palette(int index) {
  Rgb c = PaletteRgb(index);
  return QColor(c.r, c.g, c.b);
}

// A drawing surface on an image: what the windows do, without a window.
class ImageSurface : public DrawingSurface {
 public:
  ImageSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) { image_.fill(Palette(kDarkBlue)); }
  void PlotPixel(int x, int y, int color) override {
    if (image_.rect().contains(x, y)) image_.setPixelColor(x, y, Palette(color));
    position_ = {x, y};
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    QPainter(&image_).fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Palette(color));
    position_ = {x2, y2};
  }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view utf8) override {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QPainter painter(&image_);
    painter.setFont(CaptionFont());
    painter.setPen(Palette(kYellow));
    QRect box(position_.x, position_.y, 10000, 16);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    position_.x += painter.fontMetrics().horizontalAdvance(text);
  }
  // A caption at (x, y), the top of a 16-pixel line.
  void Caption(int x, int y, const QString& text) {
    SetPrintPosition({x, y});
    PrintText(text.toStdString());
  }
  // A faint square behind a cell, showing where the cell lies.
  void Frame(int x, int y) { QPainter(&image_).fillRect(x - 1, y - 1, kCellSize + 2, kCellSize + 2, QColor(0, 0, 90)); }
  void Cell(int x, int y, const CellRows& cell) {
    for (int r = 0; r < kCellSize; ++r)
      for (int i = 0; i < 16; ++i)
        if (cell.row[r] & (0x8000u >> i)) PlotPixel(x + i, y + r, kWhite);
  }
  // The syllables of text from a font, one per 16-pixel cell from x, the
  // baseline on the cell's row 14 and the pen on its column 1.
  void FontLine(int x, int y, const QString& text, const QFont& font) {
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(Palette(kWhite));
    for (int k = 0; k < text.size(); ++k) painter.drawText(x + 16 * k + 1, y + 13, text.mid(k, 1));
  }
  const QImage& image() const { return image_; }

  static QFont CaptionFont() {
    QFont font("Noto Sans CJK JP");
    font.setPixelSize(12);
    return font;
  }

 private:
  QImage image_;
  Point position_;
};

bool Save(const QImage& image, const QString& dir, const QString& stem) {
  bool ok = image.save(dir + "/" + stem + "-1x.png");
  QImage big = image.scaled(image.width() * 4, image.height() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  ok = big.save(dir + "/" + stem + "-4x.png") && ok;
  if (!ok) std::fprintf(stderr, "mestul-specimen: cannot write %s in %s\n", qPrintable(stem), qPrintable(dir));
  return ok;
}

// The finals of a block's columns: 0 (none), then FinalsList without its fillers.
std::vector<int> FinalColumns() {
  std::vector<int> finals{0};
  for (int f = 1; f <= 30; ++f)
    if (FinalAt(f) != 'x') finals.push_back(f);
  return finals;
}

QImage SyllableSheet() {
  const std::vector<int> finals = FinalColumns();  // 28
  const int blockColumns = 4, cellGap = 2;         // 2 px between cells, so each cell stands alone
  const int pitch = kCellSize + cellGap;
  const int blockWidth = static_cast<int>(finals.size()) * pitch + pitch;  // a header column for the vowels
  const int blockHeight = 21 * pitch + pitch;                              // a header row for the finals
  const int margin = 16, top = 24;
  const int blockRows = (19 + blockColumns - 1) / blockColumns;
  ImageSurface s(margin * 2 + blockColumns * (blockWidth + margin), top + blockRows * (blockHeight + margin));
  s.Caption(margin, 4, "全 11,172 音節：初声ごとに一区画（行：母音、列：終声なし・終声）");
  for (int a = 1; a <= 19; ++a) {
    const int bx = margin + ((a - 1) % blockColumns) * (blockWidth + margin);
    const int by = top + ((a - 1) / blockColumns) * (blockHeight + margin);
    s.Cell(bx, by, ComposeLoneConsonant(a));
    for (std::size_t k = 1; k < finals.size(); ++k)
      s.Cell(bx + static_cast<int>(k + 1) * pitch, by, ComposeClosedSyllable(0, 0, finals[k]));
    for (int b = 1; b <= 21; ++b) {
      const int y = by + b * pitch;
      s.Cell(bx, y, ComposeOpenSyllable(0, b));
      for (std::size_t k = 0; k < finals.size(); ++k) {
        const int f = finals[k];
        s.Cell(bx + static_cast<int>(k + 1) * pitch, y, f ? ComposeClosedSyllable(a, b, f) : ComposeOpenSyllable(a, b));
      }
    }
  }
  return s.image();
}

QImage PartSheet() {
  const GlyphSet& glyphs = LoadGlyphTables();
  const int labelWidth = 190, pitch = kCellSize + 4, lineHeight = kCellSize + 8, margin = 8;
  ImageSurface s(margin * 2 + labelWidth + 30 * pitch, margin * 2 + kGlyphTableCount * lineHeight);
  int y = margin;
  for (const GlyphTableShape& shape : GlyphTableShapes()) {
    s.Caption(margin, y, QString::fromUtf8(shape.name.data(), static_cast<qsizetype>(shape.name.size())));
    const GlyphTable& table = glyphs[shape.id];
    for (int index = 1; index <= shape.entries(); ++index) {
      CellRows cell{};
      for (int row = 1; row <= shape.rows; ++row) cell.row[shape.firstCellRow + row - 2] = table.Row(index, row);
      const int x = margin + labelWidth + (index - 1) * pitch;
      s.Frame(x, y);
      s.Cell(x, y, cell);
    }
    y += lineHeight;
  }
  return s.image();
}

const char* const kTexts[] = {
    "먹었습니다 괜찮아요 읽었어요",
    "삶 값 닭 흙 뵀습니다 여쭸습니다",
    "저는 한국어를 공부합니다",
    "어제 친구와 같이 밥을 먹었어요",
    "날씨가 좋아서 공원에 갔습니다",
    "읽다 읽었다 읽는 읽을 읽으면",
    "돕다 도와요 도왔습니다 춥다 추워요",
    "듣다 들어요 걷다 걸어요 짓다 지어요",
    "하얗다 하얘요 파랗다 파래요 빨갛다",
    "없다 없었습니다 앉다 앉았어요 많다 않다",
    "꿇다 핥다 읊다 넓다 밟다 곬 몫 넋",
    "왜 뭐예요 괴롭다 쉬워요 의사 희망 예쁘다",
    "쐈다 꿨어요 뒀습니다 줬어요 쬐다 쮜",
};

QImage TextSheet() {
  const int margin = 8, lineHeight = 24;
  const int count = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
  ImageSurface s(480, margin * 2 + count * lineHeight);
  DrawTarget t{&s};
  for (int i = 0; i < count; ++i) {
    t.PenX = static_cast<int16_t>(margin);
    t.PenY = static_cast<int16_t>(margin + i * lineHeight);
    std::string_view line = kTexts[i];
    while (!line.empty()) {
      std::size_t space = line.find(' ');
      std::string_view word = line.substr(0, space);
      if (std::optional<JamoString> jamo = JamoFromKorean(word)) {
        DrawJamoText(t, *jamo);
      } else {
        std::fprintf(stderr, "mestul-specimen: not Korean: %.*s\n", static_cast<int>(word.size()), word.data());
      }
      if (space == std::string_view::npos) break;
      t.PenX = static_cast<int16_t>(t.PenX + 8);
      line.remove_prefix(space + 1);
    }
  }
  return s.image();
}

// Words a learner meets in the first lessons.
const char* const kCommonWords[] = {
    "먹었습니다", "괜찮아요", "읽었어요", "묻습니다",   "듣는",
    "추워요",     "좋네요",   "한국어를", "공부합니다", "학생입니다",
};

// The words of a word list: one item per line, spaces dropped; `#` comments
// and lines that are not all Hangul are skipped.  In a file with `[section]`
// headers only the `[words]` section is read.
QStringList ReadWords(const QString& path) {
  QStringList words;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "mestul-specimen: cannot read %s\n", qPrintable(path));
    return words;
  }
  QTextStream in(&file);
  bool inWords = true;
  while (!in.atEnd()) {
    QString line = in.readLine().trimmed();
    if (line.startsWith('[')) {
      inWords = line == "[words]";
      continue;
    }
    if (!inWords || line.isEmpty() || line.startsWith('#')) continue;
    line.remove(' ');
    bool hangul = true;
    for (QChar c : line) hangul = hangul && c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
    if (hangul) words << line;
  }
  return words;
}

enum class Layout { Right, Lower, Compound };

// The layout of a precomposed syllable's vowel (Unicode vowel order).
Layout LayoutOfVowel(int v) {
  if (v == 8 || v == 12 || v == 13 || v == 17 || v == 18) return Layout::Lower;
  if (v == 9 || v == 10 || v == 11 || v == 14 || v == 15 || v == 16 || v == 19) return Layout::Compound;
  return Layout::Right;
}

// Syllables of one layout, open or closed, spread over all initials, vowels
// and finals of that layout by a fixed sequence (the same sheet every run).
QString SampleSyllables(Layout layout, bool closed, int count, unsigned seed) {
  QString out;
  unsigned x = seed;
  while (out.size() < count) {
    x = x * 1103515245u + 12345u;
    const int code = static_cast<int>((x >> 8) % 11172);
    const int vowel = code / 28 % 21, final = code % 28;
    if (LayoutOfVowel(vowel) != layout || (final != 0) != closed) continue;
    out += QChar(0xAC00 + code);
  }
  return out;
}

QImage CompareSheet(const QStringList& extraWords) {
  struct Line {
    QString caption, text;
  };
  std::vector<Line> lines;
  for (const char* w : kCommonWords) lines.push_back({QString(), QString::fromUtf8(w)});
  const char* const layoutNames[] = {"右の母音", "下の母音", "複合母音"};
  for (int l = 0; l < 3; ++l)
    for (int closed = 0; closed < 2; ++closed)
      for (int k = 0; k < 2; ++k)
        lines.push_back({QString::fromUtf8(layoutNames[l]) + (closed ? QString::fromUtf8("・終声あり") : QString()),
                         SampleSyllables(static_cast<Layout>(l), closed != 0, 24,
                                         7u + 100u * static_cast<unsigned>(l) + 10u * static_cast<unsigned>(closed) +
                                             static_cast<unsigned>(k))});

  const int margin = 8, captionWidth = 150, pairHeight = 2 * kCellSize + 10;
  int widest = 0, longestWord = 1;
  for (const Line& line : lines) widest = std::max(widest, static_cast<int>(line.text.size()));
  for (const QString& w : extraWords) longestWord = std::max(longestWord, static_cast<int>(w.size()));
  // The word list flows into columns as wide as its longest word.
  const int wordPitch = (longestWord + 1) * kCellSize;
  const int width = std::max(margin * 2 + captionWidth + widest * kCellSize, 1200);
  const int perRow = std::max(1, (width - 2 * margin) / wordPitch);
  const int wordRows = (static_cast<int>(extraWords.size()) + perRow - 1) / perRow;
  ImageSurface s(width, margin * 2 + 20 + (static_cast<int>(lines.size()) + wordRows) * pairHeight);
  s.Caption(margin, margin, QString::fromUtf8("上：MESTUL の字形　下：システムの韓国語フォント 16 px（見比べる用）"));
  QFont font("Noto Sans CJK KR");
  font.setPixelSize(16);
  font.setStyleStrategy(QFont::PreferAntialias);
  DrawTarget t{&s};
  auto pair = [&](int x, int y, const QString& text) {
    t.PenX = static_cast<int16_t>(x);
    t.PenY = static_cast<int16_t>(y);
    if (std::optional<JamoString> jamo = JamoFromKorean(text.toStdString())) DrawJamoText(t, *jamo);
    s.FontLine(x, y + kCellSize + 2, text, font);
  };
  int y = margin + 20;
  for (const Line& line : lines) {
    if (!line.caption.isEmpty()) s.Caption(margin, y, line.caption);
    pair(margin + captionWidth, y, line.text);
    y += pairHeight;
  }
  for (int k = 0; k < static_cast<int>(extraWords.size()); ++k)
    pair(margin + (k % perRow) * wordPitch, y + (k / perRow) * pairHeight, extraWords[k]);
  return s.image();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: mestul-specimen OUTDIR [WORDS.txt]\n");
    return 2;
  }
  // Captions need a font, hence an application; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "mestul-specimen: cannot create %s\n", argv[1]);
    return 1;
  }
  try {
    bool ok = Save(SyllableSheet(), dir, "syllables");
    ok = Save(PartSheet(), dir, "parts") && ok;
    ok = Save(TextSheet(), dir, "text") && ok;
    ok = Save(CompareSheet(argc == 3 ? ReadWords(QString::fromLocal8Bit(argv[2])) : QStringList()), dir, "compare") &&
         ok;
    return ok ? 0 : 1;
  } catch (const GlyphArtError& e) {
    std::fprintf(stderr, "mestul-specimen: %s\n", e.what());
    return 1;
  }
}
