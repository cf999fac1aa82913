// Whole-file reading for the exercise files.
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

// Why a file could not be read, in Japanese, to follow the file's name in a
// message (e.g. "はフォルダなので読めません").
std::string ReadFailureReason(const FileContent& result, std::size_t limit = kMaxReadFileBytes);

// The whole content of a regular file (ReadRegularFile), or nullopt when it
// cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace mestul
