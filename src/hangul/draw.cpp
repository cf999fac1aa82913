#include "hangul/draw.h"

#include <array>
#include <span>
#include <vector>

#include "hangul/glyphs.h"

namespace mestul {

namespace {

using enum GlyphTableId;

// Right and lower parts of the compound vowels ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ.
constexpr int kCompoundRightPart[7] = {1, 2, 5, 3, 4, 5, 5};
constexpr int kCompoundLowerPart[7] = {1, 1, 1, 2, 2, 2, 3};

bool IsRightVowel(int v) { return v >= 0 && v < kFirstLowerVowel; }
bool IsLowerVowel(int v) { return v >= kFirstLowerVowel && v < kFirstCompoundVowel; }
int LowerVowelPart(int v) { return v - kFirstLowerVowel + 1; }  // ㅗ ㅛ ㅜ ㅠ ㅡ: 1..5

// Every part of every glyph table placed on the cell rows its table gives it
// (the table's first cell row and its number of rows), made once from the
// glyph tables: composing a cell then ORs whole 16-row cells.
class PlacedParts {
 public:
  PlacedParts() {
    const GlyphSet& glyphs = LoadGlyphTables();
    for (const GlyphTableShape& shape : GlyphTableShapes()) {
      std::vector<CellRows>& parts = parts_[static_cast<std::size_t>(shape.id)];
      parts.resize(static_cast<std::size_t>(shape.entries() + 1), CellRows{});
      for (int index = 0; index <= shape.entries(); ++index)
        for (int r = 1; r <= shape.rows; ++r)
          parts[static_cast<std::size_t>(index)].row[shape.firstCellRow + r - 2] = glyphs[shape.id].Row(index, r);
    }
  }
  const CellRows& operator()(GlyphTableId id, int index) const {
    return parts_[static_cast<std::size_t>(id)][static_cast<std::size_t>(index)];
  }

 private:
  std::array<std::vector<CellRows>, kGlyphTableCount> parts_;
};

// A cell under composition: each part is OR-ed in where its table places it.
class Cell {
 public:
  Cell& Add(GlyphTableId id, int index) {
    const CellRows& part = parts_(id, index);
    for (int r = 0; r < kCellSize; ++r) cell_.row[r] |= part.row[r];
    return *this;
  }
  CellRows Rows() const { return cell_; }

 private:
  static const PlacedParts& Parts() {
    static const PlacedParts parts;  // on the first drawing, after LoadGlyphTables
    return parts;
  }
  const PlacedParts& parts_ = Parts();
  CellRows cell_{};
};

void DrawRows(DrawTarget& t, const CellRows& cell) {
  t.DrawWindow->PlotGlyphRows(t.PenX, t.PenY, cell.row, t.GlyphColor);
}

}  // namespace

CellRows ComposeLoneConsonant(int a) { return Cell().Add(LoneConsonantGlyphs, a).Rows(); }

CellRows ComposeOpenSyllable(int a, int b) {
  Cell c;
  if (IsRightVowel(b)) {
    c.Add(OpenRightInitials, a).Add(OpenRightVowels, b);
  } else if (IsLowerVowel(b)) {
    c.Add(OpenLowerInitials, a).Add(OpenLowerVowels, LowerVowelPart(b));
  } else {
    const int compound = b - kFirstCompoundVowel;
    c.Add(OpenRightParts, kCompoundRightPart[compound])
        .Add(OpenCompoundInitials, a)
        .Add(OpenLowerParts, kCompoundLowerPart[compound]);
  }
  return c.Rows();
}

CellRows ComposeClosedSyllable(int a, int b, int f) {
  Cell c;
  if (IsRightVowel(b)) {
    c.Add(ClosedRightInitials, a).Add(ClosedRightVowels, b);
  } else if (IsLowerVowel(b)) {
    c.Add(ClosedLowerInitials, a).Add(ClosedLowerVowels, LowerVowelPart(b));
  } else {
    const int compound = b - kFirstCompoundVowel;
    c.Add(ClosedRightParts, kCompoundRightPart[compound])
        .Add(ClosedCompoundInitials, a)
        .Add(ClosedLowerParts, kCompoundLowerPart[compound]);
  }
  if (f > 0) c.Add(FinalGlyphs, f);
  return c.Rows();
}

void PlotGlyphRow(DrawTarget& t, int x, int y, uint32_t bits) {
  t.DrawWindow->PlotGlyphRows(x, y, std::span<const uint32_t>(&bits, 1), t.GlyphColor);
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
