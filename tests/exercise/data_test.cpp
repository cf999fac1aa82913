// The shipped exercise files, data/exam2.stm and data/exam.stm: they load
// without a problem, exam2.stm covers the categories, and every entry of both
// files builds that word's real Korean forms in all six kinds.  The expected
// forms are written out from Korean in fixtures/expected_forms.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

const std::string kRepoDir = MESTUL_REPO_DIR;
const std::string kExpectedFormsPath = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/expected_forms.tsv";

// The categories without a Korean word, for which exam2.stm has no entry: no
// adjective stem ends in ㅗ (39 builds the past of such a stem, 보았-/봤-,
// with an adjective's prenominal forms), and no adjective is 어-irregular (51;
// 피곤하다 and 행복하다, once there, are 하다 adjectives of 50).  Every other
// category has at least one.
const std::set<int> kCategoriesWithoutWords = {39, 51};

struct ShippedFile {
  const char* name;
  std::size_t minEntries;
  std::size_t maxEntries;
};
const ShippedFile kShippedFiles[] = {
    {"exam2.stm", 150, static_cast<std::size_t>(kMaxExerciseEntries)},
    {"exam.stm", 40, 60},
};

ExerciseFile LoadShipped(const std::string& name) { return LoadExerciseFile(kRepoDir + "/data/" + name); }

// Readable form of a JamoString for failure messages.
std::string Korean(const JamoString& jamo) { return JamoToComposedUtf8(jamo); }

struct ExpectedForms {
  int line = 0;
  JamoString forms[kLastExerciseKind + 1];  // indices 1..6
  JamoString alts[kLastExerciseKind + 1];   // the second accepted word, empty when none
};
using FormsKey = std::pair<JamoString, int>;  // stem, category

JamoString JamoOrFail(const std::string& korean, int line) {
  auto jamo = JamoFromKorean(korean);
  EXPECT_TRUE(jamo.has_value()) << "expected_forms.tsv:" << line << ": not Hangul: " << korean;
  return jamo.value_or("");
}

std::map<FormsKey, ExpectedForms> ReadExpectedForms() {
  std::map<FormsKey, ExpectedForms> table;
  std::ifstream in(kExpectedFormsPath);
  EXPECT_TRUE(in) << "cannot open " << kExpectedFormsPath;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(text);
    for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
    if (fields.size() != 9) {
      ADD_FAILURE() << "expected_forms.tsv:" << line << ": want 9 fields, has " << fields.size();
      continue;
    }
    ExpectedForms expected;
    expected.line = line;
    for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
      const std::string& field = fields[static_cast<std::size_t>(1 + kind)];
      const std::size_t slash = field.find(" / ");
      expected.forms[kind] = JamoOrFail(field.substr(0, slash), line);
      if (slash != std::string::npos) expected.alts[kind] = JamoOrFail(field.substr(slash + 3), line);
    }
    if (fields[8] != "-") expected.alts[kPastEndingKind] = JamoOrFail(fields[8], line);
    FormsKey key{JamoOrFail(fields[0], line), std::stoi(fields[1])};
    if (!table.emplace(key, expected).second)
      ADD_FAILURE() << "expected_forms.tsv:" << line << ": " << fields[0] << " " << fields[1] << " listed twice";
  }
  return table;
}

TEST(ShippedExerciseFiles, LoadWithoutProblems) {
  for (const ShippedFile& file : kShippedFiles) {
    SCOPED_TRACE(file.name);
    ExerciseFile loaded = LoadShipped(file.name);
    ASSERT_TRUE(loaded.readable) << loaded.error;
    for (const ExerciseFileProblem& problem : loaded.problems)
      ADD_FAILURE() << "entry " << problem.entry << " (line " << problem.line << "): " << problem.message;
    EXPECT_GE(loaded.entries.size(), file.minEntries);
    EXPECT_LE(loaded.entries.size(), file.maxEntries);
    std::set<FormsKey> seen;
    for (const ExerciseEntry& entry : loaded.entries) {
      EXPECT_TRUE(EntryIsUsable(entry)) << Korean(entry.Stem) << " " << entry.Category;
      EXPECT_FALSE(entry.Note.empty()) << Korean(entry.Stem) << "다 has no note";
      EXPECT_TRUE(seen.insert({entry.Stem, entry.Category}).second)
          << Korean(entry.Stem) << "다 is listed twice with category " << entry.Category;
    }
  }
}

