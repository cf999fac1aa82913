// The learner's review schedule on disk: beside the record file, written
// whole after every answer, read back as it was, never written over when
// the program did not write it, and whole after a writer is killed.
#include "exercise/schedule_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "exercise/text_file.h"
#include "support/file_bytes.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using testing::Bytes;
using testing::Put;

StudyDay Day(std::string_view text) { return *ParseStudyDay(text); }

class ScheduleStoreTest : public ::testing::Test {
 protected:
  ScheduleStoreTest() {
    folder = fs::temp_directory_path() / ("mestul_schedule_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  ~ScheduleStoreTest() override {
    std::error_code ignored;
    fs::permissions(folder / "locked.review", fs::perms::owner_all, ignored);
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
};

const ReviewKey kGada{"ㄱㅏ"_jamo, 1, 6};
const ReviewKey kMeokda{"ㅁㅓㄱ"_jamo, 12, 1};

TEST(ScheduleFile, LiesBesideTheRecordFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/kim/kim.scr", "/home/kim/kim.review"},
      {"TARO.SCR", "TARO.review"},
      {"notes.scratch", "notes.scratch.review"},
      {"a.b/kim", "a.b/kim.review"},
  };
  for (const auto& [record, schedule] : cases) EXPECT_EQ(ScheduleFilePathFor(record), schedule) << record;
}

// The pairs of a list: each usable entry in each of the six kinds, a word
// listed twice once; how many of them are due.
TEST(ScheduleFile, PairsOfTheListAndThoseDue) {
  const std::vector<ExerciseEntry> list{
      {"ㄱㅏ"_jamo, 1, "行く"}, {"ㅁㅓㄱ"_jamo, 12, ""}, {"ㄱㅏ"_jamo, 1, "again"}, {JamoString(), 3, "no stem"}};
  const std::vector<ReviewKey> pairs = ReviewPairsOf(list);
  ASSERT_EQ(pairs.size(), 12u);
  EXPECT_EQ(pairs[0], (ReviewKey{"ㄱㅏ"_jamo, 1, 1}));
  EXPECT_EQ(pairs[6], (ReviewKey{"ㅁㅓㄱ"_jamo, 12, 1}));
  ReviewSchedule schedule;
  schedule.Record(kGada, false, Day("2027-01-01"));
  schedule.Record(kMeokda, true, Day("2027-01-01"));
  schedule.Record({"ㅈㅜㄱ"_jamo, 12, 1}, true, Day("2027-01-01"));  // not in the list
  EXPECT_EQ(DueAmong(schedule, pairs, Day("2027-01-01")), 0u);
  EXPECT_EQ(DueAmong(schedule, pairs, Day("2027-01-02")), 2u);
}

TEST_F(ScheduleStoreTest, EveryAnswerIsWrittenAndReadBack) {
  const std::string record = (folder / "kim.scr").string();
  ScheduleStore store = ScheduleStore::Open(record);
  EXPECT_TRUE(store.Writable());
  EXPECT_EQ(store.Schedule().Size(), 0u);
  EXPECT_FALSE(fs::exists(folder / "kim.review"));  // nothing written before an answer

  EXPECT_EQ(store.Record(kGada, true, Day("2027-01-02")), "");
  EXPECT_EQ(Bytes(folder / "kim.review"), store.Schedule().Serialize());
  EXPECT_EQ(store.Record(kMeokda, false, Day("2027-01-02")), "");
  const std::string written = Bytes(folder / "kim.review");
  EXPECT_EQ(written.rfind(kScheduleHeader, 0), 0u);
  EXPECT_NE(written.find("먹다\t12\t1\t0\t1\t"), std::string::npos) << written;

  const ScheduleStore again = ScheduleStore::Open(record);
  EXPECT_TRUE(again.Writable());
  EXPECT_EQ(again.Schedule().Serialize(), written);
  EXPECT_EQ(*again.Schedule().Find(kGada), *store.Schedule().Find(kGada));
}

// What the program did not write whole is kept byte for byte: the learner
// is told why, and the answers stay in memory.
TEST_F(ScheduleStoreTest, ForeignDamagedOrUnwritableFilesAreKept) {
  struct Case {
    const char* name;
    std::string content;
    const char* problemPart;
  };
  const Case cases[] = {
      {"foreign", "To do:\n- buy milk\n", "このプログラムの復習の予定ではありません"},
      {"damaged", std::string(kScheduleHeader) + "\n가다\t1\t6\t1\t1\t2500\t2027-01-03\t2027-01-02\t0\nbroken\n",
       "3 行目などの 1 行が読めません"},
      {"locked", std::string(kScheduleHeader) + "\n", "書き込みが禁止されています"},
  };
  for (const Case& c : cases) {
    const fs::path path = folder / (std::string(c.name) + ".review");
    Put(path, c.content);
    if (std::string(c.name) == "locked") fs::permissions(path, fs::perms::owner_read);
    if (std::string(c.name) == "locked" && ::access(path.c_str(), W_OK) == 0) continue;  // root writes anyway
    ScheduleStore store = ScheduleStore::Open((folder / (std::string(c.name) + ".scr")).string());
    EXPECT_FALSE(store.Writable()) << c.name;
    EXPECT_NE(store.Problem().find(c.problemPart), std::string::npos) << c.name << ": " << store.Problem();
    EXPECT_NE(store.Problem().find("そのまま残し"), std::string::npos) << store.Problem();
    EXPECT_EQ(store.Record(kMeokda, true, Day("2027-01-02")), "") << c.name;
    EXPECT_NE(store.Schedule().Find(kMeokda), nullptr);
    EXPECT_EQ(Bytes(path), c.content) << c.name;
  }
  // The readable lines of a damaged file are in use all the same.
  EXPECT_NE(ScheduleStore::Open((folder / "damaged.scr").string()).Schedule().Find(kGada), nullptr);

  // A folder or a FIFO in the schedule's place: refused before it is read.
  fs::create_directory(folder / "dir.review");
  ASSERT_EQ(::mkfifo((folder / "fifo.review").c_str(), 0600), 0);
  for (const char* name : {"dir.scr", "fifo.scr"}) {
    ScheduleStore store = ScheduleStore::Open((folder / name).string());
    EXPECT_FALSE(store.Writable()) << name;
    EXPECT_EQ(store.Record(kGada, true, Day("2027-01-02")), "");
  }
  EXPECT_TRUE(fs::is_directory(folder / "dir.review"));
  EXPECT_TRUE(fs::is_fifo(folder / "fifo.review"));
}

// A write cut off before its rename (what a crash leaves): the schedule
// reads as it was, and the next answer's write puts the leftover away.
TEST_F(ScheduleStoreTest, AWriteCutOffLeavesTheOldFileWhole) {
  const std::string record = (folder / "lee.scr").string();
  ScheduleStore store = ScheduleStore::Open(record);
  ASSERT_EQ(store.Record(kGada, true, Day("2027-01-02")), "");
  const std::string before = Bytes(folder / "lee.review");
  const std::string pending = PendingReplacementName((folder / "lee.review").string());
  Put(pending, before.substr(0, before.size() / 2));

  ScheduleStore reopened = ScheduleStore::Open(record);
  EXPECT_TRUE(reopened.Writable()) << reopened.Problem();
  EXPECT_EQ(reopened.Schedule().Serialize(), before);
  ASSERT_EQ(reopened.Record(kMeokda, true, Day("2027-01-03")), "");
  EXPECT_EQ(ScheduleStore::Open(record).Schedule().Size(), 2u);
  EXPECT_FALSE(fs::exists(pending));
}

// A writer killed at random moments: the file it leaves reads whole and
// holds every answer whose Record had returned.
TEST_F(ScheduleStoreTest, AWriterKilledAnywhereLosesNoAnswerItHadStored) {
  const std::string record = (folder / "han.scr").string();
  std::mt19937 random(21);
  for (int trial = 0; trial < 12; ++trial) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      ScheduleStore store = ScheduleStore::Open(record);
      for (int i = 0; i < 100000; ++i) {
        if (!store.Record({"ㄱㅏ"_jamo, trial * 1000 + i, 1 + i % 6}, true, Day("2027-01-02")).empty()) ::_exit(2);
        if (::write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    const int stopAfter = static_cast<int>(random() % 40);
    int last = -1;
    for (int reported = 0; reported <= stopAfter;) {
      if (::read(pipeEnds[0], &last, sizeof last) != static_cast<ssize_t>(sizeof last)) break;
      reported = last + 1;
    }
    ::usleep(static_cast<useconds_t>(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);

    const ScheduleStore after = ScheduleStore::Open(record);
    ASSERT_TRUE(after.Writable()) << "trial " << trial << ": " << after.Problem();
    for (int i = 0; i <= last; ++i)
      ASSERT_NE(after.Schedule().Find({"ㄱㅏ"_jamo, trial * 1000 + i, 1 + i % 6}), nullptr)
          << "trial " << trial << ", answer " << i;
  }
}

// Sixty days of a learner who starts the program every day (the schedule
// read afresh each time) and answers today's questions, every fourth word
// always wrong: the answers add up in the file, the intervals of the words
// answered right grow to weeks, those answered wrong stay at one day.
TEST_F(ScheduleStoreTest, SixtyDaysWithTheProgramStartedEachDay) {
  const std::vector<ExerciseEntry> list{{"ㄱㅏ"_jamo, 10, ""},
                                        {"ㅁㅓㄱ"_jamo, 11, ""},
                                        {"ㅂㅏㄷ"_jamo, 12, ""},
                                        {"ㅊㅜㅂ"_jamo, 13, ""},
                                        {"ㅇㅣㄹㄱ"_jamo, 14, ""}};
  const std::vector<ReviewKey> pairs = ReviewPairsOf(list);  // 30 pairs
  const std::string record = (folder / "yun.scr").string();
  const auto alwaysWrong = [](const ReviewKey& key) { return key.Category == 13; };
  StudyDay today = Day("2027-01-02");
  std::size_t answers = 0;
  for (int day = 0; day < 60; ++day, today += days{1}) {
    ScheduleStore store = ScheduleStore::Open(record);
    ASSERT_TRUE(store.Writable()) << store.Problem();
    for (const ReviewKey& key : TodaysQuestions(store.Schedule(), pairs, today, 10)) {
      ASSERT_EQ(store.Record(key, !alwaysWrong(key), today), "");
      EXPECT_GT(store.Schedule().Find(key)->Due, today);
      ++answers;
    }
  }
  const ScheduleStore last = ScheduleStore::Open(record);
  EXPECT_EQ(last.Schedule().Size(), pairs.size());
  EXPECT_GT(answers, 100u);
  for (const ReviewKey& key : pairs) {
    const ReviewCard& card = *last.Schedule().Find(key);
    if (alwaysWrong(key)) {
      EXPECT_EQ(card.IntervalDays, 1);
      EXPECT_EQ(card.EaseMilli, kLowestEaseMilli);
    } else {
      EXPECT_GE(card.IntervalDays, 15) << card.IntervalDays;
      EXPECT_EQ(card.Lapses, 0);
    }
  }
}

}  // namespace
}  // namespace mestul
