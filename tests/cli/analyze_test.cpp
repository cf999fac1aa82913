// mestul-cli analyze, run as the built program: golden outputs, input errors
// and batch mode.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using CliRun = mestul::testing::CliResult;

// Puts the subcommand in front, so a test lists just the options and the form. The vector is taken
// by value, which lets the insert leave the caller's cases untouched. Each call builds its own
// CliRunner, so two runs in one test share no runner.
CliRun RunAnalyze(std::vector<std::string> arguments, const std::string& input = "") {
  arguments.insert(arguments.begin(), "analyze");
  return mestul::testing::CliRunner("analyze-cli").Run(arguments, input);
}

TEST(AnalyzeCli, JsonGivesEveryLineWithBaseLabelAndGap) {
  struct Case {
    const char* form;
    const char* json;
  } cases[] = {
      {"학생입니다",
       "{\"input\": \"ㅎㅏㄱㅅㅐㅇㅇㅣㅂㄴㅣㄷㅏ\", \"kind\": 1, \"beeps\": 0, \"lines\": ["
       "{\"base\": \"ㅎㅏㄱㅅㅐㅇㅇㅣㄷㅏ\", \"label\": \"の上称現在平叙文\", \"gap\": false}, "
       "{\"base\": \"ㅎㅏㄱㅅㅐㅇㅇㅣㄹㄷㅏ\", \"label\": \"<己語幹> の上称現在平叙文\", \"gap\": true}, "
       "{\"base\": \"ㅎㅏㄱㅅㅐㅇ\", \"label\": \"<体言＋指定詞> の上称現在平叙文\", \"gap\": true}, "
       "{\"base\": \"ㅎㅏㄱㅅㅐㅇㅇㅣ\", \"label\": \"<体言＋指定詞省略> の上称現在平叙文\", \"gap\": true}]}\n"},
      // The example of the command's description, byte for byte (on one line).
      {"삽니다",
       "{\"input\": \"ㅅㅏㅂㄴㅣㄷㅏ\", \"kind\": 1, \"beeps\": 0, \"lines\": ["
       "{\"base\": \"ㅅㅏㄷㅏ\", \"label\": \"の上称現在平叙文\", \"gap\": false}, "
       "{\"base\": \"ㅅㅏㄹㄷㅏ\", \"label\": \"<己語幹> の上称現在平叙文\", \"gap\": true}, "
       "{\"base\": \"ㅅㅏ\", \"label\": \"<体言＋指定詞省略>の上称現在平叙文\", \"gap\": true}]}\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunAnalyze({"--kind", "1", "--json", c.form});
    EXPECT_EQ(run.status, 0) << c.form;
    // Compares raw text rather than parsed JSON, so key order, the blanks after colons and commas,
    // and the closing newline are all part of what is checked. A change in formatting alone fails
    // here.
    EXPECT_EQ(run.out, c.json);
  }
}

// Here the output is parsed before comparing, so unlike the golden test above it ignores layout
// and key order. The cases cover lines that carry a message instead of base and label, and lines
// whose base, or base and label, are empty strings.
TEST(AnalyzeCli, JsonMessagesBeepsAndBarePrefixes) {
  struct Case {
    std::vector<std::string> arguments;
    int beeps;
    nlohmann::json lines;
  } cases[] = {
      {{"--kind", "3", "--json", "먹어"},
       1,
       nlohmann::json::parse(R"([{"message": "口語形か入力間違いの可能性があります", "gap": false}])")},
      {{"--kind", "0", "--json", "가"}, 1, nlohmann::json::parse(R"([{"base": "", "label": "", "gap": false}])")},
      {{"--kind", "2", "--json", "ㄱㅏ을"},
       0,  // jamo and syllables mixed; no base form before the label
       nlohmann::json::parse(R"([{"base": "", "label": "の未来連体形", "gap": false}])")},
      {{"--kind", "1", "--json", "빨갰다"}, 0, nlohmann::json::parse(R"([
          {"base": "ㅃㅏㄹㄱㅐㄷㅏ", "label": "の下称過去平叙文", "gap": false},
          {"base": "ㅃㅏㄹㄱㅏㅎㄷㅏ", "label": "<ｈ変則> の下称過去平叙文", "gap": false}])")},
  };
  for (const auto& c : cases) {
    const CliRun run = RunAnalyze(c.arguments);
    // The form is the last argument of each case, so back() names the failing case. Keep it last
    // when adding one.
    SCOPED_TRACE(c.arguments.back());
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["beeps"], c.beeps);
    // Compares the whole array, so an additional, missing or reordered line fails, not just a
    // wrong label.
    EXPECT_EQ(json["lines"], c.lines);
  }
}

