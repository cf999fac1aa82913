// Every entry of the shipped exercise file data/exam2.stm gets every form of
// its part of speech (the category's), each with at least one word, and no
// word empty or left with a blank at either end; and every word has its
// standard pronunciation, in Hangul syllables, a blank where the word has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/categories.h"
#include "conjugation/textbook_forms.h"
#include "exercise/exercise_file.h"
#include "pronunciation/pronunciation.h"

namespace mestul {
namespace {

TEST(TextbookFormsData, EveryEntryOfExam2GetsEveryFormOfItsPartOfSpeech) {
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  ASSERT_TRUE(file.readable) << file.error;
  ASSERT_FALSE(file.entries.empty());
  for (const ExerciseEntry& entry : file.entries) {
    const std::optional<PartOfSpeech> part = CategoryPartOfSpeech(entry.Category);
    ASSERT_TRUE(part) << entry.Note;
    const JamoString base = entry.Stem + "ㄷㅏ"_jamo;
    const std::vector<BuiltForm> forms = BuildAllForms(base, *part);
    std::size_t applying = 0;
    for (const FormRow& row : Forms())
      if (row.AppliesTo(*part)) ++applying;
    EXPECT_EQ(forms.size(), applying) << JamoToComposedUtf8(base);
    for (const BuiltForm& form : forms) {
      EXPECT_FALSE(form.Result.Words.empty()) << JamoToComposedUtf8(base) << " " << form.Row->Id;
      EXPECT_FALSE(form.Result.Error) << JamoToComposedUtf8(base) << " " << form.Row->Id;
      for (const FormWord& word : form.Result.Words) {
        EXPECT_FALSE(word.Jamo.empty()) << JamoToComposedUtf8(base) << " " << form.Row->Id;
        EXPECT_FALSE(word.Jamo.starts_with(' ') || word.Jamo.ends_with(' ')) << form.Row->Id;
        const std::optional<FormPronunciation> said = PronounceForm(word.Jamo);
        ASSERT_TRUE(said) << JamoToComposedUtf8(word.Jamo);
        EXPECT_EQ(std::count(said->jamo.begin(), said->jamo.end(), ' '),
                  std::count(word.Jamo.begin(), word.Jamo.end(), ' '));
        for (const char32_t c : Utf8ToU32(said->text))
          EXPECT_TRUE(c == U' ' || (c >= U'\uAC00' && c <= U'\uD7A3')) << JamoToComposedUtf8(word.Jamo);
      }
    }
  }
}

// The conjugation table's rows and the textbook's read the stem through the
// same alternants: for every entry, the table's past and the textbook's, and
// the table's future attributive and the textbook's -(으)ㄹ까요, are the same
// stems before the ending (another reading of a homograph is the table's alone).
TEST(TextbookFormsData, TheTableAndTheTextbookJoinTheirEndingsToTheSameStems) {
  struct Pair {
    std::string_view table, textbook;
    JamoString tableEnding, textbookEnding;
  };
  const Pair pairs[] = {{"asseumnida", "atda", "ㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo, "ㅆㄷㅏ"_jamo},
                        {"eul", "eulkkayo", ""_jamo, "ㄲㅏㅇㅛ"_jamo}};
  const auto stems = [](const std::vector<BuiltForm>& forms, std::string_view id, const JamoString& ending) {
    std::set<JamoString> found;
    for (const BuiltForm& form : forms)
      if (form.Row->Id == id)
        for (const FormWord& word : form.Result.Words) {
          EXPECT_TRUE(word.Jamo.ends_with(ending)) << JamoToComposedUtf8(word.Jamo);
          if (!word.SecondReading) found.insert(word.Jamo.substr(0, word.Jamo.size() - ending.size()));
        }
    return found;
  };
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  ASSERT_TRUE(file.readable) << file.error;
  for (const ExerciseEntry& entry : file.entries) {
    const JamoString base = entry.Stem + "ㄷㅏ"_jamo;
    const std::vector<BuiltForm> forms = BuildAllForms(base, CategoryPartOfSpeech(entry.Category).value());
    for (const Pair& pair : pairs) {
      // 아녔다, the rarely written contraction of 아니었다, is the table's alone.
      if (entry.Stem == "ㅇㅏㄴㅣ"_jamo && pair.table == "asseumnida") continue;
      EXPECT_EQ(stems(forms, pair.table, pair.tableEnding), stems(forms, pair.textbook, pair.textbookEnding))
          << JamoToComposedUtf8(base) << " " << pair.table << " " << pair.textbook;
    }
  }
}

}  // namespace
}  // namespace mestul