TEST(ShippedExerciseFiles, NotesAreTheJapaneseMeanings) {
  // Spot checks that the notes came through Shift-JIS intact and belong to their words.
  const std::map<FormsKey, std::string> samples = {
      {{"ㄱㅏ"_jamo, 1}, "行く"},
      {{"ㄷㅗㅂ"_jamo, 22}, "助ける・手伝う"},
      {{"ㅇㅣ"_jamo, 34}, "～だ・～である"},
      {{"ㅍㅜㄹㅡ"_jamo, 49}, "青い"},
  };
  ExerciseFile loaded = LoadShipped("exam2.stm");
  std::size_t found = 0;
  for (const ExerciseEntry& entry : loaded.entries) {
    auto sample = samples.find({entry.Stem, entry.Category});
    if (sample == samples.end()) continue;
    ++found;
    EXPECT_EQ(entry.Note, sample->second) << Korean(entry.Stem);
  }
  EXPECT_EQ(found, samples.size());
}

TEST(ShippedExerciseFiles, CategoriesCovered) {
  std::set<int> categories;
  for (const ExerciseEntry& entry : LoadShipped("exam2.stm").entries) categories.insert(entry.Category);
  for (int category = kFirstCategory; category <= kLastCategory; ++category) {
    EXPECT_NE(categories.count(category), kCategoriesWithoutWords.count(category))
        << "category " << category
        << (kCategoriesWithoutWords.count(category) ? " has no Korean word but an entry" : " has no entry");
  }

  // A drill asks ten questions of ten different categories.
  std::set<int> shortFileCategories;
  for (const ExerciseEntry& entry : LoadShipped("exam.stm").entries) shortFileCategories.insert(entry.Category);
  EXPECT_GE(shortFileCategories.size(), 10u);
}

// A learner is told which words are rare: each of these (stem, category)
// has （まれ） in its note, and no other entry has.
TEST(ShippedExerciseFiles, RareWordsSayTheyAreRare) {
  const std::set<std::pair<std::string, int>> rare = {{"깁", 23},   {"긷", 26},   {"잣", 27},
                                                      {"누르", 49}, {"노르", 49}, {"잘", 60}};
  const std::string mark = "（まれ）";
  std::set<std::pair<std::string, int>> marked;
  for (const ExerciseEntry& entry : LoadShipped("exam2.stm").entries)
    if (entry.Note.find(mark) != std::string::npos) marked.insert({Korean(entry.Stem), entry.Category});
  EXPECT_EQ(marked, rare);
}

TEST(ShippedExerciseFiles, EveryEntryBuildsItsKoreanForms) {
  const std::map<FormsKey, ExpectedForms> expectedTable = ReadExpectedForms();
  ASSERT_FALSE(expectedTable.empty());
  std::set<FormsKey> used;
  for (const ShippedFile& file : kShippedFiles) {
    ExerciseFile loaded = LoadShipped(file.name);
    ASSERT_FALSE(loaded.entries.empty()) << file.name;
    for (const ExerciseEntry& entry : loaded.entries) {
      const std::string word = Korean(entry.Stem) + "다 (" + std::to_string(entry.Category) + ")";
      auto found = expectedTable.find({entry.Stem, entry.Category});
      if (found == expectedTable.end()) {
        ADD_FAILURE() << file.name << ": " << word << " has no row in expected_forms.tsv";
        continue;
      }
      used.insert(found->first);
      const ExpectedForms& expected = found->second;
      for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
        ExerciseAnswer answer = BuildAnswer(entry.Stem, entry.Category, kind);
        const JamoString& wantAlt = expected.alts[kind];
        EXPECT_EQ(answer.MainAnswer, expected.forms[kind])
            << file.name << ": " << word << ", kind " << kind << ": built " << Korean(answer.MainAnswer) << ", Korean "
            << Korean(expected.forms[kind]) << " (expected_forms.tsv:" << expected.line << ")";
        EXPECT_EQ(answer.AltAnswer, wantAlt)
            << file.name << ": " << word << ", kind " << kind << ": second form built " << Korean(answer.AltAnswer)
            << ", Korean " << (wantAlt.empty() ? "none" : Korean(wantAlt)) << " (expected_forms.tsv:" << expected.line
            << ")";
      }
    }
  }
  // Each row describes a shipped word, so the table cannot drift from the files.
  for (const auto& [key, expected] : expectedTable)
    EXPECT_TRUE(used.count(key)) << "expected_forms.tsv:" << expected.line << ": " << Korean(key.first) << "다 ("
                                 << key.second << ") is in neither shipped file";
}

}  // namespace
}  // namespace mestul
