// The forms a learner chose, beside the record file: read back as written,
// a file the program did not write neither used nor written over.
#include "exercise/chosen_forms.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "conjugation/forms.h"
#include "support/file_bytes.h"

namespace mestul {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

int KindOf(std::string_view id) { return DrillKindOf(*FindForm(id)); }

class ChosenFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("mestul_forms_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    record = (folder / "taro.scr").string();
    forms = folder / "taro.forms";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder, forms;
  std::string record;
};

TEST(ChosenFormsText, IdsInTableOrderEachOnceUnknownOnesLeftOut) {
  EXPECT_EQ(ChosenFormsPathFor("a/TARO.SCR"), "a/TARO.forms");
  EXPECT_EQ(ChosenFormsPathFor("notes"), "notes.forms");
  const std::vector<int> kinds{KindOf("seumnida"), KindOf("ayo"), KindOf("go")};
  EXPECT_EQ(KindsOfFormIds("go, ayo\nseumnida ayo nosuchform"), kinds);
  EXPECT_EQ(FormIdsText({KindOf("go"), KindOf("seumnida"), KindOf("ayo"), kDrillKindLimit}), "seumnida,ayo,go");
  EXPECT_EQ(KindsOfFormIds(FormIdsText(kinds)), kinds);
  EXPECT_TRUE(KindsOfFormIds("").empty());
}

TEST_F(ChosenFormsTest, WrittenWholeAndReadBack) {
  EXPECT_FALSE(ReadChosenForms(record).kinds);  // none remembered yet
  EXPECT_EQ(StoreChosenForms(record, {KindOf("go"), KindOf("ayo")}), "");
  EXPECT_EQ(Bytes(forms), std::string(kChosenFormsHeader) + "\nayo\ngo\n");
  const ChosenForms read = ReadChosenForms(record);
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.kinds, (std::vector<int>{KindOf("ayo"), KindOf("go")}));
  // Nothing chosen is a choice too.
  EXPECT_EQ(StoreChosenForms(record, {}), "");
  EXPECT_EQ(ReadChosenForms(record).kinds, std::vector<int>{});
}

// A file of that name the program did not write, a folder, a FIFO: not used,
// not written over, and said why; a write-protected file is not written.
TEST_F(ChosenFormsTest, HostileFilesAreNeitherUsedNorWrittenOver) {
  std::ofstream(forms, std::ios::binary) << "ayo\ngo\n";
  ChosenForms read = ReadChosenForms(record);
  EXPECT_FALSE(read.kinds);
  EXPECT_NE(read.problem.find("このプログラムが書いたものではないので読みません"), std::string::npos) << read.problem;
  EXPECT_NE(StoreChosenForms(record, {KindOf("ayo")}), "");
  EXPECT_EQ(Bytes(forms), "ayo\ngo\n");

  fs::remove(forms);
  ASSERT_EQ(::mkfifo(forms.c_str(), 0600), 0);
  read = ReadChosenForms(record);  // returns at once: a FIFO is never opened for reading
  EXPECT_FALSE(read.kinds);
  EXPECT_NE(read.problem, "");
  EXPECT_NE(StoreChosenForms(record, {KindOf("ayo")}), "");
  EXPECT_TRUE(fs::is_fifo(forms));

  fs::remove(forms);
  fs::create_directory(forms);
  EXPECT_NE(ReadChosenForms(record).problem, "");
  EXPECT_NE(StoreChosenForms(record, {KindOf("ayo")}), "");
  EXPECT_TRUE(fs::is_directory(forms));

  fs::remove(forms);
  ASSERT_EQ(StoreChosenForms(record, {KindOf("go")}), "");
  fs::permissions(forms, fs::perms::owner_read);
  EXPECT_NE(StoreChosenForms(record, {KindOf("ayo")}).find("書き込みが禁止されています"), std::string::npos);
  EXPECT_EQ(ReadChosenForms(record).kinds, std::vector<int>{KindOf("go")});
}

}  // namespace
}  // namespace mestul
