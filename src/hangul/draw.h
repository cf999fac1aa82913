// Hangul drawing: syllable cells composed from the glyph tables, drawn on the
// drawing window at the pen.
#pragma once

#include <cstdint>
#include <string_view>

#include "hangul/jamo.h"
#include "hangul/surface.h"

namespace mestul {

inline constexpr int kCellSize = 16;

// Where Hangul goes: the drawing window, the pen (top left of the current
// cell) and the glyph colour.  One copy for the run lives in the shared state.
struct DrawTarget {
  DrawingSurface* DrawWindow = nullptr;
  int16_t PenX = 0;
  int16_t PenY = 0;
  int16_t GlyphColor = kWhite;
};

// Plots the set bits of one glyph row at (x, y)..(x + 15, y) in GlyphColor.
void PlotGlyphRow(DrawTarget& t, int x, int y, uint32_t bits);
// Fills the cell at the pen with the typing windows' background colour.
void ClearCell(DrawTarget& t);
void DrawLoneConsonant(DrawTarget& t, int initial);
// An open syllable; initial 0 draws the vowel alone, as a whole letter.
void DrawOpenSyllable(DrawTarget& t, int initial, int vowel);
void DrawClosedSyllable(DrawTarget& t, int initial, int vowel, int final);

// The sixteen rows of a composed cell, without drawing (for tests, the
// specimen and image rendering).  `final` 0 composes an open syllable.
struct alignas(16) CellRows {
  uint32_t row[kCellSize];
};
CellRows ComposeLoneConsonant(int initial);
CellRows ComposeOpenSyllable(int initial, int vowel);
// A vowel alone (not in a syllable): its parts moved to the middle of the cell.
CellRows ComposeLoneVowel(int vowel);
CellRows ComposeClosedSyllable(int initial, int vowel, int final);

// Draws text from the pen onwards and advances PenX past it: one character is
// a lone glyph that leaves the pen; longer text is grouped into syllables.
// A precomposed syllable (합) is drawn in its cell as its jamo would be;
// other characters that are not jamo are printed as text (8 px for ASCII,
// 16 px otherwise).
void DrawJamoText(DrawTarget& t, std::u32string_view text);
void DrawJamoText(DrawTarget& t, const JamoString& jamo);
// Draws UTF-8 text that mixes Japanese and Hangul from the pen onwards: each
// run of Hangul (compatibility jamo, syllables) in glyph cells, each run of
// anything else printed as text at the pen in the window's font; PenX ends
// past the last.  A label such as "<ㄷ変則>" or "の합니다体現在" is drawn so.
void DrawMixedText(DrawTarget& t, std::string_view utf8);

}  // namespace mestul
