// mestul-cli conjugate, run as the built program: 살다 as a verb in
// JSON, plain text, the part-of-speech answers that give no rows or error 6,
// a table stopped by error 5, and batch mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

using Result = mestul::testing::CliResult;

// Runs mestul-cli with the arguments and `input` on standard input.
Result RunCli(const std::vector<std::string>& arguments, const std::string& input = "") {
  // Passes the arguments as they are, so the subcommand has to come first in each list. A new
  // CliRunner is built for each call.
  return mestul::testing::CliRunner("conjugate-cli").Run(arguments, input);
}

TEST(ConjugateCliTest, SaldaAsJson) {
  const Result r = RunCli({"conjugate", "--pos", "1", "--json", "살다"});
  ASSERT_EQ(r.status, 0);
  // The item for the dropped ㄹ recurs in four rows of the table. The 仮定形 row has no such item, and
  // the past row carries the 陽語幹 label instead.
  const std::string rieul = R"({"marker":"ㄹ","label":"<    語幹 >"})";
  // The text is compared byte for byte, so the order of keys and rows and the blanks inside
  // captions and labels count. Neighbouring raw literals join by themselves, but a + is needed on
  // both sides of rieul because it is a std::string.
  EXPECT_EQ(
      r.out,
      R"({"base":"ㅅㅏㄹㄷㅏ","stem":"ㅅㅏㄹ","stemType":20,"finalType":null,"harmony":1,)"
      R"("partOfSpeech":"動詞","error":null,"rows":[)"
      R"({"caption":"現在終止形 : ","lines":[[{"word":"ㅅㅏㅂㄴㅣㄷㅏ"},)" +
          rieul + "]]}," + R"({"caption":"現在連体形 : ","lines":[[{"word":"ㅅㅏㄴㅡㄴ"},)" + rieul + "]]}," +
          R"({"caption":"過去連体形 : ","lines":[[{"word":"ㅅㅏㄴ"},)" + rieul + "]]}," +
          R"({"caption":"未来連体形 : ","lines":[[{"word":"ㅅㅏㄹ"},)" + rieul + "]]}," +
          R"({"caption":"仮　定　形 : ","lines":[[{"word":"ㅅㅏㄹㅁㅕㄴ"}]]},)"
          R"({"caption":"過去終止形 : ","lines":[[{"word":"ㅅㅏㄹㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ"},{"label":"< 陽語幹 >"}]]}]})"
          "\n");
}

TEST(ConjugateCliTest, SameInputInAnySpelling) {
  // The syllable spelling serves as the reference; its content is pinned by the test above. The
  // two runs below spell it in jamo alone, and in a mix of both with blanks around it.
  const std::string expected = RunCli({"conjugate", "--pos", "1", "--json", "살다"}).out;
  EXPECT_EQ(RunCli({"conjugate", "--pos", "1", "--json", "ㅅㅏㄹㄷㅏ"}).out, expected);
  EXPECT_EQ(RunCli({"conjugate", "--pos", "1", "--json", "  사ㄹ다 "}).out, expected);
}

TEST(ConjugateCliTest, PlainTextWithSecondLinesAndSeparator) {
  // 곱다 has two readings, so a row can hold several lines; the later ones are indented to stand
  // under the first word. The present row has one line because both readings share 곱습니다, and the
  // 過去連体形 row has three.
  EXPECT_EQ(RunCli({"conjugate", "--pos", "2", "곱다"}).out,
            "現在終止形 : 곱습니다\n"
            "現在連体形 : 고운  美しい  < ㅂ 変則 >\n"
            "             곱은  かじかむ  < 正則 >\n"
            "過去連体形 : 곱던\n"
            "             고왔던  美しい\n"
            "             곱았던  かじかむ\n"
            "未来連体形 : 고울  美しい  < ㅂ 変則 >\n"
            "             곱을  かじかむ  < 正則 >\n"
            "仮　定　形 : 고우면  美しい  < ㅂ 変則 >\n"
            "             곱으면  かじかむ  < 正則 >\n"
            "過去終止形 : 고왔습니다  美しい  < ㅂ 変則 >\n"
            "             곱았습니다  かじかむ  < 陽語幹 >\n");
  // Two forms of one reading stay on a single line with a separator between them, unlike the two
  // readings of 곱다.
  const Result ha = RunCli({"conjugate", "--pos", "1", "하다"});
  EXPECT_NE(ha.out.find("過去終止形 : 하였습니다    ／  했습니다  < 하 変則 >\n"), std::string::npos) << ha.out;
}

