/*
 * Checks the model behind a file-choosing dialog without showing a window. Plain tests cover the
 * free functions for patterns, names, mount tables, drive messages and encodings. The fixture
 * tests build a small folder on disk and hand it to a model as its root, so paths read as "/..."
 * while real files are listed. Activate, ChoosePattern, ChangeDirectory or ChangeDrive fills the
 * list, which then sets the selection and the name box. Accept turns the name box and two mode
 * numbers into a full name and the outcome the caller acts on.
 */
#include "exercise/file_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "exercise/exercise_file.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;

// A fresh folder with a few exercise, record and other files, which the
// chooser sees as the root of its file system: nothing a test sees depends on
// what this machine's own folders hold.
class ChooserFolder : public ::testing::Test {
 protected:
  // The random number in the folder's name keeps runs at the same time apart. The root needs no
  // call of its own, because create_directories also makes missing parents.
  void SetUp() override {
    std::random_device seed;
    root_ = fs::temp_directory_path() / ("mestul_chooser_" + std::to_string(seed()));
    fs::create_directories(root_ / "lessons" / "week1");
    fs::create_directories(root_ / "records");
    // Seven files, a number that the "*.*" test counts. A file added here also changes the
    // expected lists of the tests whose pattern it fits. The capitals in EXAM2.STM are deliberate:
    // they exercise both matching and sort order.
    for (const char* name : {"exam.stm", "EXAM2.STM", "kim.scr", "lee.scr", "notes.txt", "run.bas", "tool.exe"})
      Touch(root_ / name);
    // Lies one level down, so a "*.scr" listing of the root that went into subfolders would show
    // it and fail.
    Touch(root_ / "records" / "park.scr");
  }
  void TearDown() override {
    // The overload with an error code does not throw when a file cannot be removed, so a cleanup
    // problem does not fail the test.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before a model lists the folder.
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }
  // The start directory is a path as the chooser sees it, below root_, not a path of the machine.
  // "/" is the only drive here; the drive test builds its own model with more.
  FileChooserModel Model(const std::string& start = "/") const {
    return FileChooserModel({"/"}, start, root_.string());
  }

  // The real location on disk. Tests use it to create files; what the model reports never contains
  // it.
  fs::path root_;
};

TEST(FilePatterns, ChoicesInOrder) {
  EXPECT_EQ(FilePatternChoices(), (std::vector<std::string>{"*.*", "*.stm", "*.scr", "*.txt; *.bas", "*.exe; *.com",
                                                            "*.bmp; *.ico", "*.stm; *.tsv"}));
}

