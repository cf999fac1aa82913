// The forms a learner drills in 活用形を選んで練習, remembered beside the
// learner's record file: NAME.scr -> NAME.forms, one form id a line
// (conjugation/forms.h) after a header line:
//
//   # MESTUL chosen forms 1
//   ayo
//   asseoyo
//
// Written whole by ReplaceFileAtomically.  A file the program did not write
// (no header, not a regular file, too large) is never written over and its
// forms are not used; a line naming no form is skipped (a form the program
// no longer has).  Without a learner the choice is kept in the program's
// settings as the same ids (FormIdsText).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

inline constexpr const char* kChosenFormsExtension = ".forms";
inline constexpr const char* kChosenFormsHeader = "# MESTUL chosen forms 1";

// NAME.scr -> NAME.forms (any case of ".scr"); another name gets ".forms" appended.
std::string ChosenFormsPathFor(const std::string& recordFile);

// The drill kinds of the ids (blanks, commas or line ends between them), in
// table order, each once; unknown ids left out.
std::vector<int> KindsOfFormIds(std::string_view ids);
// The ids of the kinds, in table order, joined by ","; kinds no form has left out.
std::string FormIdsText(const std::vector<int>& kinds);

// The file's content for the kinds.
std::string EncodeChosenForms(const std::vector<int>& kinds);

struct ChosenForms {
  std::optional<std::vector<int>> kinds;  // nullopt: none remembered (no file, or one not read)
  std::string problem;                    // Japanese: why the file is not read; "" when fine
};
ChosenForms ReadChosenForms(const std::string& recordFile);
// Writes the learner's choice; "" or why it was not written (Japanese).
std::string StoreChosenForms(const std::string& recordFile, const std::vector<int>& kinds);

}  // namespace mestul
