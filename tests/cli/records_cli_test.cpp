// mestul-cli records, run as the built program over record files written by
// the program's own record step and over damaged ones: the drills, the
// summaries, the problems, the class table and the exit statuses.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conjugation/forms.h"
#include "exercise/answers.h"
#include "exercise/records.h"
#include "support/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using mestul::DrillRecord;
using mestul::testing::CliResult;
using Json = nlohmann::ordered_json;

// A drill of ten questions on entries 1..10, the first `right` of them right.
DrillRecord Drill(const std::string& date, int kind, int right) {
  DrillRecord record;
  record.Date = date;
  record.Kind = kind;
  record.CorrectCount = right;
  for (int i = 0; i < mestul::kQuestionsPerDrill; ++i)
    record.Questions[static_cast<std::size_t>(i)] = {i + 1, i < right ? 1 : 0};
  return record;
}

std::vector<Json> JsonLines(const std::string& out) {
  std::vector<Json> lines;
  for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(Json::parse(out.substr(start, end - start)));
  return lines;
}

class RecordsCliTest : public ::testing::Test {
 protected:
  CliResult Run(const std::vector<std::string>& arguments) { return runner_.Run(arguments); }
  std::string Path(const std::string& name) const { return runner_.File(name).string(); }

  // Stores the drills as the exercise window does at the end of each drill:
  // the learner registered under `learner` (".scr" is added), the first drill
  // starting the file afresh and the others appended.  Returns the file's path.
  std::string WriteThroughTheProgram(const std::string& learner, const std::vector<DrillRecord>& drills) {
    std::string name = Path(learner);
    int mode = mestul::kRecordAfresh;
    for (const auto& drill : drills) {
      const mestul::RecordWriteResult written = mestul::WriteDrillRecord(name, mode, drill);
      EXPECT_TRUE(written.written) << written.message;
    }
    EXPECT_EQ(name, Path(learner + ".scr"));
    return name;
  }

  std::string WriteBytes(const std::string& name, const std::string& content) {
    std::ofstream(Path(name), std::ios::binary) << content;
    return Path(name);
  }

 private:
  mestul::testing::CliRunner runner_{"records-cli"};
};

TEST_F(RecordsCliTest, FileWrittenByTheProgramInJsonAndPlainText) {
  DrillRecord mixed = Drill("01-05-1996", 6, 7);
  mixed.Questions[0] = {123, 0};  // a wrong first answer on entry 123
  mixed.Questions[9] = {3000, 1};
  const std::string path = WriteThroughTheProgram(
      "hanako", {Drill("12-19-1995", 6, 9), Drill("12-20-1995", 1, 10), mixed, Drill("11-30-1995", 1, 5)});

  const CliResult json = Run({"records", "--json", path});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.err, "");
  const std::vector<Json> objects = JsonLines(json.out);
  ASSERT_EQ(objects.size(), 1u);
  const Json& result = objects[0];
  EXPECT_EQ(result["file"], path);
  EXPECT_EQ(result["learner"], "hanako");
  ASSERT_EQ(result["drills"].size(), 4u);
  Json questions = Json::array();
  for (int i = 1; i <= 10; ++i) questions.push_back({{"index", i}, {"result", i <= 9 ? 1 : 0}});
  EXPECT_EQ(result["drills"][0].dump(), Json({{"block", 1},
                                              {"line", 1},
                                              {"date", "12-19-1995"},
                                              {"kind", 6},
                                              {"kindName", "過去終止形"},
                                              {"count", 9},
                                              {"review", false},
                                              {"questions", questions}})
                                            .dump());
  const Json& third = result["drills"][2];
  EXPECT_EQ(third["block"], 3);
  EXPECT_EQ(third["line"], 27);  // 13 lines a block
  EXPECT_EQ(third["questions"][0].dump(), R"({"index":123,"result":0})");
  EXPECT_EQ(third["questions"][9].dump(), R"({"index":3000,"result":1})");
  // The means per kind in kind order; first and last by the calendar, not by
  // file order (the fourth drill is the oldest) nor by the text of the date.
  EXPECT_EQ(result["summary"].dump(),
            Json::parse(R"({"drills": 4, "reviews": 0, "first": "11-30-1995", "last": "01-05-1996", "kinds": [
                  {"kind": 1, "kindName": "現在終止形", "drills": 2, "right": 15, "meanScore": 7.5},
                  {"kind": 6, "kindName": "過去終止形", "drills": 2, "right": 16, "meanScore": 8.0}]})")
                .dump());
  EXPECT_EQ(result["problems"], Json::array());

  const CliResult plain = Run({"records", path});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(plain.out, "== " + path +
                           "（hanako）\n"
                           "1\t12-19-1995\t過去終止形\t9\t1○ 2○ 3○ 4○ 5○ 6○ 7○ 8○ 9○ 10×\n"
                           "2\t12-20-1995\t現在終止形\t10\t1○ 2○ 3○ 4○ 5○ 6○ 7○ 8○ 9○ 10○\n"
                           "3\t01-05-1996\t過去終止形\t7\t123× 2○ 3○ 4○ 5○ 6○ 7○ 8× 9× 3000○\n"
                           "4\t11-30-1995\t現在終止形\t5\t1○ 2○ 3○ 4○ 5○ 6× 7× 8× 9× 10×\n"
                           "学習回数\t4\t11-30-1995〜01-05-1996\n"
                           "現在終止形\t2 回\t平均 7.5\n"
                           "過去終止形\t2 回\t平均 8.0\n");
}

