// The record operations of a learner, as the exercise window drives them,
// in a folder of odd things: registering (the chooser's check, the question
// answered Yes or No), the drill results written afresh and appended, and
// both displays, for a learner name picked from odd names (other extensions,
// ".scr" elsewhere in the path, upper case, Shift-JIS bytes, empty, too long)
// over a folder holding symbolic links (to a file, dangling, looping), a
// FIFO, a folder named like a record file, a write-protected file and files
// of fuzzed, damaged content.  What must hold after every operation:
//   - no file but the learner's NAME.scr (for a link: the file it names), and
//     its NAME.scr.bak when it is started afresh, has
//     changed, appeared or gone; a link stays the same link;
//   - every block that could be read before is still read, in order, unless
//     the learner answered Yes to emptying the file; a block reported written
//     is read back as the last block;
//   - nothing hangs (a FIFO is never waited for) and the displays end.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/records.h"
#include "fuzz_support.h"
#include "hangul/null_surface.h"

namespace {

using namespace mestul;
using fuzz::Fail;
namespace fs = std::filesystem;

class Host : public RecordDisplayHost {
 public:
  explicit Host(FuzzedDataProvider& input) : input_(input) {}
  DrawingSurface& Surface() override { return surface_; }
  DrawTarget& Target() override { return target_; }
  RecordLayoutMetrics Metrics() const override { return {8, 16, 320}; }
  void Clear() override { surface_.SetPrintPosition({0, 0}); }
  void Beep() override {}
  void ShowMessage(const std::string&) override { Count(); }
  bool AskYesNo(const std::string&) override {
    Count();
    return input_.remaining_bytes() == 0 || input_.ConsumeBool();
  }

 private:
  void Count() {
    if (++questions_ > 100000) Fail("a display does not end");
  }
  FuzzedDataProvider& input_;
  NullSurface surface_;
  DrawTarget target_{&surface_, 0, 0, kWhite};
  long questions_ = 0;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Everything in the folder, links not followed, FIFOs never opened.
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const fs::path& folder) {
  Snapshot files;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) Fail("a file of the folder cannot be looked at");
    std::string what = std::to_string(status.st_mode) + ":";
    if (S_ISLNK(status.st_mode)) what += fs::read_symlink(path).string();
    if (S_ISREG(status.st_mode)) what += ReadBytes(path);
    files[path.string()] = what;
  }
  return files;
}

std::vector<DrillRecord> Blocks(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return ParseRecordFile(ReadBytes(path)).blocks;
}

// The learner names tried, each with its record file, written out here so
// that the check does not lean on the code it checks.
struct LearnerName {
  std::string name;
  std::string recordFile;
};
const std::vector<LearnerName>& Names() {
  static const std::vector<LearnerName> names = {
      {"taro", "taro.scr"},
      {"TARO.SCR", "TARO.SCR"},
      {"Hanako.Scr", "Hanako.Scr"},
      {"notes.scratch.txt", "notes.scratch.txt.scr"},
      {"my.scripts/README.md", "my.scripts/README.md.scr"},
      {"exam.scr.bak", "exam.scr.bak.scr"},
      {"\x8a\x77\x90\xb6", "\x8a\x77\x90\xb6.scr"},  // Shift-JIS
      {"link", "link.scr"},
      {"dangling", "dangling.scr"},
      {"loop", "loop.scr"},
      {"fifo", "fifo.scr"},
      {"sub", "sub.scr"},
      {"locked", "locked.scr"},
      {"real/target", "real/target.scr"},
      {"", ".scr"},
      {"my.scripts/", "my.scripts/.scr"},
      {"   ", "   .scr"},
      {std::string(251, 'n'), std::string(251, 'n') + ".scr"},
      {std::string(252, 'n'), std::string(252, 'n') + ".scr"},
      {"sub/inner", "sub/inner.scr"},
  };
  return names;
}

void MakeFolder(const fs::path& folder, const std::string& content) {
  fs::create_directories(folder / "my.scripts");
  fs::create_directories(folder / "real");
  fs::create_directories(folder / "sub.scr");
  for (const char* name : {"taro.scr", "TARO.SCR", "Hanako.Scr", "notes.scratch.txt", "my.scripts/README.md",
                           "exam.scr.bak", "\x8a\x77\x90\xb6.scr", "real/target.scr", "locked.scr", "\x8a\x77\x90\xb6"})
    std::ofstream(folder / name, std::ios::binary) << content;
  fs::permissions(folder / "locked.scr", fs::perms::owner_read);
  fs::permissions(folder / "notes.scratch.txt", fs::perms::owner_read);
  fs::create_symlink("real/target.scr", folder / "link.scr");
  fs::create_symlink("real/missing.scr", folder / "dangling.scr");
  fs::create_symlink("loop.scr", folder / "loop.scr");
  if (::mkfifo((folder / "fifo.scr").c_str(), 0644) != 0) Fail("mkfifo");
}

