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
  return trial.PenX;
}

int SheetLinesPerPage(const SheetSize& size) {
  const int room = size.Height - kSheetFirstLineTop - kSheetFooterLines * kSheetLineStep;
  return std::max(1, room / kSheetLineStep);
}

namespace {

// The pronunciation line cut where its rule list passes the room: at a "・"
// between two rules, the rest going on on the next line below its rules.
std::vector<std::string> SaidLines(const std::string& said, int room) {
  std::vector<std::string> lines;
  std::string rest = said;
  while (Width(rest) > room) {
    std::size_t cut = rest.rfind("・");
    while (cut != std::string::npos && cut > 0 && Width(rest.substr(0, cut)) > room) cut = rest.rfind("・", cut - 1);
    if (cut == std::string::npos || cut == 0) break;
    lines.push_back(rest.substr(0, cut));
    rest = "　　" + rest.substr(cut + std::string_view("・").size());
  }
  lines.push_back(rest);
  return lines;
}

}  // namespace

std::vector<SheetPage> LayOutFullForms(const std::vector<BuiltForm>& forms, const SheetSize& size,
                                       const std::vector<std::string>& pronunciations) {
  // Blocks of lines that stay on one page: a heading with its first form, a form's words and what is said.
  std::vector<std::vector<SheetLine>> blocks;
  const int slash = Width(std::string(kSlash));
  const int room = size.Width - kSheetMarginX - kSheetWordsX;
  for (std::size_t group = 0; group < std::size(kFormGroups); ++group) {
    bool headed = false;
    for (std::size_t f = 0; f < forms.size(); ++f) {
      if (forms[f].Row->Group != kFormGroups[group]) continue;
      std::vector<SheetLine> block;
      if (!headed) block.push_back({group, 0, 0, 0, false, {}});
      headed = true;
      SheetLine line{std::nullopt, f, 0, 0, false, {}};
      int x = kSheetWordsX;
      for (std::size_t w = 0; w < forms[f].Result.Words.size(); ++w) {
        const int width = (line.WordCount > 0 ? slash : 0) + WordCellWidth(forms[f].Result.Words[w], size.MarkRoom);
        if (line.WordCount > 0 && x + width > size.Width - kSheetMarginX) {
          block.push_back(line);
          line = {std::nullopt, f, w, 0, false, {}};
          x = kSheetWordsX;
          x += WordCellWidth(forms[f].Result.Words[w], size.MarkRoom);
        } else {
          x += width;
        }
        ++line.WordCount;
      }
      block.push_back(line);
      if (f < pronunciations.size() && !pronunciations[f].empty())
        for (std::string& said : SaidLines(pronunciations[f], room))
          block.push_back({std::nullopt, f, 0, 0, true, std::move(said)});
      blocks.push_back(std::move(block));
    }
  }
  const auto perPage = static_cast<std::size_t>(SheetLinesPerPage(size));
  std::vector<SheetPage> pages;
  SheetPage page;
  for (std::vector<SheetLine>& block : blocks) {
    if (!page.empty() && page.size() + block.size() > perPage) {
      pages.push_back(std::move(page));
      page.clear();
    }
    for (SheetLine& line : block) {
      if (page.size() == perPage) {  // a block longer than a page
        pages.push_back(std::move(page));
        page.clear();
      }
      page.push_back(std::move(line));
    }
  }
  if (!page.empty()) pages.push_back(std::move(page));
  return pages;
}

SheetDrawing DrawFullFormsPage(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                               const std::vector<SheetPage>& pages, std::size_t page, DrawTarget& target,
                               const SheetSize& size, std::string_view keysLine) {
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
      } else if (line.Pronunciation) {
        Draw(target, {kSheetWordsX, top}, MixedFromUtf8(line.Said));
      } else {
        const BuiltForm& form = forms[line.Form];
        if (line.FirstWord == 0) Draw(target, {kSheetMarginX + 16, top}, MixedFromUtf8(std::string(form.Row->Name)));
        int x = kSheetWordsX;
        for (std::size_t w = line.FirstWord; w < line.FirstWord + line.WordCount && w < form.Result.Words.size(); ++w) {
          if (w > line.FirstWord) {
            Draw(target, {x, top}, slash);
            x = target.PenX;
          }
          const FormWord& word = form.Result.Words[w];
          Draw(target, {x, top}, ToMixedText(word.Jamo));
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
  drawing.LegendAt = {kSheetMarginX, footer};
  Draw(target, {kSheetMarginX, footer + kSheetLineStep}, MixedFromUtf8(std::string(keysLine)));
  return drawing;
}

}  // namespace mestul
