// Where the table lands: captions, cells, markers and labels on a recording
// surface.  Labels placed relative to the last plotted pixel are checked
// against the print position the drawing really left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/table_layout.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

JamoString Jamo(const char* korean) { return JamoFromKorean(korean).value(); }

// Also keeps, for every text printed, the print position that stood before it was moved there.
class ProbeSurface : public testing::RecordingSurface {
 public:
  void SetPrintPosition(Point p) override {
    before_ = PrintPosition();
    RecordingSurface::SetPrintPosition(p);
  }
  void PrintText(std::string_view utf8) override {
    leftBehind.push_back(before_);
    RecordingSurface::PrintText(utf8);
  }
  std::vector<Point> leftBehind;  // parallel to texts

 private:
  Point before_;
};

struct Drawn {
  ProbeSurface surface;
  TableLayoutResult result;
  int16_t penY = 0;
};

std::unique_ptr<Drawn> Draw(const char* base, const char* answer, int16_t fontSize = 14) {
  auto drawn = std::make_unique<Drawn>();
  DrawTarget target;
  target.DrawWindow = &drawn->surface;
  drawn->result = DrawConjugationTable(BuildConjugationTable(Jamo(base), answer), target, {fontSize, 19});
  drawn->penY = target.PenY;
  return drawn;
}

std::vector<unsigned> Cell(const testing::RecordingSurface& s, int x, int y) { return s.CellRowsAt(x, y); }
std::vector<unsigned> Rows(const CellRows& rows) { return {std::begin(rows.row), std::end(rows.row)}; }
std::vector<unsigned> Syllable(const char* korean) {
  const JamoString j = Jamo(korean);
  const int initial = InitialIndex(j[0]), vowel = VowelIndex(j[1]);
  return Rows(j.size() == 2 ? ComposeOpenSyllable(initial, vowel)
                            : ComposeClosedSyllable(initial, vowel, FinalIndex(j[2])));
}
std::vector<unsigned> LoneConsonant(const char* korean) {
  return Rows(ComposeLoneConsonant(InitialIndex(Jamo(korean)[0])));
}

// The index of the n-th printed text equal to `text` (n from 0), or -1.
int Find(const ProbeSurface& s, std::string_view text, int n = 0) {
  for (std::size_t i = 0; i < s.texts.size(); ++i)
    if (s.texts[i].text == text && n-- == 0) return static_cast<int>(i);
  return -1;
}
// The item at an index Find gave (-1 throws instead of reading outside).
template <class Items>
const auto& At(const Items& items, int i) {
  return items.at(static_cast<std::size_t>(i));
}

TEST(TableLayoutTest, FirstWordXFollowsTheFontSize) {
  EXPECT_EQ(FirstWordX(14), 130);
  EXPECT_EQ(FirstWordX(12), 111);
  EXPECT_EQ(FirstWordX(9), 84);
  EXPECT_EQ(FirstWordX(20), 186);
}

