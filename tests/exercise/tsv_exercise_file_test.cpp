// Readable exercise files (.tsv): the line syntax, problems by line, and the
// lossless conversion to and from .stm.
#include "exercise/tsv_exercise_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "exercise/text_file.h"

namespace mestul {
namespace {

const std::string kRepo = MESTUL_REPO_DIR;

TEST(TsvExerciseFile, ReadsEntriesAroundCommentsBlankLinesAndTheHeader) {
  const ExerciseFile file = ParseTsvExerciseFile(
      "\xEF\xBB\xBF# a comment\r\n"  // 1: byte-order mark and comment
      "辞書形\t分類番号\t備考\r\n"   // 2: the header
      "\r\n"                         // 3
      "가다\t1\t行く\r\n"            // 4
      "  먹다  \t 12 \t食べる\n"     // 5: blanks around the form and the category
      " \t \n"                       // 6: blanks only
      "   # indented comment\n"      // 7
      "ㅅㅏㄹ다\t29\t\n"             // 8: jamo and syllables mixed, empty note
      "개다\t+3\t 畳む\t(晴れる)");  // 9: the note is the rest of the line as written, no LF at the end
  EXPECT_TRUE(file.readable);
  EXPECT_EQ(file.problems, std::vector<ExerciseFileProblem>{});
  const std::vector<ExerciseEntry> expected{{"ㄱㅏ"_jamo, 1, "行く"},
                                            {"ㅁㅓㄱ"_jamo, 12, "食べる"},
                                            {"ㅅㅏㄹ"_jamo, 29, ""},
                                            {"ㄱㅐ"_jamo, 3, " 畳む\t(晴れる)"}};
  EXPECT_EQ(file.entries, expected);
  EXPECT_EQ(file.entryLines, (std::vector<int>{4, 5, 8, 9}));
  // Lone CRs end lines too, as in old Macintosh files.
  const ExerciseFile mac = ParseTsvExerciseFile("# c\r가다\t1\t行く\r\r보다\t5\t見る\r");
  EXPECT_EQ(mac.entries, (std::vector<ExerciseEntry>{{"ㄱㅏ"_jamo, 1, "行く"}, {"ㅂㅗ"_jamo, 5, "見る"}}));
  EXPECT_EQ(mac.entryLines, (std::vector<int>{2, 4}));
}

TEST(TsvExerciseFile, ProblemsNameTheEntryAndItsLineAndKeepItsPlace) {
  struct Case {
    const char* line;
    const char* message;
    bool usable;
  };
  const Case cases[] = {
      {"가다\t0\t行く", "分類番号 0 が 1～61 の範囲外です", false},
      {"가다\tx1\t行く", "分類番号「x1」が整数ではありません", false},
      {"가다\t\t行く", "分類番号がありません", false},
      {"가다\t1", "備考がありません（分類番号の後にタブで区切って書きます）", true},
      {"가다", "分類番号と備考がありません（辞書形の後にタブで区切って書きます）", false},
      {"\t1\t行く", "辞書形がありません", false},
      {"kada\t1\t行く", "辞書形「kada」にハングルでない文字があります", false},
      {"가\t1\t行く", "辞書形「가」が「다」で終わっていません", false},
      {"다\t1\t行く", "語幹がありません", false},
      {"가다\t1\t行\xFF", "備考に UTF-8 として読めないバイトがあります", true},
      {"\xFF다\t1\t行く", "辞書形「\xEF\xBF\xBD다」にハングルでない文字があります", false},
      {"辞書形\t分類番号\t", "辞書形「辞書形」にハングルでない文字があります", false},  // no header after an entry
      // One sign at most; too many digits is out of range, not "no integer"; control characters shown as codes.
      {"가다\t+-1\t行く", "分類番号「+-1」が整数ではありません", false},
      {"가다\t-1\t行く", "分類番号 -1 が 1～61 の範囲外です", false},
      {"가다\t+7\t行く", nullptr, true},
      {"가다\t99999999999999999999\t行く", "分類番号 99999999999999999999 が 1～61 の範囲外です", false},
      {"가다\t1\x1A\t行く", "分類番号「1<U+001A>」が整数ではありません", false},
      {"가\x1B다\t1\t行く", "辞書形「가<U+001B>다」にハングルでない文字があります", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ExerciseFile file =
        ParseTsvExerciseFile(std::string("# first\n보다\t5\t見る\n") + c.line + "\n오다\t10\t来る\n");
    ASSERT_EQ(file.entries.size(), 3u);  // the entry after it keeps its number
    EXPECT_EQ(EntryIsUsable(file.entries[1]), c.usable);
    if (!c.message) {
      EXPECT_TRUE(file.problems.empty());
      continue;
    }
    ASSERT_FALSE(file.problems.empty());
    EXPECT_EQ(file.problems[0], (ExerciseFileProblem{2, 3, c.message}));
    for (const ExerciseFileProblem& problem : file.problems) EXPECT_EQ(problem.line, 3);
    EXPECT_EQ(EntryIsUsable(file.entries[1]), c.usable);
    EXPECT_TRUE(EntryIsUsable(file.entries[2]));
  }
  // A note that is no UTF-8 is kept with U+FFFD in place of the bad byte.
  EXPECT_EQ(ParseTsvExerciseFile("가다\t1\t行\xFF\n").entries[0].Note, "行\xEF\xBF\xBD");
}

// A spreadsheet's "Unicode text" is UTF-16: said once, not as mojibake per line.
TEST(TsvExerciseFile, Utf16IsRecognisedAndSaidOnce) {
  // 가다<TAB>1 and 가다<TAB>2 in UTF-16LE, after its byte-order mark.
  static constexpr char kUtf16le[] = "\xFF\xFE\x00\xAC\xE4\xB2\t\x00\x31\x00\n\x00\x00\xAC\xE4\xB2\t\x00\x32\x00\n\x00";
  const std::string utf16le(kUtf16le, sizeof kUtf16le - 1);
  std::string noMark = utf16le.substr(2);
  for (const std::string& content : {utf16le, noMark, std::string("\xFE\xFF\xAC\x00", 4)}) {
    const ExerciseFile file = ParseTsvExerciseFile(content);
    EXPECT_TRUE(file.entries.empty());
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0],
              (ExerciseFileProblem{1, 1, "UTF-16 で保存されたファイルのようです。UTF-8 で保存してください"}));
  }
}

TEST(TsvExerciseFile, ReadsAtMostTheListsEntries) {
  std::string content = "# comment\n";
  for (int i = 0; i < kMaxExerciseEntries + 5; ++i) content += "가다\t1\t行く\n";
  const ExerciseFile file = ParseTsvExerciseFile(content);
  EXPECT_EQ(file.entries.size(), static_cast<std::size_t>(kMaxExerciseEntries));
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].entry, kMaxExerciseEntries + 1);
  EXPECT_EQ(file.problems[0].line, kMaxExerciseEntries + 2);
}

