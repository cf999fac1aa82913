#include "exercise/records_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace mestul {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kRecordExtension = ".scr";

// ---- The record file on disk ----
//
// A record file is named by the learner and may be anything: a symbolic
// link (the file it names is the record file), a folder, a FIFO, a device, a
// file the learner has write-protected.  Only a regular file (or one yet to
// be made) is read or written, a FIFO is never opened for waiting, and a
// write-protected file is never replaced.

constexpr std::size_t kMaxFileNameBytes = NAME_MAX;

// The file the name stands for; `error` (Japanese) when it cannot be looked at.
WriteTarget InspectRecordFile(const std::string& path, std::string& error) {
  WriteTarget target = InspectWriteTarget(path);
  if (target.linkFailed)
    error = "学習記録ファイル" + QuotedName(path) + "のリンクをたどれません";
  else if (target.systemError != 0)
    error = "学習記録ファイル" + QuotedName(path) + "を調べられません（" + std::strerror(target.systemError) + "）";
  return target;
}

std::string NotRegularMessage(const std::string& path) {
  return QuotedName(path) +
         "は通常のファイルではない（フォルダ、FIFO、デバイスなど）ため、学習記録ファイルとして使えません";
}
std::string TooLargeMessage(const std::string& path) {
  return "学習記録ファイル" + QuotedName(path) + "は大きすぎます（" + std::to_string(kMaxRecordFileBytes >> 20) +
         " MB まで）";
}

// Why a drill result may not be written to path (empty when it may).
std::string WriteRefusal(const std::string& path, const WriteTarget& target, const std::string& inspectError) {
  if (!inspectError.empty()) return inspectError;
  if (!target.exists) return {};
  if (!target.regular) return NotRegularMessage(path);
  if (target.writeProtected)
    return "学習記録ファイル" + QuotedName(path) + "は書き込みが禁止されているため、学習記録を書き込みません";
  if (target.size > kMaxRecordFileBytes) return TooLargeMessage(path);
  return {};
}

// The learner's name as a record file name: not empty, and short enough for
// the file system with ".scr" added.
std::string CheckLearnerName(const std::string& chosenName) {
  if (std::filesystem::path(chosenName).filename().string().find_first_not_of(' ') == std::string::npos)
    return "学習者名が入力されていません。名前を入力してください";
  const std::size_t bytes = std::filesystem::path(RecordFilePathFor(chosenName)).filename().string().size();
  if (bytes > kMaxFileNameBytes)
    return "学習者名が長すぎてファイル名にできません（「.scr」を含めて " + std::to_string(kMaxFileNameBytes) +
           " バイトまで、今は " + std::to_string(bytes) + " バイト）";
  return {};
}

// Reads a record file whole (the file reader's checks: regular files only,
// opened without waiting, at most kMaxRecordFileBytes), with the record
// files' own messages.
std::string ReadRecordFileContent(const std::string& path, std::string& content) {
  FileContent read = ReadRegularFile(path, kMaxRecordFileBytes);
  const std::string cannotRead = "学習記録ファイル" + QuotedName(path) + "を読めません";
  switch (read.failure) {
    case ReadFailure::None: content = std::move(*read.content); return {};
    case ReadFailure::CannotOpen: return cannotRead + "（" + std::strerror(read.systemError) + "）";
    case ReadFailure::NotRegular: return NotRegularMessage(path);
    case ReadFailure::TooLarge: return TooLargeMessage(path);
    case ReadFailure::ReadError: return cannotRead;
  }
  return cannotRead;
}

