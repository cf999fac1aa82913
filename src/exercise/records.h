// Learner record files (".scr") and the exercise list's loading for the
// windows.
//
// A record file is made of 13-line blocks, one per stored drill, oldest
// first, each line ending in CR LF:
//   1      the date, month-day-year: 12-19-1995
//   2      the exercise kind 1..6, in the standard number format (" 6 ");
//          a review of a drill's mistakes writes "+" in the sign position
//          ("+6 "): every reader of numbers reads it as 6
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

#include "exercise/exercise_file.h"
#include "exercise/text_file.h"
#include "hangul/draw.h"
#include "hangul/surface.h"

namespace mestul {

inline constexpr int kQuestionsPerDrill = 10;
inline constexpr int kRecordLinesPerBlock = 13;

// RecordMode values.
enum RecordModeCode : int {
  kRecordOff = 0,     // drill results are not stored
  kRecordAfresh = 1,  // the next result starts the file afresh, then mode 2
  kRecordAppend = 2,  // results are appended
};
// DisplayMode values.
enum DisplayModeCode : int { kDisplayNone = 0, kDisplaySimple = 1, kDisplayDetailed = 2 };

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

// The 13 lines of one block, each ending in CR LF.
std::string EncodeRecordBlock(const DrillRecord& record);

// The largest record file read or written (a block is about 200 bytes, so
// this is some 300,000 drills): anything larger is refused, not allocated.
inline constexpr std::size_t kMaxRecordFileBytes = kMaxReadFileBytes;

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
  // The file ends at its first Ctrl+Z byte, as old DOS files do: how many
  // bytes there are from the mark on, the mark included (never read, never
  // written over), and the line it stands on (0: no mark).
  std::size_t bytesAfterEndMark = 0;
  int endMarkLine = 0;
};
// Called now and then while a long file is read: bytes done of the total.
using RecordProgress = std::function<void(std::size_t done, std::size_t total)>;
// Reads a regular file of at most kMaxRecordFileBytes; anything else (a
// folder, a FIFO, a device, a larger file) is refused before it is read.
RecordFile ReadRecordFile(const std::string& path, const RecordProgress& progress = {});
RecordFile ParseRecordFile(std::string_view content, const RecordProgress& progress = {});

// Result of writing a drill's block.
struct RecordWriteResult {
  bool written = false;  // a block was stored
  std::string message;   // Japanese, when the block could not be stored (empty otherwise)
};

// The record step at the end of a drill.  By recordMode: 0 stores nothing;
// 1 or 2 first appends ".scr" to exerciseFileName when it does not contain
// ".scr" (the shared name keeps it), then mode 1 replaces the file by this
// one block and mode 2 appends the block (creating the file when missing).
// Afterwards mode 1 becomes 2.
//
// Safety: the block is written in one piece and flushed; mode 1 writes a
// new file and puts it in place only when complete; mode 2 appends only to a
// file made of whole blocks.  An empty file name (the chooser was cancelled)
// writes nothing and ends record mode; every failure leaves the file as it
// was and is reported in `message`.
RecordWriteResult WriteDrillRecord(std::string& exerciseFileName, int& recordMode, const DrillRecord& record);

// The file a record step writes for a chosen name: the name itself when its
// own extension is ".scr" (in any case: TARO.SCR), the name with ".scr"
// appended otherwise (notes.scratch.txt -> notes.scratch.txt.scr).
std::string RecordFilePathFor(const std::string& chosenName);

// What confirming a learner's record file in the chooser leads to.
struct LearnerFileCheck {
  std::string refusal;   // Japanese: the name cannot be used (no name, too long, not a
                         // regular file, write-protected, too large); record mode ends
  std::string question;  // Japanese Yes/No question: registering would empty a file that is not empty
};
// The check of RegisterLearner (recordMode 1) and AddToRecord (2) for the
// chosen name.  A record file that is not empty is always asked about, with
// the number of drills that could be read and whether some of it is damaged.
LearnerFileCheck CheckLearnerFile(const std::string& chosenName, int recordMode);

// ---- The record displays of the record window ----

// Font facts the layout needs: the average character width (a print zone is
// 14 of them) and the height of a printed line.
struct RecordLayoutMetrics {
  int averageCharWidth = 8;
  int lineHeight = 16;
  int pageHeight = 0;  // the window's drawing height; 0: one page however long
};

// What the record window provides to ShowRecords.
class RecordDisplayHost {
 public:
  virtual ~RecordDisplayHost() = default;
  virtual DrawingSurface& Surface() = 0;  // the record window's drawing
  virtual DrawTarget& Target() = 0;       // the shared pen / DrawWindow
  virtual RecordLayoutMetrics Metrics() const = 0;
  virtual void Clear() = 0;  // clear the window; printing starts at (0, 0)
  virtual void Beep() = 0;
  virtual void ShowMessage(const std::string& text) = 0;  // OK box, no title
  virtual bool AskYesNo(const std::string& text) = 0;     // Yes/No box, no title
  // Long work (reading a large file): done of total; done == total ends it.
  virtual void ShowProgress(std::size_t /*done*/, std::size_t /*total*/) {}
};

// The messages of the displays.
inline constexpr const char* kNoRecordsMessage = "データが記録されていません";
inline constexpr const char* kSimpleDoneMessage = "よろしいですか？";
inline constexpr const char* kContinueQuestion = "続けますか？";
inline constexpr const char* kDetailedDoneMessage = "データは以上で終わりです";

// Shows the record file according to displayMode (1 simple, 2 detailed),
// drawing the entries of the exercise list loaded now.  The window has just
// been cleared.  The simple display fills the window a page at a time and
// asks "続けますか？" before the next page (one page when pageHeight is 0).
// When this returns the window hides the record window and shows the
// exercise window.  A missing/unreadable file, a damaged or cut-off block and
// an entry index beyond the list are reported, never fatal.
void ShowRecords(RecordDisplayHost& host, const std::string& fileName, int displayMode,
                 const std::vector<ExerciseEntry>& exerciseList);

// The pieces of the displays, for the window and for layout tests.
// One header line: "学習日：" date, next zone, kind name, next zone, count "問正解です", line end.
void DrawRecordHeader(DrawingSurface& surface, const RecordLayoutMetrics& metrics, const DrillRecord& record);
// The header and the ten question lines of the detailed display.
void DrawDetailedRecord(DrawingSurface& surface, DrawTarget& target, const RecordLayoutMetrics& metrics,
                        const DrillRecord& record, const std::vector<ExerciseEntry>& exerciseList);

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
