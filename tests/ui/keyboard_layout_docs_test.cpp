// The keyboard layouts as the README and the man page of mestul write them
// down: every key sequence of their tables is typed through the input
// automaton and must give its jamo (or word) without a beep, and every key of
// the automaton's key strings must be in them, so that the documents cannot
// drift from the keys the program reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "hangul/null_surface.h"
#include "hangul/typing.h"

namespace mestul {
namespace {

// A table of a document: its header and rows; each key cell holds the
// alternatives written in it, each a run of keys typed one after another.
struct DocTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::vector<std::string>>> keyRows;  // [row][column][alternative]
  std::vector<std::string> firstCells;
};

std::string ReadDoc(const std::string& path) {
  std::ifstream in(std::string(MESTUL_REPO_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of the text from the line starting with `from` up to the next line starting with `next`.
std::string Section(const std::string& text, const std::string& from, const std::string& next) {
  const std::size_t start = text.find("\n" + from);
  if (start == std::string::npos) return "";
  const std::size_t end = text.find("\n" + next, start + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

std::string Trim(const std::string& text) {
  const std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A cell of the README: code spans (`k`, `y r i`, `` ` ``) separated by " or ".
std::vector<std::string> MarkdownKeys(const std::string& cell) {
  std::vector<std::string> keys;
  static const std::regex span("(`+) ?(.*?) ?\\1");
  for (const std::string& alternative : Split(cell, " or ")) {
    std::smatch m;
    const std::string text = Trim(alternative);
    if (!std::regex_match(text, m, span)) {
      ADD_FAILURE() << "not a code span: " << text;
      continue;
    }
    keys.push_back(WithoutBlanks(m[2]));
  }
  return keys;
}

// A cell of the man page: keys separated by blanks, alternatives by " or ",
// with roff's escapes for the grave accent and the backslash.
std::vector<std::string> RoffKeys(const std::string& cell) {
  std::vector<std::string> keys;
  for (std::string alternative : Split(cell, " or ")) {
    for (auto [escape, key] : {std::pair{"\\(ga", "`"}, std::pair{"\\e", "\\"}})
      for (std::size_t at; (at = alternative.find(escape)) != std::string::npos;)
        alternative.replace(at, std::strlen(escape), key);
    keys.push_back(WithoutBlanks(alternative));
  }
  return keys;
}

std::vector<DocTable> ReadmeTables(const std::string& section = "## Typing Hangul") {
  std::vector<DocTable> tables;
  bool inTable = false;
  for (const std::string& line : Split(Section(ReadDoc("README.md"), section, "## "), "\n")) {
    if (line.empty() || line[0] != '|') {
      inTable = false;
      continue;
    }
    std::vector<std::string> cells = Split(line.substr(1, line.rfind('|') - 1), "|");
    for (std::string& cell : cells) cell = Trim(cell);
    if (cells[0].starts_with("---")) continue;
    if (!inTable) {
      tables.push_back({cells, {}, {}});
      inTable = true;
      continue;
    }
    DocTable& table = tables.back();
    table.firstCells.push_back(cells[0]);
    table.keyRows.emplace_back();
    for (std::size_t c = 1; c < cells.size(); ++c) table.keyRows.back().push_back(MarkdownKeys(cells[c]));
  }
  return tables;
}

std::vector<DocTable> ManPageTables(const std::string& section = ".SH KEYBOARD LAYOUTS") {
  std::vector<DocTable> tables;
  enum { Outside, Format, Header, Rows } at = Outside;
  for (const std::string& line : Split(Section(ReadDoc("packaging/mestul.1"), section, ".SH "), "\n")) {
    if (line == ".TS") {
      at = Format;
    } else if (line == ".TE") {
      at = Outside;
    } else if (at == Format) {
      if (line.ends_with('.')) at = Header;  // the last format line
    } else if (at == Header) {
      tables.push_back({Split(line, "|"), {}, {}});
      at = Rows;
    } else if (at == Rows && line != "_") {
      std::vector<std::string> cells = Split(line, "|");
      DocTable& table = tables.back();
      table.firstCells.push_back(cells[0]);
      table.keyRows.emplace_back();
      for (std::size_t c = 1; c < cells.size(); ++c) table.keyRows.back().push_back(RoffKeys(cells[c]));
    }
  }
  return tables;
}

const std::map<std::string, KeyboardMode> kModes = {
    {"ローマ字", KeyboardMode::Roman}, {"変則2ﾎﾞﾙ", KeyboardMode::KOA2}, {"韓国2ﾎﾞﾙ", KeyboardMode::Korean}};

struct Typed {
  JamoString jamo;
  int beeps = 0;
};

class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

Typed TypeKeys(KeyboardMode mode, const std::string& keys) {
  TypingState typing;
  UseKeyboardMode(typing, mode);
  NullSurface surface;
  DrawTarget draw;
  draw.DrawWindow = &surface;
  CountingBeeper beeper;
  TypingContext context{typing, draw, beeper};
  for (char key : keys) TypeKey(context, static_cast<unsigned char>(key));
  return {typing.InputJamo, beeper.count};
}

// The key of ㅇ, which begins a syllable without a consonant.
std::string SilentInitialKey(KeyboardMode mode) { return std::string(1, InitialKeysOf(mode)[11]); }

// Checks one document's three tables: the consonants and vowels (a row per
// jamo, a column per layout) and the worked words (a row per layout).
void CheckLayoutTables(const std::vector<DocTable>& tables, const std::string& doc) {
  ASSERT_EQ(tables.size(), 3u) << doc;
  std::map<std::pair<KeyboardMode, std::string>, std::vector<std::string>> documented;  // (mode, jamo) -> keys
  for (const DocTable& table : tables) {
    const std::string kind = table.header.at(0);
    if (kind == "layout") {
      ASSERT_EQ(table.firstCells.size(), 3u) << doc;
      for (std::size_t row = 0; row < table.firstCells.size(); ++row) {
        ASSERT_TRUE(kModes.contains(table.firstCells[row])) << doc << ": " << table.firstCells[row];
        const KeyboardMode mode = kModes.at(table.firstCells[row]);
        for (std::size_t column = 1; column < table.header.size(); ++column)
          for (const std::string& keys : table.keyRows[row].at(column - 1)) {
            const Typed typed = TypeKeys(mode, keys);
            EXPECT_EQ(typed.jamo, JamoFromKorean(table.header[column]).value()) << doc << ": " << keys;
            EXPECT_EQ(typed.beeps, 0) << doc << ": " << keys;
          }
      }
      continue;
    }
    ASSERT_TRUE(kind == "consonant" || kind == "vowel") << doc << ": " << kind;
    ASSERT_EQ(table.header.size(), 4u) << doc;
    const JamoString& all = kind == "consonant" ? InitialsList() : VowelsList();
    ASSERT_EQ(table.firstCells.size(), all.size()) << doc << ": " << kind;
    for (std::size_t row = 0; row < table.firstCells.size(); ++row) {
      const JamoString jamo = JamoFromKorean(table.firstCells[row]).value_or("");
      EXPECT_EQ(jamo, all.substr(row, 1)) << doc << ": row " << row + 1 << " of the " << kind << "s";
      for (std::size_t column = 1; column <= 3; ++column) {
        const KeyboardMode mode = kModes.at(table.header[column]);
        const std::string prefix = kind == "vowel" ? SilentInitialKey(mode) : "";
        const JamoString expected = (kind == "vowel" ? InitialsList().substr(11, 1) : JamoString()) + jamo;
        for (const std::string& keys : table.keyRows[row].at(column - 1)) {
          const Typed typed = TypeKeys(mode, prefix + keys);
          EXPECT_EQ(typed.jamo, expected)
              << doc << ": " << table.firstCells[row] << " in " << table.header[column] << " as " << keys;
          EXPECT_EQ(typed.beeps, 0) << doc << ": " << table.firstCells[row] << " in " << table.header[column] << " as "
                                    << keys;
          documented[{mode, JamoToCompatUtf8(jamo)}].push_back(keys);
        }
      }
    }
  }
  // Every key of the key strings is written down for its jamo.
  for (const auto& [name, mode] : kModes) {
    const std::string_view initials = InitialKeysOf(mode), vowels = VowelKeysOf(mode);
    for (std::size_t k = 0; k < initials.size(); ++k) {
      const auto& keys = documented[{mode, JamoToCompatUtf8(InitialsList().substr(k, 1))}];
      EXPECT_NE(std::find(keys.begin(), keys.end(), std::string(1, initials[k])), keys.end())
          << doc << ": " << name << " consonant " << k + 1;
    }
    for (std::size_t k = 0; k < vowels.size(); ++k) {
      if (vowels.find(vowels[k]) != k) continue;  // a filler: the key types an earlier vowel
      const auto& keys = documented[{mode, JamoToCompatUtf8(VowelsList().substr(k, 1))}];
      EXPECT_NE(std::find(keys.begin(), keys.end(), std::string(1, vowels[k])), keys.end())
          << doc << ": " << name << " vowel " << k + 1;
    }
  }
}

// The words written in 発音ローマ字: each row's letters give its word.
void CheckRomajaWords(const std::vector<DocTable>& tables, const std::string& doc) {
  ASSERT_EQ(tables.size(), 1u) << doc;
  ASSERT_EQ(tables[0].header, (std::vector<std::string>{"word", "letters"})) << doc;
  EXPECT_GE(tables[0].firstCells.size(), 9u) << doc;
  for (std::size_t row = 0; row < tables[0].firstCells.size(); ++row)
    for (const std::string& letters : tables[0].keyRows[row].at(0)) {
      const Typed typed = TypeKeys(KeyboardMode::Romaja, letters);
      EXPECT_EQ(JamoToComposedUtf8(typed.jamo), tables[0].firstCells[row]) << doc << ": " << letters;
      EXPECT_EQ(typed.beeps, 0) << doc << ": " << letters;
    }
}

TEST(KeyboardLayoutDocs, TheRomajaWordsTypeWhatTheySay) {
  CheckRomajaWords(ReadmeTables("## Typing in 発音ローマ字"), "README.md");
  CheckRomajaWords(ManPageTables(".SH ROMANIZED TYPING"), "packaging/mestul.1");
}

TEST(KeyboardLayoutDocs, TheReadmeTablesTypeWhatTheySay) { CheckLayoutTables(ReadmeTables(), "README.md"); }

TEST(KeyboardLayoutDocs, TheManPageTablesTypeWhatTheySay) { CheckLayoutTables(ManPageTables(), "packaging/mestul.1"); }

}  // namespace
}  // namespace mestul
