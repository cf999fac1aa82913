// mestul-cli --dict on analyze, conjugate and answer: "known" on every line or
// item with a word, the marks of plain text, output otherwise unchanged, and
// a missing dictionary said once while the commands go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using mestul::testing::CliResult;
using mestul::testing::CliRunner;

bool DictionaryInstalled() { return fs::exists("/usr/share/hunspell/ko_KR.aff"); }

std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Removes every occurrence of `what` from text.
std::string Without(std::string text, const std::string& what) {
  for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
  return text;
}

// Every value of a "known", "altKnown" or "inputKnown" field anywhere in value.
void KnownValues(const nlohmann::json& value, std::vector<nlohmann::json>& found) {
  if (value.is_array())
    for (const auto& element : value) KnownValues(element, found);
  if (!value.is_object()) return;
  for (const auto& [key, element] : value.items()) {
    if (key == "known" || key == "altKnown" || key == "inputKnown") found.push_back(element);
    KnownValues(element, found);
  }
}

// The output of --dict with its additions taken out again: what remains must
// be the output without --dict byte for byte.
std::string WithoutKnown(std::string out) {
  for (const char* field :
       {", \"inputKnown\": true", ", \"inputKnown\": false", ", \"inputKnown\": null", ", \"known\": true",
        ", \"known\": false", ", \"known\": null", ",\"known\":true", ",\"known\":false", ",\"known\":null",
        ",\"altKnown\":true", ",\"altKnown\":false", ",\"altKnown\":null", "★", "?"})
    out = Without(out, field);
  return out;
}

// The dictionary the commands see: the system's, or (set) another base path.
class DictCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* saved = std::getenv("MESTUL_DICTIONARY")) saved_ = saved;
    ::unsetenv("MESTUL_DICTIONARY");
  }
  void TearDown() override {
    if (saved_)
      ::setenv("MESTUL_DICTIONARY", saved_->c_str(), 1);
    else
      ::unsetenv("MESTUL_DICTIONARY");
  }
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }
  CliRunner runner_{"dict-cli"};
  std::optional<std::string> saved_;
};

TEST_F(DictCli, AnalyzeSaysOfEachBaseFormWhetherItIsAWord) {
  if (!DictionaryInstalled()) GTEST_SKIP() << "hunspell-ko is not installed";
  const CliResult run =
      Run({"analyze", "--kind", "1", "--json", "--dict"}, "도왔습니다\n믇습니다\n학생입니다\n돕았습니다\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto answers = JsonLines(run.out);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["inputKnown"], true);
  EXPECT_EQ(answers[0]["lines"], nlohmann::json::parse(R"([{"base": "ㄷㅗㅂㄷㅏ", "label": "<廿変則>の上称過去平叙文",
                                                           "known": true, "gap": false}])"));
  EXPECT_EQ(answers[1]["lines"][0]["base"], "ㅁㅡㄷㄷㅏ");
  EXPECT_EQ(answers[1]["lines"][0]["known"], false);
  EXPECT_EQ(answers[1]["inputKnown"], false);
  // A rule-made form of a real predicate: the base form is a word, the form is not.
  EXPECT_EQ(answers[3]["inputKnown"], false);
  EXPECT_EQ(answers[3]["lines"][0]["base"], "ㄷㅗㅂㄷㅏ");
  EXPECT_EQ(answers[3]["lines"][0]["known"], true);
  // 학생입니다: of its base forms only the noun 학생 is a headword; 학생이다 (the
  // noun with the copula) and 학생이 (with a particle) are real strings, no
  // headwords, and the ㄹ-stem reading 학생일다 is no word.
  std::vector<std::pair<std::string, bool>> bases;
  for (const auto& line : answers[2]["lines"]) bases.emplace_back(line["base"], line["known"]);
  EXPECT_EQ(bases, (std::vector<std::pair<std::string, bool>>{{"ㅎㅏㄱㅅㅐㅇㅇㅣㄷㅏ", false},
                                                              {"ㅎㅏㄱㅅㅐㅇㅇㅣㄹㄷㅏ", false},
                                                              {"ㅎㅏㄱㅅㅐㅇ", true},
                                                              {"ㅎㅏㄱㅅㅐㅇㅇㅣ", false}}));

  // Lines without a base form (a message, a bare prefix, a label alone) get no "known".
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--kind", "3", "먹어"}, {"--kind", "0", "가"}, {"--kind", "2", "ㄱㅏ을"}, {"--kind", "1", ""}}) {
    std::vector<std::string> full{"analyze", "--json", "--dict"};
    full.insert(full.end(), arguments.begin(), arguments.end());
    const auto lines = JsonLines(Run(full).out);
    ASSERT_EQ(lines.size(), 1u) << arguments.back();
    for (const auto& line : lines[0]["lines"]) EXPECT_FALSE(line.contains("known")) << line;
  }

  EXPECT_EQ(Run({"analyze", "--kind", "1", "--dict"}, "도왔습니다\n돕았습니다\n").out,
            "活用形：도왔습니다\n分析 : 돕다★ <廿変則>の上称過去平叙文\n"
            "活用形：돕았습니다?\n分析 : 돕다★ の上称過去平叙文\n");
}

