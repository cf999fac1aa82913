// The teacher's corrections (conjugation/fixtures/teacher_fixes.tsv, written
// by hand from Korean grammar): every line's words are the words of its form
// in the conjugation table, in the table's order, and the answers of an
// exercise entry of that predicate accept the first two of them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "conjugation/table.h"
#include "exercise/answers.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

const std::string kFixesPath = std::string(MESTUL_TEST_DATA_DIR) + "/conjugation/fixtures/teacher_fixes.tsv";

struct Fix {
  int line;
  std::string base;
  std::string pos;
  std::string form;
  std::vector<std::string> words;
};

std::vector<Fix> ReadFixes() {
  std::vector<Fix> fixes;
  std::ifstream in(kFixesPath);
  EXPECT_TRUE(in) << "cannot open " << kFixesPath;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(text);
    for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
    if (fields.size() != 4) {
      ADD_FAILURE() << "teacher_fixes.tsv:" << line << ": want 4 fields, has " << fields.size();
      continue;
    }
    Fix fix{line, fields[0], fields[1], fields[2], {}};
    for (std::size_t at = 0;;) {
      const std::size_t slash = fields[3].find(" / ", at);
      fix.words.push_back(fields[3].substr(at, slash - at));
      if (slash == std::string::npos) break;
      at = slash + 3;
    }
    fixes.push_back(fix);
  }
  return fixes;
}

JamoString K(const std::string& korean) { return JamoFromKorean(korean).value_or(""); }

// The words of a form's row of the table, every line.
std::vector<std::string> TableWords(const ConjugationTable& table, RowKind kind) {
  std::vector<std::string> words;
  for (const TableRow& row : table.Rows)
    if (row.Kind == kind)
      for (const TableLine& line : row.Lines)
        for (const TableItem& item : line)
          if (item.Kind == ItemKind::Word) words.push_back(JamoToComposedUtf8(item.Jamo));
  return words;
}

// The category an exercise entry of the predicate is filed under.
const std::map<std::string, int> kCategoryOf = {
    {"켜다", 2},      {"펴다", 2},    {"학생이다", 34}, {"맛있다", 31}, {"맛없다", 32}, {"재미있다", 31},
    {"재미없다", 32}, {"여쭙다", 24}, {"놓다", 11},     {"작다", 42},   {"계시다", 33},
};

TEST(TeacherFixes, TheTableAndTheAnswersGiveTheWordsOfEveryLine) {
  const std::vector<Fix> fixes = ReadFixes();
  ASSERT_GE(fixes.size(), 30u);
  for (const Fix& fix : fixes) {
    SCOPED_TRACE("teacher_fixes.tsv:" + std::to_string(fix.line) + ": " + fix.base + " " + fix.form);
    const FormRow* form = FindForm(fix.form);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->TableRow.has_value());
    const ConjugationTable table = BuildConjugationTable(K(fix.base), fix.pos);
    EXPECT_FALSE(table.Error);
    EXPECT_EQ(TableWords(table, *form->TableRow), fix.words);

    const auto category = kCategoryOf.find(fix.base);
    if (category == kCategoryOf.end()) continue;
    const ExerciseAnswer answer = BuildAnswer(DropLastTwo(K(fix.base)), category->second, form->Kind);
    std::vector<std::string> accepted{JamoToComposedUtf8(answer.MainAnswer)};
    if (!answer.AltAnswer.empty()) accepted.push_back(JamoToComposedUtf8(answer.AltAnswer));
    const std::vector<std::string> firstTwo(
        fix.words.begin(), fix.words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, fix.words.size())));
    EXPECT_EQ(accepted, firstTwo) << "category " << category->second;
  }
}

}  // namespace
}  // namespace mestul