TEST(FilePatterns, MatchTable) {
  struct Case {
    const char* name;
    const char* patterns;
    bool matches;
  };
  // A pattern must fit the whole name, so "exam.stm.bak" fails "*.stm", and case does not count.
  // "*.*" takes README although it has no dot, "?" stands for exactly one character, and an empty
  // list accepts any name. Blanks around a pattern are dropped.
  const Case cases[] = {
      {"exam.stm", "*.stm", true},
      {"EXAM2.STM", "*.stm", true},
      {"exam.stm.bak", "*.stm", false},
      {"exam.scr", "*.stm", false},
      {"notes.txt", "*.txt; *.bas", true},
      {"run.bas", "*.txt; *.bas", true},
      {"run.bat", "*.txt; *.bas", false},
      {"README", "*.*", true},
      {"a.b", "?.b", true},
      {"ab.b", "?.b", false},
      {"kim.scr", "k*m.scr", true},
      {"anything", "", true},
      {"x.com", "*.exe;*.com", true},
      {"x.ico", " *.bmp ;  *.ico ", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesPatternList(c.name, c.patterns), c.matches) << c.name << " against " << c.patterns;
}

TEST(FilePatterns, SplitKeepsEachPattern) {
  EXPECT_EQ(SplitPatternList("*.txt; *.bas"), (std::vector<std::string>{"*.txt", "*.bas"}));
  EXPECT_EQ(SplitPatternList("*.stm"), (std::vector<std::string>{"*.stm"}));
  // A list with nothing but blanks and separators becomes a single "*", so it matches everything
  // instead of nothing, as the empty text does in the table above.
  EXPECT_EQ(SplitPatternList(" ; "), (std::vector<std::string>{"*"}));
}

TEST(ChosenNames, RelativeNamesJoinTheShownDirectoryOnce) {
  struct Case {
    const char* name;
    const char* shown;
    const char* expected;
  };
  // An absolute name ignores the shown directory. Otherwise exactly one "/" joins the two, whether
  // or not the directory already ends in one: "/" and "a.stm" give "/a.stm". An empty name leaves
  // the directory with its separator.
  const Case cases[] = {
      {"kim", "/home/learner", "/home/learner/kim"},
      {"kim.scr", "/home/learner/", "/home/learner/kim.scr"},
      {"a.stm", "/", "/a.stm"},
      {"/srv/exam.stm", "/home/learner", "/srv/exam.stm"},
      {"sub/b.stm", "/data", "/data/sub/b.stm"},
      {"", "/data", "/data/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveChosenName(c.name, c.shown), c.expected) << c.name;
}

TEST(Drives, MountedVolumesAfterTheRoot) {
  // The rows cover what is dropped and what is kept: /proc, /run and /boot are no drives, and a
  // tmpfs is left out even under /mnt. The table writes a blank in a path as the octal escape
  // \040, which must be decoded. The USB stick is mounted twice but may be listed once.
  const char* table =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sda2 /boot ext4 rw 0 0\n"
      "/dev/sdb1 /media/learner/USB\\040STICK vfat rw 0 0\n"
      "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
      "tmpfs /mnt/ram tmpfs rw 0 0\n"
      "/dev/sdb1 /media/learner/USB\\040STICK vfat rw 0 0\n";
  EXPECT_EQ(VolumesFromMountTable(table), (std::vector<std::string>{"/", "/media/learner/USB STICK", "/mnt/data"}));
  EXPECT_EQ(VolumesFromMountTable(""), (std::vector<std::string>{"/"}));
  // Reads the machine's real mounts, so only the first entry can be checked.
  std::vector<std::string> drives = SystemDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
}

TEST(Drives, ErrorMessages) {
  // Only 68 has its own text here; 70 and 75 share a general one that carries the number.
  EXPECT_EQ(DriveErrorMessage(68), "エラー 68：ドライブの準備ができていません");
  EXPECT_EQ(DriveErrorMessage(70), "エラー70　が発生しました");
  EXPECT_EQ(DriveErrorMessage(75), "エラー75　が発生しました");
}

TEST_F(ChooserFolder, ActivationListsExerciseFilesAndSelectsTheFirst) {
  FileChooserModel chooser = Model();
  // Before activation the name box holds a bare default name. Activation replaces it with the full
  // path of the first listed file.
  EXPECT_EQ(chooser.NameText(), "exam.stm");
  chooser.Activate();
  EXPECT_EQ(chooser.DirectoryText(), "/");
  // Capitals sort before small letters, so EXAM2.STM comes first and is the one selected.
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"EXAM2.STM", "exam.stm"}));
  EXPECT_EQ(chooser.SelectedFile(), 0);
  EXPECT_EQ(chooser.NameText(), "/EXAM2.STM");
}

TEST_F(ChooserFolder, PatternChoicesFilterTheList) {
  FileChooserModel chooser = Model();
  // No Activate comes before this: choosing a pattern fills the list and selects the first file by
  // itself.
  chooser.ChoosePattern("*.scr");
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"kim.scr", "lee.scr"}));
  EXPECT_EQ(chooser.NameText(), "/kim.scr");
  chooser.ChoosePattern("*.txt; *.bas");
  EXPECT_EQ(chooser.FileListPattern(), "*.txt; *.bas");
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"notes.txt", "run.bas"}));
  chooser.ChoosePattern("*.bmp; *.ico");
  EXPECT_TRUE(chooser.Files().empty());
  EXPECT_EQ(chooser.SelectedFile(), -1);
  EXPECT_EQ(chooser.NameText(), "/notes.txt");  // an empty list leaves the name box alone
}

TEST_F(ChooserFolder, ClickInTheRootGivesOneSeparator) {
  FileChooserModel chooser = Model();
  chooser.ChoosePattern("*.*");
  // The two subfolders are not counted, since the list holds files only.
  ASSERT_EQ(chooser.Files().size(), 7u);
  chooser.ClickFile(3);
  EXPECT_EQ(chooser.NameText(), "/" + chooser.Files()[3]);
}

TEST_F(ChooserFolder, DirectoryTreeShowsAncestorsAndSubdirectories) {
  FileChooserModel chooser = Model();
  chooser.ChangeDirectory("/lessons");
  std::vector<DirectoryTreeLine> tree = chooser.DirectoryTree();
  ASSERT_GE(tree.size(), 3u);
  EXPECT_EQ(tree.front().path, "/");
  EXPECT_EQ(tree.front().depth, 0);
  // Counted from the end: week1 is the only subdirectory of lessons, so it is the last line, with
  // lessons before it and the root before that. A second folder in lessons would shift these
  // positions.
  const DirectoryTreeLine& current = tree[tree.size() - 2];
  EXPECT_TRUE(current.current);
  EXPECT_EQ(current.label, "lessons");
  EXPECT_EQ(tree.back().label, "week1");
  EXPECT_EQ(tree.back().depth, current.depth + 1);
  EXPECT_EQ(tree.back().path, "/lessons/week1");
  // Going up through an ancestor line.
  chooser.ChangeDirectory(tree[tree.size() - 3].path);
  EXPECT_EQ(chooser.Directory(), "/");
  EXPECT_EQ(chooser.DirectoryText(), "/");
}

