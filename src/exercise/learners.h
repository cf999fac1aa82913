// Learners by name: the record files of the learners the program keeps in
// the user's data folder, $XDG_DATA_HOME/mestul/learners/NAME.scr
// (~/.local/share when XDG_DATA_HOME is unset, empty or not absolute, as the
// freedesktop.org base directory rules have it), each with its review schedule
// NAME.review beside it.  The folder is made (mode 0700: a learner's
// results are theirs) when the first learner is added.  Record files kept
// elsewhere are still chosen through the file commands of 学習記録.
#pragma once

#include <string>
#include <vector>

namespace mestul {

// The folder of the learners' record files (not made here).
std::string LearnersFolder();

// Why a typed name cannot be a learner's ("" when it can): empty or blank,
// "." or "..", holding '/' or a NUL, or longer than a file name may be with
// ".scr" (255 bytes).  Blanks around the name are not part of it.
std::string LearnerNameRefusal(const std::string& name);
// The name as it is kept: without the blanks around it.
std::string TrimLearnerName(const std::string& name);

// The record file of a learner of the folder: FOLDER/NAME.scr.
std::string LearnerRecordPath(const std::string& folder, const std::string& name);

// Makes the folder and the ones above it that are missing (the new ones
// mode 0700); "" or why it could not be made (Japanese).
std::string MakeLearnersFolder(const std::string& folder);

// A learner of the list.
struct LearnerSummary {
  std::string Name;      // the file's name without ".scr"
  std::string Path;      // the record file
  int Drills = 0;        // blocks that could be read (reviews counted)
  std::string LastDate;  // the date of the last of them, as stored ("12-19-1995"); "" with none
  bool Damaged = false;  // some of it could not be read (or it could not be read at all)
};
// The learners of the folder: its regular files "*.scr" (the extension in
// lower case, as the program writes it), sorted by name; a missing folder
// lists none.
std::vector<LearnerSummary> ListLearners(const std::string& folder);

// Adds a learner: checks the name, makes the folder, and makes an empty
// record file when none is there (an existing one is left as it is).
struct AddedLearner {
  std::string Refusal;  // Japanese; empty when added (or there already)
  std::string Path;     // the record file
  bool Existed = false;
};
AddedLearner AddLearner(const std::string& folder, const std::string& typedName);

}  // namespace mestul