TEST(AnalyzeCli, PlainTextLooksLikeTheWindow) {
  const CliRun run = RunAnalyze({"--kind", "1", "삽니다"});
  EXPECT_EQ(run.status, 0);
  // The heading repeats the form in syllables, where the JSON spells it in jamo. A blank line
  // stands between two analyses, but none follows the heading or the last analysis.
  EXPECT_EQ(run.out,
            "活用形：삽니다\n"
            "分析 : 사다 の上称現在平叙文\n"
            "\n"
            "分析 : 살다 <己語幹> の上称現在平叙文\n"
            "\n"
            "分析 : 사 <体言＋指定詞省略>の上称現在平叙文\n");
}

// --terms textbook: the same lines in the textbook terms, in plain text and JSON.
TEST(AnalyzeCli, TermsTextbookShowsTheTextbookTerms) {
  const CliRun run = RunAnalyze({"--kind", "1", "--terms", "textbook", "삽니다"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "活用形：삽니다\n"
            "分析 : 사다 の합니다体現在平叙文\n"
            "\n"
            "分析 : 살다 <ㄹ語幹> の합니다体現在平叙文\n"
            "\n"
            "分析 : 사 <体言＋指定詞省略>の합니다体現在平叙文\n");
  // Searches for the one label, since the rest of the JSON layout is pinned by the golden test.
  const CliRun json = RunAnalyze({"--kind", "1", "--json", "--terms", "textbook", "도와요"});
  EXPECT_NE(json.out.find(R"("label": "<ㅂ変則> の해요体現在(平叙・疑問)文")"), std::string::npos) << json.out;
  const CliRun attributive = RunAnalyze({"--kind", "2", "--terms", "textbook", "먹었던"});
  EXPECT_EQ(attributive.out, "活用形：먹었던\n分析 : 먹다 の過去回想連体形\n");
  // Naming the traditional terms explicitly is accepted too: the same form 먹었던 gives 過去推量連体形 here
  // and 過去回想連体形 with textbook.
  EXPECT_EQ(RunAnalyze({"--kind", "2", "--terms", "traditional", "먹었던"}).out,
            "活用形：먹었던\n分析 : 먹다 の過去推量連体形\n");
  // An empty value is a usage error; it does not count as leaving --terms out.
  EXPECT_EQ(RunAnalyze({"--kind", "2", "--terms", "", "먹었던"}).status, 2);
}

// The four cases are a missing --kind, a kind that is no number, a form that is not Korean and an
// unknown option.
TEST(AnalyzeCli, UsageAndInputErrorsExitWithTwo) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"가"}, {"--kind", "one", "가"}, {"--kind", "1", "abc"}, {"--kind", "1", "--bogus", "가"}}) {
    const CliRun run = RunAnalyze(arguments);
    EXPECT_EQ(run.status, 2) << arguments.back();
    // For a single form the complaint goes to standard error and standard output stays empty. A
    // batch differs: there a bad line also gets a JSON object in the output, as the next test
    // shows.
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("analyze"), std::string::npos) << run.err;
  }
}

TEST(AnalyzeCli, BatchAnswersEveryLineAndGoesOnAfterABadOne) {
  // With no form among the arguments the lines come from standard input. The one bad line makes
  // the exit status 2, though the lines after it are still answered.
  const CliRun run = RunAnalyze({"--kind", "2", "--json"}, "가는\r\nabc\n\n가을\n");
  EXPECT_EQ(run.status, 2);
  std::istringstream lines(run.out);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  // Must be an ASSERT: the checks below index up to answers[3], which would read past the end of a
  // shorter vector.
  ASSERT_EQ(answers.size(), 4u);
  // The first input line ends in CRLF; the expected jamo show that the carriage return is not
  // taken as part of the form.
  EXPECT_EQ(answers[0]["input"], "ㄱㅏㄴㅡㄴ");
  EXPECT_EQ(answers[0]["lines"].size(), 3u);
  EXPECT_EQ(answers[1]["input"], "abc");
  EXPECT_TRUE(answers[1].contains("error"));
  EXPECT_EQ(answers[2]["input"], "");  // the empty line is the empty input
  EXPECT_EQ(answers[2]["lines"][0]["message"], "この形は分析できません");
  EXPECT_EQ(answers[3]["lines"][0]["label"], "の未来連体形");
}

TEST(AnalyzeCli, BatchOfAHundredThousandFormsInOneProcess) {
  const std::vector<std::string> forms = {"학생입니다", "먹었어요", "가는", "그래", "빨갰다", "친구야", "먹으면", ""};
  std::string input;
  const int count = 100000;
  // Cycles through the 8 forms, so each comes up 12500 times. The empty one puts blank lines in
  // the middle of the input, which must neither end the batch nor be skipped.
  for (int i = 0; i < count; ++i) input += forms[static_cast<std::size_t>(i) % forms.size()] + "\n";
  const CliRun run = RunAnalyze({"--kind", "1", "--json", "-"}, input);
  EXPECT_EQ(run.status, 0);
  // One newline per input line means one answer each; a dropped blank line would leave the count
  // at 87500.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), count);
  EXPECT_TRUE(run.err.empty());
}

}  // namespace