TEST_F(ChooserFolder, DriveErrorIsReportedOnceAndTheChangeAbandoned) {
  // "/unplugged" is never created under the root, so it plays the drive that is not ready. "/" and
  // "/lessons" both hold the start directory; the longer one, index 2, wins.
  FileChooserModel chooser({"/", "/unplugged", "/lessons"}, "/lessons/week1", root_.string());
  EXPECT_EQ(chooser.CurrentDrive(), 2);  // the longest mount point holding the directory
  chooser.Activate();
  EXPECT_EQ(chooser.Files(), std::vector<std::string>{});  // no *.stm in week1

  std::optional<std::string> error = chooser.ChangeDrive(1);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "エラー 68：ドライブの準備ができていません");
  EXPECT_EQ(chooser.CurrentDrive(), 2);  // back on the drive the directory list shows
  EXPECT_EQ(chooser.Directory(), "/lessons/week1");

  // Each drive keeps its own current directory.
  EXPECT_FALSE(chooser.ChangeDrive(0).has_value());
  // Drive 0 has not been visited yet, so it starts at its mount point. Going back to drive 2 below
  // must restore /lessons/week1, not /lessons.
  EXPECT_EQ(chooser.Directory(), "/");
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"EXAM2.STM", "exam.stm"}));
  EXPECT_FALSE(chooser.ChangeDrive(2).has_value());
  EXPECT_EQ(chooser.Directory(), "/lessons/week1");
}

TEST_F(ChooserFolder, RecordPreparation) {
  // With record files: the first one's name; selected as a click for the displays.
  FileChooserModel chooser = Model();
  chooser.Activate();
  // With false, the first record file's bare name is put in the box and nothing is selected. With
  // true, the same file is selected as by a click, so the name gains its directory.
  chooser.PrepareForRecordFiles(false);
  EXPECT_EQ(chooser.PatternText(), "*.scr");
  EXPECT_EQ(chooser.NameText(), "kim.scr");
  EXPECT_EQ(chooser.SelectedFile(), -1);
  chooser.PrepareForRecordFiles(true);
  EXPECT_EQ(chooser.NameText(), "/kim.scr");
  EXPECT_EQ(chooser.SelectedFile(), 0);

  // Without: the name box keeps the exercise file that activation selected.
  FileChooserModel empty = Model("/lessons");
  fs::path exercise = root_ / "lessons" / "a.stm";
  // The file must exist before Activate, which lists the folder and puts this name in the box that
  // the record preparation then leaves alone.
  Touch(exercise);
  empty.Activate();
  empty.PrepareForRecordFiles(true);
  EXPECT_TRUE(empty.Files().empty());
  EXPECT_EQ(empty.NameText(), "/lessons/a.stm");
}