// ★ follows headwords: a base that is only a form of another word (퍼다 and
// 써다 of 푸다 and 쓰다, 하셔다 and 합시다 of 하다) gets none, though each is
// a string hunspell accepts; the real base forms beside them keep theirs.
TEST_F(DictCli, AStarOnlyForAHeadword) {
  if (!DictionaryInstalled()) GTEST_SKIP() << "hunspell-ko is not installed";
  struct Case {
    const char* form;
    std::vector<std::pair<std::string, bool>> bases;  // every base form of kind 1, with its "known"
  } cases[] = {
      {"써요", {{"ㅆㅓㄷㅏ", false}, {"ㅆㅡㄷㅏ", true}}},
      {"하셔요", {{"ㅎㅏㅅㅣㄷㅏ", false}, {"ㅎㅏㅅㅕㄷㅏ", false}}},
      {"합시다", {{"ㅎㅏㅂㅅㅣㄷㅏ", false}, {"ㅎㅏㅂㅅㅣ", false}}},
      {"가요", {{"ㄱㅏㄷㅏ", true}}},
      {"먹어요", {{"ㅁㅓㄱㄷㅏ", true}}},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.form) + "\n";
  const auto answers = JsonLines(Run({"analyze", "--kind", "1", "--json", "--dict"}, input).out);
  ASSERT_EQ(answers.size(), std::size(cases));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    std::vector<std::pair<std::string, bool>> bases;
    for (const auto& line : answers[i]["lines"]) bases.emplace_back(line["base"], line["known"]);
    EXPECT_EQ(bases, cases[i].bases) << cases[i].form;
    EXPECT_EQ(answers[i]["inputKnown"], true) << cases[i].form;  // each form itself is a real word
  }
  EXPECT_EQ(Run({"analyze", "--kind", "1", "--dict", "퍼요"}).out.find("퍼다★"), std::string::npos);
  // The table of 퍼다 (no word): every form is 푸다's, none is 퍼다's.
  EXPECT_EQ(Run({"conjugate", "--pos", "1", "--dict", "퍼다"}).out,
            "現在終止形 : 펍니다?\n現在連体形 : 퍼는?\n過去連体形 : 펀?\n未来連体形 : 펄?\n"
            "仮　定　形 : 퍼면?\n過去終止形 : 펐습니다?  < 縮約形 >\n");
}

TEST_F(DictCli, ConjugateAndAnswerSayOfEachWordWhetherItIsAWord) {
  if (!DictionaryInstalled()) GTEST_SKIP() << "hunspell-ko is not installed";
  const auto table = JsonLines(Run({"conjugate", "--pos", "1", "--json", "--dict", "돕다"}).out);
  ASSERT_EQ(table.size(), 1u);
  int words = 0;
  for (const auto& row : table[0]["rows"])
    for (const auto& line : row["lines"])
      for (const auto& item : line) {
        EXPECT_EQ(item.contains("known"), item.contains("word")) << item;  // words only, not markers or labels
        if (!item.contains("word")) continue;
        ++words;
        EXPECT_EQ(item["known"], true) << item;
      }
  EXPECT_EQ(words, 6);

  // 돕 taken as a regular stem (category 11) gives the rule-made 돕았습니다.
  const auto answers = JsonLines(Run({"answer", "--kind", "6", "--json", "--dict", "--category", "22"}, "돕\n").out +
                                 Run({"answer", "--kind", "6", "--json", "--dict", "--category", "11"}, "돕\n").out +
                                 Run({"answer", "--kind", "6", "--json", "--dict", "--category", "3"}, "개\n").out);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["main"], "ㄷㅗㅇㅘㅆㅅㅡㅂㄴㅣㄷㅏ");
  EXPECT_EQ(answers[0]["known"], true);
  EXPECT_EQ(answers[0]["altKnown"], nullptr);  // no second form
  EXPECT_EQ(answers[1]["main"], "ㄷㅗㅂㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ");
  EXPECT_EQ(answers[1]["known"], false);
  EXPECT_EQ(answers[2]["known"], true);
  EXPECT_EQ(answers[2]["altKnown"], true);  // 갰습니다

  EXPECT_EQ(Run({"answer", "--kind", "6", "--dict", "--category", "11", "돕"}).out, "돕았습니다?\n");
  EXPECT_EQ(Run({"conjugate", "--pos", "1", "--dict", "믇다"}).out,
            "現在終止形 : 믇습니다?\n現在連体形 : 믇는?\n過去連体形 : 믇은?\n未来連体形 : 믇을?\n"
            "仮　定　形 : 믇으면?\n過去終止形 : 믇었습니다?  < 陰語幹 >\n");
}

