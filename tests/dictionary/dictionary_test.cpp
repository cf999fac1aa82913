// The Korean dictionary: real forms known, rule-made forms not, headwords
// told from strings that are only forms of another word, and a missing, odd,
// oversized or damaged dictionary that leaves the program without marks
// (said once, with the file and the reason) instead of stopping or hanging it.
#include "dictionary/dictionary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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

// ★ marks a headword: a base form the analysis builds that is only an
// inflected string of another word is none, though hunspell accepts it.
TEST_F(InstalledDictionary, HeadwordsAreTheWordsListedNotTheirForms) {
  struct Case {
    const char* word;
    bool headword;
  } cases[] = {
      {"가다", true},    {"먹다", true},     {"하다", true},      {"아니다", true},  {"재미있다", true},
      {"학생", true},    {"알아듣다", true}, {"퍼다", false},     {"써다", false},   {"하셔다", false},
      {"합시다", false}, {"하시다", false},  {"학생이다", false}, {"학생이", false}, {"믇다", false},
  };
  for (const auto& c : cases) EXPECT_EQ(dictionary_->IsHeadword(Jamo(c.word)), c.headword) << c.word;
  EXPECT_TRUE(dictionary_->Knows(Jamo("퍼다")));  // a real string all the same (푸다's 퍼 + -다)
}

// The "?" of a table or an answer: a form is known as a form of the word it
// was built for, not because another word happens to have it.
TEST_F(InstalledDictionary, FormsAreKnownAsFormsOfTheirOwnWord) {
  struct Case {
    const char* form;
    const char* base;
    bool known;
  } cases[] = {
      {"써요", "쓰다", true},
      {"써요", "써다", false},  // 써다 is no word: its table's forms are 쓰다's
      {"퍼요", "푸다", true},
      {"퍼면", "퍼다", false},
      {"펐습니다", "퍼다", false},
      {"도왔습니다", "돕다", true},
      {"돕았습니다", "돕다", false},         // rule-made
      {"짓은", "짓다", false},               // the noun 짓 with a particle, not 지은
      {"살은", "살다", false},               // the noun 살 with a particle, not 산
      {"학생이었습니다", "학생이다", true},  // the copula after a noun
      {"학생이면", "학생이다", true},
      {"있으십니다", "있으시다", true},  // honorific of 있다
      {"가셨습니다", "가시다", true},
      {"뵌", "뵙다", true},            // filed by hunspell under 뵈다
      {"그랬습니다", "그러다", true},  // filed under 그렇다
      {"갔습니다", "먹다", true},      // a headword's table: any predicate's form is real
      {"가는", "믇다", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dictionary_->KnowsAsFormOf(Jamo(c.form), Jamo(c.base)), c.known) << c.form << " of " << c.base;
  // The dictionary forms an exercise may ask: headwords and the two kinds of
  // bases that are no headwords, not a string that is only another word's form.
  for (const char* word : {"가다", "푸다", "있으시다", "학생이다", "아니다"})
    EXPECT_TRUE(dictionary_->IsDictionaryForm(Jamo(word))) << word;
  for (const char* word : {"퍼다", "써다", "합시다", "믇다"})
    EXPECT_FALSE(dictionary_->IsDictionaryForm(Jamo(word))) << word;
}

// （実在する別の形です） is for a wrong answer that is a form of a real
// predicate, not for a noun (with a particle or the copula) or no word.
TEST_F(InstalledDictionary, PredicateFormsAreToldFromNouns) {
  struct Case {
    const char* word;
    bool predicate;
  } cases[] = {
      {"갔습니다", true},    {"먹어요", true}, {"아닙니다", true},    {"있었습니다", true},
      {"가다", true},        {"학생", false},  {"바다", false},       {"바다가", false},
      {"학생이에요", false}, {"짓은", false},  {"돕았습니다", false}, {"믇습니다", false},
  };
  for (const auto& c : cases) EXPECT_EQ(dictionary_->IsPredicateForm(Jamo(c.word)), c.predicate) << c.word;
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
    EXPECT_FALSE(dictionary.Problem().empty());
    EXPECT_FALSE(dictionary.Knows(Jamo("하다")));
    EXPECT_FALSE(dictionary.IsHeadword(Jamo("하다")));
    EXPECT_FALSE(dictionary.KnowsAsFormOf(Jamo("합니다"), Jamo("하다")));
    EXPECT_FALSE(dictionary.IsPredicateForm(Jamo("합니다")));
    EXPECT_TRUE(dictionary.TakeMissingNotice());   // once ...
    EXPECT_FALSE(dictionary.TakeMissingNotice());  // ... and never again
  }
  fs::path folder_;
};