// Replaces the record file (the file a link names, never the link) by
// content, all or nothing, keeping its permissions: the empty text, or why
// it was not replaced (Japanese, in parentheses, to follow a message).
std::string ReplaceRecordFile(const WriteTarget& target, std::string_view content) {
  const WriteResult written = ReplaceFileAtomically(target, content);
  switch (written.failure) {
    case WriteFailure::None: return {};
    case WriteFailure::HardLinked:
      return "（ほかの名前（ハードリンク）が " + std::to_string(target.links - 1) +
             " 個あり、新しく書き直すとそれらと別のファイルになるため）";
    case WriteFailure::CannotWrite:
    case WriteFailure::CannotInspect: return "（" + std::string(std::strerror(written.systemError)) + "）";
    case WriteFailure::NotRegular:
    case WriteFailure::WriteProtected: break;  // refused before (WriteRefusal)
  }
  return "（" + WriteFailureText(written) + "）";
}

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Appends content in one write and flushes it to the disk; a failed append
// is cut back to the old length, so no part-block stays.  Only a regular
// file is written (a FIFO put in its place is not waited for).  A replacement
// of the file or of its backup left by a crash is removed first.
bool AppendToRecordFile(const std::string& path, std::string_view content) {
  for (const std::string& replaced : {path, RecordBackupPathFor(path)}) {
    const std::string pending = PendingReplacementName(replaced);
    struct stat status {};
    if (::lstat(pending.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(pending.c_str());
  }
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) return false;
  struct stat before {};
  bool complete = ::fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode);
  if (complete) {
    complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    if (!complete) (void)::ftruncate(descriptor, before.st_size);
  }
  if (::close(descriptor) != 0) complete = false;
  return complete;
}

}  // namespace

RecordFile ReadRecordFile(const std::string& path, const RecordProgress& progress) {
  RecordFile file;
  std::string inspectError;
  const WriteTarget access = InspectRecordFile(path, inspectError);
  if (!inspectError.empty()) {
    file.error = inspectError;
    return file;
  }
  if (!access.exists) {
    file.error = "学習記録ファイル「" + path + "」を読めません（ファイルがありません）";
    return file;
  }
  if (!access.regular || access.size > kMaxRecordFileBytes) {
    file.error = access.regular ? TooLargeMessage(path) : NotRegularMessage(path);
    return file;
  }
  std::string content;
  if (std::string error = ReadRecordFileContent(access.path, content); !error.empty()) {
    file.error = error;
    return file;
  }
  return ParseRecordFile(content, progress);
}

