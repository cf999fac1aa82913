// mestul-cli forms, run as the built program: the forms of one base in JSON
// and plain text, the six table forms the same as conjugate's words,
// --explain and --dict, the part-of-speech option and batch mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

using Result = mestul::testing::CliResult;
using nlohmann::json;

// Each call makes a new CliRunner, so nothing held in the runner passes from one run to the next.
// A test of batch mode hands its lines over as input.
Result RunCli(const std::vector<std::string>& arguments, const std::string& input = "") {
  return mestul::testing::CliRunner("forms-cli").Run(arguments, input);
}

// An empty or malformed line makes json::parse throw, which fails the test. Output with no lines
// gives an empty vector, so callers that take .at(0) get an exception rather than a read past the
// end.
std::vector<json> JsonLines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// The pointer goes into result, so result must outlive it. An id that is not listed gives nullptr,
// and the callers dereference at once, so they may ask only for ids the command is sure to list.
const json* FormOf(const json& result, const std::string& id) {
  for (const json& form : result["forms"])
    if (form["id"] == id) return &form;
  return nullptr;
}

TEST(FormsCli, JsonHoldsEveryFormOfThePartOfSpeechInRowOrder) {
  const Result r = RunCli({"forms", "--pos", "1", "--json", "살다"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<json> lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 1u);
  const json& result = lines[0];
  EXPECT_EQ(result["base"], "ㅅㅏㄹㄷㅏ");
  EXPECT_EQ(result["partOfSpeech"], 1);
  std::vector<std::string> ids;
  // Without --explain and --dict the two keys must be absent altogether; a null value would fail
  // here, since contains() looks only for the key.
  for (const json& form : result["forms"]) {
    ids.push_back(form["id"]);
    EXPECT_FALSE(form.contains("explanation"));
    EXPECT_FALSE(form.contains("known"));
  }
  const std::vector<std::string> expected{
      "seumnida",  "neun",       "eun",      "eul",      "eumyeon",     "asseumnida", "seumnikka",    "eusimnida",
      "eupsida",   "eusipsio",   "ayo",      "asseoyo",  "eul-geoyeyo", "euseyo",     "eusyeosseoyo", "eulgeyo",
      "eulkkayo",  "neyo",       "jiyo",     "neundeyo", "ji-anayo",    "go-sipeoyo", "go-isseoyo",   "eul-su-isseoyo",
      "aya-haeyo", "a",          "asseo",    "nda",      "atda",        "go",         "jiman",        "aseo",
      "eunikka",   "eumyeonseo", "euryeogo", "neunde",   "ge",          "atdeon"};
  // Comparing whole vectors checks the ids, their order and their number at once, so a form added
  // to or moved in the command's list needs the same change here.
  EXPECT_EQ(ids, expected);
  EXPECT_EQ((*FormOf(result, "ayo"))["name"], "해요体 現在");
  // Words come as jamo, with every variant in one array. The ㄹ of 살 drops before ㅅ, giving 사세요 and
  // 사셔요. In the next check it merges with the ㄹ of the ending, giving 살 거예요 with its space kept.
  EXPECT_EQ((*FormOf(result, "euseyo"))["words"], json({"ㅅㅏㅅㅔㅇㅛ", "ㅅㅏㅅㅕㅇㅛ"}));
  EXPECT_EQ((*FormOf(result, "eul-geoyeyo"))["words"], json({"ㅅㅏㄹ ㄱㅓㅇㅖㅇㅛ"}));
}

// The six forms of the conjugation table are conjugate's words, in its order.
TEST(FormsCli, TheSixTableFormsAreConjugatesWords) {
  // The parts of speech are strings because they go straight into the argument list. The bases
  // cover all four, with regular stems such as 보다 beside changing ones such as 곱다 and 이르다.
  for (const auto& [base, pos] : std::vector<std::pair<std::string, std::string>>{
           {"보다", "1"}, {"묻다", "1"}, {"곱다", "2"}, {"계시다", "3"}, {"의사이다", "4"}, {"이르다", "1"}}) {
    const json table = JsonLines(RunCli({"conjugate", "--pos", pos, "--json", base}).out).at(0);
    const json forms = JsonLines(RunCli({"forms", "--pos", pos, "--json", base}).out).at(0);
    for (std::size_t row = 0; row < 6; ++row) {
      // conjugate nests its words in lines of items, and items without a word are skipped, so the
      // row is flattened to match the flat list of forms. Starting from an array matters for a row
      // with no words: a default json value is null, which does not equal [].
      json words = json::array();
      for (const json& line : table["rows"][row]["lines"])
        for (const json& item : line)
          if (item.contains("word")) words.push_back(item["word"]);
      EXPECT_EQ(forms["forms"][row]["words"], words) << base << " row " << row;
    }
  }
}

TEST(FormsCli, PlainTextIsOneLinePerForm) {
  const Result r = RunCli({"forms", "--pos", "1", "가다"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole output is compared, so spacing, order and the last newline count too. Variants share
  // a line, joined by " / ". The stem 가 has no final, so ㅂ니다 joins it directly as 갑니다, and 가 + 아요
  // contracts to 가요.
  EXPECT_EQ(r.out,
            "現在終止形 : 갑니다\n"
            "現在連体形 : 가는\n"
            "過去連体形 : 간\n"
            "未来連体形 : 갈\n"
            "仮定形 : 가면\n"
            "過去終止形 : 갔습니다\n"
            "합니다体 疑問 : 갑니까\n"
            "합니다体 尊敬 : 가십니다\n"
            "합니다体 勧誘 : 갑시다\n"
            "합니다体 命令 : 가십시오\n"
            "해요体 現在 : 가요\n"
            "해요体 過去 : 갔어요\n"
            "해요体 予定・推量 : 갈 거예요\n"
            "해요体 尊敬 : 가세요 / 가셔요\n"
            "해요体 尊敬過去 : 가셨어요\n"
            "意志 : 갈게요\n"
            "提案・推量 : 갈까요\n"
            "詠嘆 : 가네요\n"
            "確認 : 가지요 / 가죠\n"
            "婉曲 : 가는데요\n"
            "否定 : 가지 않아요\n"
            "希望 : 가고 싶어요\n"
            "進行 : 가고 있어요\n"
            "可能 : 갈 수 있어요\n"
            "義務 : 가야 해요\n"
            "해体 現在 : 가\n"
            "해体 過去 : 갔어\n"
            "한다体 現在 : 간다\n"
            "한다体 過去 : 갔다\n"
            "並列 : 가고\n"
            "逆接 : 가지만\n"
            "理由・先行 : 가서\n"
            "理由 : 가니까\n"
            "同時 : 가면서\n"
            "意図 : 가려고\n"
            "前置き : 가는데\n"
            "副詞形 : 가게\n"
            "過去回想連体形 : 갔던\n");
}

TEST(FormsCli, ExplainGivesEachWordItsDerivation) {
  const json result = JsonLines(RunCli({"forms", "--pos", "1", "--json", "--explain", "돕다"}).out).at(0);
  // The three strings are the stem with its ending, the rule, and the resulting word. For 돕다 with
  // 아요, ㅂ turns into 오, which contracts with 아 to 와, so the result is 도와요.
  for (const json& form : result["forms"]) EXPECT_EQ(form["explanation"].size(), 3u) << form["id"];
  EXPECT_EQ((*FormOf(result, "ayo"))["explanation"], json({"ㄷㅗㅂ ＋ ㅇㅏㅇㅛ", "ㅂ変則: ㅂ→오", "ㄷㅗㅇㅘㅇㅛ"}));
  const Result plain = RunCli({"forms", "--pos", "1", "--explain", "돕다"});
  // Plain text writes syllables where JSON writes jamo, and puts the derivation on its own line
  // below the word, indented by four spaces.
  EXPECT_NE(plain.out.find("해요体 現在 : 도와요\n    돕 ＋ 아요 → ㅂ変則: ㅂ→오 → 도와요\n"), std::string::npos);
}

TEST(FormsCli, DictGivesOneKnownPerWord) {
  const char* saved = std::getenv("MESTUL_DICTIONARY");
  // The value is copied before setenv, which may invalidate the pointer from getenv. The optional
  // keeps a variable that was unset apart from one set to an empty string, so that either state
  // can be restored.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("MESTUL_DICTIONARY", "/nonexistent/ko", 1);
  // No base is given as an argument, so the two lines of input are the bases. A dictionary that is
  // not there is no failure: the forms are still printed and the status is 0.
  const Result missing = RunCli({"forms", "--pos", "1", "--json", "--dict"}, "보다\n가다\n");
  // The environment is restored before the checks, because a failing ASSERT leaves the test at
  // once and would otherwise pass the changed variable on to later tests in this process.
  if (previous)
    ::setenv("MESTUL_DICTIONARY", previous->c_str(), 1);
  else
    ::unsetenv("MESTUL_DICTIONARY");
  EXPECT_EQ(missing.status, 0);
  for (const json& result : JsonLines(missing.out))
    for (const json& form : result["forms"]) {
      // known runs parallel to words, one entry for each. Without a dictionary the entries are
      // null, not false.
      ASSERT_EQ(form["known"].size(), form["words"].size());
      for (const json& known : form["known"]) EXPECT_TRUE(known.is_null());
    }
  // Said once for the whole batch.
  EXPECT_EQ(missing.err.find("not installed"), missing.err.rfind("not installed"));
  EXPECT_NE(missing.err.find("mestul-cli forms: "), std::string::npos);
}

TEST(FormsCli, PartOfSpeechAndInputErrors) {
  // The option left out, a number out of range and a name in place of a number are all refused
  // alike: status 2, nothing on standard output, and a message that names --pos.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"forms", "가다"}, {"forms", "--pos", "5", "가다"}, {"forms", "--pos", "動詞", "가다"}}) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("--pos"), std::string::npos) << r.err;
  }
  // The argument - reads the bases from standard input. One bad line makes the status 2 for the
  // whole batch, yet the lines after it are still answered.
  const Result batch = RunCli({"forms", "--pos", "1", "--json", "-"}, "가다\n\nabc\n먹다\n");
  EXPECT_EQ(batch.status, 2);
  const std::vector<json> lines = JsonLines(batch.out);
  // Four input lines must give four objects, the blank line included, so that output and input can
  // be matched by position. ASSERT is needed because the checks below index the vector.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["base"], "ㄱㅏㄷㅏ");
  EXPECT_EQ(lines[1]["input"], "");
  EXPECT_EQ(lines[2]["input"], "abc");
  EXPECT_TRUE(lines[2].contains("error"));
  EXPECT_EQ(lines[3]["base"], "ㅁㅓㄱㄷㅏ");
}

}  // namespace
