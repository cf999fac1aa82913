// mestul-cli pronounce, run as the built program: golden outputs, input
// errors, batch mode, and a pronunciation for every answer of the exercise file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "hangul/jamo.h"
#include "support/cli_runner.h"

namespace {

using mestul::testing::CliResult;

class PronounceCliTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }

 private:
  mestul::testing::CliRunner runner_{"pronounce"};
};

TEST_F(PronounceCliTest, GoldenOutputs) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  // In 먹었습니다 the ㄱ moves over to the next syllable, the final ㅆ becomes ㄷ, that ㄷ tenses ㅅ to ㅆ,
  // and ㅂ before ㄴ becomes ㅁ, giving 머걷씀니다. The rules are listed in that order, with syllables
  // counted from 1. Only plain text adds brackets, and JSON gives the word in syllables even when
  // it came as jamo.
  const Case cases[] = {
      {{"pronounce", "먹었습니다"}, "[머걷씀니다]\n"},
      {{"pronounce", "ㅇㅣㄺㄱㅗ"}, "[일꼬]\n"},  // compatibility jamo, ㄺ one of them
      {{"pronounce", "  좋다\t"}, "[조타]\n"},
      {{"pronounce", "가요"}, "[가요]\n"},
      {{"pronounce", "--json", "먹었습니다"},
       R"({"word": "먹었습니다", "pronunciation": "머걷씀니다", "rules": [{"name": "連音化", "syllable": 1}, )"
       R"({"name": "終声の代表音", "syllable": 2}, {"name": "濃音化", "syllable": 2}, {"name": "鼻音化", "syllable": 3}]})"
       "\n"},
      {{"pronounce", "--json", "ㄱㅏㅇㅛ"},
       R"({"word": "가요", "pronunciation": "가요", "rules": []})"
       "\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = Run(c.arguments);
    EXPECT_EQ(r.status, 0) << c.arguments.back() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.arguments.back();
    // A run that succeeds must leave standard error empty, so even a warning would fail here.
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(PronounceCliTest, RefusesWhatIsNotAHangulWord) {
  struct Case {
    std::string word, message;
  };
  // There are two kinds of refusal. Text with any other character, even one exclamation mark, is
  // not Korean text; jamo that do not form whole syllables are Korean but no word. An empty
  // argument is refused as a missing word and is not taken as a call for batch mode.
  const Case cases[] = {
      {"abc", "mestul-cli pronounce: not Korean text: \"abc\"\n"},
      {"먹다!", "mestul-cli pronounce: not Korean text: \"먹다!\"\n"},
      {"ㄱ", "mestul-cli pronounce: not a word of Hangul syllables: \"ㄱ\"\n"},
      {"먹ㄱ", "mestul-cli pronounce: not a word of Hangul syllables: \"먹ㄱ\"\n"},
      {"", "mestul-cli pronounce: no word to pronounce\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = Run({"pronounce", c.word});
    EXPECT_EQ(r.status, 2) << c.word;
    EXPECT_EQ(r.out, "") << c.word;
    EXPECT_EQ(r.err, c.message);
  }
  // Both a --kind option and a second word on the command line are refused.
  EXPECT_EQ(Run({"pronounce", "--kind", "1", "먹다"}).status, 2);
  EXPECT_EQ(Run({"pronounce", "먹다", "읽다"}).status, 2);
}

TEST_F(PronounceCliTest, BatchAnswersEveryLineAndGoesOnAfterABadOne) {
  // With no word given, the words are read from standard input, and the \r of a DOS line end is
  // dropped. In plain text a bad line shows only on standard error, so three input lines give two
  // lines of output.
  const CliResult plain = Run({"pronounce"}, "합니다\r\nabc\n읽고\n");
  EXPECT_EQ(plain.status, 2);
  EXPECT_EQ(plain.out, "[함니다]\n[일꼬]\n");
  EXPECT_EQ(plain.err, "mestul-cli: not Korean text: \"abc\"\n");

  // JSON puts errors on standard output among the answers, so each input line has its object, the
  // blank last one included. The text is compared byte for byte, spacing after colons too.
  const CliResult json = Run({"pronounce", "--json", "-"}, "좋아요\nㄱ\n\n");
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(json.out,
            R"({"word": "좋아요", "pronunciation": "조아요", "rules": [{"name": "ㅎの脱落・弱化", "syllable": 1}]})"
            "\n"
            R"({"input":"ㄱ","error":"not a word of Hangul syllables: \"ㄱ\""})"
            "\n"
            R"({"input":"","error":"no word to pronounce"})"
            "\n");
}

// Every answer the exercise file's questions accept is a word the command says.
TEST_F(PronounceCliTest, PronouncesEveryAnswerOfTheExerciseFile) {
  const CliResult exercises = Run({"exercises", "--json", "data/exam2.stm"});
  ASSERT_EQ(exercises.status, 0) << exercises.err;
  std::string words;
  std::size_t count = 0;
  const auto file = nlohmann::json::parse(exercises.out);
  for (const auto& entry : file["entries"])
    for (const auto& answer : entry["answers"])
      for (const char* key : {"main", "alt"})
        if (const std::string form = answer[key]; !form.empty()) {
          words += form + "\n";
          ++count;
        }
  // Guards against passing on little or nothing: with no words collected, the loop below would
  // have nothing to check.
  ASSERT_GT(count, 900u);
  const CliResult said = Run({"pronounce", "--json"}, words);
  EXPECT_EQ(said.status, 0) << said.err;
  std::istringstream lines(said.out);
  std::size_t answered = 0;
  for (std::string line; std::getline(lines, line); ++answered) {
    const auto j = nlohmann::json::parse(line);
    ASSERT_TRUE(j.contains("pronunciation")) << line;
    const std::u32string word = mestul::Utf8ToU32(j["word"].get<std::string>());
    const std::u32string text = mestul::Utf8ToU32(j["pronunciation"].get<std::string>());
    // Both texts are decoded to code points, so the sizes count syllables, not bytes. Sounds may
    // move or change between syllables, but their number stays the same.
    EXPECT_EQ(text.size(), word.size()) << line;
    // U+AC00 to U+D7A3 is the Unicode range of composed Hangul syllables, so a loose jamo, a space
    // or a bracket in the pronunciation fails.
    for (char32_t c : text) EXPECT_TRUE(c >= U'\uAC00' && c <= U'\uD7A3') << line;
  }
  // The loop counts the answers as it reads them, so a dropped or doubled line shows up here.
  EXPECT_EQ(answered, count);
}

}  // namespace
