/*
 * Arranges built forms into pages of lines, then draws one page at a time. The layout pass stores
 * indexes into the forms and ranges of their words, not the words themselves, so drawing needs the
 * same forms in the same order, and the same size. Widths are found by running the real drawing
 * routine on a surface that shows nothing, which keeps the wrapping in step with what is drawn.
 * While drawing, the pen position left by one piece of text places the next.
 */
#include "conjugation/full_forms_layout.h"

#include <algorithm>

#include "hangul/null_surface.h"

namespace mestul {

namespace {

constexpr std::string_view kSlash = " / ";

int Width(const std::string& utf8) { return MixedTextWidth(MixedFromUtf8(utf8)); }
int WordWidth(const JamoString& jamo) { return MixedTextWidth(ToMixedText(jamo)); }

// A word as the sheet draws it: the word, the room for its mark, its change.
int WordCellWidth(const FormWord& word, int markRoom) {
  // Must add up the same parts that DrawFullFormsPage draws, or lines would wrap in the wrong
  // place. The mark's room counts whether or not the word gets a mark.
  return WordWidth(word.Jamo) + markRoom + Width(ChangeTag(word));
}

void Draw(DrawTarget& target, Point at, std::u32string_view text) {
  target.PenX = static_cast<int16_t>(at.x);
  target.PenY = static_cast<int16_t>(at.y);
  DrawJamoText(target, text);
}

}  // namespace

std::string ChangeTag(const FormWord& word) {
  const std::string text = WordChangeText(word);
  return text.empty() ? std::string() : "〔" + text + "〕";
}

std::u32string MixedFromUtf8(std::string_view utf8) {
  std::u32string mixed;
  for (const char32_t c : Utf8ToU32(utf8)) {
    // Precomposed syllables such as 합 lie in this range and are taken apart one by one; kana,
    // kanji and single compatibility jamo such as ㄹ lie outside it and are copied as they are.
    if (c >= U'\uAC00' && c <= U'\uD7A3') {
      mixed += ToMixedText(JamoFromKorean(U32ToUtf8(std::u32string_view(&c, 1))).value_or(JamoString()));
    } else {
      mixed += c;
    }
  }
  return mixed;
}

int MixedTextWidth(std::u32string_view text) {
  NullSurface probe;
  DrawTarget trial;
  trial.DrawWindow = &probe;
  DrawJamoText(trial, text);
  // The pen's final x serves as the width, which relies on a fresh DrawTarget starting at x 0.
  return trial.PenX;
}

int SheetLinesPerPage(const SheetSize& size) {
  const int room = size.Height - kSheetFirstLineTop - kSheetFooterLines * kSheetLineStep;
  // With a height of 480 the room is 480 - 36 - 44 = 400, which gives 18 lines. The minimum of 1
  // covers windows too low for a line; with 0 the page cutting below would start with an empty
  // page and put all lines on the next.
  return std::max(1, room / kSheetLineStep);
}

std::vector<SheetPage> LayOutFullForms(const std::vector<BuiltForm>& forms, const SheetSize& size) {
  std::vector<SheetLine> lines;
  const int slash = Width(std::string(kSlash));
  for (std::size_t group = 0; group < std::size(kFormGroups); ++group) {
    bool headed = false;
    for (std::size_t f = 0; f < forms.size(); ++f) {
      // Scanning all forms once per group gives the groups' order first and the forms' own order
      // within it. A form whose group is not in kFormGroups gets no line.
      if (forms[f].Row->Group != kFormGroups[group]) continue;
      if (!headed) lines.push_back({group, 0, 0, 0});
      headed = true;
      SheetLine line{std::nullopt, f, 0, 0};
      int x = kSheetWordsX;
      for (std::size_t w = 0; w < forms[f].Result.Words.size(); ++w) {
        const int width = (line.WordCount > 0 ? slash : 0) + WordCellWidth(forms[f].Result.Words[w], size.MarkRoom);
        // The count test lets an overwide word stay on a line of its own instead of leaving an
        // empty line before it. With a width of 640 the limit is 624: at x 560, a slash of 20 and
        // a word of 50 reach 630, so the word moves down and x becomes 192 + 50 = 242.
        if (line.WordCount > 0 && x + width > size.Width - kSheetMarginX) {
          lines.push_back(line);
          line = {std::nullopt, f, w, 0};
          x = kSheetWordsX;
          x += WordCellWidth(forms[f].Result.Words[w], size.MarkRoom);
        } else {
          x += width;
        }
        ++line.WordCount;
      }
      // Also reached by a form without words, which keeps a line showing its name.
      lines.push_back(line);
    }
  }
  // Pages of whole lines; a heading never ends a page.
  const auto perPage = static_cast<std::size_t>(SheetLinesPerPage(size));
  std::vector<SheetPage> pages;
  SheetPage page;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool headingAtEnd = lines[i].Group && page.size() + 1 == perPage;
    // With 18 lines to a page, a heading that would be the 18th closes the page at 17 and opens
    // the next. The test for an empty page matters when a page holds one line, where a heading
    // would otherwise push out empty pages.
    if (page.size() == perPage || (headingAtEnd && !page.empty())) {
      pages.push_back(std::move(page));
      page.clear();
    }
    page.push_back(lines[i]);
  }
  if (!page.empty()) pages.push_back(std::move(page));
  return pages;
}

