// Whole-file reading and writing for the exercise, record and image files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mestul {

// The largest exercise or record file read: 64 MiB, far above any real one
// (a full exercise list of 3000 entries is under 200 KB).
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{64} << 20;

// Why a file could not be read.
enum class ReadFailure {
  None,
  CannotOpen,  // missing, no permission
  NotRegular,  // a folder, FIFO, device or socket: refused before opening
  TooLarge,    // larger than the limit
  ReadError,   // the system reported an error while reading (a damaged block)
};

struct FileContent {
  std::optional<std::string> content;  // the whole file when it could be read
  ReadFailure failure = ReadFailure::None;
  std::string kind;     // for NotRegular: what the name is instead, in Japanese ("フォルダ", ...)
  int systemError = 0;  // for CannotOpen and ReadError: the system's errno
};

// Reads a whole regular file of at most `limit` bytes.  Anything else is
// refused before it is opened for reading, so that a FIFO never blocks and a
// device never feeds an endless stream.
FileContent ReadRegularFile(const std::string& path, std::size_t limit = kMaxReadFileBytes);

// Why a file could not be opened, in Japanese, for the system's errno
// ("ファイルがありません", "読む権限がありません", ...).
std::string OpenFailureReason(int systemError);

// Why a file could not be read, in Japanese, to follow the file's name in a
// message (e.g. "はフォルダなので読めません", "を読めません（ファイルがありません）").
std::string ReadFailureReason(const FileContent& result, std::size_t limit = kMaxReadFileBytes);

// The whole content of a regular file (ReadRegularFile), or nullopt when it
// cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// ---- Writing a whole file ----
//
// A file to be written may be anything its name says: a symbolic link (the
// file it names is written, a link to a link too, up to a depth), a folder,
// a FIFO, a device, a write-protected file, a file with other hard links.
// Only a regular file, or a name yet to be made, is ever written.

// What a name stands for, symbolic links followed.
struct WriteTarget {
  std::string path;  // the file at the end of the links (the name itself when it is no link)
  bool exists = false;
  bool regular = false;
  bool writeProtected = false;  // no write permission bit, or no write access for this process
  std::size_t size = 0;
  std::size_t links = 1;    // hard links of the file
  unsigned mode = 0;        // permission bits of an existing file
  bool linkFailed = false;  // a link that cannot be followed (a loop, too deep, unreadable)
  int systemError = 0;      // when the name could not be looked at (errno), or linkFailed
  std::string kind;         // for !regular: what it is instead, in Japanese ("フォルダ", ...)
};
WriteTarget InspectWriteTarget(const std::string& path);

// Why a whole-file write did not happen.
enum class WriteFailure {
  None,
  CannotInspect,   // the name could not be looked at (systemError), or its link not followed
  NotRegular,      // a folder, FIFO, device or socket
  WriteProtected,  // the file is write-protected
  HardLinked,      // the file has other names, which a replacement would part from it
  CannotWrite,     // creating, writing, flushing or renaming failed (systemError)
};
struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  int systemError = 0;
  WriteTarget target;
  explicit operator bool() const { return failure == WriteFailure::None; }
};
// The reason of a failed write in English, as the command line says it
// ("is write-protected", "No space left on device").
std::string WriteFailureText(const WriteResult& result);

// The same in Japanese, to follow the file's name in a message
// ("は書き込みが禁止されています", "に書き込めません（No space left on device）").
std::string WriteFailureReason(const WriteResult& result);

// A file name as the messages quote it: 「name」.
inline std::string QuotedName(const std::string& path) { return "「" + path + "」"; }

// The name a replacement has between being written and being renamed over
// its file: beside it (the rename stays on one file system), the program's
// own, short whatever the length of the file's name, and the same for every
// write of that file, so that one left by a crash is removed by the next.
std::string PendingReplacementName(const std::string& targetPath);

// Replaces the file named `path` by content, all or nothing: the new content
// is written into a file of its own in the same folder (unnamed where the
// system allows it, else under PendingReplacementName), flushed to the disk
// and renamed over the file, so the old content stays whole until the new
// one is complete and a crash leaves either.  A symbolic link is followed to
// the file it names (the link stays); the file keeps its permission bits
// (and owner, where allowed); a new file gets 0666 less the umask.  Refused
// before anything is written: a name that is no regular file, a
// write-protected file, and a file with other hard links (a rename would
// leave them holding the old content; they are not written in place, which
// would lose the all-or-nothing).  Every failure is reported, the pending
// file removed, the old file untouched.
WriteResult ReplaceFileAtomically(const std::string& path, std::string_view content);
// The same when the target has been inspected already.
WriteResult ReplaceFileAtomically(const WriteTarget& target, std::string_view content);

}  // namespace mestul
