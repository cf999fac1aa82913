// The record window's displays of a learner's record file: the simple
// display (one line per drill, a page at a time) and the detailed one (each
// drill's questions with their words), drawn on a surface the window gives.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"
#include "exercise/record_words.h"
#include "exercise/records_format.h"
#include "hangul/draw.h"
#include "hangul/surface.h"

namespace mestul {

// DisplayMode values.
enum DisplayModeCode : int { kDisplayNone = 0, kDisplaySimple = 1, kDisplayDetailed = 2 };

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
// drawing the words each block's line in the words file names, and the
// entries of the exercise list loaded now for a block without a line.  The window has just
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
// The header and the ten question lines of the detailed display: the words
// the block's line in the words file names (record_words.h), or, for a
// block without one (words null), the entries of the list loaded now.
void DrawDetailedRecord(DrawingSurface& surface, DrawTarget& target, const RecordLayoutMetrics& metrics,
                        const DrillRecord& record, const std::vector<ExerciseEntry>& exerciseList,
                        const DrillWords* words = nullptr);

}  // namespace mestul
