// The geometry of the 全活用表: every form of one predicate, grouped
// (합니다体, 해요体, 해体・한다体, 尊敬, 接続形, 連体形), one line per form
// (its name, then its words, each followed by the change its stem went
// through), laid out in pages that fit the window's drawing area.  Drawn
// with the Hangul drawing (mixed text: the names' Japanese printed at the pen).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/textbook_forms.h"
#include "hangul/draw.h"
#include "hangul/word_place.h"

namespace mestul {

inline constexpr int kSheetMarginX = 16;
inline constexpr int kSheetTitleTop = 8;
inline constexpr int kSheetFirstLineTop = 36;
inline constexpr int kSheetLineStep = 22;
inline constexpr int kSheetWordsX = 192;     // where a form's words begin
inline constexpr int kSheetFooterLines = 2;  // the "?" legend and the keys

// One line of a page: a group's heading, or a form's words from FirstWord
// (a form whose words do not fit on one line goes on below its name).
struct SheetLine {
  std::optional<std::size_t> Group;  // a heading: its index in kFormGroups
  std::size_t Form = 0;              // index into the forms
  std::size_t FirstWord = 0;
  std::size_t WordCount = 0;
  friend bool operator==(const SheetLine&, const SheetLine&) = default;
};
using SheetPage = std::vector<SheetLine>;

struct SheetSize {
  int Width = 0;
  int Height = 0;
  int MarkRoom = 0;  // room kept after each word for a dictionary mark
};

// How many form lines a page holds.
int SheetLinesPerPage(const SheetSize& size);

// The forms in group order, grouped under their headings and cut into pages;
// no line runs past the width (a single word wider than the room still gets
// a line of its own).
std::vector<SheetPage> LayOutFullForms(const std::vector<BuiltForm>& forms, const SheetSize& size);

// Korean syllables of UTF-8 text as jamo, everything else as it is: what
// DrawJamoText draws as Hangul in our glyphs and prints as text.
std::u32string MixedFromUtf8(std::string_view utf8);
// The advance DrawJamoText gives a text.
int MixedTextWidth(std::u32string_view text);

struct SheetDrawing {
  std::vector<WordPlace> Words;  // each word drawn and where its mark goes
  Point LegendAt;                // the line for the marks' legend
};
// The text after a word: its change as the table labels it ("〔ㄹ語幹〕"), "" for none.
std::string ChangeTag(const FormWord& word);

// Draws one page: the title (原形, part of speech, page n/m), the page's lines,
// and the keys' line at the bottom.  The glyphs are drawn in
// target.GlyphColor; text in the surface's colour.
SheetDrawing DrawFullFormsPage(const JamoString& base, PartOfSpeech part, const std::vector<BuiltForm>& forms,
                               const std::vector<SheetPage>& pages, std::size_t page, DrawTarget& target,
                               const SheetSize& size);

inline constexpr std::string_view kSheetKeys = "PageDown・Space：次の頁　PageUp：前の頁　Esc・Enter：活用表に戻る";

}  // namespace mestul