// The file a write for this learner may change: NAME.scr, or what it links to.
fs::path WrittenFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(file, error)) return file;
  const fs::path target = fs::read_symlink(file, error);
  return target.is_absolute() ? target : file.parent_path() / target;
}

DrillRecord SomeRecord(FuzzedDataProvider& input) {
  DrillRecord record;
  record.Date = FormatRecordDate({1990 + input.ConsumeIntegralInRange(0, 40), input.ConsumeIntegralInRange(1, 12),
                                  input.ConsumeIntegralInRange(1, 28)});
  record.Kind = input.ConsumeIntegralInRange(1, 6);
  record.CorrectCount = input.ConsumeIntegralInRange(0, 10);
  for (auto& question : record.Questions)
    question = {input.ConsumeIntegralInRange(1, 3000), input.ConsumeIntegralInRange(0, 1)};
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string content = input.ConsumeRandomLengthString(4096);
  const LearnerName& learner = Names()[input.ConsumeIntegralInRange<std::size_t>(0, Names().size() - 1)];

  // In memory where there is such a folder: every write is flushed to the disk.
  static const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string folderName = base + "/mestul-fuzz-record-files-XXXXXX";
  if (::mkdtemp(folderName.data()) == nullptr) return 0;
  const fs::path folder = folderName;
  MakeFolder(folder, content);
  const std::string chosen = (folder / learner.name).string();
  const fs::path written = WrittenFile(folder / learner.recordFile);
  const std::vector<ExerciseEntry> list{{"ㄱㅏ"_jamo, 1, "行く"}, {"ㅁㅓㄱ"_jamo, 12, "食べる"}};

  std::string exerciseFileName;  // ExerciseFileName
  int recordMode = kRecordOff;
  for (int steps = 0; input.remaining_bytes() > 0 && steps < 8; ++steps) {
    const Snapshot before = Take(folder);
    const std::vector<DrillRecord> blocksBefore = Blocks(written);
    bool emptied = false;
    bool stored = false;
    DrillRecord record;
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0:  // 学習者名の登録 or 学習記録の追加, and the chooser's OK
      case 1: {
        const int mode = input.ConsumeBool() ? kRecordAfresh : kRecordAppend;
        const LearnerFileCheck check = CheckLearnerFile(chosen, mode);
        const bool yes = input.ConsumeBool();
        if (!check.refusal.empty() || (!check.question.empty() && !yes)) {
          recordMode = kRecordOff;
        } else {
          recordMode = mode;
          exerciseFileName = chosen;
        }
        break;
      }
      case 2: {  // the end of a drill
        record = SomeRecord(input);
        emptied = recordMode == kRecordAfresh;
        const RecordWriteResult result = WriteDrillRecord(exerciseFileName, recordMode, record);
        stored = result.written;
        if (!result.written && result.message.empty() && recordMode != kRecordOff) Fail("a failed write is silent");
        break;
      }
      case 3: {  // 学習記録の簡易表示 / 詳細表示 of the learner's file
        Host host(input);
        ShowRecords(host, (folder / learner.recordFile).string(),
                    input.ConsumeBool() ? kDisplaySimple : kDisplayDetailed, list);
        break;
      }
    }
    const Snapshot after = Take(folder);
    // Starting a file afresh keeps the old one beside it as NAME.scr.bak.
    const std::string backup = written.string() + ".bak";
    const auto mayChange = [&](const std::string& path) {
      return path == written.string() || (emptied && path == backup);
    };
    for (const auto& [path, what] : before) {
      if (mayChange(path)) continue;
      const auto now = after.find(path);
      if (now == after.end()) Fail("a file other than the learner's record file is gone");
      if (now->second != what) Fail("a file other than the learner's record file has changed");
    }
    for (const auto& [path, what] : after)
      if (!mayChange(path) && !before.count(path)) Fail("a file other than the record file appeared");

    const std::vector<DrillRecord> blocksAfter = Blocks(written);
    if (stored && (blocksAfter.empty() || !(blocksAfter.back() == record))) Fail("a stored block is not read back");
    if (!(stored && emptied)) {
      if (blocksAfter.size() < blocksBefore.size() ||
          !std::equal(blocksBefore.begin(), blocksBefore.end(), blocksAfter.begin()))
        Fail("a block that was read before is lost");
      if (blocksAfter.size() != blocksBefore.size() + (stored ? 1u : 0u)) Fail("blocks appeared from nowhere");
    } else if (blocksAfter.size() != 1) {
      Fail("starting afresh did not leave the one block");
    }
  }
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, ignored);
  fs::remove_all(folder, ignored);
  return 0;
}