// A drill whose words were kept beside the record: each question names its
// word (and category) in JSON and in plain text; the drill stored before
// the words were kept reads as it did.
TEST_F(RecordsCliTest, WordsKeptBesideTheRecordAreNamed) {
  const std::string path = WriteThroughTheProgram("jiro", {Drill("12-19-1995", 1, 10)});
  const DrillRecord asked = Drill("12-20-1995", 1, 9);
  std::string name = path;
  int mode = mestul::kRecordAppend;
  ASSERT_TRUE(mestul::WriteDrillRecord(name, mode, asked).written);
  std::vector<mestul::ExerciseEntry> list;
  for (const char* word : {"받다", "먹다", "가다", "오다", "보다", "살다", "알다", "읽다", "듣다", "춥다"}) {
    const mestul::JamoString jamo = *mestul::JamoFromKorean(word);
    list.push_back({jamo.substr(0, jamo.size() - 2), 1, {}});  // without 다 (two jamo)
  }
  ASSERT_EQ(mestul::StoreRecordWords(path, asked, *mestul::WordsOfDrill(asked, list), false), "");

  const std::vector<Json> objects = JsonLines(Run({"records", "--json", path}).out);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["drills"][0]["questions"][0].dump(), R"({"index":1,"result":1})");
  EXPECT_EQ(objects[0]["drills"][1]["questions"][0].dump(), R"({"index":1,"result":1,"word":"받다","category":1})");
  EXPECT_EQ(objects[0]["drills"][1]["questions"][9].dump(), R"({"index":10,"result":0,"word":"춥다","category":1})");
  EXPECT_EQ(objects[0]["problems"], Json::array());
  const std::string plain = Run({"records", path}).out;
  EXPECT_NE(plain.find("1\t12-19-1995\t現在終止形\t10\t1○ 2○ 3○"), std::string::npos) << plain;
  EXPECT_NE(
      plain.find("\t9\t1○(받다) 2○(먹다) 3○(가다) 4○(오다) 5○(보다) 6○(살다) 7○(알다) 8○(읽다) 9○(듣다) 10×(춥다)\n"),
      std::string::npos)
      << plain;
}

// A drill of 3 right and its review (all right at last): the review is
// marked and counted apart, and the means are the drill's alone.
TEST_F(RecordsCliTest, ReviewsAreReportedApart) {
  DrillRecord review = Drill("12-19-1995", 1, 10);
  review.Review = true;
  const std::string path = WriteThroughTheProgram("taro", {Drill("12-19-1995", 1, 3), review});
  const CliResult plain = Run({"records", path});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out, "== " + path +
                           "（taro）\n"
                           "1\t12-19-1995\t現在終止形\t3\t1○ 2○ 3○ 4× 5× 6× 7× 8× 9× 10×\n"
                           "2\t12-19-1995\t現在終止形（復習）\t10\t1○ 2○ 3○ 4○ 5○ 6○ 7○ 8○ 9○ 10○\n"
                           "学習回数\t1\t12-19-1995〜12-19-1995\n"
                           "復習回数\t1\n"
                           "現在終止形\t1 回\t平均 3.0\n");
  const std::vector<Json> objects = JsonLines(Run({"records", "--json", path}).out);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["drills"][0]["review"], false);
  EXPECT_EQ(objects[0]["drills"][1]["review"], true);
  EXPECT_EQ(objects[0]["summary"]["drills"], 1);
  EXPECT_EQ(objects[0]["summary"]["reviews"], 1);
  EXPECT_EQ(objects[0]["summary"]["kinds"][0]["meanScore"], 3.0);
}

