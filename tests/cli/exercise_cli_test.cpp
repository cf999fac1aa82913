// mestul-cli answer and exercises, run as the built program over the
// exercise fixtures: golden outputs, exit statuses and batch mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;

// The trailing slash lets a test append a bare file name, as in kFixtures + "sample.stm".
const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

using mestul::testing::CliResult;

// GoogleTest builds a new fixture object for each TEST_F, so no two tests share a runner.
class ExerciseCliTest : public ::testing::Test {
 protected:
  // The default empty input suits calls that name their stem or file as an argument; batch tests
  // pass one stem per line instead.
  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return runner_.Run(arguments, input);
  }
  const fs::path& folder() const { return runner_.folder(); }

 private:
  mestul::testing::CliRunner runner_{"exercise-cli"};
};

TEST_F(ExerciseCliTest, AnswerJsonAndPlain) {
  // Category 3 with kind 6 has two accepted forms, so "main" and "alt" are both filled. Both sides
  // are parsed as ordered_json and dumped again: spacing in the expected text drops out, while a
  // change in key order still fails.
  const CliResult json = Run({"answer", "--category", "3", "--kind", "6", "--json", "개"});
  EXPECT_EQ(json.status, 0);
  // Keys in the order the command documents.
  EXPECT_EQ(nlohmann::ordered_json::parse(json.out).dump(),
            nlohmann::ordered_json::parse(R"({"stem": "ㄱㅐ", "category": 3, "kind": 6,
                                      "main": "ㄱㅐㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ", "alt": "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"})")
                .dump());

  EXPECT_EQ(Run({"answer", "--category", "24", "--kind", "6", "여쭙"}).out, "여쭈웠습니다\n");
  // A stem may also be typed as single letters; the answer is still written in syllables. The
  // final ㄹ of 살 drops before 는, giving 사는.
  EXPECT_EQ(Run({"answer", "--category", "29", "--kind", "2", "ㅅㅏㄹ"}).out, "사는\n");
}

// A category or kind that does not exist is a usage error: no answers built for it.
TEST_F(ExerciseCliTest, AnswerRefusesCategoriesAndKindsThatDoNotExist) {
  // message holds only the part after "mestul-cli answer: "; the loop adds that prefix and the
  // line end, then compares the whole of stderr.
  struct Case {
    const char* category;
    const char* kind;
    const char* message;
  } cases[] = {
      {"0", "1", "option --category must be 1..61, not 0"},   {"62", "1", "option --category must be 1..61, not 62"},
      {"-1", "1", "option --category must be 1..61, not -1"}, {"1", "0", "option --kind must be 1..6, not 0"},
      {"1", "7", "option --kind must be 1..6, not 7"},        {"99", "9", "option --category must be 1..61, not 99"},
  };
  for (const Case& c : cases)
    for (const bool json : {false, true}) {
      // "-1" stands as an argument of its own after --category, so it has to be read as that
      // option's value and not as another option. In the 99/9 row both numbers are out of range
      // and only the category is named, which fixes the order of the checks.
      std::vector<std::string> arguments{"answer", "--category", c.category, "--kind", c.kind, "먹"};
      if (json) arguments.push_back("--json");
      const CliResult r = Run(arguments, "");
      EXPECT_EQ(r.status, 2) << c.message;
      // Holds with --json too: a bad option leaves standard output empty, unlike a bad stem in a
      // batch, which gets a JSON line with "error".
      EXPECT_EQ(r.out, "") << c.message;
      EXPECT_EQ(r.err, std::string("mestul-cli answer: ") + c.message + "\n");
    }
  // The ends of both ranges are questions.
  EXPECT_EQ(Run({"answer", "--category", "1", "--kind", "1", "가"}).out, "갑니다\n");
  EXPECT_EQ(Run({"answer", "--category", "61", "--kind", "6", "길"}).out, "길었습니다\n");
}

// A stem of another class than its category's: the category's answers, and
// the reason as exercises --check gives it (stderr, or "misfit"), exit 1.
TEST_F(ExerciseCliTest, AnswerSaysWhenTheStemDoesNotFitItsCategory) {
  // One text serves both modes, so the wording on stderr and in "misfit" cannot drift apart. It
  // names the dictionary form 가다, although the stem passed in is 가.
  const std::string misfit = "「가다」は分類番号 56（形容詞ㅎ変則[56]]）に合いません：「ㅎ」で終わる語幹ではありません";
  const CliResult plain = Run({"answer", "--category", "56", "--kind", "6", "가"});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.err, "mestul-cli answer: " + misfit + "\n");
  const CliResult json = Run({"answer", "--category", "56", "--kind", "6", "--json", "가"});
  EXPECT_EQ(json.status, 1);
  // With --json the reason moves into the answer itself, and stderr stays empty.
  EXPECT_EQ(json.err, "");
  EXPECT_EQ(nlohmann::json::parse(json.out)["misfit"], misfit);
  // Each misfit of a batch is named; a fitting stem is answered as ever.
  const CliResult batch = Run({"answer", "--category", "56", "--kind", "6"}, "빨갛\n가\n노랗\n");
  // One misfit among three stems is enough for exit 1, even though a fitting stem comes last.
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(batch.out.substr(0, batch.out.find('\n')), "빨갰습니다");
  // Comparing all of stderr also proves that 빨갛 and 노랗 caused no message.
  EXPECT_EQ(batch.err, "mestul-cli answer: " + misfit + "\n");
  const CliResult fits = Run({"answer", "--category", "56", "--kind", "6", "--json", "빨갛"});
  EXPECT_EQ(fits.status, 0);
  EXPECT_FALSE(nlohmann::json::parse(fits.out).contains("misfit"));
  // A usage error of a line still wins: exit 2.
  EXPECT_EQ(Run({"answer", "--category", "56", "--kind", "6"}, "가\nka\n").status, 2);
}