TEST(TsvExerciseFile, LoadExerciseFileChoosesTheFormatByExtension) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mestul-tsv-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name : {"lesson.tsv", "LESSON.TSV"}) {
    std::ofstream(folder / name, std::ios::binary) << "돕다\t22\t手伝う\n";
    const ExerciseFile file = LoadExerciseFile((folder / name).string());
    EXPECT_EQ(file.entries, (std::vector<ExerciseEntry>{{"ㄷㅗㅂ"_jamo, 22, "手伝う"}})) << name;
  }
  // The same bytes named .stm are read as fields: one entry whose stem is no jamo.
  std::ofstream(folder / "lesson.stm", std::ios::binary) << "돕다\t22\t手伝う\n";
  EXPECT_FALSE(LoadExerciseFile((folder / "lesson.stm").string()).problems.empty());
  // A folder named .tsv is refused like any exercise file that is no regular file.
  std::filesystem::create_directory(folder / "folder.tsv");
  EXPECT_FALSE(LoadExerciseFile((folder / "folder.tsv").string()).readable);
  std::filesystem::remove_all(folder);
}

// .stm -> .tsv -> .stm gives the same bytes, and so does .tsv -> .stm -> .tsv.
void ExpectRoundTrips(const std::vector<ExerciseEntry>& entries) {
  const std::optional<std::string> stm = EncodeExerciseFile(entries);
  ASSERT_TRUE(stm);
  const ExerciseFile fromStm = ParseExerciseFile(*stm);
  const TsvEncoding tsv = EncodeTsvExerciseFile(fromStm.entries);
  ASSERT_TRUE(tsv.content) << tsv.reason;
  const ExerciseFile fromTsv = ParseTsvExerciseFile(*tsv.content);
  EXPECT_EQ(fromTsv.entries, fromStm.entries);
  // The same problems, each on the same entry's line (one a line in both, after the header line in .tsv).
  std::vector<ExerciseFileProblem> shifted = fromStm.problems;
  for (ExerciseFileProblem& problem : shifted) ++problem.line;
  EXPECT_EQ(fromTsv.problems, shifted);
  EXPECT_EQ(EncodeExerciseFile(fromTsv.entries), stm);
  EXPECT_EQ(EncodeTsvExerciseFile(ParseExerciseFile(*EncodeExerciseFile(fromTsv.entries)).entries).content,
            tsv.content);
}

