/*
 * Reads whole regular files up to a size limit and replaces files by way of a finished copy. The
 * reader checks the name, opens it, checks the descriptor again and collects the bytes in a loop;
 * ReadFailureReason turns a failed outcome into Japanese. The writer resolves the name to a
 * WriteTarget, refuses what must not be replaced, fills a pending file beside the target, renames
 * it over the target and flushes the folder. Between the writing steps errors travel as errno
 * values, with 0 for success.
 */
#include "exercise/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace mestul {

namespace {

// Has no branch for symbolic links because none arrives here: stat and fstat have followed them in
// the reader, and InspectWriteTarget resolves them itself before asking.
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

// The content is set only after the end of the file was reached, so a caller may test it alone, as
// ReadWholeFile does; bytes read before a failure are dropped.
FileContent ReadRegularFile(const std::string& path, std::size_t limit) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Failed(ReadFailure::CannotOpen);
  if (!S_ISREG(status.st_mode)) return Failed(ReadFailure::NotRegular, KindOf(status.st_mode));
  if (static_cast<unsigned long long>(status.st_size) > limit) return Failed(ReadFailure::TooLarge);
  // Not blocking: should the name have become a FIFO since, opening it does not wait for a writer.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Failed(ReadFailure::CannotOpen);
  FileContent result;
  // The name may have come to mean another file between stat and open. fstat asks about the
  // descriptor, so what is checked here is what gets read.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    result = Failed(ReadFailure::NotRegular, KindOf(status.st_mode));
  } else {
    std::string content;
    // Only saves reallocations: the loop below runs to the end of the file, whatever size was
    // reported.
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        // Failed picks up errno here, before the close below can change it.
        result = Failed(ReadFailure::ReadError);
        break;
      }
      if (count == 0) {
        result.content = std::move(content);
        break;
      }
      // The file may grow while it is read: the limit holds for what is read.
      if (content.size() + static_cast<std::size_t>(count) > limit) {
        // Compared before appending, so the content never passes the limit: with a limit of 100
        // and 60 bytes held, a block of 50 would make 110 and ends the read. Exactly 100 is
        // accepted.
        result = Failed(ReadFailure::TooLarge);
        break;
      }
      content.append(buffer, static_cast<std::size_t>(count));
    }
  }
  ::close(descriptor);
  return result;
}

std::string OpenFailureReason(int systemError) {
  switch (systemError) {
    case ENOENT: return "ファイルがありません";
    case EACCES:
    case EPERM: return "読む権限がありません";
    case ELOOP: return "シンボリックリンクが循環しているか、深すぎます";
    case ENOTDIR: return "途中にフォルダでないものがあります";
    case ENAMETOOLONG: return "名前が長すぎます";
    default: return std::strerror(systemError);
  }
}

std::string ReadFailureReason(const FileContent& result, std::size_t limit) {
  switch (result.failure) {
    case ReadFailure::None: break;
    case ReadFailure::CannotOpen: return "を読めません（" + OpenFailureReason(result.systemError) + "）";
    case ReadFailure::NotRegular: return "は" + result.kind + "なので読めません";
    // Whole mebibytes, rounded down: the default limit of 67108864 bytes gives 64.
    case ReadFailure::TooLarge: return "は大きすぎるので読めません（" + std::to_string(limit >> 20) + " MB まで）";
    case ReadFailure::ReadError: return "を読めません（読み込みエラー）";
  }
  return {};
}

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadRegularFile(path).content; }

// ---- Writing ----

namespace {

constexpr int kMaxLinkDepth = 40;  // as the system's own limit on following links

// write may take only part of the data, so the view is shortened by what was taken and the rest is
// offered again: of 10 bytes with 4 taken, 6 remain. Empty content succeeds without a call.
bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A count of 0 sets no errno, and FillReplacement returns errno as its result, where a 0
      // would read as success.
      if (written == 0) errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// lstat looks at the name itself, so a link or folder standing there is left alone; WritePending
// then fails on the occupied name.
void RemovePending(const std::string& pending) {
  struct stat status {};
  if (::lstat(pending.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(pending.c_str());
}

// Gives an unnamed file (O_TMPFILE) the name `pending`: through /proc where
// it is mounted, else directly (which needs the right to do so).
bool NameUnnamedFile(int descriptor, const std::string& pending) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  // linkat does not replace an existing name, so `pending` has to be free by now.
  // AT_SYMLINK_FOLLOW makes it link the open file instead of the /proc entry.
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, pending.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  return ::linkat(descriptor, "", AT_FDCWD, pending.c_str(), AT_EMPTY_PATH) == 0;
}

// The new content into its own file, flushed, with the old file's
// permission bits: 0 when done, else the errno of the step that failed.
int FillReplacement(int descriptor, const WriteTarget& target, std::string_view content) {
  if (target.exists) {
    if (::fchmod(descriptor, static_cast<mode_t>(target.mode)) != 0) return errno;
    struct stat old {};
    if (::stat(target.path.c_str(), &old) == 0) (void)::fchown(descriptor, old.st_uid, old.st_gid);  // where allowed
  }
  if (!WriteAll(descriptor, content)) return errno;
  if (::fsync(descriptor) != 0) return errno;  // a full disk may show only here
  return 0;
}

// Writes the replacement under the name `pending`: 0 or the errno.
int WritePending(const std::string& folder, const std::string& pending, const WriteTarget& target,
                 std::string_view content) {
  // An unnamed file disappears with its last descriptor, so a failure or crash before it is named
  // leaves nothing in the folder. If this open fails, the named file below is tried.
  const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed >= 0) {
    int error = FillReplacement(unnamed, target, content);
    const bool named = error == 0 && NameUnnamedFile(unnamed, pending);
    // close can still report a write error; an error from an earlier step is kept, being nearer
    // the cause.
    if (::close(unnamed) != 0 && error == 0) error = errno;
    if (error != 0) return error;
    if (named) return 0;
    RemovePending(pending);  // the system could not name it: written again under the name
  }
  // O_EXCL makes an occupied name an error, so whatever RemovePending left standing is never
  // written into.
  const int descriptor = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) return errno;
  int error = FillReplacement(descriptor, target, content);
  if (::close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

WriteTarget InspectWriteTarget(const std::string& path) {
  WriteTarget target;
  std::filesystem::path at = path;
  for (int depth = 0;; ++depth) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0) {
      // A link to a missing file ends here too: `at` is then the name the link gives, and the
      // write creates the file there.
      if (errno != ENOENT) target.systemError = errno;  // ENOENT: a file to be made
      break;
    }
    if (S_ISLNK(status.st_mode)) {
      std::error_code error;
      const std::filesystem::path link = std::filesystem::read_symlink(at, error);
      // Depth counts the links already followed: 40 are followed, and a 41st ends as ELOOP, which
      // also stops a loop.
      if (error || depth >= kMaxLinkDepth) {
        target.linkFailed = true;
        target.systemError = error ? error.value() : ELOOP;
        break;
      }
      // A relative link counts from the folder of the link, not from the working directory: /a/x
      // pointing to b/y becomes /a/b/y.
      at = link.is_absolute() ? link : at.parent_path() / link;
      continue;
    }
    target.exists = true;
    target.regular = S_ISREG(status.st_mode);
    if (!target.regular) target.kind = KindOf(status.st_mode);
    target.size = static_cast<std::size_t>(status.st_size);
    target.links = static_cast<std::size_t>(status.st_nlink);
    // Keeps the permission, set-ID and sticky bits and drops the file type, as fchmod expects.
    target.mode = status.st_mode & 07777;
    // Root may write a file without write bits: a file its owner protected is still refused.
    target.writeProtected = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(at.c_str(), W_OK) != 0;
    break;
  }
  target.path = at.string();
  return target;
}

