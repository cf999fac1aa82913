// A writer killed while it stores drill results must never cost a record:
// after the kill the record file holds whole 13-line blocks only, every block
// whose WriteDrillRecord had returned is there, in order and unchanged, and
// the next drill's result is appended as usual.
//
// Each trial forks a child that writes distinct records in a loop (some
// trials start with mode 1 over a file that already holds results, the rest
// append to an existing or missing file) and reports each completed write
// through a pipe; the parent SIGKILLs it a random time (a microsecond to two
// writes' time) after a random one of those reports, so that kills land
// inside the writes as well as between them.  A trial's random choices come
// from its number alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/records.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 200;
constexpr std::uint32_t kSeedBase = 0x5C0'0000;
constexpr int kMaxWritesPerChild = 3000;  // far more than a few milliseconds allow; keeps the pipe from filling

// A record that differs from every other one of the trial in its date, kind,
// count and entry indices, so a lost, repeated or reordered block shows.
// `generation` 0 is what the child writes, 1 what the file held before, 2 the
// parent's append after the kill.
DrillRecord DistinctRecord(int generation, int number) {
  DrillRecord record;
  record.Date = FormatRecordDate({1990 + generation, 1 + number % 12, 1 + number / 12 % 28});
  record.Kind = 1 + number % 6;
  record.CorrectCount = number % 11;
  for (int q = 0; q < kQuestionsPerDrill; ++q)
    record.Questions[static_cast<std::size_t>(q)] = {generation * 100000 + number * kQuestionsPerDrill + q + 1,
                                                     (number >> q) & 1};
  return record;
}

std::string Blocks(int generation, int count) {
  std::string content;
  for (int i = 0; i < count; ++i) content += EncodeRecordBlock(DistinctRecord(generation, i));
  return content;
}