// The peak resident size (KB) of mestul-cli run with the arguments to its end.
long PeakKilobytes(const std::vector<std::string>& arguments) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(MESTUL_CLI_PATH)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(MESTUL_CLI_PATH, argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  return usage.ru_maxrss;
}

// Memory stays within what the largest file needs, however many files there
// are: twelve names of one file of 30,000 drills need about what one does.
TEST_F(RecordsCliTest, MemoryDoesNotGrowWithTheNumberOfFiles) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer holds freed memory back (its quarantine)";
#endif
  const std::string block = mestul::EncodeRecordBlock(Drill("12-19-1995", 1, 7));
  std::string content;
  for (int i = 0; i < 30000; ++i) content += block;
  const std::string longest = WriteBytes("long.scr", content);
  std::vector<std::string> arguments{"records", longest};
  for (int i = 1; i < 12; ++i) {
    fs::create_symlink(longest, Path("name" + std::to_string(i) + ".scr"));
    arguments.push_back(Path("name" + std::to_string(i) + ".scr"));
  }
  const long one = PeakKilobytes({"records", longest});
  const long twelve = PeakKilobytes(arguments);
  EXPECT_LT(twelve, one + 16 * 1024) << "one file: " << one << " KB, twelve: " << twelve << " KB";
}

// A Shift-JIS file name: decoded for reading, its bytes in hex for opening.
TEST_F(RecordsCliTest, JsonGivesAShiftJisNameDecodedAndAsItsBytes) {
  const std::string taro = "\x83\x5E\x83\x8D\x83\x45";  // タロウ in Shift-JIS
  const std::string path = WriteThroughTheProgram(taro, {Drill("12-19-1995", 1, 3)});
  const std::vector<Json> objects = JsonLines(Run({"records", "--json", path}).out);
  ASSERT_EQ(objects.size(), 1u);
  const std::string shown = objects[0]["file"];
  const std::string decoded = "/タロウ.scr";
  EXPECT_EQ(shown.substr(shown.size() - decoded.size()), decoded);
  EXPECT_EQ(objects[0]["learner"], "タロウ");
  std::string hex;
  for (const char c : path) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    hex += two;
  }
  EXPECT_EQ(objects[0]["fileBytes"], hex);
  // A UTF-8 name is given as it is, with no bytes.
  const std::vector<Json> plain =
      JsonLines(Run({"records", "--json", WriteThroughTheProgram("hanako", {Drill("12-19-1995", 1, 3)})}).out);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_FALSE(plain[0].contains("fileBytes"));
}