std::string PendingReplacementName(const std::string& targetPath) {
  const std::filesystem::path target = targetPath;
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016zx", std::hash<std::string>{}(target.filename().string()));
  return (target.parent_path() / (".mestul-" + std::string(suffix))).string();
}

std::string WriteFailureText(const WriteResult& result) {
  switch (result.failure) {
    case WriteFailure::None: break;
    case WriteFailure::CannotInspect:
      if (result.target.linkFailed)
        return "its symbolic link cannot be followed (" + std::string(std::strerror(result.systemError)) + ")";
      return std::strerror(result.systemError);
    case WriteFailure::NotRegular: return "not a regular file";
    case WriteFailure::WriteProtected: return "the file is write-protected";
    case WriteFailure::HardLinked:
      return "the file has " + std::to_string(result.target.links) +
             " hard links, which replacing it would part (write to a copy of it)";
    case WriteFailure::CannotWrite: return std::strerror(result.systemError);
  }
  return {};
}

WriteResult ReplaceFileAtomically(const std::string& path, std::string_view content) {
  return ReplaceFileAtomically(InspectWriteTarget(path), content);
}

WriteResult ReplaceFileAtomically(const WriteTarget& target, std::string_view content) {
  WriteResult result;
  result.target = target;
  // Works on the shared result, so a refusal also carries the target, whose link count and
  // linkFailed WriteFailureText needs.
  const auto failed = [&result](WriteFailure failure, int systemError = 0) {
    result.failure = failure;
    result.systemError = systemError;
    return result;
  };
  // Comes before the other tests: after a failed inspection `exists` is still false, which would
  // pass for a file yet to be made.
  if (target.linkFailed || target.systemError != 0) return failed(WriteFailure::CannotInspect, target.systemError);
  if (target.exists && !target.regular) return failed(WriteFailure::NotRegular);
  if (target.exists && target.writeProtected) return failed(WriteFailure::WriteProtected);
  if (target.exists && target.links > 1) return failed(WriteFailure::HardLinked);

  const std::filesystem::path parent = std::filesystem::path(target.path).parent_path();
  // A bare name such as notes.tsv has an empty parent, which open would reject; "." names the same
  // folder.
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const std::string pending = PendingReplacementName(target.path);
  // Clears what an interrupted write left, since both ways of creating the pending file need its
  // name free.
  RemovePending(pending);
  int error = WritePending(folder, pending, target, content);
  // rename swaps the name in one step, so anyone opening it gets the old file or the complete new
  // one.
  if (error == 0 && std::rename(pending.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) {
    RemovePending(pending);
    return failed(WriteFailure::CannotWrite, error);
  }
  // The rename itself reaches the disk with the folder.
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    if (::fsync(directory) != 0 && errno != EINVAL) error = errno;  // EINVAL: a file system that cannot
    ::close(directory);
  }
  if (error != 0) return failed(WriteFailure::CannotWrite, error);
  return result;
}

std::string WriteFailureReason(const WriteResult& result) {
  switch (result.failure) {
    case WriteFailure::None: return {};
    case WriteFailure::NotRegular: return "は通常のファイルではありません";
    case WriteFailure::WriteProtected: return "は書き込みが禁止されています";
    case WriteFailure::HardLinked:
      return "にはほかの名前（ハードリンク）があり、書き直すとそれらと別のファイルになります";
    case WriteFailure::CannotInspect:
    case WriteFailure::CannotWrite: break;
  }
  return "に書き込めません（" + std::string(std::strerror(result.systemError)) + "）";
}

}  // namespace mestul
