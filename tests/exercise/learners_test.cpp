// Learners by name: the folder in the user's data folder, the names a
// learner may have, adding one, and the list of those kept.
#include "exercise/learners.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "exercise/records.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's time (nullopt: unset).
class Environment {
 public:
  // The old value is copied before the change, because setenv may invalidate the pointer getenv
  // returned. The name is kept as a pointer, so it must outlive the object; the tests pass
  // literals.
  Environment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~Environment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which the destructor must tell from a variable set
  // to an empty text.
  std::optional<std::string> old_;
};

class LearnersTest : public ::testing::Test {
 protected:
  // A new folder for each test, since the framework constructs the fixture anew for every one.
  LearnersTest() {
    folder = fs::temp_directory_path() / ("mestul_learners_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  ~LearnersTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
};

TEST(LearnersFolder, FollowsXdgDataHomeElseHome) {
  const Environment home("HOME", "/home/kim");
  {
    // Lives in an inner scope, so the variable is restored before the next case, while HOME stays
    // set for the whole test. The slash at the end of the value must not be doubled in the result.
    const Environment data("XDG_DATA_HOME", "/data/kim/");
    EXPECT_EQ(LearnersFolder(), "/data/kim/mestul/learners");
  }
  // Unset, empty and relative values all fall back to .local/share under HOME.
  for (std::optional<std::string> unusable :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/share")}) {
    const Environment data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(LearnersFolder(), "/home/kim/.local/share/mestul/learners") << unusable.value_or("(unset)");
  }
}

TEST(LearnerNames, WhatANameMayBe) {
  const std::string longest(251, 'a');  // 255 bytes with ".scr"
  std::string korean;
  // The limit counts bytes, not characters: each "가" takes three in UTF-8, so 84 of them are
  // already too long, although the name of 251 letters fits.
  for (int i = 0; i < 84; ++i) korean += "가";  // 252 bytes: 256 with ".scr"
  for (const std::string& good :
       {std::string("kim"), std::string("김민수"), std::string(" Taro Yamada "), std::string(".hidden"), longest})
    EXPECT_EQ(LearnerNameRefusal(good), "") << good;
  const std::pair<std::string, const char*> bad[] = {
      {"", "入力されていません"},
      {"   ", "入力されていません"},
      {".", "名前にできません"},
      {"..", "名前にできません"},
      {"a/b", "「/」"},
      {"../kim", "「/」"},
      {longest + "a", "256 バイト"},
      {korean, "256 バイト"},
  };
  // Only a telling part of each refusal is looked for, so the rest of the wording can change.
  for (const auto& [name, part] : bad)
    EXPECT_NE(LearnerNameRefusal(name).find(part), std::string::npos) << name << ": " << LearnerNameRefusal(name);
  // Blanks at both ends are cut and the one inside stays.
  EXPECT_EQ(LearnerRecordPath("/d", " Taro Yamada "), "/d/Taro Yamada.scr");
}

TEST_F(LearnersTest, AddingMakesThePrivateFolderAndAnEmptyRecordFile) {
  // None of these three levels exists yet, so AddLearner has to make them all, each with access
  // for the owner only.
  const std::string learners = (folder / "share" / "mestul" / "learners").string();
  const AddedLearner added = AddLearner(learners, "kim");
  ASSERT_EQ(added.Refusal, "");
  EXPECT_FALSE(added.Existed);
  EXPECT_EQ(added.Path, learners + "/kim.scr");
  EXPECT_TRUE(fs::is_regular_file(added.Path));
  EXPECT_EQ(fs::file_size(added.Path), 0u);
  for (const fs::path& made : {folder / "share", folder / "share" / "mestul", fs::path(learners)}) {
    struct stat status {};
    // The mask 0777 removes the file type bits from st_mode, leaving the permissions to compare.
    ASSERT_EQ(::stat(made.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
  }
  // Again: the file is kept as it is.
  { std::ofstream(added.Path, std::ios::binary) << EncodeRecordBlock(DrillRecord{"01-02-2027", 1, 7, {}, false}); }
  // The file now has content, so a second call that emptied or rewrote it would show in the size.
  // The blanks in " kim " are cut, which leads to the same file.
  const std::uintmax_t size = fs::file_size(added.Path);
  const AddedLearner again = AddLearner(learners, " kim ");
  EXPECT_TRUE(again.Existed);
  EXPECT_EQ(again.Path, added.Path);
  EXPECT_EQ(fs::file_size(added.Path), size);
  // Refused: a bad name, and a folder that is a file.
  EXPECT_NE(AddLearner(learners, "a/b").Refusal, "");
  std::ofstream(folder / "plain") << "x";
  // A folder cannot be made below a regular file. The failure comes back as a refusal text, as for
  // a bad name.
  EXPECT_NE(AddLearner((folder / "plain" / "learners").string(), "kim").Refusal, "");
}

TEST_F(LearnersTest, TheListNamesEachLearnerWithDrillsAndLastDate) {
  EXPECT_TRUE(ListLearners((folder / "missing").string()).empty());
  const auto put = [&](const char* name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary) << content;
  };
  // Written in the order park, kim, lee, but expected by name below. The date wanted for park is
  // that of its second block.
  put("park.scr",
      EncodeRecordBlock({"12-30-2026", 2, 5, {}, false}) + EncodeRecordBlock({"01-02-2027", 2, 9, {}, true}));
  put("kim.scr", "");
  // One good block followed by a line that is none: the good drill still counts, and the summary
  // is marked as damaged.
  put("lee.scr", EncodeRecordBlock({"01-01-2027", 1, 10, {}, false}) + "damaged\r\n");
  put("notes.txt", "");
  put("OLD.SCR", "");  // not a name the program writes
  // A directory is no learner, even with the right extension. With notes.txt and OLD.SCR also left
  // out, three of the six entries remain.
  fs::create_directory(folder / "dir.scr");
  const std::vector<LearnerSummary> list = ListLearners(folder.string());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Name, "kim");
  EXPECT_EQ(list[0].Drills, 0);
  EXPECT_EQ(list[0].LastDate, "");
  EXPECT_FALSE(list[0].Damaged);
  EXPECT_EQ(list[1].Name, "lee");
  EXPECT_EQ(list[1].Drills, 1);
  EXPECT_TRUE(list[1].Damaged);
  EXPECT_EQ(list[2].Name, "park");
  EXPECT_EQ(list[2].Drills, 2);
  EXPECT_EQ(list[2].LastDate, "01-02-2027");
  EXPECT_EQ(list[2].Path, (folder / "park.scr").string());
}

}  // namespace
}  // namespace mestul