// --dict only adds: taking its additions out of the output gives the output
// without it, on both streams and in both modes, for many words at once.
TEST_F(DictCli, WithoutTheFlagTheOutputIsWhatItWas) {
  const std::string forms = "도왔습니다\n믇습니다\n학생이죠\n가는\n파랗았습니다\n먹어\n\nabc\n갰습니다\n";
  const std::string bases = "돕다\n묻다\n믇다\n하다\n파랗다\n살다\n\nabc\n";
  const std::vector<std::pair<std::vector<std::string>, std::string>> commands{
      {{"analyze", "--kind", "1"}, forms},
      {{"analyze", "--kind", "2"}, forms},
      {{"conjugate", "--pos", "1"}, bases},
      {{"conjugate", "--pos", "2"}, bases},
      {{"answer", "--category", "22", "--kind", "6"}, "돕\n굽\n개\n"},
      {{"answer", "--category", "3", "--kind", "6"}, "개\n돕\n"}};
  for (const auto& [arguments, input] : commands)
    for (const bool json : {false, true}) {
      std::vector<std::string> plain = arguments;
      if (json) plain.push_back("--json");
      std::vector<std::string> marked = plain;
      marked.push_back("--dict");
      const CliResult without = Run(plain, input), with = Run(marked, input);
      SCOPED_TRACE(arguments[0] + (json ? " --json" : ""));
      // The marks are never part of the output without --dict, so removing them is exact.
      EXPECT_EQ(without.out.find("★"), std::string::npos);
      EXPECT_EQ(without.out.find("?"), std::string::npos);
      EXPECT_NE(with.out, without.out);
      EXPECT_EQ(WithoutKnown(with.out), without.out);
      EXPECT_EQ(with.err, without.err);
      EXPECT_EQ(with.status, without.status);
    }
}

TEST_F(DictCli, WithoutTheDictionaryTheCommandsWorkAndSaySoOnce) {
  ::setenv("MESTUL_DICTIONARY", runner_.File("none").c_str(), 1);
  struct Case {
    std::vector<std::string> arguments;
    std::string input;
  } cases[] = {
      {{"analyze", "--kind", "1"}, "도왔습니다\n믇습니다\n학생이죠\n"},
      {{"conjugate", "--pos", "1"}, "돕다\n믇다\n"},
      {{"answer", "--category", "22", "--kind", "6"}, "돕\n굽\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> plain = c.arguments;
    plain.push_back("--dict");
    const CliResult text = Run(plain, c.input);
    plain.push_back("--json");
    const CliResult json = Run(plain, c.input);
    for (const CliResult* run : {&text, &json}) {
      EXPECT_EQ(run->status, 0);
      // One notice for the batch, naming the setting, the file tried and why it failed
      // (hunspell-ko itself may well be installed).
      EXPECT_EQ(run->err, "mestul-cli " + c.arguments[0] + ": the dictionary MESTUL_DICTIONARY names cannot be used (" +
                              runner_.File("none").string() + ".aff: No such file or directory); \"known\" is null\n");
    }
    // No marks in plain text; "known": null (not a guess) in JSON.
    EXPECT_EQ(text.out, Run(c.arguments, c.input).out);
    std::vector<nlohmann::json> known;
    for (const auto& answer : JsonLines(json.out)) KnownValues(answer, known);
    EXPECT_FALSE(known.empty());
    for (const auto& value : known) EXPECT_TRUE(value.is_null()) << value;
  }
  const std::string tried = runner_.File("none").string() + ".aff: No such file or directory)";
  // Named by its .aff, the dictionary is that file's (no "none.aff.aff").
  ::setenv("MESTUL_DICTIONARY", (runner_.File("none").string() + ".aff").c_str(), 1);
  EXPECT_EQ(
      Run({"analyze", "--kind", "1", "--dict", "가요"}).err,
      "mestul-cli analyze: the dictionary MESTUL_DICTIONARY names cannot be used (" + tried + "; \"known\" is null\n");
  // exercises --check has no "known": its notice says what it leaves out.
  std::ofstream(runner_.File("lesson.tsv")) << "가다\t1\t行く\n";
  const CliResult check = Run({"exercises", "--check", "--dict", runner_.File("lesson.tsv").string()});
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.err, "mestul-cli exercises: the dictionary MESTUL_DICTIONARY names cannot be used (" + tried +
                           "; the dictionary forms are not looked up\n");
}

}  // namespace
