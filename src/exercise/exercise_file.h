// Exercise files (".stm"): the predicates a drill asks.  (The readable
// UTF-8 format ".tsv" is in tsv_exercise_file.h.)
//
// The file is a sequence of fields separated by commas or line ends; blanks
// and line ends before a field are skipped; a field may be enclosed in double
// quotes (and may then hold commas, but not a line end: a quote left open is
// reported at its entry and line); an integer field also ends at a blank.
// Fields come in threes, one entry each: the stem as jamo bytes (without
// 다), the category 1..61 as a decimal integer, the note in Shift-JIS.
// At most kMaxExerciseEntries entries are held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/jamo.h"

namespace mestul {

inline constexpr int kMaxExerciseEntries = 3000;

struct ExerciseEntry {
  JamoString Stem;   // jamo bytes, without the final ㄷㅏ
  int Category = 0;  // 1..61 in a valid file
  std::string Note;  // UTF-8 (decoded from Shift-JIS)
  friend bool operator==(const ExerciseEntry&, const ExerciseEntry&) = default;
};

// A problem found while loading: the entry number (1-based, as the entry
// would be numbered in the list) and the file line on which that entry
// starts (1-based); message is Japanese text for the window.
struct ExerciseFileProblem {
  int entry = 0;
  int line = 0;
  std::string message;
  friend bool operator==(const ExerciseFileProblem&, const ExerciseFileProblem&) = default;
};

struct ExerciseFile {
  bool readable = false;  // false: the file could not be opened or read
  std::string error;      // Japanese message when not readable
  // Entry i of the file is entries[i - 1].  An entry with a problem in one of
  // its fields (bad category, stem that is not jamo) keeps its place so that
  // the numbering of the later entries (which record files refer to) holds;
  // an entry cut off by the end of the file is not loaded.
  std::vector<ExerciseEntry> entries;
  std::vector<int> entryLines;  // the line on which entries[i] starts
  std::vector<ExerciseFileProblem> problems;
};

// Reads and checks a whole exercise file: a readable exercise file when its
// extension is ".tsv" in any case (tsv_exercise_file.h), otherwise the field
// format above.  Never throws for file content.
// Only a regular file of at most kMaxReadFileBytes (64 MiB) is read: a
// folder, FIFO, device or socket is refused before it is opened, and the
// error says which it is.
ExerciseFile LoadExerciseFile(const std::string& path);
// The same over file content already in memory (used by LoadExerciseFile).
ExerciseFile ParseExerciseFile(std::string_view content);

// An entry a drill can ask: a non-empty jamo stem and a category 1..61.
bool EntryIsUsable(const ExerciseEntry& entry);

// Why a note cannot be written in an exercise file, in Japanese, naming the
// first character concerned: a double quote, a line break or a Ctrl+Z (the
// reader would end the note or the file there), a character Shift-JIS lacks,
// or one that would come back as another (CP932 reads its "¥" back as "\",
// "〜" as "～", "−" as "－"); nullopt when the note survives the round trip.
std::optional<std::string> NoteShiftJisProblem(std::string_view note);

// One entry as a line of an exercise file: the stem bytes, a comma, the
// category, a comma, the note in Shift-JIS in double quotes, CR LF.  A note
// with a NoteShiftJisProblem gives nullopt.
std::optional<std::string> EncodeExerciseEntry(const ExerciseEntry& entry);
// A whole file of such lines; nullopt when any note cannot be encoded.
std::optional<std::string> EncodeExerciseFile(const std::vector<ExerciseEntry>& entries);

// Shift-JIS (Windows code page 932) <-> UTF-8 through iconv; nullopt on a
// byte sequence or character that has no counterpart.
std::optional<std::string> ShiftJisToUtf8(std::string_view shiftJis);
std::optional<std::string> Utf8ToShiftJis(std::string_view utf8);
// Whether the bytes are valid UTF-8 (no surrogate, no overlong form, nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// ---- The exercise list for the windows ----

// Loads the exercise file named fileName into list, as the exercise window
// does: an empty name leaves the list as it is; a file that cannot be read
// leaves the list as it is and returns a message; a file with problems is
// loaded as read (an entry with a bad field keeps its place, so that record
// indices hold; EntryIsUsable tells which entries a drill may ask) and the
// problems are returned as a message.
// Returns the empty text when all went well.
std::string LoadExerciseList(const std::string& fileName, std::vector<ExerciseEntry>& list);

// A Japanese message naming the file's problems (entry and line of each, at
// most the first few), or the empty text when there are none.
std::string DescribeExerciseFileProblems(const std::string& fileName, const ExerciseFile& file);

}  // namespace mestul
