// mestul-cli analyze --kind any and answer --explain --given, run as the built
// program: the readings as lines of text and of JSON, what nothing builds back
// says, a batch, and the diagnosis of a wrong answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using mestul::testing::CliResult;

class AnyCliTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }

 private:
  mestul::testing::CliRunner runner_{"analyze_any"};
};

TEST_F(AnyCliTest, ReadingsAsTextAndJson) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const Case cases[] = {
      {{"analyze", "--kind", "any", "할게요"}, "活用形：할게요\n分析 : 하다 の 意志\n分析 : 할다 の 意志\n"},
      {{"analyze", "--kind", "any", "먹어서"}, "活用形：먹어서\n分析 : 먹다 の 接続形 -아서\n"},
      {{"analyze", "--kind", "any", "먹을래요"}, "活用形：먹을래요\n分析 : この語尾は分析の対象外です\n"},
      {{"analyze", "--kind", "any", "--json", "먹어서"},
       "{\"base\": \"ㅁㅓㄱㄷㅏ\", \"label\": \"の 接続形 -아서\", \"form\": \"aseo\", \"known\": null}\n"},
      {{"analyze", "--kind", "any", "--json", "먹을래요"}, "{\"message\": \"この語尾は分析の対象外です\"}\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out) << c.arguments.back();
  }
}

TEST_F(AnyCliTest, ABatchReadsOneFormALine) {
  const CliResult result = Run({"analyze", "--kind", "any", "--json", "-"}, "가셨습니다\n도와요\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("{\"base\": \"ㄱㅏㄷㅏ\", \"label\": \"の 過去終止形 ＋尊敬\", \"form\": \"asseumnida\""),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("{\"base\": \"ㄷㅗㅂㄷㅏ\", \"label\": \"の 해요体 現在\", \"form\": \"ayo\""),
            std::string::npos)
      << result.out;
}

// A batch longer than a block of the threads: every answer in input order, a bad line reported in its place.
TEST_F(AnyCliTest, ALongBatchKeepsTheInputOrder) {
  std::string input, expected;
  const std::string meogeoseo =
      "{\"base\": \"ㅁㅓㄱㄷㅏ\", \"label\": \"の 接続形 -아서\", \"form\": \"aseo\", \"known\": null}\n";
  const std::string notCovered = "{\"message\": \"この語尾は分析の対象外です\"}\n";
  for (int i = 0; i < 5000; ++i) {
    input += i == 4321 ? "hello\n" : i % 2 == 0 ? "먹어서\n" : "먹을래요\n";
    if (i != 4321) expected += i % 2 == 0 ? meogeoseo : notCovered;
  }
  const CliResult result = Run({"analyze", "--kind", "any", "--json"}, input);
  EXPECT_EQ(result.status, 2);  // the line that is no Korean
  const std::size_t bad = result.out.find("{\"input\":\"hello\"");
  ASSERT_NE(bad, std::string::npos);
  const std::size_t end = result.out.find('\n', bad) + 1;
  EXPECT_EQ(result.out.substr(0, bad) + result.out.substr(end), expected);
}

TEST_F(AnyCliTest, TheDiagnosisOfAWrongAnswer) {
  CliResult result = Run({"answer", "--category", "11", "--kind", "1", "--explain", "--given", "받아요", "받"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
            "받아요 は 받다 の 해요体 現在です（問題は 現在終止形）\n");
  result = Run({"answer", "--category", "22", "--kind", "6", "--json", "--explain", "--given", "돕았습니다", "돕"});
  EXPECT_NE(result.out.find("\"diagnosis\":\"돕았습니다: ㅂ変則の語幹を規則活用しています\""), std::string::npos)
      << result.out;
  result = Run({"answer", "--category", "22", "--kind", "6", "--json", "--explain", "--given", "도왔습니다", "돕"});
  EXPECT_NE(result.out.find("\"diagnosis\":\"\""), std::string::npos) << result.out;  // a right answer
  result = Run({"answer", "--category", "22", "--kind", "6", "--given", "도왔습니다", "돕"});
  EXPECT_EQ(result.status, 2);  // --given needs --explain
}

}  // namespace