std::optional<std::string> ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool WriteInt(int descriptor, int value) {
  for (;;) {
    const ssize_t n = ::write(descriptor, &value,
                              sizeof value);  // below PIPE_BUF: never split
    if (n == static_cast<ssize_t>(sizeof value)) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

// The next int from the pipe, or nullopt at its end.
std::optional<int> ReadInt(int descriptor) {
  int value = 0;
  for (;;) {
    const ssize_t n = ::read(descriptor, &value, sizeof value);
    if (n == static_cast<ssize_t>(sizeof value)) return value;
    if (n < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
}

// The child's side: write records until killed.  It reports 0 once it is
// about to start, then i after its i-th completed write, or -i when the i-th
// write was refused.  Never returns.
[[noreturn]] void WriteUntilKilled(int reportPipe, std::string name, int mode) {
  if (!WriteInt(reportPipe, 0)) ::_exit(2);
  for (int i = 0; i < kMaxWritesPerChild; ++i) {
    const RecordWriteResult result = WriteDrillRecord(name, mode, DistinctRecord(0, i));
    if (!result.written) {
      WriteInt(reportPipe, -(i + 1));
      ::_exit(1);
    }
    if (!WriteInt(reportPipe, i + 1)) ::_exit(2);
  }
  ::_exit(0);
}

void WaitMicroseconds(std::chrono::microseconds delay) {
  // A busy wait: a sleep this short would be rounded up to the timer slack.
  const auto until = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < until) {
  }
}

struct TrialOutcome {
  int reported = 0;              // writes the child reported complete before the kill
  bool unreportedBlock = false;  // the write in flight had reached the file
};

// How long one appending WriteDrillRecord usually takes in this machine's
// temporary folder (it flushes to the disk, so anything from microseconds to
// milliseconds): the median of a few.
std::chrono::microseconds MeasureWriteTime() {
  std::string folderTemplate = (fs::temp_directory_path() / "mestul_kill_XXXXXX").string();
  if (::mkdtemp(folderTemplate.data()) == nullptr) return std::chrono::microseconds(1000);
  std::string name = (fs::path(folderTemplate) / "timing.scr").string();
  int mode = kRecordAppend;
  std::vector<std::chrono::microseconds> times;
  for (int i = 0; i < 9; ++i) {
    const auto start = std::chrono::steady_clock::now();
    WriteDrillRecord(name, mode, DistinctRecord(0, i));
    times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
  }
  fs::remove_all(folderTemplate);
  std::nth_element(times.begin(), times.begin() + 4, times.end());
  return std::max(std::chrono::microseconds(1), times[4]);
}

// One trial; returns what happened, with gtest failures for every broken
// promise.
TrialOutcome RunTrial(int trial, std::chrono::microseconds writeTime) {
  const std::uint32_t seed = kSeedBase + static_cast<std::uint32_t>(trial);
  SCOPED_TRACE("trial " + std::to_string(trial) + ", seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const bool afresh = std::uniform_int_distribution<int>(0, 2)(random) == 0;  // a third start with mode 1
  const int oldBlocks = std::uniform_int_distribution<int>(afresh ? 1 : 0, 4)(random);
  // The kill comes after the child has reported `awaited` completed writes
  // (mode 1 trials mostly aim at the first write, the replacing one), and a
  // further delay, log-uniform from 1 µs to two writes' time.
  const int awaited = std::uniform_int_distribution<int>(0, afresh ? 1 : 4)(random);
  const double delayWrites = std::exp(std::uniform_real_distribution<double>(
      std::log(1.0 / static_cast<double>(writeTime.count())), std::log(2.0))(random));
  const auto delay =
      std::chrono::microseconds(static_cast<long long>(delayWrites * static_cast<double>(writeTime.count())));

  TrialOutcome outcome;
  std::string folderTemplate = (fs::temp_directory_path() / "mestul_kill_XXXXXX").string();
  if (::mkdtemp(folderTemplate.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
    return outcome;
  }
  const fs::path folder = folderTemplate;
  const fs::path file = folder / "learner.scr";
  const std::string old = Blocks(1, oldBlocks);
  if (oldBlocks > 0) std::ofstream(file, std::ios::binary) << old;

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "pipe failed";
    fs::remove_all(folder);
    return outcome;
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return outcome;
  }
  if (child == 0) {
    ::close(pipeEnds[0]);
    WriteUntilKilled(pipeEnds[1], file.string(), afresh ? kRecordAfresh : kRecordAppend);
  }
  ::close(pipeEnds[1]);

  bool refused = false;
  const std::optional<int> ready = ReadInt(pipeEnds[0]);
  for (std::optional<int> report = ready; report && *report >= 0 && *report < awaited;) {
    report = ReadInt(pipeEnds[0]);
    if (report && *report < 0) refused = true;
    if (report && *report >= 0) outcome.reported = *report;
  }
  if (ready && !refused) WaitMicroseconds(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  for (std::optional<int> report; (report = ReadInt(pipeEnds[0]));) {
    if (*report < 0)
      refused = true;
    else
      outcome.reported = *report;
  }
  ::close(pipeEnds[0]);

  EXPECT_TRUE(ready.has_value()) << "the child died before it started";
  EXPECT_FALSE(refused) << "a write was refused after " << outcome.reported << " completed ones";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child ended by itself (status " << status << ") after " << outcome.reported << " writes";

  // The file is what was there before plus the completed writes, and perhaps
  // the one in flight when the kill came; in mode 1 the first write replaces
  // the old content whole or not at all.
  const std::string content = ReadBytes(file).value_or("");
  const int reported = outcome.reported;
  const auto expected = [&](int written) {
    return afresh && written == 0 ? old : (afresh ? "" : old) + Blocks(0, written);
  };
  outcome.unreportedBlock = content != expected(reported) && content == expected(reported + 1);
  if (content != expected(reported) && !outcome.unreportedBlock) {
    const RecordFile parsed = ParseRecordFile(content);
    ADD_FAILURE() << (afresh ? "mode 1" : "mode 2") << " over " << oldBlocks << " old blocks, killed " << delay.count()
                  << " µs after report " << awaited << " with " << reported << " writes reported (one takes about "
                  << writeTime.count() << " µs): the file has " << content.size() << " bytes (" << parsed.blocks.size()
                  << " whole blocks, " << parsed.problems.size() << " problems) where " << expected(reported).size()
                  << " or " << expected(reported + 1).size() << " were due";
  }
  const RecordFile parsed = ParseRecordFile(content);
  EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front().message;

  // The next drill's result goes on the end as usual.
  std::string name = file.string();
  int mode = kRecordAppend;
  const RecordWriteResult next = WriteDrillRecord(name, mode, DistinctRecord(2, 0));
  EXPECT_TRUE(next.written) << next.message;
  EXPECT_EQ(ReadBytes(file).value_or(""), content + EncodeRecordBlock(DistinctRecord(2, 0)));

  // Whatever the kill cut off, once the next write is done the folder holds
  // the record file alone (and the backup a start afresh made of it).
  for (const auto &entry : fs::directory_iterator(folder)) {
    if (entry.path() == RecordBackupPathFor(file.string())) continue;
    EXPECT_EQ(entry.path(), file) << "left behind after a kill " << delay.count()
                                  << " µs into a write and the next write";
  }
  fs::remove_all(folder);
  return outcome;
}

TEST(RecordCrash, KilledWriterLosesNoBlockAndLeavesNoPartOfOne) {
  int completed = 0, unreported = 0, killedBeforeAnyWrite = 0;
  const std::chrono::microseconds writeTime = MeasureWriteTime();
  int trials = 0;
  // One broken trial is enough to read: stop there rather than repeat it.
  for (; trials < kTrials && !HasFailure(); ++trials) {
    const TrialOutcome outcome = RunTrial(trials, writeTime);
    completed += outcome.reported;
    unreported += outcome.unreportedBlock;
    killedBeforeAnyWrite += outcome.reported == 0 && !outcome.unreportedBlock;
  }
  std::printf(
      "[ kill     ] %d trials: %d writes completed before the kills; %d kills came after a block reached the file "
      "but before it was reported, %d before the first block did (one write takes about %lld µs)\n",
      trials, completed, unreported, killedBeforeAnyWrite, static_cast<long long>(writeTime.count()));
}

}  // namespace
}  // namespace mestul
