// A learner's record file on disk: reading it, checking a chosen learner's
// name, and storing each drill's block (registering starts the file afresh,
// adding appends), within the size limit.
#pragma once

#include <cstddef>
#include <string>

#include "exercise/records_format.h"
#include "exercise/text_file.h"

namespace mestul {

// RecordMode values.
enum RecordModeCode : int {
  kRecordOff = 0,     // drill results are not stored
  kRecordAfresh = 1,  // the next result starts the file afresh, then mode 2
  kRecordAppend = 2,  // results are appended
};

// The largest record file read or written (a block is about 200 bytes, so
// this is some 300,000 drills): anything larger is refused, not allocated.
inline constexpr std::size_t kMaxRecordFileBytes = kMaxReadFileBytes;

// Reads a regular file of at most kMaxRecordFileBytes; anything else (a
// folder, a FIFO, a device, a larger file) is refused before it is read.
RecordFile ReadRecordFile(const std::string& path, const RecordProgress& progress = {});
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
// Safety: the block is written in one piece and flushed; mode 1 first
// copies a file that is not empty to its backup (RecordBackupPathFor; no
// backup, no afresh: a backup name that is a symbolic link or no regular file
// refuses it), then writes a new file and puts it in place only when complete; mode 2 appends only to a
// file made of whole blocks.  An empty file name (the chooser was cancelled)
// writes nothing and ends record mode; every failure leaves the file as it
// was and is reported in `message`.
RecordWriteResult WriteDrillRecord(std::string& exerciseFileName, int& recordMode, const DrillRecord& record);

// The backup a record file leaves when it is started afresh: NAME.scr.bak
// beside it, the record as it was before, kept until the next afresh
// replaces it.
std::string RecordBackupPathFor(const std::string& recordFile);
// The file of `extension` (".words") beside a record file: NAME.scr gives
// NAME.words (".scr" in any case); a name without it gets the extension added.
std::string FileBesideRecord(const std::string& recordFile, std::string_view extension);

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

}  // namespace mestul
