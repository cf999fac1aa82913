#include "exercise/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace mestul {
namespace {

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

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string content;
  char buffer[8192];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  if (std::filesystem::is_directory(path)) return false;
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  ::fchmod(descriptor, 0644);
  const bool complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (!complete || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool AppendToFile(const std::string& path, std::string_view content) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (descriptor < 0) return false;
  struct stat before {};
  const bool measured = ::fstat(descriptor, &before) == 0;
  bool complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
  if (!complete && measured) (void)::ftruncate(descriptor, before.st_size);
  if (::close(descriptor) != 0) complete = false;
  return complete;
}

}  // namespace mestul