TEST(TableLayoutTest, SaldaAsAVerb) {
  const auto drawn = Draw("살다", "1");
  const ProbeSurface& s = drawn->surface;
  const char* captions[] = {
      "現在終止形 : ", "現在連体形 : ", "過去連体形 : ", "未来連体形 : ", "仮　定　形 : ", "過去終止形 : "};
  for (int k = 0; k < 6; ++k) {
    const int at = Find(s, captions[k]);
    ASSERT_GE(at, 0) << captions[k];
    EXPECT_EQ(At(s.texts, at).at, (Point{16, 57 + 28 * k})) << captions[k];
  }
  // the first syllable of each word at X0 = 130 on its line
  EXPECT_EQ(Cell(s, 130, 57), Syllable("삽"));
  EXPECT_EQ(Cell(s, 130, 85), Syllable("사"));
  EXPECT_EQ(Cell(s, 130, 113), Syllable("산"));
  EXPECT_EQ(Cell(s, 130, 141), Syllable("살"));
  EXPECT_EQ(Cell(s, 130, 169), Syllable("살"));
  EXPECT_EQ(Cell(s, 130 + 16, 169), Syllable("면"));
  EXPECT_EQ(Cell(s, 130, 197), Syllable("살"));
  EXPECT_EQ(Cell(s, 130 + 16, 197), Syllable("았"));
  // the ㄹ marker at 400 on the first four lines, none on the conditional line
  for (int y : {57, 85, 113, 141}) EXPECT_EQ(Cell(s, 400, y), LoneConsonant("ㄹ")) << y;
  EXPECT_EQ(Cell(s, 400, 169), std::vector<unsigned>(16, 0));
  // the bracket label 24 left of where the marker left the print position;
  // its y by row: 14 above it, PenY, then the row counter's line
  ASSERT_EQ(std::count_if(s.texts.begin(), s.texts.end(), [](auto& t) { return t.text == "<    語幹 >"; }), 4);
  for (int n = 0; n < 4; ++n) {
    const int at = Find(s, "<    語幹 >", n);
    const Point marker = At(s.leftBehind, at);
    if (LoneConsonant("ㄹ") != std::vector<unsigned>(16, 0)) {  // the glyph has pixels: they end in its cell
      EXPECT_GE(marker.x, 400);
      EXPECT_LT(marker.x, 416);
    }
    EXPECT_EQ(At(s.texts, at).at.x, marker.x - 24);
    EXPECT_EQ(At(s.texts, at).at.y, n == 0 ? marker.y - 14 : 57 + 28 * n);
  }
  const int bright = Find(s, "< 陽語幹 >");
  ASSERT_GE(bright, 0);
  EXPECT_EQ(At(s.texts, bright).at, (Point{390, At(s.leftBehind, bright).y - 16}));
  EXPECT_GE(At(s.leftBehind, bright).y, 197);
  EXPECT_LT(At(s.leftBehind, bright).y, 197 + 16);
  EXPECT_EQ(s.texts.size(), 11u);  // six captions, four bracket labels, one right label
  EXPECT_FALSE(drawn->result.Error);
}

TEST(TableLayoutTest, SecondLinesPushLaterRowsDownMudda) {
  const auto drawn = Draw("묻다", "1");
  const ProbeSurface& s = drawn->surface;
  const int captionYs[] = {57, 85, 113, 169, 225, 281};
  const char* captions[] = {
      "現在終止形 : ", "現在連体形 : ", "過去連体形 : ", "未来連体形 : ", "仮　定　形 : ", "過去終止形 : "};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(At(s.texts, Find(s, captions[k])).at, (Point{16, captionYs[k]})) << k;
  // regular readings on their own lines, "< 正則 >" at 390 on the line's top
  for (int n = 0; n < 3; ++n) EXPECT_EQ(At(s.texts, Find(s, "< 正則 >", n)).at, (Point{390, 141 + 56 * n}));
  EXPECT_EQ(Cell(s, 130, 141), Syllable("묻"));
  EXPECT_EQ(Cell(s, 130 + 16, 141), Syllable("은"));
  // the irregular labels on the first line of each row
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 0)).at.y, 113);
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 1)).at.y, 169);
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 2)).at.y, 225);
  // past final: 물었습니다 with the ㄷ marker at 480 and its label at 472,
  // then 묻었습니다 on the second line at 309
  EXPECT_EQ(Cell(s, 130, 281), Syllable("물"));
  EXPECT_EQ(Cell(s, 480, 281), LoneConsonant("ㄷ"));
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 3)).at, (Point{472, 281}));
  EXPECT_EQ(Cell(s, 130, 309), Syllable("묻"));
  EXPECT_EQ(Cell(s, 130 + 16, 309), Syllable("었"));
  const int secondDark = Find(s, "< 陰語幹 >", 1);
  EXPECT_EQ(At(s.texts, secondDark).at, (Point{390, At(s.leftBehind, secondDark).y - 16}));
  EXPECT_GE(At(s.leftBehind, secondDark).y, 309);
  EXPECT_EQ(drawn->penY, 309);
}

