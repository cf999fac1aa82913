// The glyph art: every part drawn and in its place, the art files complete,
// every syllable a bitmap of its own, and the art parser's checks.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "hangul/draw.h"
#include "hangul/glyphs.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

using Bitmap = std::array<uint32_t, kCellSize>;

// The index counts from 1 and the labels from 0, so index 5 reads labels[4]; index 0 would wrap to
// a huge subscript. The label x marks a slot with no part to draw.
bool IsFiller(const GlyphTableShape& shape, int index) {
  return shape.labels[static_cast<std::size_t>(index - 1)] == U'x';
}

TEST(GlyphArt, EveryPartIsDrawnAndOnlyTheFillersAreEmpty) {
  const GlyphSet& glyphs = LoadGlyphTables();
  for (const GlyphTableShape& shape : GlyphTableShapes()) {
    const GlyphTable& table = glyphs[shape.id];
    for (int index = 1; index <= shape.entries(); ++index) {
      // Collects the pixels of all rows, so one comparison after the loop tells a blank part from
      // a drawn one.
      uint32_t any = 0;
      for (int row = 1; row <= shape.rows; ++row) {
        any |= table.Row(index, row);
        // Column c is bit 15 - c, so column 0 is bit 15, and a row that leaves it clear is at most
        // 0x7FFF.
        EXPECT_LE(table.Row(index, row), 0x7FFFu) << shape.name << " part " << index << " uses column 0";
      }
      if (IsFiller(shape, index)) {
        EXPECT_FALSE(table.IsDefined(index)) << shape.name << " filler " << index;
        EXPECT_EQ(any, 0u) << shape.name << " filler " << index;
      } else {
        EXPECT_TRUE(table.IsDefined(index)) << shape.name << " part " << index << " is missing from the art";
        EXPECT_NE(any, 0u) << shape.name << " part " << index << " is blank";
      }
    }
  }
}

// The art files hold one block per part and nothing else: their pixel rows
// and the fillers' rows together make up the rows of the tables, 2,118 in the
// sixteen classic tables and 293 in the five drawn above a double final.
TEST(GlyphArt, TheCompiledArtHoldsAllRowsOfTheTables) {
  int artRows = 0;
  for (const GlyphArtFile& file : CompiledGlyphArt()) {
    std::size_t start = 0;
    while (start < file.text.size()) {
      std::size_t end = file.text.find('\n', start);
      if (end == std::string_view::npos) end = file.text.size();
      std::string_view line = file.text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.size() == 16 && line.find_first_not_of(".#") == std::string_view::npos) ++artRows;
      start = end + 1;
    }
  }
  int fillerRows = 0;
  for (const GlyphTableShape& shape : GlyphTableShapes())
    for (int index = 1; index <= shape.entries(); ++index)
      if (IsFiller(shape, index)) fillerRows += shape.rows;
  EXPECT_EQ(CompiledGlyphArt().size(), static_cast<std::size_t>(kGlyphTableCount));
  EXPECT_EQ(artRows + fillerRows, 2118 + 293);
  EXPECT_EQ(LoadGlyphTables().TotalRows(), 2118 + 293);
}

// Every syllable, reached as the program reaches it (its jamo grouped into
// initial, vowel and final), composes to a bitmap no other syllable has.
TEST(GlyphArt, AllSyllablesComposeToPairwiseDifferentBitmaps) {
  std::map<Bitmap, std::string> seen;
  int composed = 0;
  for (char32_t syllable = 0xAC00; syllable <= 0xD7A3; ++syllable) {
    const std::string utf8 = U32ToUtf8(std::u32string(1, syllable));
    const std::optional<JamoString> jamo = JamoFromKorean(utf8);
    // The fatal checks end the test before *jamo or groups[0] could be read from a failed
    // conversion or an empty result.
    ASSERT_TRUE(jamo) << utf8;
    const std::vector<JamoGroup> groups = GroupSyllables(ToMixedText(*jamo));
    ASSERT_EQ(groups.size(), 1u) << utf8;
    const JamoGroup& g = groups[0];
    ASSERT_TRUE(g.kind == GroupKind::OpenSyllable || g.kind == GroupKind::ClosedSyllable) << utf8;
    // Index 0 means "not in the list". The final is not checked, because an open syllable has
    // none.
    ASSERT_TRUE(g.initial > 0 && g.vowel > 0) << utf8;
    const CellRows cell = g.kind == GroupKind::OpenSyllable ? ComposeOpenSyllable(g.initial, g.vowel)
                                                            : ComposeClosedSyllable(g.initial, g.vowel, g.final);
    Bitmap bitmap{};
    for (int r = 0; r < kCellSize; ++r) bitmap[static_cast<std::size_t>(r)] = cell.row[r];
    // emplace leaves an existing entry alone, so on a clash it->second still names the earlier
    // syllable with that bitmap.
    auto [it, fresh] = seen.emplace(bitmap, utf8);
    EXPECT_TRUE(fresh) << utf8 << " draws the same bitmap as " << it->second;
    ++composed;
  }
  // 19 initials x 21 vowels x 28 endings (27 finals or none) = 11,172, the whole range U+AC00 to
  // U+D7A3.
  EXPECT_EQ(composed, 11172);
}