TEST_F(ExerciseCliTest, AnswerExplainAddsTheDerivationAndChangesNothingWithout) {
  // The explanation runs from stem plus ending, through the rule applied, to the finished form, so
  // its last element equals "main".
  const CliResult json = Run({"answer", "--category", "22", "--kind", "6", "--json", "--explain", "돕"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(nlohmann::ordered_json::parse(json.out).dump(),
            nlohmann::ordered_json::parse(R"({"stem": "ㄷㅗㅂ", "category": 22, "kind": 6,
                                      "main": "ㄷㅗㅇㅘㅆㅅㅡㅂㄴㅣㄷㅏ", "alt": "",
                                      "explanation": ["ㄷㅗㅂ ＋ ㅇㅏㅆㅅㅡㅂㄴㅣㄷㅏ", "ㅂ変則陽語幹: ㅂ→ㅇㅗ・ㅗ＋ㅏ→ㅘ",
                                                      "ㄷㅗㅇㅘㅆㅅㅡㅂㄴㅣㄷㅏ"]})")
                .dump());
  EXPECT_EQ(Run({"answer", "--category", "3", "--kind", "6", "--explain", "개"}).out,
            "개었습니다/갰습니다\n개 ＋ 었습니다 → 母音陰語幹: 変化なし → 개었습니다 → 縮約形: ㅐ＋ㅓ→ㅐ → 갰습니다\n");
  // A kind that does not exist builds nothing: a usage error, nothing to explain.
  EXPECT_EQ(Run({"answer", "--category", "1", "--kind", "9", "--json", "--explain", "가"}).status, 2);
  // Without --explain the output is byte for byte what it was, in every form and in batch mode.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"answer", "--category", "22", "--kind", "6", "돕"},
        std::vector<std::string>{"answer", "--category", "22", "--kind", "6", "--json", "돕"},
        std::vector<std::string>{"answer", "--category", "20", "--kind", "6", "--json", "-"}}) {
    // Only the "-" case takes its stems from this input; the other two name 돕 as an argument.
    const CliResult plain = Run(arguments, "하\n먹\n");
    std::vector<std::string> explained = arguments;
    // Here the flag goes directly after the command name, while the calls above put it behind the
    // other options; both places must work.
    explained.insert(explained.begin() + 1, "--explain");
    const CliResult withExplain = Run(explained, "하\n먹\n");
    EXPECT_EQ(withExplain.status, plain.status);
    // Without this check the comparison would also pass if --explain had no effect at all.
    EXPECT_NE(withExplain.out, plain.out);
    // The arrow would betray a derivation in plain text, the key "explanation" one in JSON.
    EXPECT_EQ(plain.out.find("→"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find("explanation"), std::string::npos) << plain.out;
  }
  EXPECT_EQ(Run({"answer", "--category", "22", "--kind", "6", "돕"}).out, "도왔습니다\n");
  // Compared as raw text, not parsed, so spacing, key order and the line end are fixed as well.
  EXPECT_EQ(Run({"answer", "--category", "20", "--kind", "6", "--json"}, "하\n").out,
            R"({"stem":"ㅎㅏ","category":20,"kind":6,"main":"ㅎㅏㅇㅕㅆㅅㅡㅂㄴㅣㄷㅏ","alt":"ㅎㅐㅆㅅㅡㅂㄴㅣㄷㅏ"})"
            "\n");
}