TEST(ChosenNames, ShownAsUtf8OrShiftJisKeptAsBytes) {
  const std::string test = "\x83\x65\x83\x58\x83\x67";  // テスト in Shift-JIS
  struct Case {
    std::string name;
    std::string shown;
  };
  // UTF-8 is tried for a part before Shift-JIS, and bytes that fit neither are replaced one by
  // one, while valid characters beside them stay: "가\xFF" keeps its first character.
  const Case cases[] = {
      {"exam.stm", "exam.stm"},
      {"練習.stm", "練習.stm"},
      {test + ".stm", "テスト.stm"},
      {"/home/" + test + "/練習.stm", "/home/テスト/練習.stm"},  // each part on its own
      {"\x80\xFF.stm", "\uFFFD\uFFFD.stm"},                      // neither: a replacement mark per byte
      {"가\xFF", "가\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate is no UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(ShownFileName(c.name), c.shown) << c.name;

  // Case does not count, and only the end of the last path part does. A name that is nothing but
  // ".stm" has no extension.
  EXPECT_TRUE(HasExtension("EXAM.STM", ".stm"));
  EXPECT_TRUE(HasExtension("/data/exam.Stm", ".stm"));
  EXPECT_FALSE(HasExtension("/data/exam.stm.bak", ".stm"));
  EXPECT_FALSE(HasExtension("/data.stm/notes", ".stm"));
  EXPECT_FALSE(HasExtension(".stm", ".stm"));
}

// A name in another encoding than the system's is listed, chosen and opened
// as its bytes on disk.
TEST_F(ChooserFolder, NamesInAnotherEncodingAreChosenByteForByte) {
  const std::string name = "\x83\x65\x83\x58\x83\x67.STM";                          // テスト.STM in Shift-JIS
  std::ofstream(root_ / "lessons" / name, std::ios::binary) << "\xBD\xA7,1,x\r\n";  // ㄱㅏ, category 1
  FileChooserModel chooser = Model("/lessons");
  chooser.Activate();
  ASSERT_EQ(chooser.Files(), std::vector<std::string>{name});
  EXPECT_EQ(chooser.NameText(), "/lessons/" + name);
  const AcceptDecision decision = chooser.Accept(0, 0);
  EXPECT_EQ(decision.fileName, "/lessons/" + name);
  EXPECT_EQ(decision.outcome, ChooserOutcome::LoadAndShowExam);
  // OnDisk turns the chooser's path into the real one below root_; without it the loader would
  // look in the machine's own /lessons. ShownFileName is for display only and must not be used to
  // open a file.
  const ExerciseFile file = LoadExerciseFile(chooser.OnDisk(decision.fileName));
  EXPECT_TRUE(file.readable) << file.error;
  EXPECT_EQ(file.entries.size(), 1u);
  EXPECT_EQ(ShownFileName(chooser.NameText()), "/lessons/テスト.STM");
}

TEST_F(ChooserFolder, AcceptDecisions) {
  FileChooserModel chooser = Model();
  chooser.Activate();
  struct Case {
    const char* typed;
    int displayMode;
    int recordMode;
    ChooserOutcome outcome;
    bool learnerName;
  };
  // In display mode 0 a name loads an exercise if its extension is .stm or .tsv in either case, or
  // if "stm" in small letters occurs in its last part: "mystmfile" loads, "STMNOTES" does not.
  // Other display modes show records whatever the name. The learner's name is set only in display
  // mode 0 with a record mode other than 0.
  const Case cases[] = {
      {"kim", 0, 1, ChooserOutcome::ShowExam, true},
      {"kim.scr", 0, 0, ChooserOutcome::ShowExam, false},
      {"exam.stm", 0, 0, ChooserOutcome::LoadAndShowExam, false},
      {"exam.stm", 0, 2, ChooserOutcome::LoadAndShowExam, true},   // "stm" loads also for a record operation
      {"EXAM.STM", 0, 0, ChooserOutcome::LoadAndShowExam, false},  // an exercise file in capitals, too
      {"Exam.Stm", 0, 1, ChooserOutcome::LoadAndShowExam, true},
      {"lesson.tsv", 0, 0, ChooserOutcome::LoadAndShowExam, false},  // a readable exercise file
      {"LESSON.TSV", 0, 1, ChooserOutcome::LoadAndShowExam, true},
      {"tsv/kim.scr", 0, 0, ChooserOutcome::ShowExam, false},
      {"STM/kim.scr", 0, 1, ChooserOutcome::ShowExam, true},  // only the name's own extension counts
      {"STMNOTES", 0, 0, ChooserOutcome::ShowExam, false},    // "stm" anywhere is case-sensitive
      // Only the file's own name counts, never the folders above it.
      {"christmas/taro", 0, 1, ChooserOutcome::ShowExam, true},
      {"christmas/taro.scr", 0, 2, ChooserOutcome::ShowExam, true},
      {"stm/kim", 0, 2, ChooserOutcome::ShowExam, true},
      {"christmas/mystmfile", 0, 0, ChooserOutcome::LoadAndShowExam, false},
      {"kim.scr", 1, 2, ChooserOutcome::ShowRecords, false},
      {"exam.stm", 2, 0, ChooserOutcome::ShowRecords, false},
  };
  for (const Case& c : cases) {
    // The typed text replaces the name left by activation or by the row before, so one model
    // serves all rows. Most of these files do not exist: the decision rests on the name alone.
    chooser.SetNameText(c.typed);
    AcceptDecision decision = chooser.Accept(c.displayMode, c.recordMode);
    EXPECT_EQ(decision.fileName, std::string("/") + c.typed) << c.typed;
    EXPECT_EQ(decision.outcome, c.outcome) << c.typed << " " << c.displayMode;
    EXPECT_EQ(decision.setLearnerName, c.learnerName) << c.typed << " " << c.recordMode;
  }
  chooser.SetNameText("/elsewhere/exam.stm");
  EXPECT_EQ(chooser.Accept(0, 0).fileName, "/elsewhere/exam.stm");
}

}  // namespace
}  // namespace mestul
