// The exercise file chooser without its widgets: the name box, the file list
// with its pattern box, the directory tree and the drive list, and what the
// OK and Cancel buttons decide.  The window (ui/exercise/file_dialog) only
// mirrors this state into its controls and runs the actions it returns.
//
// Paths use the platform's separator.  On a system without drive letters the
// "drives" are the mounted volumes (the root first); each keeps the directory
// last visited on it, as a drive letter keeps its current directory.
//
// The model sees the file system from a root folder: the machine's own root
// in the program, a folder of their own in tests, so that what the chooser
// shows never depends on what this machine's folders hold.  Every path the
// model holds or returns is as seen from that root ("/" is the root folder).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

// The pattern box's choices, in the order the window adds them: every file,
// exercise files, record files, text, programs and pictures, then
// "*.stm; *.tsv" for the exercise files of both formats.
const std::vector<std::string>& FilePatternChoices();

// "*.txt; *.bas" -> {"*.txt", "*.bas"}: patterns separated by ';', blanks
// around each dropped; an empty text stands for "*".
std::vector<std::string> SplitPatternList(std::string_view patternText);
// Wildcard match of one name against one pattern ('*' any run, '?' one
// character), without regard to letter case, as on the systems these files
// come from ("EXAM.STM" is an exercise file too).
bool MatchesPattern(std::string_view name, std::string_view pattern);
bool MatchesPatternList(std::string_view name, std::string_view patternText);

// The files (not directories) of a directory whose names match the pattern
// list, sorted by name.  An unreadable or missing directory lists nothing.
std::vector<std::string> ListMatchingFiles(const std::string& directory, std::string_view patternText);
// The subdirectories of a directory, sorted by name (hidden ones left out).
std::vector<std::string> ListSubdirectories(const std::string& directory);

// A file name or path as the chooser shows it.  Names are kept and returned
// as their bytes on disk, whatever their encoding; for showing, each part of
// a path is taken as it is when it is UTF-8, decoded from Shift-JIS (the
// encoding of the machines these files come from) when it is that, and
// otherwise shown with U+FFFD for each byte that is neither.
std::string ShownFileName(std::string_view name);

// Whether a name's own extension (after its last dot, in its last part) is
// `extension` without regard to letter case: "EXAM.STM" has ".stm".
bool HasExtension(std::string_view name, std::string_view extension);

// dir + separator + name, without a second separator when dir already ends in one.
std::string JoinPath(std::string_view directory, std::string_view name);
// A name the learner typed, relative to the directory shown unless it is
// absolute on this platform.
std::string ResolveChosenName(std::string_view name, std::string_view shownDirectory);

// The mount points worth offering as drives, from a mount table in the
// format of /proc/self/mounts: the root first, then the volumes mounted under
// /media, /mnt and /run/media (pseudo and system file systems left out).
std::vector<std::string> VolumesFromMountTable(std::string_view mountTable);
// The drives of this machine: the drive letters where there are any,
// otherwise the mounted volumes, or the root alone.
std::vector<std::string> SystemDrives();

// One line of the directory tree: the ancestors of the current directory
// (the root of its drive first), the current directory itself, then its
// subdirectories one level deeper.
struct DirectoryTreeLine {
  std::string path;
  std::string label;  // the last name of the path (the drive's name for its root)
  int depth = 0;
  bool current = false;
};

// What the chooser's OK button leads to.
enum class ChooserOutcome {
  ShowRecords,      // DisplayMode > 0: show the record window
  LoadAndShowExam,  // the file's own name (not its folders) holds "stm" or ends in ".stm" or ".tsv" in any
                    // case: load it as the exercise list, then show Exam
  ShowExam,         // only show Exam again
};

struct AcceptDecision {
  std::string fileName;  // the full name, for ExerciseFileName
  ChooserOutcome outcome;
  bool setLearnerName;  // RecordMode > 0 (and no display): the name goes into Exam's Label4
};

// Drive errors, numbered as the learner's manuals know them.
inline constexpr int kDeviceUnavailableError = 68;
inline constexpr int kPermissionDeniedError = 70;
inline constexpr int kPathAccessError = 75;
std::string DriveErrorMessage(int errorNumber);

class FileChooserModel {
 public:
  // drives: the drive list (SystemDrives() in the program); startDirectory:
  // the current directory the chooser opens in; fileSystemRoot: the folder
  // the model sees as the root (empty: the machine's own root).
  FileChooserModel(std::vector<std::string> drives, std::string startDirectory, std::string fileSystemRoot = {});

  // Where a path of the model is on this machine.
  std::string OnDisk(const std::string& path) const;

  // Window activation: refresh the file list; select the first file, if any.
  void Activate();
  // Brings the file list and Text3 in line with the directory and the
  // pattern box; selects the first file, if any.
  void RefreshFileLists();

  // The pattern box: a choice picked (or Enter pressed after typing).
  void ChoosePattern(std::string_view patternText);
  // Sets the pattern box and the file list's pattern without refreshing
  // (the record operations' preparation).
  void SetPattern(std::string_view patternText);
  // The directory tree: a directory chosen (double click or Enter).
  void ChangeDirectory(const std::string& path);
  // The drive list: a drive chosen.  Returns the error message to show once,
  // or nothing.  After an error the change is abandoned: the drive list goes
  // back to the drive of the directory shown, so the two lists agree and the
  // message does not come back unless the learner picks the drive again.
  std::optional<std::string> ChangeDrive(int driveIndex);

  // A file of the list clicked (or selected): Text1 = directory + name.
  void ClickFile(int fileIndex);
  // The record operations' preparation: pattern "*.scr"; the first record
  // file's name into the name box; selected (as a click) when selectFirst.
  void PrepareForRecordFiles(bool selectFirst);
  // Registering a learner: pattern "*.scr" and an empty name box (neither
  // the exercise file's name nor another learner's, which Enter would take).
  void PrepareForNewLearner();

  // The OK button.
  AcceptDecision Accept(int displayMode, int recordMode) const;

  // Accessors for the window.
  const std::string& NameText() const { return nameText_; }
  void SetNameText(std::string text) { nameText_ = std::move(text); }
  const std::string& PatternText() const { return patternText_; }
  const std::string& FileListPattern() const { return fileListPattern_; }
  const std::string& Directory() const { return directory_; }
  const std::string& DirectoryText() const { return directoryText_; }
  const std::vector<std::string>& Files() const { return files_; }
  int SelectedFile() const { return selectedFile_; }
  const std::vector<std::string>& Drives() const { return drives_; }
  int CurrentDrive() const { return currentDrive_; }
  std::vector<DirectoryTreeLine> DirectoryTree() const;

 private:
  int DriveOf(const std::string& path) const;

  std::string fileSystemRoot_;  // empty: the machine's own root
  std::vector<std::string> drives_;
  std::vector<std::string> driveDirectories_;  // each drive's current directory
  int currentDrive_ = 0;
  std::string nameText_ = "exam.stm";
  std::string patternText_ = "*.stm";
  std::string fileListPattern_ = "*.stm";
  std::string directory_;
  std::string directoryText_;
  std::vector<std::string> files_;
  int selectedFile_ = -1;
};

}  // namespace mestul
