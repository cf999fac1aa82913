// The words each stored drill asked, kept beside the learner's record file.
//
// A record block names its questions by entry index only, and an index means
// a word only in the exercise list the drill was drawn from.  The words of
// the record NAME.scr are therefore kept in NAME.words in the same folder,
// one line per stored block, so that the .scr format stays exactly as every
// reader of it, old and new, expects.  A line names its block by the block's
// own content (date, kind with its review mark, the ten index/result pairs)
// and its position among the blocks of that same content, then the ten
// words asked (dictionary form and category):
//
//   # MESTUL record words 1
//   12-19-1995<TAB>+6<TAB>12:1 5:0 ...(ten)<TAB>0<TAB>받다:3 춥다:14 ...(ten)
//
// A block of several chosen forms (kind 100) names each question's form
// after its word, by the form's id (conjugation/forms.h):
//
//   01-02-2027<TAB>100<TAB>12:1 5:0 ...<TAB>0<TAB>받다:3:ayo 춥다:14:go ...
//
// A block without a line (stored before the words were kept, or by another
// program) is shown over the exercise list loaded now, as before.  A line
// that cannot be read is skipped and reported, never trusted; a file the
// program did not write whole (no header, damaged lines, not a regular file)
// is never written over: the words of this drill are then not kept.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"
#include "exercise/records_format.h"

namespace mestul {

inline constexpr const char* kRecordWordsExtension = ".words";
inline constexpr const char* kRecordWordsHeader = "# MESTUL record words 1";

struct RecordedWord {
  JamoString Stem;  // without 다
  int Category = 0;
  int Kind = 0;  // the question's form in a block of several chosen forms; 0: the block's kind
  friend bool operator==(const RecordedWord&, const RecordedWord&) = default;
};
using DrillWords = std::array<RecordedWord, kQuestionsPerDrill>;

// NAME.scr -> NAME.words (any case of ".scr"); another name gets ".words" appended.
std::string RecordWordsPathFor(const std::string& recordFile);
// The backup of the words when the record is started afresh: NAME.words.bak.
std::string RecordWordsBackupPathFor(const std::string& recordFile);

// The words of the questions of a block, from the list its indices refer
// to; nullopt when an index lies outside it or names an entry that is no word.
std::optional<DrillWords> WordsOfDrill(const DrillRecord& record, const std::vector<ExerciseEntry>& list);

// One line (with its line end) for the block at `occurrence` (0: the first
// block of that content in the record file).
std::string EncodeRecordWordsLine(const DrillRecord& record, int occurrence, const DrillWords& words);

struct RecordWords {
  std::string path;
  bool present = false;                     // the file exists and was read as this program's
  std::string problem;                      // Japanese: why the file is not read (or not written); "" when fine
  std::vector<int> damaged;                 // 1-based lines skipped
  std::map<std::string, DrillWords> lines;  // by block identity and occurrence
};
RecordWords ParseRecordWords(std::string_view content);
// Reads the words beside the record file; a missing file holds no words.
RecordWords ReadRecordWords(const std::string& recordFile);
// Japanese: what of the words file could not be used ("" when nothing).
std::string DescribeRecordWordsProblems(const RecordWords& words);

// For each block of the record file, its words (nullptr: no line names it),
// pointing into `words`, which must outlive them.
std::vector<const DrillWords*> MatchRecordWords(const std::vector<DrillRecord>& blocks, const RecordWords& words);

// After `record` has been stored as the last block of recordFile: its line
// added to the words file (afresh: the file starts again with this line, the
// old one kept as its backup).  The empty text, or why the words were not
// kept (Japanese).
std::string StoreRecordWords(const std::string& recordFile, const DrillRecord& record, const DrillWords& words,
                             bool afresh);

}  // namespace mestul
