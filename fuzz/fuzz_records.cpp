// Any bytes as a learner record file, shown in both displays.  What must
// hold: reading returns whole blocks only, each block written back reads as
// the same block, and both displays return (never loop) whatever the blocks
// say about entries the list does not have.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "exercise/records.h"
#include "fuzz_support.h"
#include "hangul/null_surface.h"

namespace {

using namespace mestul;

using fuzz::Fail;

class Host : public RecordDisplayHost {
 public:
  DrawingSurface& Surface() override { return surface_; }
  DrawTarget& Target() override { return target_; }
  RecordLayoutMetrics Metrics() const override { return {}; }
  void Clear() override {}
  void Beep() override {}
  void ShowMessage(const std::string&) override {
    if (++questions_ > 100000) Fail("the display does not end");
  }
  bool AskYesNo(const std::string&) override {
    if (++questions_ > 100000) Fail("the display does not end");
    return true;
  }

 private:
  NullSurface surface_;
  DrawTarget target_{&surface_, 0, 0, kWhite};
  long questions_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  RecordFile file = ParseRecordFile(content);
  // A block read leniently may be written in the strict form; from there on
  // writing and reading must agree exactly.
  // (The program writes only dates it made, such as 12-19-1995; a date read
  // from a foreign file with blanks, commas, quotes or control characters is
  // not written back.)
  for (const auto& block : file.blocks) {
    const bool writable = !block.Date.empty() && std::all_of(block.Date.begin(), block.Date.end(), [](char c) {
      return static_cast<unsigned char>(c) > ' ' && c != ',' && c != '"';
    });
    if (!writable) continue;
    std::string written = EncodeRecordBlock(block);
    RecordFile again = ParseRecordFile(written);
    if (again.blocks.size() != 1 || EncodeRecordBlock(again.blocks[0]) != written)
      Fail("a block does not survive writing and reading");
  }
  // The displays read the file themselves: give them these bytes as a file.
  char path[] = "/tmp/mestul-fuzz-records-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return 0;
  FILE* f = fdopen(fd, "wb");
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::vector<ExerciseEntry> list{{"ㄱㅏ"_jamo, 1, "行く"}, {"ㅁㅓㄱ"_jamo, 12, "食べる"}};
  for (int mode : {kDisplaySimple, kDisplayDetailed}) {
    Host host;
    ShowRecords(host, path, mode, list);
  }
  std::remove(path);
  return 0;
}