// ---- The parser: a well-formed fixture, and one fault at a time ----

// OpenRightInitials: 16 rows, pixels in rows 3-14 and columns 1-9.
std::string Block(const std::string& label, int rows, int pixelRow, int pixelColumn) {
  std::string text = "# a comment line\n\n" + label + "\n";
  // Rows count from 1 but columns from 0, being string positions; a pixelRow outside 1 to rows
  // leaves the block without a pixel.
  for (int row = 1; row <= rows; ++row) {
    std::string line(16, '.');
    if (row == pixelRow) line[static_cast<std::size_t>(pixelColumn)] = '#';
    text += line + "\n";
  }
  return text;
}

// The two pixels sit in opposite corners of the allowed area. Column 9 is bit 15 - 9 = 6, or
// 0x0040, and column 1 is bit 14, or 0x4000. ㄱ has no block and stays undefined, so the parser
// accepts art that fills only some parts.
TEST(GlyphArtParser, ReadsAWellFormedBlock) {
  GlyphTable table(ShapeOf(GlyphTableId::OpenRightInitials));
  ParseGlyphArt(Block("ㄴ", 16, 3, 9) + Block("ㅎ", 16, 14, 1), table);
  EXPECT_TRUE(table.IsDefined(3));
  EXPECT_EQ(table.Row(3, 3), 0x0040u);
  EXPECT_TRUE(table.IsDefined(19));
  EXPECT_EQ(table.Row(19, 14), 0x4000u);
  EXPECT_FALSE(table.IsDefined(1));
}

TEST(GlyphArtParser, RejectsMalformedArt) {
  struct Case {
    const char* name;
    std::string text;
    const char* mentions;
  };
  // Three of the stray pixels lie one step outside the limits: column 10 after 9, row 2 before 3
  // and row 15 after 14.
  const Case cases[] = {
      {"pixel right of the columns", Block("ㄱ", 16, 5, 10), "column 10"},
      {"pixel in column 0", Block("ㄱ", 16, 5, 0), "column 0"},
      {"pixel above the rows", Block("ㄱ", 16, 2, 4), "row 2"},
      {"pixel below the rows", Block("ㄱ", 16, 15, 4), "row 15"},
      {"vowel label in an initial table", Block("ㅏ", 16, 5, 4), "not a part"},
      {"label that is no jamo", Block("k", 16, 5, 4), "not a part"},
      {"filler label", Block("x", 16, 5, 4), "not a part"},
      {"block one row short", Block("ㄱ", 15, 5, 4), "ends after 15 rows"},
      {"part defined twice", Block("ㄱ", 16, 5, 4) + Block("ㄱ", 16, 6, 4), "twice"},
      {"row of 15 columns", "ㄱ\n" + std::string(15, '.') + "\n", "16 columns"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh table, or a part defined by an earlier case could set off the
    // "twice" error.
    GlyphTable table(ShapeOf(GlyphTableId::OpenRightInitials));
    try {
      ParseGlyphArt(c.text, table);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const GlyphArtError& e) {
      // The message must state the particular fault, so art rejected for some other reason does
      // not pass.
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("OpenRightInitials"), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace mestul