TEST(TableLayoutTest, HaStemSeparatorAndSecondWord) {
  const auto drawn = Draw("하다", "1");
  const ProbeSurface& s = drawn->surface;
  const int separator = Find(s, "  ／");
  ASSERT_GE(separator, 0);
  const Point left = At(s.leftBehind, separator);
  EXPECT_EQ(At(s.texts, separator).at, (Point{left.x, left.y - 16}));
  // 하였습니다 is five cells from 130; 했습니다 starts 32 further on
  EXPECT_EQ(Cell(s, 130, 197), Syllable("하"));
  EXPECT_EQ(Cell(s, 130 + 80 + 32, 197), Syllable("했"));
  EXPECT_EQ(Cell(s, 400, 197), Syllable("하"));
  const int label = Find(s, "<    変則 >");
  EXPECT_EQ(At(s.texts, label).at, (Point{At(s.leftBehind, label).x - 24, 197}));
}

TEST(TableLayoutTest, PuMarkerAt402AndSecondLineLabelAdvancesTheCounter) {
  const auto pu = Draw("푸다", "1");
  EXPECT_EQ(Cell(pu->surface, 402, 197), Syllable("푸"));

  // 이르다 as a verb: the second label of the past row sits on the second line
  const auto ireu = Draw("이르다", "1");
  const ProbeSurface& s = ireu->surface;
  EXPECT_EQ(Cell(s, 400, 197), Syllable("러"));
  EXPECT_EQ(Cell(s, 400, 225), Syllable("르"));
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 0)).at.y, 197);
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 1)).at.y, 225);
  EXPECT_EQ(Cell(s, 130, 225), Syllable("일"));
}

TEST(TableLayoutTest, PresentPrenominalLabelAtThePenAndFontSizeMovesWords) {
  const auto drawn = Draw("곱다", "2", 12);
  const ProbeSurface& s = drawn->surface;
  EXPECT_EQ(Cell(s, 111, 85), Syllable("고"));
  EXPECT_EQ(At(s.texts, Find(s, "<    変則 >", 0)).at.y, 85);
  EXPECT_EQ(At(s.texts, Find(s, "< 正則 >")).at, (Point{390, 113}));
  EXPECT_EQ(Cell(s, 111, 113), Syllable("곱"));
  EXPECT_EQ(At(s.texts, Find(s, "過去連体形 : ")).at, (Point{16, 141}));
}

TEST(TableLayoutTest, NothingDrawnWithoutRows) {
  for (const char* answer : {"abc", ""}) {
    const auto drawn = Draw("살다", answer);
    EXPECT_TRUE(drawn->surface.texts.empty());
    EXPECT_TRUE(drawn->surface.pixels.empty());
    EXPECT_FALSE(drawn->result.Error);
  }
  const auto overflow = Draw("살다", "99999");
  EXPECT_TRUE(overflow->surface.texts.empty());
  ASSERT_TRUE(overflow->result.Error);
  EXPECT_EQ(overflow->result.Error->Number, 6);
  EXPECT_EQ(overflow->result.Error->Text, "エラー6が発生しました");
  EXPECT_EQ(overflow->result.Error->NextLineTop, (Point{16, 57}));
}

TEST(TableLayoutTest, FailingRowKeepsWhatWasDrawnAndReportsError5) {
  const auto drawn = Draw("ㄹㅡ다", "1");
  const ProbeSurface& s = drawn->surface;
  EXPECT_EQ(At(s.texts, Find(s, "過去終止形 : ")).at, (Point{16, 197}));
  EXPECT_EQ(Cell(s, 130, 169), Syllable("르"));  // the conditional row stands
  ASSERT_TRUE(drawn->result.Error);
  EXPECT_EQ(drawn->result.Error->Text, "エラー5が発生しました");
  EXPECT_EQ(drawn->result.Error->NextLineTop, (Point{16, 225}));
}

}  // namespace
}  // namespace mestul