TEST_F(RecordsCliTest, DamagedFileListsWhatCanBeReadAndEveryProblem) {
  using mestul::EncodeRecordBlock;
  std::string shortCount = EncodeRecordBlock(Drill("12-20-1995", 2, 4));
  shortCount.replace(shortCount.find("\r\n 4 \r\n") + 2, 3, " x ");  // line 3 of block 2 (line 16)
  DrillRecord odd = Drill("02-30-1996", 99, 3);                      // no such date, no such kind
  odd.Questions[0].EntryIndex = 0;
  odd.Questions[1].Result = 2;
  DrillRecord miscounted = Drill("01-03-1996", 3, 4);
  miscounted.CorrectCount = 5;  // four ○ in its questions
  const std::string path =
      WriteBytes("damaged.scr", EncodeRecordBlock(Drill("12-19-1995", 1, 7)) + shortCount + EncodeRecordBlock(odd) +
                                    EncodeRecordBlock(miscounted) + EncodeRecordBlock(Drill("01-05-1996", 1, 9)) +
                                    "\x1A" + EncodeRecordBlock(Drill("01-06-1996", 4, 10)));
  const std::size_t afterMark = EncodeRecordBlock(Drill("01-06-1996", 4, 10)).size();

  const CliResult json = Run({"records", "--json", path});
  EXPECT_EQ(json.status, 3);  // read, with problems
  const std::vector<Json> objects = JsonLines(json.out);
  ASSERT_EQ(objects.size(), 1u);
  const Json& result = objects[0];
  // Every well-formed block before the end mark, odd values and all; the
  // block after the mark is not read.
  std::vector<std::pair<int, int>> places;
  for (const auto& drill : result["drills"]) places.emplace_back(drill["block"], drill["line"]);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {3, 27}, {4, 40}, {5, 53}}));
  EXPECT_EQ(result["drills"][1]["kindName"], nullptr);
  // The kind-99 drill counts as a drill but in no mean; the bad date in no date.
  EXPECT_EQ(result["summary"].dump(),
            Json::parse(R"({"drills": 4, "reviews": 0, "first": "12-19-1995", "last": "01-05-1996", "kinds": [
                  {"kind": 1, "kindName": "現在終止形", "drills": 2, "right": 16, "meanScore": 8.0},
                  {"kind": 3, "kindName": "過去連体形", "drills": 1, "right": 5, "meanScore": 5.0}]})")
                .dump());

  struct Expected {
    int block, line;
    std::string message;
  };
  const std::vector<Expected> expected{
      {2, 16, "学習記録の第 2 件目（14 行目から）が壊れています（16 行目）"},
      {3, 27, "学習記録の第 3 件目（27 行目から）：学習日「02-30-1996」は月-日-年の正しい日付ではありません"},
      {3, 27,
       "学習記録の第 3 件目（27 行目から）：練習の種類 99 は 1〜" + std::to_string(mestul::LastDrillKind()) +
           " でも 100 でもありません"},
      {3, 27, "学習記録の第 3 件目（27 行目から）：第 1 問の問題番号 0 は 1〜3000 にありません"},
      {3, 27, "学習記録の第 3 件目（27 行目から）：第 2 問の結果 2 は 0（×）でも 1（○）でもありません"},
      {4, 40, "学習記録の第 4 件目（40 行目から）：正解数 5 が○の数 4 と合いません"},
      {0, 66, "ファイル終端記号（Ctrl+Z）の後の " + std::to_string(afterMark) + " バイトは読みません"},
  };
  ASSERT_EQ(result["problems"].size(), expected.size()) << result["problems"].dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Json& problem = result["problems"][i];
    EXPECT_EQ(problem["block"], expected[i].block) << i;
    EXPECT_EQ(problem["line"], expected[i].line) << i;
    EXPECT_EQ(problem["message"], expected[i].message) << i;
  }

  // Plain text: the same drills on standard output, the problems on standard
  // error, each with the file and line.
  const CliResult plain = Run({"records", path});
  EXPECT_EQ(plain.status, 3);
  EXPECT_NE(plain.out.find("\n3\t02-30-1996\t（練習の種類 99 ）\t3\t0○ 2? 3○ 4× "), std::string::npos) << plain.out;
  EXPECT_NE(
      plain.out.find("学習回数\t4\t12-19-1995〜01-05-1996\n現在終止形\t2 回\t平均 8.0\n過去連体形\t1 回\t平均 5.0\n"),
      std::string::npos)
      << plain.out;
  EXPECT_EQ(plain.out.find("01-06-1996"), std::string::npos);
  EXPECT_NE(plain.err.find(path + ":16: block 2: 学習記録の第 2 件目（14 行目から）が壊れています（16 行目）\n"),
            std::string::npos)
      << plain.err;
  EXPECT_NE(plain.err.find(path + ":66: ファイル終端記号"), std::string::npos) << plain.err;
}

TEST_F(RecordsCliTest, EndMarkAloneAndEmptyFileAreNoProblems) {
  const std::string block = mestul::EncodeRecordBlock(Drill("12-19-1995", 5, 6));
  const std::string dos = WriteBytes("dos.scr", block + "\x1A");  // how old DOS files end
  const CliResult marked = Run({"records", "--json", dos});
  EXPECT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(JsonLines(marked.out).at(0)["drills"].size(), 1u);

  const CliResult empty = Run({"records", WriteBytes("empty.scr", "")});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "== " + Path("empty.scr") + "（empty）\nデータが記録されていません\n");
}

