/*
 * Builds 16x16 cell bitmaps by OR-ing glyph parts, then plots them at the pen of a DrawTarget. The
 * Compose functions draw nothing: they choose a layout from the kind of vowel and the final and
 * take its parts from a cache filled on first use. The functions that draw one cell leave the pen
 * alone; only the text functions move it. DrawMixedText splits UTF-8 into runs and passes the
 * Hangul ones to DrawJamoText, which groups them into syllables.
 */
#include "hangul/draw.h"

#include <array>
#include <bit>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hangul/glyphs.h"

namespace mestul {

namespace {

using enum GlyphTableId;

// Right and lower parts of the compound vowels ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ.
constexpr int kCompoundRightPart[7] = {1, 2, 5, 3, 4, 5, 5};
// Both arrays are indexed by vowel minus kFirstCompoundVowel and hold 1-based places in
// kRightParts and kLowerParts of glyphs.cpp. ㅝ, the fourth, takes right part 3 (ㅓ) and lower part
// 2 (ㅜ), so those labels must keep their order.
constexpr int kCompoundLowerPart[7] = {1, 1, 1, 2, 2, 2, 3};

// Index 0, no vowel, counts as a right vowel: it selects the blank part 0 of a right-vowel table,
// where LowerVowelPart would give a negative number.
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
      // Table and cell rows count from 1 but the array from 0, hence the - 2: row 1 of a final,
      // whose table starts at cell row 10, lands in row[9], and its row 7 in row[15].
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

// If the art fails to parse, the exception leaves the static unbuilt and the next call tries
// again.
const PlacedParts& Parts() {
  static const PlacedParts parts;  // on the first drawing, after LoadGlyphTables
  return parts;
}

// The cell holding every one of the parts, row by row.
template <class... Cells>
CellRows Union(const Cells&... parts) {
  // Needs no initial value, because the loop writes all its rows.
  CellRows cell;
  for (int r = 0; r < kCellSize; ++r) cell.row[r] = (parts.row[r] | ...);
  return cell;
}

void DrawRows(DrawTarget& t, const CellRows& cell) {
  t.DrawWindow->PlotGlyphRows(t.PenX, t.PenY, cell.row, t.GlyphColor);
}

}  // namespace

CellRows ComposeLoneConsonant(int a) { return Parts()(LoneConsonantGlyphs, a); }

CellRows ComposeLoneVowel(int b) {
  // The parts of the vowel as a syllable without an initial would place
  // them, moved as one so that the letter stands in the middle of the cell.
  const CellRows parts = ComposeOpenSyllable(0, b);
  uint32_t used = 0;
  int top = -1, bottom = -1;
  for (int r = 0; r < kCellSize; ++r)
    if (const uint32_t bits = parts.row[r] & 0xFFFFu) {
      used |= bits;
      if (top < 0) top = r;
      bottom = r;
    }
  // Without any ink top stays -1, and the loop below would read before the first row.
  if (used == 0) return parts;
  const int left = std::countl_zero(static_cast<uint16_t>(used)), right = 15 - std::countr_zero(used);
  // Ink in columns 9-14 is 6 wide, so shiftRight is (16 - 6) / 2 - 9 = -4 and it moves to columns
  // 5-10. When the spare space is odd, the extra blank column falls on the right and the extra row
  // below.
  const int shiftRight = (kCellSize - (right - left + 1)) / 2 - left;
  const int shiftDown = (kCellSize - (bottom - top + 1)) / 2 - top;
  CellRows cell{};
  for (int r = top; r <= bottom; ++r) {
    const uint32_t bits = parts.row[r] & 0xFFFFu;
    cell.row[r + shiftDown] = shiftRight >= 0 ? bits >> shiftRight : (bits << -shiftRight) & 0xFFFFu;
  }
  return cell;
}

CellRows ComposeOpenSyllable(int a, int b) {
  const PlacedParts& Part = Parts();
  if (IsRightVowel(b)) return Union(Part(OpenRightInitials, a), Part(OpenRightVowels, b));
  if (IsLowerVowel(b)) return Union(Part(OpenLowerInitials, a), Part(OpenLowerVowels, LowerVowelPart(b)));
  const int compound = b - kFirstCompoundVowel;
  return Union(Part(OpenRightParts, kCompoundRightPart[compound]), Part(OpenCompoundInitials, a),
               Part(OpenLowerParts, kCompoundLowerPart[compound]));
}

CellRows ComposeClosedSyllable(int a, int b, int f) {
  const PlacedParts& Part = Parts();
  const CellRows& final = Part(FinalGlyphs, f > 0 ? f : 0);  // index 0: no final
  if (f >= kFirstCompoundFinal) {
    // A double final takes cell rows 10-16; the parts above it end at row 8.
    if (IsRightVowel(b)) return Union(Part(DoubleRightInitials, a), Part(DoubleRightVowels, b), final);
    // ClosedLowerInitials serves single and double finals alike, as ClosedCompoundInitials does
    // below, so a change to either table shows in both layouts.
    if (IsLowerVowel(b)) return Union(Part(ClosedLowerInitials, a), Part(DoubleLowerVowels, LowerVowelPart(b)), final);
    const int compound = b - kFirstCompoundVowel;
    return Union(Part(DoubleRightParts, kCompoundRightPart[compound]), Part(ClosedCompoundInitials, a),
                 Part(DoubleLowerParts, kCompoundLowerPart[compound]), final);
  }
  // The finals that come here include the fillers x (5, 9 and 14), whose parts are blank: such a
  // syllable keeps its closed layout above an empty bottom.
  if (IsRightVowel(b)) return Union(Part(ClosedRightInitials, a), Part(ClosedRightVowels, b), final);
  if (IsLowerVowel(b)) return Union(Part(ClosedLowerInitials, a), Part(ClosedLowerVowels, LowerVowelPart(b)), final);
  const int compound = b - kFirstCompoundVowel;
  return Union(Part(ClosedRightParts, kCompoundRightPart[compound]), Part(ClosedCompoundInitials, a),
               Part(ClosedLowerParts, kCompoundLowerPart[compound]), final);
}

void PlotGlyphRow(DrawTarget& t, int x, int y, uint32_t bits) {
  t.DrawWindow->PlotGlyphRows(x, y, std::span<const uint32_t>(&bits, 1), t.GlyphColor);
}

void ClearCell(DrawTarget& t) { t.DrawWindow->FillRect(t.PenX, t.PenY, t.PenX + 15, t.PenY + 15, kDarkBlue); }

void DrawLoneConsonant(DrawTarget& t, int initial) { DrawRows(t, ComposeLoneConsonant(initial)); }
void DrawOpenSyllable(DrawTarget& t, int initial, int vowel) {
  DrawRows(t, initial ? ComposeOpenSyllable(initial, vowel) : ComposeLoneVowel(vowel));
}
void DrawClosedSyllable(DrawTarget& t, int initial, int vowel, int final) {
  DrawRows(t, ComposeClosedSyllable(initial, vowel, final));
}

namespace {

bool IsSyllable(char32_t c) { return c >= U'\uAC00' && c <= U'\uD7A3'; }

// A precomposed syllable (가..힣) in its cell at the pen, as its jamo would draw.
void DrawPrecomposed(DrawTarget& t, char32_t syllable) {
  // 한 (U+D55C) splits into ㅎ, ㅏ and ㄴ, which become list indices 19, 1 and 3. The detour through
  // jamo is needed because Unicode orders vowels and finals differently from the lists that number
  // the parts.
  const std::optional<JamoString> jamo = JamoFromKorean(U32ToUtf8(std::u32string_view(&syllable, 1)));
  if (!jamo || jamo->size() < 2) return;
  const int initial = InitialIndex((*jamo)[0]), vowel = VowelIndex((*jamo)[1]);
  if (jamo->size() == 2)
    DrawOpenSyllable(t, initial, vowel);
  else
    DrawClosedSyllable(t, initial, vowel, FinalIndex((*jamo)[2]));
}

}  // namespace

void DrawJamoText(DrawTarget& t, std::u32string_view text) {
  if (text.empty()) return;
  if (text.size() == 1) {
    unsigned char b = JamoByteFromCompat(text[0]);
    if (int a = b ? InitialIndex(static_cast<char>(b)) : 0)
      DrawLoneConsonant(t, a);
    else if (int v = b ? VowelIndex(static_cast<char>(b)) : 0)
      DrawOpenSyllable(t, 0, v);
    else if (IsSyllable(text[0]))
      DrawPrecomposed(t, text[0]);
    return;
  }
  for (const JamoGroup& g : GroupSyllables(text)) {
    switch (g.kind) {
      case GroupKind::OpenSyllable: DrawOpenSyllable(t, g.initial, g.vowel); break;
      case GroupKind::ClosedSyllable: DrawClosedSyllable(t, g.initial, g.vowel, g.final); break;
      case GroupKind::LoneConsonant: DrawLoneConsonant(t, g.initial); break;
      case GroupKind::VowelInitial:
        // With a final, the vowel keeps its place in the syllable and the initial's place stays
        // blank; without one it is centred as a letter.
        if (g.final)
          DrawClosedSyllable(t, 0, g.vowel, g.final);
        else
          DrawOpenSyllable(t, 0, g.vowel);
        break;
      // Double finals such as ㄳ come here when no syllable takes them, as they are not initials.
      // Initial 0 and vowel 0 select blank parts, so only the final shows.
      case GroupKind::FinalOnly: DrawClosedSyllable(t, 0, 0, g.final); break;
      case GroupKind::Other: {
        char32_t c = text[g.start];
        // GroupSyllables recognises only jamo, so precomposed syllables arrive one by one as
        // Other.
        if (IsSyllable(c)) {
          DrawPrecomposed(t, c);
          break;
        }
        t.DrawWindow->SetPrintPosition({t.PenX, t.PenY});
        t.DrawWindow->PrintText(U32ToUtf8(std::u32string_view(&text[g.start], 1)));
        t.PenX = static_cast<int16_t>(t.PenX + (c < 128 ? 8 : 16));
        // The pen has already moved past the printed character, so the cell advance after the
        // switch must be skipped.
        continue;
      }
    }
    t.PenX = static_cast<int16_t>(t.PenX + kCellSize);
  }
}

void DrawJamoText(DrawTarget& t, const JamoString& jamo) { DrawJamoText(t, ToMixedText(jamo)); }

void DrawMixedText(DrawTarget& t, std::string_view utf8) {
  const std::u32string text = Utf8ToU32(utf8);
  auto isHangul = [](char32_t c) { return IsCompatJamo(c) || IsSyllable(c); };
  for (std::size_t start = 0; start < text.size();) {
    const bool hangul = isHangul(text[start]);
    std::size_t end = start + 1;
    while (end < text.size() && isHangul(text[end]) == hangul) ++end;
    const std::u32string_view run(&text[start], end - start);
    if (hangul) {
      DrawJamoText(t, run);
      if (run.size() == 1) t.PenX = static_cast<int16_t>(t.PenX + kCellSize);  // a lone glyph leaves the pen
    } else {
      t.DrawWindow->SetPrintPosition({t.PenX, t.PenY});
      t.DrawWindow->PrintText(U32ToUtf8(run));
      // The printed width depends on the window's font, so the new pen position is read back
      // rather than computed.
      t.PenX = static_cast<int16_t>(t.DrawWindow->PrintPosition().x);
    }
    start = end;
  }
}

}  // namespace mestul
