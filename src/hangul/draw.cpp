#include "hangul/draw.h"

#include <bit>

#include "hangul/glyphs.h"

namespace mestul {

namespace {

using enum GlyphTableId;

// The rows of the glyph parts, the tables looked up once per cell.
class PartRows {
 public:
  uint32_t operator()(GlyphTableId id, int index, int row) const { return glyphs_[id].Row(index, row); }

 private:
  const GlyphSet& glyphs_ = LoadGlyphTables();
};

// Right and lower parts of the compound vowels ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ.
constexpr int kCompoundRightPart[7] = {1, 2, 5, 3, 4, 5, 5};
constexpr int kCompoundLowerPart[7] = {1, 1, 1, 2, 2, 2, 3};

bool IsRightVowel(int v) { return v >= 0 && v < kFirstLowerVowel; }
bool IsLowerVowel(int v) { return v >= kFirstLowerVowel && v < kFirstCompoundVowel; }

void DrawRows(DrawTarget& t, const CellRows& cell) {
  for (int r = 0; r < kCellSize; ++r) PlotGlyphRow(t, t.PenX, t.PenY + r, cell.row[r]);
}

}  // namespace

CellRows ComposeLoneConsonant(int a) {
  const PartRows Part;
  CellRows c{};
  for (int r = 1; r <= 16; ++r) c.row[r - 1] = Part(LoneConsonantGlyphs, a, r);
  return c;
}

CellRows ComposeOpenSyllable(int a, int b) {
  const PartRows Part;
  CellRows c{};
  if (IsRightVowel(b)) {
    for (int r = 1; r <= 16; ++r) c.row[r - 1] = Part(OpenRightInitials, a, r) | Part(OpenRightVowels, b, r);
  } else if (IsLowerVowel(b)) {
    int v = b - 9;
    for (int r = 1; r <= 11; ++r) c.row[r - 1] = Part(OpenLowerInitials, a, r);
    for (int r = 9; r <= 16; ++r) c.row[r - 1] |= Part(OpenLowerVowels, v, r - 8);
  } else {
    int R = kCompoundRightPart[b - 15], L = kCompoundLowerPart[b - 15];
    for (int r = 1; r <= 16; ++r) c.row[r - 1] = Part(OpenRightParts, R, r);
    for (int r = 1; r <= 10; ++r) c.row[r - 1] |= Part(OpenCompoundInitials, a, r);
    for (int r = 9; r <= 16; ++r) c.row[r - 1] |= Part(OpenLowerParts, L, r - 8);
  }
  return c;
}

CellRows ComposeClosedSyllable(int a, int b, int f) {
  const PartRows Part;
  CellRows c{};
  if (IsRightVowel(b)) {
    for (int r = 1; r <= 9; ++r) c.row[r - 1] = Part(ClosedRightInitials, a, r) | Part(ClosedRightVowels, b, r);
  } else if (IsLowerVowel(b)) {
    int v = b - 9;
    for (int r = 1; r <= 7; ++r) c.row[r - 1] = Part(ClosedLowerInitials, a, r);
    for (int r = 6; r <= 11; ++r) c.row[r - 1] |= Part(ClosedLowerVowels, v, r - 5);
  } else {
    int R = kCompoundRightPart[b - 15], L = kCompoundLowerPart[b - 15];
    for (int r = 1; r <= 10; ++r) c.row[r - 1] = Part(ClosedRightParts, R, r);
    for (int r = 1; r <= 7; ++r) c.row[r - 1] |= Part(ClosedCompoundInitials, a, r);
    for (int r = 6; r <= 10; ++r) c.row[r - 1] |= Part(ClosedLowerParts, L, r - 5);
  }
  if (f > 0)
    for (int r = 10; r <= 16; ++r) c.row[r - 1] |= Part(FinalGlyphs, f, r - 9);
  return c;
}

void PlotGlyphRow(DrawTarget& t, int x, int y, uint32_t bits) {
  // Visits the set bits only, still left to right: column i is bit 15 - i.
  for (uint32_t rest = bits & 0xFFFFu; rest != 0;) {
    const int column = std::countl_zero(static_cast<uint16_t>(rest));
    t.DrawWindow->PlotPixel(x + column, y, t.GlyphColor);
    rest &= ~(0x8000u >> column);
  }
}

void ClearCell(DrawTarget& t) { t.DrawWindow->FillRect(t.PenX, t.PenY, t.PenX + 15, t.PenY + 15, kDarkBlue); }

void DrawLoneConsonant(DrawTarget& t, int initial) { DrawRows(t, ComposeLoneConsonant(initial)); }
void DrawOpenSyllable(DrawTarget& t, int initial, int vowel) { DrawRows(t, ComposeOpenSyllable(initial, vowel)); }
void DrawClosedSyllable(DrawTarget& t, int initial, int vowel, int final) { DrawRows(t, ComposeClosedSyllable(initial, vowel, final)); }

void DrawJamoText(DrawTarget& t, std::u32string_view text) {
  if (text.empty()) return;
  if (text.size() == 1) {
    unsigned char b = JamoByteFromCompat(text[0]);
    if (int a = b ? InitialIndex(static_cast<char>(b)) : 0) DrawLoneConsonant(t, a);
    else if (int v = b ? VowelIndex(static_cast<char>(b)) : 0) DrawOpenSyllable(t, 0, v);
    return;
  }
  for (const JamoGroup& g : GroupSyllables(text)) {
    switch (g.kind) {
      case GroupKind::OpenSyllable: DrawOpenSyllable(t, g.initial, g.vowel); break;
      case GroupKind::ClosedSyllable: DrawClosedSyllable(t, g.initial, g.vowel, g.final); break;
      case GroupKind::LoneConsonant: DrawLoneConsonant(t, g.initial); break;
      case GroupKind::VowelInitial:
        if (g.final) DrawClosedSyllable(t, 0, g.vowel, g.final);
        else DrawOpenSyllable(t, 0, g.vowel);
        break;
      case GroupKind::FinalOnly: DrawClosedSyllable(t, 0, 0, g.final); break;
      case GroupKind::Other: {
        char32_t c = text[g.start];
        t.DrawWindow->SetPrintPosition({t.PenX, t.PenY});
        t.DrawWindow->PrintText(U32ToUtf8(std::u32string_view(&text[g.start], 1)));
        t.PenX = static_cast<int16_t>(t.PenX + (c < 128 ? 8 : 16));
        continue;
      }
    }
    t.PenX = static_cast<int16_t>(t.PenX + kCellSize);
  }
}

void DrawJamoText(DrawTarget& t, const JamoString& jamo) { DrawJamoText(t, ToMixedText(jamo)); }

}  // namespace mestul
