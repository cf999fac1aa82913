// The Korean dictionary: real forms known, rule-made forms not, and a
// missing, odd or damaged dictionary that leaves the program without marks
// (said once) instead of stopping or hanging it.
#include "dictionary/dictionary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mestul {
namespace {

namespace fs = std::filesystem;

JamoString Jamo(const char* korean) { return JamoFromKorean(korean).value(); }

// The Debian dictionary, loaded once for the whole suite (it takes a while).
class InstalledDictionary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dictionary_ = std::make_unique<Dictionary>("/usr/share/hunspell/ko_KR"); }
  static void TearDownTestSuite() { dictionary_.reset(); }
  void SetUp() override {
    if (!fs::exists("/usr/share/hunspell/ko_KR.aff")) GTEST_SKIP() << "hunspell-ko is not installed";
    ASSERT_TRUE(dictionary_->Installed()) << "hunspell-ko's files are there but did not load";
  }
  static std::unique_ptr<Dictionary> dictionary_;
};
std::unique_ptr<Dictionary> InstalledDictionary::dictionary_;

TEST_F(InstalledDictionary, KnowsRealFormsAndNotRuleMadeOnes) {
  struct Case {
    const char* word;
    bool known;
  } cases[] = {
      {"도왔습니다", true}, {"들었습니다", true},    {"학생이죠", true},    {"돕다", true}, {"듣다", true},
      {"파랗다", true},     {"알아듣다", true},      {"먹었습니다", true},  {"학생", true}, {"돕았습니다", false},
      {"믇습니다", false},  {"파랗았습니다", false}, {"듣었습니다", false},
  };
  for (const auto& c : cases) EXPECT_EQ(dictionary_->Knows(Jamo(c.word)), c.known) << c.word;
  // The same words given as jamo and as UTF-8 syllables are the same words.
  EXPECT_TRUE(dictionary_->KnowsUtf8("도왔습니다"));
  EXPECT_FALSE(dictionary_->KnowsUtf8("돕았습니다"));
}

TEST_F(InstalledDictionary, EmptyTextAndNonKoreanAreNoWords) {
  EXPECT_FALSE(dictionary_->Knows(""));  // hunspell itself accepts the empty word
  EXPECT_FALSE(dictionary_->KnowsUtf8(""));
  EXPECT_FALSE(dictionary_->Knows(Jamo("ㅂㄷㅏ")));  // jamo that form no syllable
  EXPECT_FALSE(dictionary_->Knows(Jamo("ㄱ")));      // hunspell-ko itself takes a lone jamo for a word
  EXPECT_FALSE(dictionary_->TakeMissingNotice());    // nothing to report
}

TEST_F(InstalledDictionary, ConcurrentLookupsAgree) {
  const std::vector<std::pair<JamoString, bool>> words{
      {Jamo("도왔습니다"), true}, {Jamo("믇습니다"), false}, {Jamo("들었습니다"), true}, {Jamo("돕았습니다"), false}};
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i)
        for (const auto& [word, known] : words) wrong[static_cast<std::size_t>(t)] += dictionary_->Knows(word) != known;
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// A folder of its own for the odd dictionaries below.
class OddDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("mestul-dictionary-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Base() const { return (folder_ / "ko_KR").string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  static void ExpectNotInstalled(const Dictionary& dictionary) {
    EXPECT_FALSE(dictionary.Installed());
    EXPECT_FALSE(dictionary.Knows(Jamo("하다")));
    EXPECT_TRUE(dictionary.TakeMissingNotice());   // once ...
    EXPECT_FALSE(dictionary.TakeMissingNotice());  // ... and never again
  }
  fs::path folder_;
};

TEST_F(OddDictionary, MissingFilesLeaveItNotInstalled) {
  ExpectNotInstalled(Dictionary(Base()));
  Write("ko_KR.aff", "SET UTF-8\n");  // one file of the two
  ExpectNotInstalled(Dictionary(Base()));
  ExpectNotInstalled(Dictionary(""));
}

TEST_F(OddDictionary, FifoOrFolderInPlaceOfAFileIsNotOpened) {
  ASSERT_EQ(::mkfifo((folder_ / "ko_KR.aff").c_str(), 0600), 0);  // opening it would block
  Write("ko_KR.dic", "1\n하다\n");
  ExpectNotInstalled(Dictionary(Base()));
  fs::remove(folder_ / "ko_KR.aff");
  fs::create_directory(folder_ / "ko_KR.aff");
  ExpectNotInstalled(Dictionary(Base()));
}

TEST_F(OddDictionary, EmptyOrForeignFilesAreNoKoreanDictionary) {
  Write("ko_KR.aff", "");
  Write("ko_KR.dic", "");
  ExpectNotInstalled(Dictionary(Base()));
  Write("ko_KR.aff", "SET UTF-8\n");
  Write("ko_KR.dic", "2\nhello\nworld\n");
  ExpectNotInstalled(Dictionary(Base()));
  std::string damaged(4096, '\0');
  for (std::size_t i = 0; i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 37 + 11);
  Write("ko_KR.aff", damaged);
  Write("ko_KR.dic", damaged);
  ExpectNotInstalled(Dictionary(Base()));
}

TEST_F(OddDictionary, ASmallKoreanDictionaryIsUsed) {
  // Loading is not bound to the Debian files: any dictionary knowing 하다 is taken.
  Write("ko_KR.aff", "SET UTF-8\n");
  Write("ko_KR.dic", "2\n하다\n가다\n");
  const Dictionary dictionary(Base());
  EXPECT_TRUE(dictionary.Installed());
  EXPECT_TRUE(dictionary.Knows(Jamo("가다")));
  EXPECT_FALSE(dictionary.Knows(Jamo("갈다")));
  EXPECT_FALSE(dictionary.TakeMissingNotice());
}

TEST(SystemDictionary, PathIsTheDebianOneUnlessOverridden) {
  const char* saved = std::getenv("MESTUL_DICTIONARY");
  const std::string kept = saved ? saved : "";
  ::unsetenv("MESTUL_DICTIONARY");
  EXPECT_EQ(SystemDictionaryPath(), "/usr/share/hunspell/ko_KR");
  ::setenv("MESTUL_DICTIONARY", "elsewhere/ko", 1);
  EXPECT_EQ(SystemDictionaryPath(), "elsewhere/ko");
  if (saved)
    ::setenv("MESTUL_DICTIONARY", kept.c_str(), 1);
  else
    ::unsetenv("MESTUL_DICTIONARY");
}

}  // namespace
}  // namespace mestul
