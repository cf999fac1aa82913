// FileDialog with names in another encoding than the system's: shown
// readably, chosen and opened as their bytes on disk.
#include <filesystem>
#include <random>

#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/file_dialog.h"
#include "ui_fixture.h"

namespace mestul::testing {
namespace {

namespace fs = std::filesystem;

class FileDialogNames : public ProgramTest {
 protected:
  FileDialogNames() {
    std::random_device seed;
    folder = fs::temp_directory_path() / ("mestul_names_" + std::to_string(seed()));
    fs::create_directories(folder);
  }
  ~FileDialogNames() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  ExerciseWindowSet& windows() { return static_cast<ExerciseWindowSet&>(program->Exercises()); }
  FileDialogWindow& chooser() { return windows().Chooser(); }
  void ChoosePattern(const char* pattern) {
    chooser().TypeBox()->setEditText(QString::fromLatin1(pattern));
    QTest::keyClick(chooser().TypeBox(), Qt::Key_Return);
    Settle();
  }

  fs::path folder;
};

TEST_F(FileDialogNames, AShiftJisFolderAndFileAreChosenAsTheyAreOnDisk) {
  const std::string folderName = "\x83\x65\x83\x58\x83\x67";  // テスト in Shift-JIS
  const std::string fileName = "\x96\xE2\x91\xE8.STM";        // 問題.STM: an exercise file in capitals
  fs::create_directories(folder / folderName);
  fs::copy_file("data/exam.stm", folder / folderName / fileName);

  dialogs.yesNoAnswers = {false};  // not the default file: the chooser
  QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
  Settle();
  ASSERT_TRUE(chooser().isVisible());
  chooser().Model().ChangeDirectory(folder.string());
  ChoosePattern("*.stm");

  // The folder in the directory tree, shown decoded; Enter on it opens it.
  QListWidget* tree = chooser().FolderList();
  QListWidgetItem* sub = nullptr;
  for (int row = 0; row < tree->count(); ++row)
    if (tree->item(row)->text().trimmed() == QStringLiteral("テスト")) sub = tree->item(row);
  ASSERT_NE(sub, nullptr);
  tree->setCurrentItem(sub);
  QTest::keyClick(tree, Qt::Key_Return);
  Settle();
  EXPECT_EQ(chooser().Model().Directory(), (folder / folderName).string());
  EXPECT_EQ(chooser().FolderBox()->text(), QString::fromStdString(folder.string()) + QStringLiteral("/テスト"));

  ASSERT_EQ(chooser().FileList()->count(), 1);
  EXPECT_EQ(chooser().FileList()->item(0)->text(), QStringLiteral("問題.STM"));
  EXPECT_EQ(chooser().NameBox()->text(), QString::fromStdString(folder.string()) + QStringLiteral("/テスト/問題.STM"));

  QTest::keyClick(chooser().NameBox(), Qt::Key_Return);  // OK
  Settle();
  EXPECT_FALSE(chooser().isVisible());
  const ExerciseState& exercise = program->State().Exercise;
  EXPECT_EQ(exercise.ExerciseFileName, (folder / folderName / fileName).string());  // byte for byte
  EXPECT_GE(windows().ExerciseList().size(), 30u);  // loaded, upper-case extension and all
}

TEST_F(FileDialogNames, ANameTypedInTheBoxIsTakenAsTyped) {
  dialogs.yesNoAnswers = {false};
  QTest::keyClick(&program->Home(), Qt::Key_E, Qt::ControlModifier);
  Settle();
  fs::copy_file("data/exam.stm", folder / "練習.stm");
  chooser().Model().ChangeDirectory(folder.string());
  ChoosePattern("*.scr");  // no file: nothing selected
  chooser().NameBox()->clear();
  for (QChar c : QStringLiteral("練習.stm"))  // typed, one key event a character
    QTest::sendKeyEvent(QTest::Click, chooser().NameBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  QTest::keyClick(chooser().NameBox(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(program->State().Exercise.ExerciseFileName, (folder / "練習.stm").string());
  EXPECT_GE(windows().ExerciseList().size(), 30u);
}

}  // namespace
}  // namespace mestul::testing