TEST_F(ExerciseCliTest, AnswerErrorsAndBatch) {
  EXPECT_EQ(Run({"answer", "--kind", "1", "가"}).status, 2);
  EXPECT_EQ(Run({"answer", "--category", "x", "--kind", "1", "가"}).status, 2);
  EXPECT_EQ(Run({"answer", "--category", "1", "--kind", "1", "ka"}).status, 2);

  // Three lines go in: 가, the unusable ka and an empty one. The bad line does not stop the batch,
  // but it decides the exit status.
  const CliResult batch = Run({"answer", "--category", "1", "--kind", "1", "--json"}, "가\nka\n\n");
  EXPECT_EQ(batch.status, 2);
  std::vector<nlohmann::json> lines;
  // Cuts the output at each line end and parses every piece by itself. Text after the last line
  // end would be skipped, and a piece that is not JSON throws and fails the test.
  for (std::size_t start = 0, end; (end = batch.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(nlohmann::json::parse(batch.out.substr(start, end - start)));
  // Must be an ASSERT: the lines below index up to lines[2].
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["main"], "ㄱㅏㅂㄴㅣㄷㅏ");
  EXPECT_EQ(lines[1]["input"], "ka");
  EXPECT_TRUE(lines[1].contains("error"));
  EXPECT_EQ(lines[2]["main"], "ㅂㄴㅣㄷㅏ");  // the empty input is a vowel stem
}

TEST_F(ExerciseCliTest, ExercisesListsEveryEntryWithItsAnswers) {
  // Columns are separated by tabs, with a second form joined to the first by a slash. 살다 has no
  // note, yet its empty column stays, so the answers keep their positions.
  const CliResult plain = Run({"exercises", kFixtures + "sample.stm"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.out,
            "1\t가다\t1\t動詞母音陽語幹[1]]\t行く\t갑니다\t가는\t간\t갈\t가면\t갔습니다\n"
            "2\t먹다\t12\t動詞子音陰語幹[12]]\t食べる\t먹습니다\t먹는\t먹은\t먹을\t먹으면\t먹었습니다\n"
            "3\t개다\t3\t動詞母音陰語幹[3]]\t晴れる, 畳む\t갭니다\t개는\t갠\t갤\t개면\t개었습니다/갰습니다\n"
            "4\t보다\t5\t動詞母音陽語幹[5]]\t見る\t봅니다\t보는\t본\t볼\t보면\t보았습니다/봤습니다\n"
            "5\t살다\t29\t動詞ㄹ語幹陽語幹[29]]\t\t삽니다\t사는\t산\t살\t살면\t살았습니다\n"
            "6\t뵙다\t24\t動詞ㅂ変則特殊語幹[24]]\tお目にかかる\t뵙습니다\t뵙는\t뵌\t뵐\t뵈면\t뵈었습니다/뵀습니다\n");

  const CliResult json = Run({"exercises", "--json", kFixtures + "sample.stm"});
  EXPECT_EQ(json.status, 0);
  const auto result = nlohmann::ordered_json::parse(json.out);
  // Returns the keys in the order they were written, so comparing the vectors checks order as well
  // as presence.
  auto keys = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) names.push_back(item.key());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(keys(result), (Names{"file", "count", "entries", "problems"}));
  EXPECT_EQ(keys(result["entries"][0]), (Names{"index", "stem", "category", "categoryName", "note", "answers"}));
  EXPECT_EQ(keys(result["entries"][0]["answers"][0]), (Names{"kind", "main", "alt"}));
  EXPECT_EQ(result["count"], 6);
  EXPECT_EQ(result["problems"], nlohmann::ordered_json::array());
  // Array position 2 carries "index" 3, since entries count from 1. In JSON the stem is given as
  // letters without 다, where the plain listing shows 개다.
  const auto& third = result["entries"][2];
  EXPECT_EQ(third["index"], 3);
  EXPECT_EQ(third["stem"], "ㄱㅐ");
  EXPECT_EQ(third["categoryName"], "動詞母音陰語幹[3]]");
  EXPECT_EQ(third["note"], "晴れる, 畳む");
  ASSERT_EQ(third["answers"].size(), 6u);
  EXPECT_EQ(third["answers"][5], nlohmann::ordered_json::parse(R"({"kind": 6, "main": "ㄱㅐㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ",
                                                             "alt": "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"})"));
}

TEST_F(ExerciseCliTest, ExercisesNamesEntryAndLineOfProblems) {
  const CliResult broken = Run({"exercises", "--json", kFixtures + "broken.stm"});
  // Problems inside a readable file give exit 1, and the JSON result is still written in full.
  EXPECT_EQ(broken.status, 1);
  const auto result = nlohmann::ordered_json::parse(broken.out);
  std::vector<std::string> problemKeys;
  for (const auto& item : result["problems"][0].items()) problemKeys.push_back(item.key());
  EXPECT_EQ(problemKeys, (std::vector<std::string>{"entry", "line", "message"}));
  EXPECT_EQ(result["count"], 4);
  ASSERT_EQ(result["problems"].size(), 4u);
  EXPECT_EQ(result["problems"][0]["entry"], 2);
  EXPECT_EQ(result["problems"][0]["line"], 2);
  EXPECT_EQ(result["problems"][3]["entry"], 5);
  EXPECT_EQ(result["problems"][3]["line"], 5);
  // Problems go to stderr as well as into the JSON, unlike the misfit of answer, which --json
  // keeps off stderr.
  EXPECT_NE(broken.err.find("broken.stm:3: entry 3: "), std::string::npos) << broken.err;

  // A file that cannot be read is exit 2, not 1, but standard output still holds a parseable
  // result: no entries and a single problem.
  const CliResult missing = Run({"exercises", "--json", kFixtures + "missing.stm"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(nlohmann::json::parse(missing.out)["count"], 0);
  EXPECT_EQ(nlohmann::json::parse(missing.out)["problems"].size(), 1u);
  EXPECT_NE(missing.err.find("読めません"), std::string::npos);

  EXPECT_EQ(Run({"exercises"}).status, 2);
}

}  // namespace
