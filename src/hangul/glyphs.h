// The glyph tables every syllable cell is composed from: the sixteen of the
// classic layouts and five more for syllables with a double final (ㄳ..ㅄ),
// whose initial and vowel end at cell row 8 so that the two letters of the
// final have cell rows 10-16 to themselves.
//
// Each table holds parts indexed 1..entries (index 0 draws nothing) with a
// fixed number of rows; a row is a 16-bit pattern, bit 15 the leftmost pixel.
// The parts are drawn as ASCII art in src/hangul/glyphs/*.txt and compiled
// into the program; loading checks that every part stays inside the rows and
// columns its table allows.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

enum class GlyphTableId {
  LoneConsonantGlyphs,
  OpenRightInitials,
  OpenRightVowels,
  OpenLowerInitials,
  OpenLowerVowels,
  OpenCompoundInitials,
  OpenRightParts,
  OpenLowerParts,
  ClosedRightInitials,
  ClosedRightVowels,
  ClosedLowerInitials,
  ClosedLowerVowels,
  ClosedCompoundInitials,
  ClosedRightParts,
  ClosedLowerParts,
  FinalGlyphs,
  DoubleRightInitials,
  DoubleRightVowels,
  DoubleLowerVowels,
  DoubleRightParts,
  DoubleLowerParts,
};
inline constexpr int kGlyphTableCount = 21;

// What a table may hold: its size and the pixels its parts may use.
struct GlyphTableShape {
  GlyphTableId id;
  std::string_view name;                  // as in the art files, e.g. "OpenRightInitials"
  std::u32string_view labels;             // the jamo naming each entry 1..n, in index order ('x': a filler)
  int rows;                               // rows per part
  int firstCellRow;                       // the cell row (1..16) its row 1 lands on
  int firstPixelRow, lastPixelRow;        // part rows (1-based) that may hold pixels
  int firstPixelColumn, lastPixelColumn;  // columns 0..15 that may hold pixels
  int entries() const { return static_cast<int>(labels.size()); }
};

const std::array<GlyphTableShape, kGlyphTableCount>& GlyphTableShapes();
const GlyphTableShape& ShapeOf(GlyphTableId id);

class GlyphTable {
 public:
  explicit GlyphTable(const GlyphTableShape& shape);
  const GlyphTableShape& shape() const { return *shape_; }
  // Row 1..rows of part index 0..entries; 0 for index 0 and for the fillers.
  uint32_t Row(int index, int row) const { return PartRows(index)[row - 1]; }
  // The rows 1..rows of part index 0..entries, in order.
  const uint32_t* PartRows(int index) const {
    return &rows_[static_cast<std::size_t>(index) * static_cast<std::size_t>(shape_->rows)];
  }
  void SetRow(int index, int row, uint32_t bits);
  bool IsDefined(int index) const { return defined_[static_cast<std::size_t>(index)]; }
  void MarkDefined(int index) { defined_[static_cast<std::size_t>(index)] = true; }

 private:
  const GlyphTableShape* shape_;
  std::vector<uint32_t> rows_;
  std::vector<bool> defined_;
};

class GlyphSet {
 public:
  GlyphSet();
  const GlyphTable& operator[](GlyphTableId id) const { return tables_[static_cast<std::size_t>(id)]; }
  GlyphTable& operator[](GlyphTableId id) { return tables_[static_cast<std::size_t>(id)]; }
  int TotalRows() const;

 private:
  std::vector<GlyphTable> tables_;
};

struct GlyphArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses one art file's text into its table; throws GlyphArtError naming the
// table, the part and the line for a malformed block, an unknown label, a
// part defined twice or a pixel outside the table's rows or columns.
void ParseGlyphArt(std::string_view artText, GlyphTable& table);

// The program's glyph tables, built from the compiled-in art on first use.
// (`LoadGlyphTables` of the start window calls it once before any drawing.)
const GlyphSet& LoadGlyphTables();

// The compiled-in art: one (table name, text) pair per art file.
struct GlyphArtFile {
  std::string_view tableName;
  std::string_view text;
};
const std::vector<GlyphArtFile>& CompiledGlyphArt();

}  // namespace mestul