TEST_F(RecordsCliTest, ClassTableOfSeveralFiles) {
  const std::string taro = WriteThroughTheProgram("taro", {Drill("12-19-1995", 1, 6), Drill("12-20-1995", 1, 9)});
  const std::string hanako = WriteThroughTheProgram("HANAKO", {Drill("12-19-1995", 2, 10), Drill("12-21-1995", 6, 3)});
  fs::rename(hanako, Path("HANAKO.SCR"));  // the extension in any case is no part of the name

  const CliResult plain = Run({"records", taro, Path("HANAKO.SCR")});
  EXPECT_EQ(plain.status, 0) << plain.err;
  const std::string table =
      "\n学習者\t現在終止形\t現在連体形\t過去連体形\t未来連体形\t仮定形\t過去終止形\n"
      "taro\t7.5\t-\t-\t-\t-\t-\n"
      "HANAKO\t-\t10.0\t-\t-\t-\t3.0\n";
  ASSERT_GE(plain.out.size(), table.size());
  EXPECT_EQ(plain.out.substr(plain.out.size() - table.size()), table) << plain.out;
  EXPECT_NE(plain.out.find("== " + Path("HANAKO.SCR") + "（HANAKO）\n"), std::string::npos);

  // JSON: one object per file, one per line, and no table (the summaries hold it).
  const CliResult json = Run({"records", "--json", taro, Path("HANAKO.SCR")});
  EXPECT_EQ(json.status, 0);
  const std::vector<Json> objects = JsonLines(json.out);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]["learner"], "taro");
  EXPECT_EQ(objects[1]["learner"], "HANAKO");

  // Learners of the same name in two folders are told apart by their paths;
  // a file that cannot be read keeps its row and makes the status 2.
  fs::create_directory(Path("other"));
  fs::copy_file(taro, Path("other/taro.scr"));
  const CliResult clash = Run({"records", taro, Path("missing.scr"), Path("other/taro.scr")});
  EXPECT_EQ(clash.status, 2);
  EXPECT_NE(clash.out.find("\n" + taro + "\t7.5\t"), std::string::npos) << clash.out;
  EXPECT_NE(clash.out.find("\nmissing\t-\t-\t-\t-\t-\t-\n"), std::string::npos) << clash.out;
  EXPECT_NE(clash.out.find("\n" + Path("other/taro.scr") + "\t7.5\t"), std::string::npos) << clash.out;
  EXPECT_NE(clash.err.find("missing.scr"), std::string::npos);
}

// A record and its words written before drills of any form were kept reads
// exactly as it did: kinds, marks, words and the means.
TEST_F(RecordsCliTest, ARecordWrittenBeforeReadsAsItDid) {
  const std::string path = Path("old_format.scr");
  const std::string fixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";
  fs::copy_file(fixtures + "old_format.scr", path);
  fs::copy_file(fixtures + "old_format.words", Path("old_format.words"));
  const CliResult plain = Run({"records", path});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out,
            "== " + path +
                "（old_format）\n"
                "1\t05-10-2026\t現在連体形\t9\t1○(받다) 2○(먹다) 3○(가다) 4×(오다) 5○(보다) 6○(살다) 7○(알다) "
                "8○(읽다) 9○(듣다) 10○(돕다)\n"
                "2\t05-11-2026\t仮定形\t8\t11×(춥다) 12×(덥다) 13○(걷다) 14○(묻다) 15○(짓다) 16○(낫다) 17○(모르다) "
                "18○(부르다) 19○(쓰다) 20○(크다)\n"
                "3\t05-11-2026\t仮定形（復習）\t9\t11×(춥다) 12○(덥다) 13○(걷다) 14○(묻다) 15○(짓다) 16○(낫다) "
                "17○(모르다) 18○(부르다) 19○(쓰다) 20○(크다)\n"
                "学習回数\t2\t05-10-2026〜05-11-2026\n"
                "復習回数\t1\n"
                "現在連体形\t1 回\t平均 9.0\n"
                "仮定形\t1 回\t平均 8.0\n");
  const std::vector<Json> objects = JsonLines(Run({"records", "--json", path}).out);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["drills"][0]["questions"][0].dump(), R"({"index":1,"result":1,"word":"받다","category":1})");
}

