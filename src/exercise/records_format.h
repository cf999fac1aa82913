// The record file format (".scr"): the blocks of a learner's record file,
// their reading and their writing as text.
//
// A record file is made of 13-line blocks, one per stored drill, oldest
// first, each line ending in CR LF:
//   1      the date, month-day-year: 12-19-1995
//   2      the exercise kind, in the standard number format (" 6 "): 1..6
//          the six forms of the conjugation table, 7 and on the other forms
//          (the row index + 1 of the forms table), 100 a drill over several
//          chosen forms (each question's form is kept in the words file,
//          record_words.h); a review of a drill's mistakes writes "+" in the
//          sign position ("+6 "): every reader of numbers reads it as 6
//   3      the number of right answers 0..10 (" 7 ")
//   4..13  per question: the entry index (" 123 ", padded to column 14),
//          then the result (1 right, 0 wrong) from column 15 on (" 1 ").
// A reader takes blanks, commas and line ends as field separators.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mestul {

inline constexpr int kQuestionsPerDrill = 10;
inline constexpr int kRecordLinesPerBlock = 13;

struct RecordDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  friend bool operator==(const RecordDate&, const RecordDate&) = default;
};
RecordDate TodayRecordDate();                     // local date
std::string FormatRecordDate(const RecordDate&);  // "12-19-1995"

struct RecordedQuestion {
  int EntryIndex = 0;  // 1-based index in the exercise list
  int Result = 0;      // 1 right, 0 wrong
  friend bool operator==(const RecordedQuestion&, const RecordedQuestion&) = default;
};

struct DrillRecord {
  std::string Date;  // as stored: "12-19-1995"
  int Kind = 0;
  int CorrectCount = 0;
  std::array<RecordedQuestion, kQuestionsPerDrill> Questions{};
  // A second pass over the mistakes of a drill (marked by the "+" of the kind line).
  bool Review = false;
  friend bool operator==(const DrillRecord&, const DrillRecord&) = default;
};

// The standard number format: the sign position (blank or "-"), the digits,
// one blank: 7 -> " 7 ", -7 -> "-7 ".
std::string StandardNumber(long long value);

// A stored kind as the displays and the command line name it: the kind's
// name, or "（練習の種類 99 ）" for a number no kind has.
std::string KindText(int kind);

// The 13 lines of one block, each ending in CR LF.
std::string EncodeRecordBlock(const DrillRecord& record);

struct RecordFileProblem {
  int block = 0;        // 1-based number of the block concerned (damaged ones counted)
  int line = 0;         // 1-based line where the damage was found
  std::string message;  // Japanese
};
// Where a block stands in its file.
struct RecordBlockPlace {
  int block = 0;  // 1-based number of the block (damaged ones counted)
  int line = 0;   // 1-based line of its date
  friend bool operator==(const RecordBlockPlace&, const RecordBlockPlace&) = default;
};
struct RecordFile {
  bool readable = false;
  std::string error;                     // Japanese, when not readable
  std::vector<DrillRecord> blocks;       // every whole, well-formed block, in file order
  std::vector<RecordBlockPlace> places;  // places[i]: where blocks[i] stands
  // Each damaged stretch and a cut-off last block.  Reading goes on after a
  // damaged stretch at the next line that starts with a date.
  std::vector<RecordFileProblem> problems;
  // The file ends at its first Ctrl+Z byte, as old DOS files do: the line
  // the mark stands on (0: no mark) and how many bytes follow it (never
  // read, never written over).  A mark that is the file's last byte is the
  // normal end of such a file and nothing to report.
  int endMarkLine = 0;
  std::size_t bytesAfterEndMark = 0;
  bool HasEndMark() const { return endMarkLine > 0; }
};
// What a record file's reader leaves unread after its end mark, in
// Japanese ("ファイル終端記号（Ctrl+Z）の後の 5 バイトは読みません"), or the
// empty text when nothing follows the mark.
std::string EndMarkProblem(const RecordFile& file);
// One message naming what of the file could not be read: the first few
// damaged blocks, how many more there are, and the bytes after the end mark;
// the empty text when there is nothing to say.
std::string DescribeRecordFileProblems(const std::string& fileName, const RecordFile& file);
// Nothing to show: no block, no damage, nothing after an end mark.
bool HoldsNoRecords(const RecordFile& file);
// Called now and then while a long file is read: bytes done of the total.
using RecordProgress = std::function<void(std::size_t done, std::size_t total)>;
RecordFile ParseRecordFile(std::string_view content, const RecordProgress& progress = {});

}  // namespace mestul