std::string RecordFilePathFor(const std::string& chosenName) {
  const std::string extension = std::filesystem::path(chosenName).extension().string();
  const bool isRecordFile = extension.size() == 4 &&
                            std::equal(extension.begin(), extension.end(), kRecordExtension,
                                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return isRecordFile ? chosenName : chosenName + kRecordExtension;
}

LearnerFileCheck CheckLearnerFile(const std::string& chosenName, int recordMode) {
  if (std::string refusal = CheckLearnerName(chosenName); !refusal.empty()) return {refusal, {}};
  const std::string path = RecordFilePathFor(chosenName);
  std::string inspectError;
  const WriteTarget access = InspectRecordFile(path, inspectError);
  if (std::string refusal = WriteRefusal(path, access, inspectError); !refusal.empty()) return {refusal, {}};
  if (recordMode != kRecordAfresh || !access.exists || access.size == 0) return {};
  std::string content;
  if (std::string error = ReadRecordFileContent(access.path, content); !error.empty()) return {error, {}};
  const RecordFile file = ParseRecordFile(content);
  std::string question = "「" + path + "」には";
  if (!file.problems.empty() || file.bytesAfterEndMark > 0)
    question +=
        "読める学習記録が" + std::to_string(file.blocks.size()) + "回分あり、読めない部分（" +
        (file.problems.empty() ? "ファイル終端記号の後" : "第" + StandardNumber(file.problems[0].block) + "件目") +
        "）もあります。";
  else if (!file.blocks.empty())
    question += std::to_string(file.blocks.size()) + "回分の学習記録があります。";
  else
    question += "学習記録として読めない内容があります。";
  return {{},
          question + "今の記録は「" + RecordBackupPathFor(path) + "」に残します（次に新しく始めるまで）。" +
              "記録を消して新しく始めますか？"};
}

std::string RecordBackupPathFor(const std::string& recordFile) { return recordFile + ".bak"; }

std::string FileBesideRecord(const std::string& recordFile, std::string_view extension) {
  const std::string own = std::filesystem::path(recordFile).extension().string();
  const bool isRecord =
      std::equal(own.begin(), own.end(), kRecordExtension, kRecordExtension + std::strlen(kRecordExtension),
                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return (isRecord ? recordFile.substr(0, recordFile.size() - own.size()) : recordFile) + std::string(extension);
}

namespace {

// The backup of a record file about to be started afresh: its content, as a
// whole new file over the backup before (never through a link, never into
// anything but a regular file); "" or why there is none (Japanese).
std::string BackUpRecordFile(const std::string& path, const WriteTarget& access) {
  if (!access.exists || access.size == 0) return {};
  const std::string backup = RecordBackupPathFor(path);
  const std::string refused = "学習記録のバックアップ「" + backup + "」を作れないため、記録を新しく始めませんでした";
  struct stat status {};
  if (::lstat(backup.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return refused + "（通常のファイルではありません）";
  std::string content;
  if (std::string error = ReadRecordFileContent(access.path, content); !error.empty()) return error;
  if (std::string why = ReplaceRecordFile(InspectWriteTarget(backup), content); !why.empty()) return refused + why;
  return {};
}

}  // namespace

RecordWriteResult WriteDrillRecord(std::string& exerciseFileName, int& recordMode, const DrillRecord& record) {
  if (recordMode != kRecordAfresh && recordMode != kRecordAppend) return {};
  if (std::filesystem::path(exerciseFileName).filename().empty()) {
    // With no name (the chooser was cancelled) the file would be called only
    // ".scr": store nothing and leave record mode instead.
    recordMode = kRecordOff;
    return {false, "学習者名が登録されていないため、今回の結果は記録されませんでした（記録モードを終了します）"};
  }
  if (std::string refusal = CheckLearnerName(exerciseFileName); !refusal.empty()) {
    recordMode = kRecordOff;  // no drill could be stored under this name
    return {false, refusal};
  }
  exerciseFileName = RecordFilePathFor(exerciseFileName);
  const std::string block = EncodeRecordBlock(record);
  const std::string& path = exerciseFileName;
  std::string inspectError;
  const WriteTarget access = InspectRecordFile(path, inspectError);
  if (std::string refusal = WriteRefusal(path, access, inspectError); !refusal.empty()) return {false, refusal};
  const std::string notWritten = "学習記録ファイル「" + path + "」に書き込めませんでした";

  if (recordMode == kRecordAfresh) {
    if (std::string refusal = BackUpRecordFile(path, access); !refusal.empty()) return {false, refusal};
    if (std::string why = ReplaceRecordFile(access, block); !why.empty()) return {false, notWritten + why};
    recordMode = kRecordAppend;
    return {true, {}};
  }

  if (!access.exists || access.size == 0) {
    if (!AppendToRecordFile(access.path, block)) return {false, notWritten};
    return {true, {}};
  }
  std::string content;
  if (std::string error = ReadRecordFileContent(access.path, content); !error.empty())
    return {false, error + "。記録を追加しませんでした"};
  const RecordFile file = ParseRecordFile(content);
  if (!file.problems.empty())
    return {false, "学習記録ファイル「" + path + "」が壊れているため、記録を追加しませんでした（" +
                       file.problems[0].message + "）"};
  if (content.size() + block.size() + 2 > kMaxRecordFileBytes)
    return {false, "学習記録ファイル「" + path + "」が大きくなりすぎるため（" +
                       std::to_string(kMaxRecordFileBytes >> 20) + " MB まで）、記録を追加しませんでした"};
  // The new block goes where the reader sees the end: before a Ctrl+Z end
  // mark (the bytes after it stay as they are), on lines of its own also
  // when the last line has lost its line end (edited by hand).
  const std::size_t end = content.size() - (file.HasEndMark() ? file.bytesAfterEndMark + 1 : 0);
  const bool needsLineEnd = end > 0 && content[end - 1] != '\n' && content[end - 1] != '\r';
  const std::string added = needsLineEnd ? kLineEnd + block : block;
  if (!file.HasEndMark()) {
    if (!AppendToRecordFile(access.path, added)) return {false, notWritten};
    return {true, {}};
  }
  content.insert(end, added);
  if (std::string why = ReplaceRecordFile(access, content); !why.empty()) return {false, notWritten + why};
  return {true, {}};
}

}  // namespace mestul