// A drill of chosen forms and one of a single form beyond the six: the block
// names its kind, each question of the first its own form, the means and the
// class table have their columns.
TEST_F(RecordsCliTest, DrillsOfOtherFormsAreNamed) {
  const int ayo = mestul::DrillKindOf(*mestul::FindForm("ayo")), go = mestul::DrillKindOf(*mestul::FindForm("go"));
  const DrillRecord mixed = Drill("01-02-2027", mestul::kMixedFormsKind, 7), single = Drill("01-03-2027", go, 5);
  const std::string path = WriteThroughTheProgram("mina", {mixed, single});
  mestul::DrillWords words;
  const char* asked[] = {"받다", "먹다", "가다", "오다", "보다", "살다", "알다", "읽다", "듣다", "춥다"};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const mestul::JamoString jamo = *mestul::JamoFromKorean(asked[i]);
    words[i] = {jamo.substr(0, jamo.size() - 2), 1, i % 2 == 0 ? ayo : go};
  }
  ASSERT_EQ(mestul::StoreRecordWords(path, mixed, words, false), "");

  const CliResult plain = Run({"records", path, WriteThroughTheProgram("jun", {Drill("01-02-2027", 1, 4)})});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(plain.out.find("1\t01-02-2027\t選んだ活用形\t7\t1○(받다 해요体 現在) 2○(먹다 並列) 3○(가다 해요体 現在)"),
            std::string::npos)
      << plain.out;
  EXPECT_NE(plain.out.find("\n2\t01-03-2027\t並列\t5\t1○ 2○"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find("\n並列\t1 回\t平均 5.0\n選んだ活用形\t1 回\t平均 7.0\n"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find(
                "\n学習者\t現在終止形\t現在連体形\t過去連体形\t未来連体形\t仮定形\t過去終止形\t並列\t選んだ活用形\n"
                "mina\t-\t-\t-\t-\t-\t-\t5.0\t7.0\n"
                "jun\t4.0\t-\t-\t-\t-\t-\t-\t-\n"),
            std::string::npos)
      << plain.out;

  const std::vector<Json> objects = JsonLines(Run({"records", "--json", path}).out);
  ASSERT_EQ(objects.size(), 1u);
  const Json& drill = objects[0]["drills"][0];
  EXPECT_EQ(drill["kind"], mestul::kMixedFormsKind);
  EXPECT_EQ(drill["kindName"], "選んだ活用形");
  EXPECT_EQ(drill["questions"][1].dump(), R"({"index":2,"result":1,"word":"먹다","category":1,"kind":)" +
                                              std::to_string(go) + R"(,"kindName":"並列"})");
  EXPECT_EQ(objects[0]["drills"][1]["kindName"], "並列");
  EXPECT_EQ(objects[0]["problems"], Json::array());
}

TEST_F(RecordsCliTest, RefusedAndUnreadableFiles) {
  ASSERT_EQ(::mkfifo(Path("fifo.scr").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // part of standard error
  };
  const std::vector<Case> cases{
      {{"records"}, "expected one or more record files"},
      {{"records", "--table"}, "unknown option --table"},
      {{"records", Path("fifo.scr")}, "は通常のファイルではない"},    // never waited for
      {{"records", "--json", Path("")}, "は通常のファイルではない"},  // a folder
      {{"records", Path("none.scr")}, "ファイルがありません"},
  };
  for (const auto& c : cases) {
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments.back();
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
  }
  // JSON names an unreadable file's reason as its one problem.
  const Json unreadable = JsonLines(Run({"records", "--json", Path("none.scr")}).out).at(0);
  EXPECT_EQ(unreadable["drills"], Json::array());
  EXPECT_EQ(unreadable["summary"]["drills"], 0);
  ASSERT_EQ(unreadable["problems"].size(), 1u);
  EXPECT_EQ(unreadable["problems"][0]["block"], 0);
  EXPECT_EQ(unreadable["problems"][0]["line"], 0);
}

}  // namespace