TEST(ConjugateCliTest, JsonItemsOfSeparatorAndSecondLine) {
  const auto table = nlohmann::json::parse(RunCli({"conjugate", "--pos", "1", "--json", "하다"}).out);
  // Row 5 is the last, 過去終止形. Its first line starts with a word, so the separator is item 1.
  EXPECT_EQ(table["rows"][5]["lines"][0][1], nlohmann::json({{"separator", "  ／"}}));
  const auto mud = nlohmann::json::parse(RunCli({"conjugate", "--pos", "1", "--json", "묻다"}).out);
  EXPECT_EQ(mud["rows"][2]["lines"][1],
            nlohmann::json::parse(R"([{"word":"ㅁㅜㄷㅇㅡㄴ"},{"meaning":"埋める"},{"label":"< 正則 >"}])"));
  // finalType is a number here, where 살다 has null.
  EXPECT_EQ(mud["finalType"], 21);
}

TEST(ConjugateCliTest, AnswersWithoutRows) {
  struct Case {
    const char* answer;
    nlohmann::json error;
  };
  // Text that is no number gives neither rows nor an error, while 99999 and -32769, the latter one
  // below the smallest signed 16-bit value, give error 6. All four still exit with 0, as the
  // answer itself reports the outcome.
  const Case cases[] = {{"abc", nullptr}, {"", nullptr}, {"99999", 6}, {"-32769", 6}};
  for (const Case& c : cases) {
    const Result r = RunCli({"conjugate", "--pos", c.answer, "--json", "살다"});
    EXPECT_EQ(r.status, 0) << c.answer;
    const auto table = nlohmann::json::parse(r.out);
    EXPECT_EQ(table["partOfSpeech"], nullptr) << c.answer;
    EXPECT_EQ(table["error"], c.error) << c.answer;
    // The rows must be an empty array, which nlohmann::json keeps distinct from null.
    EXPECT_EQ(table["rows"], nlohmann::json::array()) << c.answer;
  }
  EXPECT_EQ(RunCli({"conjugate", "--pos", "99999", "살다"}).out, "エラー6が発生しました\n");
  EXPECT_EQ(RunCli({"conjugate", "--pos", "abc", "살다"}).out, "");
}

// A number that names no part of speech is a usage error, not a table of 動詞;
// what rounds to 1..4 is that part of speech, as in the box.
TEST(ConjugateCliTest, APartOfSpeechNumberOutsideOneToFourIsAUsageError) {
  // The number is rounded before the range check, with halves going to the even neighbour: 0.5
  // becomes 0 and is refused, while 1.5 below becomes 2 and is accepted. Likewise 4.6 becomes 5,
  // -0.4 becomes 0 and 1e2 is 100. The 99 here is a usage error, unlike the 99999 above with its
  // error 6.
  for (const char* answer : {"0", "5", "99", "-1", "0.5", "4.6", "-0.4", "1e2"}) {
    const Result r = RunCli({"conjugate", "--pos", answer, "살다"});
    EXPECT_EQ(r.status, 2) << answer;
    EXPECT_EQ(r.out, "") << answer;
    // The message quotes the answer as it was typed, not the rounded number.
    EXPECT_EQ(r.err, std::string("mestul-cli conjugate: option --pos must be 1 (動詞), 2 (形容詞), 3 (存在詞) or 4 "
                                 "(指定詞), not \"") +
                         answer + "\"\n")
        << answer;
  }
  struct Case {
    const char* answer;
    const char* part;
  } cases[] = {{"1", "動詞"},   {" 1 ", "動詞"}, {"1.4", "動詞"},    {"0.6", "動詞"},  {"1.5", "形容詞"},
               {"2", "形容詞"}, {"3", "存在詞"}, {"4E+0", "指定詞"}, {"4.4", "指定詞"}};
  for (const Case& c : cases) {
    const Result r = RunCli({"conjugate", "--pos", c.answer, "--json", "살다"});
    ASSERT_EQ(r.status, 0) << c.answer << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["partOfSpeech"], c.part) << c.answer;
  }
}

