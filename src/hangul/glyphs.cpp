/*
 * Describes the glyph tables, parses their ASCII art and stores the resulting bit rows. The order
 * of kShapes must follow GlyphTableId, because ShapeOf and GlyphSet index by the enum's value. On
 * its first call LoadGlyphTables makes a GlyphSet of blank tables and hands each compiled text to
 * ParseGlyphArt with the table of the same name. The parser turns labels into part numbers and
 * fills the rows; a malformed text ends the load with an exception.
 */
#include "hangul/glyphs.h"

#include <sstream>

#include "hangul/jamo.h"

namespace mestul {

namespace {

// A label's position plus 1 is its part number, and drawing uses InitialIndex as that number, so
// this order must equal that of InitialsList. The right vowels likewise match the first nine
// entries of VowelsList.
constexpr std::u32string_view kInitials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u32string_view kRightVowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅣ";
constexpr std::u32string_view kLowerVowels = U"ㅗㅛㅜㅠㅡ";
constexpr std::u32string_view kRightParts = U"ㅏㅐㅓㅔㅣ";
constexpr std::u32string_view kLowerParts = U"ㅗㅜㅡ";
// The fillers x stand where the initials have ㄸ, ㅃ and ㅉ, so a simple consonant has one number in
// both lists: ㅎ is 19 in each. Double finals start at 20, and the order must match FinalsList.
constexpr std::u32string_view kFinals = U"ㄱㄲㄴㄷxㄹㅁㅂxㅅㅆㅇㅈxㅊㅋㅌㅍㅎㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ";

using enum GlyphTableId;
// name, labels, rows, first cell row, pixel rows, pixel columns
constexpr std::array<GlyphTableShape, kGlyphTableCount> kShapes{{
    {LoneConsonantGlyphs, "LoneConsonantGlyphs", kInitials, 16, 1, 2, 15, 1, 14},
    {OpenRightInitials, "OpenRightInitials", kInitials, 16, 1, 3, 14, 1, 9},
    {OpenRightVowels, "OpenRightVowels", kRightVowels, 16, 1, 1, 16, 9, 15},
    {OpenLowerInitials, "OpenLowerInitials", kInitials, 11, 1, 1, 11, 1, 14},
    {OpenLowerVowels, "OpenLowerVowels", kLowerVowels, 8, 9, 1, 8, 1, 15},
    {OpenCompoundInitials, "OpenCompoundInitials", kInitials, 10, 1, 1, 10, 1, 9},
    {OpenRightParts, "OpenRightParts", kRightParts, 16, 1, 1, 16, 8, 14},
    {OpenLowerParts, "OpenLowerParts", kLowerParts, 8, 9, 1, 8, 1, 10},
    {ClosedRightInitials, "ClosedRightInitials", kInitials, 9, 1, 1, 9, 1, 9},
    {ClosedRightVowels, "ClosedRightVowels", kRightVowels, 9, 1, 1, 9, 9, 15},
    {ClosedLowerInitials, "ClosedLowerInitials", kInitials, 7, 1, 1, 7, 1, 15},
    {ClosedLowerVowels, "ClosedLowerVowels", kLowerVowels, 6, 6, 1, 6, 2, 14},
    {ClosedCompoundInitials, "ClosedCompoundInitials", kInitials, 7, 1, 1, 7, 1, 9},
    {ClosedRightParts, "ClosedRightParts", kRightParts, 10, 1, 1, 10, 8, 15},
    {ClosedLowerParts, "ClosedLowerParts", kLowerParts, 5, 6, 1, 5, 1, 10},
    {FinalGlyphs, "FinalGlyphs", kFinals, 7, 10, 1, 7, 2, 15},
    // Above a double final (the lower initial and the compound initial are
    // those of ClosedLowerInitials and ClosedCompoundInitials, which end at
    // row 5): nothing below cell row 8 but the stem of ㅜ, which comes down to
    // row 9 between the final's two letters.
    {DoubleRightInitials, "DoubleRightInitials", kInitials, 8, 1, 1, 8, 1, 9},
    {DoubleRightVowels, "DoubleRightVowels", kRightVowels, 8, 1, 1, 8, 9, 15},
    {DoubleLowerVowels, "DoubleLowerVowels", kLowerVowels, 4, 6, 1, 4, 2, 14},
    {DoubleRightParts, "DoubleRightParts", kRightParts, 8, 1, 1, 8, 8, 15},
    {DoubleLowerParts, "DoubleLowerParts", kLowerParts, 3, 6, 1, 3, 1, 10},
}};

// Carriage returns go too, so art with CR LF line ends still yields rows of 16 characters.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

const std::array<GlyphTableShape, kGlyphTableCount>& GlyphTableShapes() { return kShapes; }
const GlyphTableShape& ShapeOf(GlyphTableId id) { return kShapes[static_cast<std::size_t>(id)]; }

// Parts lie one after another in a flat array behind the blank part 0: 19 initials of 16 rows take
// 20 * 16 = 320 elements. The shape is kept by pointer and must outlive the table, as the static
// kShapes does.
GlyphTable::GlyphTable(const GlyphTableShape& shape)
    : shape_(&shape),
      rows_(static_cast<std::size_t>(shape.entries() + 1) * static_cast<std::size_t>(shape.rows), 0),
      defined_(static_cast<std::size_t>(shape.entries() + 1), false) {}

// Rows count from 1: part 2, row 3 of a 16-row table is element 2 * 16 + 2 = 34.
void GlyphTable::SetRow(int index, int row, uint32_t bits) {
  rows_.at(static_cast<std::size_t>(index) * static_cast<std::size_t>(shape_->rows) +
           static_cast<std::size_t>(row - 1)) = bits;
}

GlyphSet::GlyphSet() {
  tables_.reserve(kShapes.size());
  for (const auto& shape : kShapes) tables_.emplace_back(shape);
}

// Leaves out part 0 but counts the fillers, so FinalGlyphs adds 30 * 7 = 210.
int GlyphSet::TotalRows() const {
  int total = 0;
  for (const auto& t : tables_) total += t.shape().entries() * t.shape().rows;
  return total;
}

// Reads blocks of one label line and exactly shape.rows art lines. Blank lines and # comments may
// stand only between blocks, since an art row can itself begin with #. Parts completed before an
// error stay in the table.
void ParseGlyphArt(std::string_view artText, GlyphTable& table) {
  const GlyphTableShape& shape = table.shape();
  std::istringstream in{std::string(artText)};
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    throw GlyphArtError(std::string(shape.name) + " line " + std::to_string(lineNumber) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    std::string label = Trim(line);
    if (label.empty() || label[0] == '#') continue;
    std::u32string chars = Utf8ToU32(label);
    if (chars.size() != 1) fail("expected a part label (one jamo), found \"" + label + "\"");
    auto pos = shape.labels.find(chars[0]);
    // The filler x would be found among the final labels, so it is refused by name and its part
    // stays blank.
    if (pos == std::u32string_view::npos || chars[0] == U'x') fail("\"" + label + "\" is not a part of this table");
    int index = static_cast<int>(pos) + 1;
    if (table.IsDefined(index)) fail("part \"" + label + "\" is defined twice");
    for (int row = 1; row <= shape.rows; ++row) {
      if (!std::getline(in, line)) fail("part \"" + label + "\" ends after " + std::to_string(row - 1) + " rows");
      ++lineNumber;
      std::string art = Trim(line);
      if (art.size() != 16) fail("part \"" + label + "\" row " + std::to_string(row) + " is not 16 columns of . and #");
      uint32_t bits = 0;
      for (int col = 0; col < 16; ++col) {
        char c = art[static_cast<std::size_t>(col)];
        if (c != '.' && c != '#') fail("part \"" + label + "\" row " + std::to_string(row) + " holds '" + c + "'");
        if (c == '#') {
          // These limits count rows of the part, not of the cell: row 1 of an open lower vowel is
          // cell row 9.
          bool rowOk = row >= shape.firstPixelRow && row <= shape.lastPixelRow;
          bool colOk = col >= shape.firstPixelColumn && col <= shape.lastPixelColumn;
          if (!rowOk || !colOk)
            fail("part \"" + label + "\" has a pixel at row " + std::to_string(row) + ", column " +
                 std::to_string(col) + " outside rows " + std::to_string(shape.firstPixelRow) + "-" +
                 std::to_string(shape.lastPixelRow) + ", columns " + std::to_string(shape.firstPixelColumn) + "-" +
                 std::to_string(shape.lastPixelColumn));
          // Column 0 is bit 15; column 9 gives 0x8000 >> 9 = 0x0040.
          bits |= 0x8000u >> col;
        }
      }
      table.SetRow(index, row, bits);
    }
    table.MarkDefined(index);
  }
}

const GlyphSet& LoadGlyphTables() {
  static const GlyphSet glyphs = [] {
    GlyphSet set;
    // A part that no text defines stays blank and does not stop the load.
    for (const GlyphArtFile& file : CompiledGlyphArt())
      for (const auto& shape : kShapes)
        if (shape.name == file.tableName) ParseGlyphArt(file.text, set[shape.id]);
    return set;
  }();
  return glyphs;
}

}  // namespace mestul