TEST(TsvExerciseFile, ShippedFilesRoundTripByteForByte) {
  for (const char* name : {"/data/exam2.stm", "/data/exam.stm"}) {
    SCOPED_TRACE(name);
    const std::optional<std::string> stm = ReadWholeFile(kRepo + name);
    ASSERT_TRUE(stm);
    const ExerciseFile file = ParseExerciseFile(*stm);
    ASSERT_TRUE(file.problems.empty());
    EXPECT_EQ(EncodeExerciseFile(file.entries), stm);  // the shipped files are as the program writes them
    ExpectRoundTrips(file.entries);
  }
}

TEST(TsvExerciseFile, EveryEntryTheProgramCanWriteRoundTrips) {
  ExpectRoundTrips({
      {"ㄷㅏㄹㄱ"_jamo, 42, "two finals apart, not one compound final"},
      {"ㄱ"_jamo, 1, "a lone consonant"},
      {"ㅏㅏ"_jamo, 1, "vowels without an initial"},
      {"ㄳㅏ"_jamo, 61, "a compound final as an initial"},
      {"ㄱㅏ"_jamo, 0, "category 0"},
      {"ㄱㅏ"_jamo, -5, "a negative category"},
      {"ㄱㅏ"_jamo, INT_MAX, "the largest category"},
      {""_jamo, 1, "no stem"},
      {"ㄱㅏ"_jamo, 1, ""},
      {"ㄱㅏ"_jamo, 1, "  blanks\taround and a tab inside  "},
      {"ㄱㅏ"_jamo, 1, "#not a comment, ＃全角"},
      {"ㄱㅏ"_jamo, 1, "辞書形\t分類番号\t備考"},
  });
}

TEST(TsvExerciseFile, WhatCannotBeWrittenNamesItsEntry) {
  const std::vector<ExerciseEntry> lineBreak{{"ㄱㅏ"_jamo, 1, "ok"}, {"ㄱㅏ"_jamo, 1, "two\nlines"}};
  TsvEncoding encoded = EncodeTsvExerciseFile(lineBreak);
  EXPECT_FALSE(encoded.content);
  EXPECT_EQ(encoded.failedEntry, 2);
  EXPECT_EQ(encoded.reason, "備考に改行があります");
  encoded = EncodeTsvExerciseFile({{"ga", 1, "x"}});
  EXPECT_EQ(encoded.failedEntry, 1);
  EXPECT_EQ(encoded.reason, "語幹をハングルで書けません");
}

}  // namespace
}  // namespace mestul
