// Every entry of the shipped exercise file data/exam2.stm gets every form of
// its part of speech (the category's), each with at least one word, and no
// word empty or left with a blank at either end.
#include <gtest/gtest.h>

#include <string>

#include "conjugation/categories.h"
#include "conjugation/textbook_forms.h"
#include "exercise/exercise_file.h"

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
    for (const FormRow& row : Forms()) applying += row.AppliesTo(*part) ? 1 : 0;
    EXPECT_EQ(forms.size(), applying) << JamoToComposedUtf8(base);
    for (const BuiltForm& form : forms) {
      EXPECT_FALSE(form.Result.Words.empty()) << JamoToComposedUtf8(base) << " " << form.Row->Id;
      EXPECT_FALSE(form.Result.Error) << JamoToComposedUtf8(base) << " " << form.Row->Id;
      for (const FormWord& word : form.Result.Words) {
        EXPECT_FALSE(word.Jamo.empty()) << JamoToComposedUtf8(base) << " " << form.Row->Id;
        EXPECT_FALSE(word.Jamo.starts_with(' ') || word.Jamo.ends_with(' ')) << form.Row->Id;
      }
    }
  }
}

}  // namespace
}  // namespace mestul
