/*
 * Reads a regular file into memory under a size limit and reports a failure as a value with its
 * cause. The path is checked by name first, then the opened descriptor is checked again, and the
 * bytes are read in chunks. A failure carries the errno of that moment, and ReadFailureReason
 * turns the result into text for a message.
 */
#include "exercise/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mestul {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "フォルダ";
  if (S_ISFIFO(mode)) return "パイプ（FIFO）";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイス";
  if (S_ISSOCK(mode)) return "ソケット";
  return "特殊なファイル";
}

FileContent Failed(ReadFailure failure, std::string kind = {}) {
  const int systemError = errno;  // read before anything else can change it
  return {std::nullopt, failure, std::move(kind), systemError};
}

}  // namespace

FileContent ReadRegularFile(const std::string& path, std::size_t limit) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Failed(ReadFailure::CannotOpen);
  if (!S_ISREG(status.st_mode)) return Failed(ReadFailure::NotRegular, KindOf(status.st_mode));
  // st_size is signed, so it is cast before being compared with the unsigned limit.
  if (static_cast<unsigned long long>(status.st_size) > limit) return Failed(ReadFailure::TooLarge);
  // Not blocking: should the name have become a FIFO since, opening it does not wait for a writer.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Failed(ReadFailure::CannotOpen);
  FileContent result;
  // The name may point to something else since stat, so the check is repeated on what was actually
  // opened.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    result = Failed(ReadFailure::NotRegular, KindOf(status.st_mode));
  } else {
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
      // A signal interrupted the read before any data arrived; nothing is lost by trying again.
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        // Failed saves errno here, before close can overwrite it.
        result = Failed(ReadFailure::ReadError);
        break;
      }
      if (count == 0) {
        // Content is set at end of file alone, so a read that fails midway never returns a partial
        // text.
        result.content = std::move(content);
        break;
      }
      // The file may grow while it is read: the limit holds for what is read.
      if (content.size() + static_cast<std::size_t>(count) > limit) {
        result = Failed(ReadFailure::TooLarge);
        break;
      }
      content.append(buffer, static_cast<std::size_t>(count));
    }
  }
  ::close(descriptor);
  return result;
}

// Pass the same limit as for the read, since the message shows it in whole MiB: 64 << 20 prints as
// 64. A successful result gives an empty string.
std::string ReadFailureReason(const FileContent& result, std::size_t limit) {
  switch (result.failure) {
    case ReadFailure::None: break;
    case ReadFailure::CannotOpen: return "を読めません";
    case ReadFailure::NotRegular: return "は" + result.kind + "なので読めません";
    case ReadFailure::TooLarge: return "は大きすぎるので読めません（" + std::to_string(limit >> 20) + " MB まで）";
    case ReadFailure::ReadError: return "を読めません（読み込みエラー）";
  }
  return {};
}

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadRegularFile(path).content; }

}  // namespace mestul