TEST(ConjugateCliTest, StringErrorKeepsTheInterruptedRow) {
  const auto table = nlohmann::json::parse(RunCli({"conjugate", "--pos", "1", "--json", "ㄹㅡ다"}).out);
  EXPECT_EQ(table["error"], 5);
  // Stops the test if the interrupted row was dropped, since row 5 is read next.
  ASSERT_EQ(table["rows"].size(), 6u);
  // The row in which the error struck keeps its caption and one line without items; the five rows
  // before it stay in the table.
  EXPECT_EQ(table["rows"][5], nlohmann::json::parse(R"({"caption":"過去終止形 : ","lines":[[]]})"));
  const Result plain = RunCli({"conjugate", "--pos", "1", "ㄹㅡ다"});
  // In plain text the caption stands alone on its line and the error message follows on the next.
  EXPECT_NE(plain.out.find("過去終止形 : \nエラー5が発生しました\n"), std::string::npos) << plain.out;
}

TEST(ConjugateCliTest, BatchModeAndUsageErrors) {
  // One bad line sets the status to 2 without stopping the batch: 보다 after it still gets its
  // table.
  const Result r = RunCli({"conjugate", "--pos", "1", "--json"}, "가다\r\n\nabc\n보다\n");
  EXPECT_EQ(r.status, 2);
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["stem"], "ㄱㅏ");
  EXPECT_EQ(answers[1]["stem"], "");  // the empty line is the empty input
  // An empty stem still gets a full table, down to a labelled past row.
  EXPECT_EQ(answers[1]["rows"][5]["lines"][0][1]["label"], "< 陰語幹 >");
  EXPECT_EQ(answers[2]["input"], "abc");
  EXPECT_TRUE(answers[2].contains("error"));
  EXPECT_EQ(answers[3]["rows"][5]["lines"].size(), 2u);

  EXPECT_EQ(RunCli({"conjugate", "살다"}).status, 2);              // --pos missing
  EXPECT_EQ(RunCli({"conjugate", "--pos", "1", "x1"}).status, 2);  // not Korean
}

}  // namespace

// --terms textbook: the table's labels in the textbook terms, the class's tag
// round its marker without blanks (in JSON too); traditional or no --terms:
// the labels as they are; anything else a usage error.
TEST(ConjugateCliTest, TermsOption) {
  const Result textbook = RunCli({"conjugate", "--pos", "1", "--terms", "textbook", "듣다"});
  ASSERT_EQ(textbook.status, 0);
  EXPECT_NE(textbook.out.find("過去終止形 : 들었습니다  < 陰語幹 >  <ㄷ変則>\n"), std::string::npos) << textbook.out;
  // Looks for the traditional spacing anywhere in the output, so a label left unconverted in
  // another row is caught as well.
  EXPECT_EQ(textbook.out.find("変則 >"), std::string::npos);
  const Result plain = RunCli({"conjugate", "--pos", "1", "듣다"});
  EXPECT_NE(plain.out.find("過去終止形 : 들었습니다  < 陰語幹 >  < ㄷ 変則 >\n"), std::string::npos) << plain.out;
  // Compares the whole output, since naming the traditional terms must change nothing against the
  // default.
  EXPECT_EQ(RunCli({"conjugate", "--pos", "1", "--terms", "traditional", "듣다"}).out, plain.out);

  // This label is no class tag, so it keeps its inner blanks in the textbook terms.
  const Result obligatory = RunCli({"conjugate", "--pos", "1", "--terms", "textbook", "오다"});
  EXPECT_NE(obligatory.out.find("過去終止形 : 왔습니다  < 縮約必須 >\n"), std::string::npos) << obligatory.out;

  const Result json = RunCli({"conjugate", "--pos", "1", "--json", "--terms", "textbook", "살다"});
  ASSERT_EQ(json.status, 0);
  // The marker stays a separate item key, but the label now contains the ㄹ itself, where the
  // traditional label has blanks in that place.
  EXPECT_NE(json.out.find(R"({"marker":"ㄹ","label":"<ㄹ語幹>"})"), std::string::npos) << json.out;

  const Result wrong = RunCli({"conjugate", "--pos", "1", "--terms", "new", "듣다"});
  EXPECT_EQ(wrong.status, 2);
  // The error must name both accepted values.
  EXPECT_NE(wrong.err.find("textbook or traditional"), std::string::npos) << wrong.err;
}
