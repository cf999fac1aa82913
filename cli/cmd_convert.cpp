// mestul-cli convert: an exercise file rewritten in the other format, chosen
// by the extensions of the two names (".stm" or ".tsv", in any case).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_common.h"
#include "exercise/exercise_file.h"
#include "exercise/file_chooser.h"
#include "exercise/tsv_exercise_file.h"
#include "exercise_problems.h"

namespace mestul::cli {
namespace {

constexpr const char* kWho = "mestul-cli convert";

enum class Format { Stm, Tsv };

Format FormatOf(const std::string& path, const char* which) {
  if (HasExtension(path, ".stm")) return Format::Stm;
  if (IsTsvExerciseFileName(path)) return Format::Tsv;
  throw UsageError(std::string(which) + " " + Shown(path) + " must end in .stm or .tsv");
}

// OUT may be a new name or a regular file, never IN itself (under another
// name, through a link) and never anything else: the file is replaced by
// a rename, which would put a file in place of a link, a device or a FIFO.
void CheckOutput(const std::string& in, const std::string& out) {
  struct stat outStatus {};
  if (::lstat(out.c_str(), &outStatus) != 0) return;  // a new file
  if (S_ISLNK(outStatus.st_mode))
    throw UsageError("output " + Shown(out) + " is a symbolic link; name the file itself");
  if (!S_ISREG(outStatus.st_mode)) throw UsageError("output " + Shown(out) + " is not a regular file");
  struct stat inStatus {};
  if (::stat(in.c_str(), &inStatus) == 0 && inStatus.st_dev == outStatus.st_dev && inStatus.st_ino == outStatus.st_ino)
    throw UsageError("output " + Shown(out) + " is the input file itself");
}

// The entries in the output format, or a UsageError naming the entry that
// cannot be written in it.
std::string Encode(const ExerciseFile& file, Format format) {
  auto cannot = [&](std::size_t index, const std::string& reason) {
    return UsageError("entry " + std::to_string(index + 1) + " (line " + std::to_string(file.entryLines[index]) +
                      ") cannot be written to the output: " + reason);
  };
  if (format == Format::Tsv) {
    TsvEncoding encoded = EncodeTsvExerciseFile(file.entries);
    if (!encoded.content) throw cannot(static_cast<std::size_t>(encoded.failedEntry - 1), encoded.reason);
    return std::move(*encoded.content);
  }
  std::string content;
  for (std::size_t i = 0; i < file.entries.size(); ++i) {
    const std::optional<std::string> line = EncodeExerciseEntry(file.entries[i]);
    if (!line) throw cannot(i, "備考を Shift-JIS で書けないか、備考に「\"」があります");
    content += *line;
  }
  return content;
}

// Replaces OUT by content: a temporary file beside it (so that the rename
// stays on one file system) is written, flushed to the disk and renamed over
// it, so an old OUT stays whole until the new one is complete; OUT keeps its
// permissions.  On failure the temporary file is removed and the system's
// reason returned.
std::optional<std::string> ReplaceOutputFile(const std::string& path, std::string_view content) {
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return std::string(std::strerror(errno));
  int error = ::fchmod(descriptor, mode) == 0 ? 0 : errno;
  for (std::size_t done = 0; error == 0 && done < content.size();) {
    const ssize_t written = ::write(descriptor, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0)
      error = written < 0 ? errno : EIO;
    else
      done += static_cast<std::size_t>(written);
  }
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;  // a full disk may show only here
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(temporary.c_str());
  return std::string(std::strerror(error));
}

int RunConvert(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {}, {});
  if (args.positionals.size() != 2) throw UsageError("expected IN and OUT, two exercise files");
  const std::string& in = args.positionals[0];
  const std::string& out = args.positionals[1];
  FormatOf(in, "input");
  const Format outFormat = FormatOf(out, "output");
  CheckOutput(in, out);

  const ExerciseFile file = LoadExerciseFile(in);
  if (!file.readable) throw UsageError(file.error);
  if (!file.problems.empty()) {
    ReportExerciseProblems(in, file.problems, kWho);
    throw UsageError(Shown(in) + " has problems; nothing written");
  }
  const std::string content = Encode(file, outFormat);
  if (const auto error = ReplaceOutputFile(out, content)) {
    std::cerr << kWho << ": cannot write " << Shown(out) << ": " << *error << '\n';
    return 1;
  }
  return 0;
}

const CommandRegistration kRegistration{"convert", "convert IN OUT   (.stm <-> .tsv)", RunConvert};

}  // namespace
}  // namespace mestul::cli