TEST_F(OddDictionary, MissingFilesLeaveItNotInstalledNamingTheFileTried) {
  const Dictionary none(Base());
  ExpectNotInstalled(none);
  EXPECT_TRUE(none.FilesMissing());
  EXPECT_EQ(none.Problem(), Base() + ".aff: No such file or directory");
  Write("ko_KR.aff", "SET UTF-8\n");  // one file of the two
  const Dictionary half(Base());
  ExpectNotInstalled(half);
  EXPECT_EQ(half.Problem(), Base() + ".dic: No such file or directory");
  ExpectNotInstalled(Dictionary(""));
}

TEST_F(OddDictionary, ANameOfEitherFileNamesTheDictionary) {
  Write("ko_KR.aff", "SET UTF-8\n");
  Write("ko_KR.dic", "1\n하다\n");
  for (const std::string& name : {Base(), Base() + ".aff", Base() + ".dic"}) {
    const Dictionary dictionary(name);
    EXPECT_TRUE(dictionary.Installed()) << name << ": " << dictionary.Problem();
    EXPECT_EQ(dictionary.BasePath(), Base());
  }
  // Never BASE.aff.aff: a missing .aff given by its name is tried as itself.
  fs::remove(folder_ / "ko_KR.aff");
  const Dictionary missing(Base() + ".aff");
  EXPECT_EQ(missing.Problem(), Base() + ".aff: No such file or directory");
}

TEST_F(OddDictionary, AnOversizedDictionaryIsRefusedBeforeLoading) {
  Write("ko_KR.aff", "SET UTF-8\n");
  Write("ko_KR.dic", "1\n하다\n");
  // Sparse: the size is there at once, not the disk use.
  fs::resize_file(folder_ / "ko_KR.dic", kMaxDictionaryBytes);
  const auto start = std::chrono::steady_clock::now();
  const Dictionary dictionary(Base());
  const auto took = std::chrono::steady_clock::now() - start;
  ExpectNotInstalled(dictionary);
  EXPECT_FALSE(dictionary.FilesMissing());
  EXPECT_NE(dictionary.Problem().find("more than the 32 MiB"), std::string::npos) << dictionary.Problem();
  EXPECT_LT(took, std::chrono::seconds(1));  // not read: hunspell would take seconds over it
}

TEST_F(OddDictionary, FifoOrFolderInPlaceOfAFileIsNotOpened) {
  ASSERT_EQ(::mkfifo((folder_ / "ko_KR.aff").c_str(), 0600), 0);  // opening it would block
  Write("ko_KR.dic", "1\n하다\n");
  const Dictionary fifo(Base());
  ExpectNotInstalled(fifo);
  EXPECT_EQ(fifo.Problem(), Base() + ".aff is a FIFO, not a file");
  fs::remove(folder_ / "ko_KR.aff");
  fs::create_directory(folder_ / "ko_KR.aff");
  const Dictionary folder(Base());
  ExpectNotInstalled(folder);
  EXPECT_EQ(folder.Problem(), Base() + ".aff is a folder, not a file");
  EXPECT_FALSE(folder.FilesMissing());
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
  EXPECT_TRUE(dictionary.IsHeadword(Jamo("가다")));
  EXPECT_FALSE(dictionary.Knows(Jamo("갈다")));
  EXPECT_EQ(dictionary.Problem(), "");
  EXPECT_FALSE(dictionary.TakeMissingNotice());
}

TEST(SystemDictionary, PathIsTheDebianOneUnlessOverridden) {
  const char* saved = std::getenv("MESTUL_DICTIONARY");
  const std::string kept = saved ? saved : "";
  ::unsetenv("MESTUL_DICTIONARY");
  EXPECT_EQ(SystemDictionaryPath(), "/usr/share/hunspell/ko_KR");
  EXPECT_FALSE(SystemDictionaryOverridden());
  ::setenv("MESTUL_DICTIONARY", "elsewhere/ko", 1);
  EXPECT_EQ(SystemDictionaryPath(), "elsewhere/ko");
  EXPECT_TRUE(SystemDictionaryOverridden());
  if (saved)
    ::setenv("MESTUL_DICTIONARY", kept.c_str(), 1);
  else
    ::unsetenv("MESTUL_DICTIONARY");
}

}  // namespace
}  // namespace mestul