SheetDrawing DrawFullFormsPage(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                               const std::vector<SheetPage>& pages, std::size_t page, DrawTarget& target,
                               const SheetSize& size) {
  SheetDrawing drawing;
  if (target.DrawWindow == nullptr) return drawing;
  std::u32string title = MixedFromUtf8("原形：");
  title += ToMixedText(base);
  title += MixedFromUtf8("（" + std::string(PartOfSpeechName(part)) + "）");
  Draw(target, {kSheetMarginX, kSheetTitleTop}, title);
  if (!pages.empty()) {
    const std::u32string number =
        MixedFromUtf8(std::to_string(page + 1) + " / " + std::to_string(pages.size()) + " 頁");
    Draw(target, {size.Width - kSheetMarginX - MixedTextWidth(number), kSheetTitleTop}, number);
  }
  const std::u32string slash = MixedFromUtf8(std::string(kSlash));
  int top = kSheetFirstLineTop;
  if (page < pages.size())
    for (const SheetLine& line : pages[page]) {
      if (line.Group) {
        Draw(target, {kSheetMarginX, top}, MixedFromUtf8("【" + std::string(kFormGroups[*line.Group]) + "】"));
      } else {
        const BuiltForm& form = forms[line.Form];
        // A continuation line starts at a later word, so the name is not repeated on it.
        if (line.FirstWord == 0) Draw(target, {kSheetMarginX + 16, top}, MixedFromUtf8(std::string(form.Row->Name)));
        int x = kSheetWordsX;
        for (std::size_t w = line.FirstWord; w < line.FirstWord + line.WordCount && w < form.Result.Words.size(); ++w) {
          if (w > line.FirstWord) {
            Draw(target, {x, top}, slash);
            x = target.PenX;
          }
          const FormWord& word = form.Result.Words[w];
          Draw(target, {x, top}, ToMixedText(word.Jamo));
          // Recorded before x moves on: the pen now stands right after the word, where the room
          // for its mark begins.
          drawing.Words.push_back({word.Jamo, {target.PenX, target.PenY}});
          x = target.PenX + size.MarkRoom;
          if (const std::string tag = ChangeTag(word); !tag.empty()) {
            Draw(target, {x, top}, MixedFromUtf8(tag));
            x = target.PenX;
          }
        }
      }
      top += kSheetLineStep;
    }
  const int footer = size.Height - kSheetFooterLines * kSheetLineStep;
  // The legend's line is handed back for the caller to fill; the keys go one line below it. At a
  // height of 480 these are 436 and 458.
  drawing.LegendAt = {kSheetMarginX, footer};
  Draw(target, {kSheetMarginX, footer + kSheetLineStep}, MixedFromUtf8(std::string(kSheetKeys)));
  return drawing;
}

}  // namespace mestul
