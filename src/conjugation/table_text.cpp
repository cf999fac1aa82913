/*
 * Flattens a ConjugationTable into strings: TableText walks the rows, TableLineText joins a line's
 * items, and ItemText picks the text of one item, passing markers to MarkerInLabel. A mark
 * callback travels down unchanged and is used for words alone.
 */
#include "conjugation/table_text.h"

namespace mestul {

namespace {

// The first such run in a label is what MarkerInLabel replaces. One jamo between two blanks takes
// 1 + 2 + 1 = 4 columns, so the label keeps its width.
constexpr std::string_view kMarkerRoom = "    ";

// Display columns of a caption: two for a full-width character, one for ASCII.
std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (char32_t c : Utf8ToU32(utf8)) width += c < 0x80 ? 1 : 2;
  return width;
}

// The mark gets the item's raw jamo, not the composed syllables. It is tested first because
// calling an empty std::function throws.
std::string ItemText(const TableItem& item, const WordMark& mark) {
  switch (item.Kind) {
    case ItemKind::Word: return JamoToComposedUtf8(item.Jamo) + (mark ? mark(item.Jamo) : std::string());
    case ItemKind::Marker: return MarkerInLabel(item);
    case ItemKind::Label:
    case ItemKind::Separator:
    case ItemKind::Meaning: break;
  }
  return item.Text;
}

}  // namespace

std::string MarkerInLabel(const TableItem& marker) {
  std::string text = marker.Text;
  const std::size_t room = text.find(kMarkerRoom);
  std::string shown = " ";  // appended, not "literal" + string&& (a false -Wrestrict of GCC 12)
  shown += JamoToComposedUtf8(marker.Jamo);
  shown += ' ';
  // A label without the four blanks keeps its whole text, with the marker put in front.
  if (room == std::string::npos) return shown + text;
  return text.replace(room, kMarkerRoom.size(), shown);
}

std::string TableLineText(const TableLine& line, const WordMark& mark) {
  std::string text;
  for (const TableItem& item : line) {
    if (!text.empty()) text += "  ";
    text += ItemText(item, mark);
  }
  return text;
}

std::vector<std::string> TableText(const ConjugationTable& table, const WordMark& mark) {
  std::vector<std::string> lines;
  for (const TableRow& row : table.Rows)
    for (std::size_t i = 0; i < row.Lines.size(); ++i) {
      const std::string lead = i == 0 ? row.Caption : std::string(DisplayWidth(row.Caption), ' ');
      lines.push_back(lead + TableLineText(row.Lines[i], mark));
    }
  return lines;
}

}  // namespace mestul
