// mestul-cli convert: an exercise file rewritten in the other format, chosen
// by the extensions of the two names (".stm" or ".tsv", in any case).
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_common.h"
#include "exercise/exercise_file.h"
#include "exercise/file_chooser.h"
#include "exercise/text_file.h"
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

// OUT may be a new name or a regular file (a symbolic link writes the file
// it names), never IN itself (under another name, through a link) and never
// anything else; a write-protected OUT is left alone, as a file with other
// hard links is (a replacement would part them).
void CheckOutput(const std::string& in, const std::string& out, const WriteTarget& target) {
  if (target.linkFailed) throw UsageError("output " + Shown(out) + " is a symbolic link that cannot be followed");
  if (!target.exists) return;
  if (!target.regular) throw UsageError("output " + Shown(out) + " is not a regular file");
  struct stat inStatus {
  }, outStatus{};
  if (::stat(in.c_str(), &inStatus) == 0 && ::stat(target.path.c_str(), &outStatus) == 0 &&
      inStatus.st_dev == outStatus.st_dev && inStatus.st_ino == outStatus.st_ino)
    throw UsageError("output " + Shown(out) + " is the input file itself");
  if (target.writeProtected) throw UsageError("output " + Shown(out) + " is write-protected; nothing written");
  if (target.links > 1)
    throw UsageError("output " + Shown(out) + " has " + std::to_string(target.links) +
                     " hard links, which replacing it would part; nothing written");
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
    if (!line) throw cannot(i, NoteShiftJisProblem(file.entries[i].Note).value_or("語幹をハングル字母で書けません"));
    content += *line;
  }
  return content;
}

int RunConvert(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {}, {});
  if (args.positionals.size() != 2) throw UsageError("expected IN and OUT, two exercise files");
  const std::string& in = args.positionals[0];
  const std::string& out = args.positionals[1];
  FormatOf(in, "input");
  const Format outFormat = FormatOf(out, "output");
  const WriteTarget target = InspectWriteTarget(out);
  CheckOutput(in, out, target);

  const ExerciseFile file = LoadExerciseFile(in);
  if (!file.readable) throw UsageError(file.error);
  if (!file.problems.empty()) {
    ReportExerciseProblems(in, file.problems, kWho);
    throw UsageError(Shown(in) + " has problems; nothing written");
  }
  const std::string content = Encode(file, outFormat);
  // What the program could not read back is not written (a .stm's notes grow by half in UTF-8).
  if (content.size() > kMaxReadFileBytes)
    throw UsageError("the output would be " + std::to_string(content.size()) + " bytes, more than the " +
                     std::to_string(kMaxReadFileBytes >> 20) + " MiB an exercise file is read to; nothing written");
  if (const WriteResult written = ReplaceFileAtomically(target, content); !written) {
    std::cerr << kWho << ": cannot write " << Shown(out) << ": " << WriteFailureText(written) << '\n';
    return 1;
  }
  return 0;
}

const CommandRegistration kRegistration{"convert", "convert IN OUT   (.stm <-> .tsv)", RunConvert};

}  // namespace
}  // namespace mestul::cli
