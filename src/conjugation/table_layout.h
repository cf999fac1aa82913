// The geometry of the conjugation table: where captions, words, markers and
// labels of a ConjugationTable go in the conjugation window, drawn on its
// drawing surface with the Hangul drawing and the window's text printing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conjugation/table.h"
#include "hangul/draw.h"
#include "hangul/terms.h"
#include "hangul/word_place.h"

namespace mestul {

inline constexpr int kCaptionX = 16;
inline constexpr int kFirstLineTop = 57;
inline constexpr int kLineStep = 28;
inline constexpr int kRightLabelX = 390;
inline constexpr int kRightLabelRise = 16;  // right labels and the 하 separator stand 16 above the last plotted pixel
inline constexpr int kBracketLabelOffset =
    24;  // a bracket label starts 24 left of the last plotted pixel of its marker
inline constexpr int kBracketLabelXAfterHarmonyLabel = 472;  // with the marker at 480
inline constexpr int kPresentFinalLabelRise = 14;
inline constexpr int kSeparatorGap = 32;

// What the layout needs of the window's font.
struct TableFont {
  int16_t PointSize = 14;  // TableFontSize
  int LineHeight = 19;     // how far ending a printed line moves the print position down
  // The advance of a text in the window's font.  Empty: a nominal 8 pixels
  // for each ASCII character and 16 for any other.
  std::function<int(std::string_view utf8)> TextWidth = nullptr;
  int MarkRoom = 0;  // room kept right after each conjugated word for a mark (0: none)
};

// The nominal advance used when the font gives no measure.
int NominalTextWidth(std::string_view utf8);

// X0, the x of the first word of a line: round(130 / 14 × font size).
int16_t FirstWordX(int16_t fontSize);
inline int LineTop(int line) { return kFirstLineTop + kLineStep * line; }

// The message of a trapped error.  The window shows Text in a message box
// (the program's title, OK only) after the table has been drawn as far as it
// got; NextLineTop is the start of the table line below the last one drawn,
// for a surface that shows the message in the table itself (the command line's
// plain text does).
struct TableErrorMessage {
  int16_t Number;
  std::string Text;
  Point NextLineTop;
};

struct TableLayoutResult {
  int16_t RowCounter = 0;  // the row counter after the last row
  std::optional<TableErrorMessage> Error;
  // Each conjugated word drawn and where a mark after it goes (with room
  // kept for one), and the start of the table line below the last one drawn.
  std::vector<WordPlace> Words;
  Point NextLineTop;
};

// Draws the rows of `table` in order: captions printed at (16, top of their
// line), words drawn at the pen, markers in their column with their bracket
// labels, right labels, separators and second lines; the pen of `target`
// is left after the last word.  Draws nothing when the table has no rows.
//
// Nothing drawn on a line overlaps what stands before it.  Every item keeps
// its designed place where it fits; a label that would run into the text or
// glyphs before it on its line moves right just past them (half an em
// between), and a marker moves with its bracket label.  A bracket label
// whose blanks are narrower than the marker's cell in this font is printed in
// two pieces around the marker: its opening bracket just left of the cell,
// the rest just right of it.  With a mark room, the room after each word
// counts as ink for what follows on its line, so that a mark printed at a
// word's place later overlaps nothing.
//
// In the textbook terms every caption and label is shown through
// TextbookTerms, its Hangul drawn in glyph cells, and a marker stands inside
// its class's tag with no blanks: "<", the marker's cell at the marker's
// place, "変則>" right after it ("<ㄷ変則>").
TableLayoutResult DrawConjugationTable(const ConjugationTable& table, DrawTarget& target, const TableFont& font,
                                       TermStyle terms = TermStyle::Traditional);

}  // namespace mestul
