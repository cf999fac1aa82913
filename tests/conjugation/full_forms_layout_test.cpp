// The pages of the 全活用表: every word of every form once, in order, under
// its group's heading (every form has a group the sheet shows); no page longer than the window holds, none ending in a
// heading, nothing drawn past the window's right edge.
#include "conjugation/full_forms_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conjugation/table_layout.h"

namespace mestul {
namespace {

// Keeps how far right anything drawn or printed reaches.
class ExtentSurface : public DrawingSurface {
 public:
  void PlotPixel(int x, int y, int) override {
    right = std::max(right, x);
    position_ = {x, y};
  }
  void FillRect(int, int, int x2, int y2, int) override { position_ = {x2, y2}; }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view utf8) override { right = std::max(right, position_.x + NominalTextWidth(utf8)); }
  int right = 0;

 private:
  Point position_;
};

constexpr SheetSize kWindow{605, 384, 8};  // the drawing area of the window at 1×, room for a "?"

TEST(FullFormsLayout, EveryWordOnceInOrderWithinTheWindow) {
  struct Case {
    const char* base;
    PartOfSpeech part;
  };
  for (const Case& c :
       {Case{"의사이다", PartOfSpeech::Copula}, Case{"계시다", PartOfSpeech::Existential},
        Case{"하다", PartOfSpeech::Verb}, Case{"보다", PartOfSpeech::Verb}, Case{"빨갛다", PartOfSpeech::Adjective}}) {
    const JamoString base = JamoFromKorean(c.base).value();
    const std::vector<BuiltForm> forms = BuildAllForms(base, c.part);
    const std::vector<SheetPage> pages = LayOutFullForms(forms, kWindow);
    ASSERT_FALSE(pages.empty());

    // The words in group order, as the pages hold them and as the forms do.
    std::vector<JamoString> laidOut, expected;
    for (const std::string_view group : kFormGroups)
      for (const BuiltForm& form : forms)
        if (form.Row->Group == group)
          for (const FormWord& w : form.Result.Words) expected.push_back(w.Jamo);
    std::optional<std::size_t> heading;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const SheetPage& page = pages[p];
      EXPECT_LE(page.size(), static_cast<std::size_t>(SheetLinesPerPage(kWindow))) << c.base << " page " << p;
      EXPECT_FALSE(page.back().Group) << c.base << " page " << p << " ends in a heading";
      for (const SheetLine& line : page) {
        if (line.Group) {
          heading = line.Group;
          continue;
        }
        ASSERT_TRUE(heading);
        EXPECT_EQ(forms[line.Form].Row->Group, kFormGroups[*heading])
            << forms[line.Form].Row->Id << " under another heading";
        for (std::size_t w = line.FirstWord; w < line.FirstWord + line.WordCount; ++w)
          laidOut.push_back(forms[line.Form].Result.Words[w].Jamo);
      }
      ExtentSurface surface;
      DrawTarget target;
      target.DrawWindow = &surface;
      const SheetDrawing drawing = DrawFullFormsPage(base, c.part, forms, pages, p, target, kWindow);
      EXPECT_LT(surface.right, kWindow.Width) << c.base << " page " << p;
      EXPECT_LT(drawing.LegendAt.y + kSheetLineStep, kWindow.Height);
    }
    EXPECT_EQ(laidOut, expected) << c.base;
    std::size_t words = 0;
    for (const BuiltForm& form : forms) words += form.Result.Words.size();
    EXPECT_EQ(expected.size(), words) << c.base << ": a form outside the sheet's groups";
  }
}

TEST(FullFormsLayout, ChangeTagsAndMixedText) {
  FormWord word;
  EXPECT_EQ(ChangeTag(word), "");
  word.Marker = MarkerKind::Rieul;
  EXPECT_EQ(ChangeTag(word), "〔ㄹ語幹〕");
  word.Marker = MarkerKind::Irregular;
  word.MarkerJamo = "ㄹㅡ"_jamo;
  word.Label = WordLabel::Contracted;
  EXPECT_EQ(ChangeTag(word), "〔ㄹㅡ変則・縮約形〕");
  // Syllables become jamo; the rest stays: what DrawJamoText draws as Hangul and prints as text.
  EXPECT_EQ(MixedFromUtf8("해요体 ㅂ→우"), U"ㅎㅐㅇㅛ体 ㅂ→ㅇㅜ");
  EXPECT_EQ(MixedTextWidth(U"ㅎㅐㅇㅛ体 "), 16 + 16 + 16 + 8);
}

}  // namespace
}  // namespace mestul
