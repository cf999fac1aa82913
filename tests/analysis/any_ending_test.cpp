// The analysis of any ending: readings written from Korean grammar, the
// readings no learner means left out, every form of the shipped exercise
// file read back to its dictionary form, and the dictionary's part.
#include <algorithm>
#include <filesystem>

#include "analysis/analyze_any.h"
#include "analysis_cases.h"
#include "conjugation/categories.h"
#include "conjugation/textbook_forms.h"
#include "dictionary/dictionary.h"
#include "exercise/exercise_file.h"

namespace mestul::testing {
namespace {

// The readings as one text for failure messages, each as base, form id and marker bits, such as
// "가다 euseyo/0; ".
std::string Shown(const AnyAnalysis& analysis) {
  std::string text;
  for (const AnyReading& r : analysis.Readings)
    text += JamoToComposedUtf8(r.Base) + " " + std::string(r.Form->Id) + "/" + std::to_string(r.Markers) + "; ";
  return text;
}

// Base, form and markers must agree in one and the same reading. Markers are compared whole, so
// the default 0 means a reading without markers, not one with whatever markers.
bool Has(const AnyAnalysis& analysis, const char* base, std::string_view form, std::uint8_t markers = 0) {
  return std::any_of(analysis.Readings.begin(), analysis.Readings.end(), [&](const AnyReading& r) {
    return r.Base == Jamo(base) && r.Form->Id == form && r.Markers == markers;
  });
}
// Ignores form and markers, so a false result rules the base out altogether.
bool HasBase(const AnyAnalysis& analysis, const char* base) {
  return std::any_of(analysis.Readings.begin(), analysis.Readings.end(),
                     [&](const AnyReading& r) { return r.Base == Jamo(base); });
}

// Inputs may stand in several rows, as 들어요 does for 듣다 and 들다, so each row asks only that its
// reading is among those found. Markers hold just what the form id does not say: 가셨습니다 is
// asseumnida, already past, with the honorific marker alone, while 갔으면 is eumyeon with the past
// marker.
TEST(AnyEnding, ReadsEveryStemClassBack) {
  struct Case {
    const char* input;
    const char* base;
    const char* form;
    std::uint8_t markers;
  } cases[] = {
      {"할게요", "하다", "eulgeyo", 0},
      {"가세요", "가다", "euseyo", 0},
      {"합시다", "하다", "eupsida", 0},
      {"먹어서", "먹다", "aseo", 0},
      {"먹었어요", "먹다", "asseoyo", 0},
      {"가셨습니다", "가다", "asseumnida", kHonorificMarker},
      {"가시겠습니다", "가다", "seumnida", kHonorificMarker | kGessMarker},
      {"가겠네요", "가다", "neyo", kGessMarker},
      {"갔으면", "가다", "eumyeon", kPastMarker},
      {"먹었지만", "먹다", "jiman", kPastMarker},
      {"가시는", "가다", "neun", kHonorificMarker},
      {"도와요", "돕다", "ayo", 0},
      {"누워요", "눕다", "ayo", 0},
      {"고와요", "곱다", "ayo", 0},
      {"들어요", "듣다", "ayo", 0},
      {"들어요", "들다", "ayo", 0},
      {"지어요", "짓다", "ayo", 0},
      {"빨개요", "빨갛다", "ayo", 0},
      {"빨가네요", "빨갛다", "neyo", 0},
      {"하얘요", "하얗다", "ayo", 0},
      {"그래요", "그렇다", "ayo", 0},
      {"좋아요", "좋다", "ayo", 0},
      {"불러요", "부르다", "ayo", 0},
      {"따라요", "따르다", "ayo", 0},
      {"들러요", "들르다", "ayo", 0},
      {"푸르러요", "푸르다", "ayo", 0},
      {"퍼요", "푸다", "ayo", 0},
      {"써요", "쓰다", "ayo", 0},
      {"바빠요", "바쁘다", "ayo", 0},
      {"해요", "하다", "ayo", 0},
      {"봐요", "보다", "ayo", 0},
      {"돼요", "되다", "ayo", 0},
      {"마셔요", "마시다", "ayo", 0},
      {"켜요", "켜다", "ayo", 0},
      {"와요", "오다", "ayo", 0},
      {"학생이에요", "학생이다", "ayo", 0},
      {"의사예요", "의사이다", "ayo", 0},
      {"아니에요", "아니다", "ayo", 0},
      {"계세요", "계시다", "ayo", 0},
      {"사세요", "살다", "euseyo", 0},
      {"사세요", "사다", "euseyo", 0},
      {"삽시다", "살다", "eupsida", 0},
      {"사는데요", "살다", "neundeyo", 0},
      {"맛있는데", "맛있다", "neunde", 0},
      {"재미없어요", "재미없다", "ayo", 0},
      {"먹는다", "먹다", "nda", 0},
      {"간다", "가다", "nda", 0},
      {"좋은가", "좋다", "neunga", 0},
      {"먹냐", "먹다", "nya", 0},
      {"가니", "가다", "ni", 0},
      {"먹지", "먹다", "ji", 0},
      {"먹던", "먹다", "deon", 0},
      {"먹겠던", "먹다", "deon", kGessMarker},  // read by the attributive analysis too
      {"큰", "크다", "neun", 0},
      {"추우면", "춥다", "eumyeon", 0},
  };
  for (const Case& c : cases) {
    const AnyAnalysis analysis = AnalyzeAnyEnding(Jamo(c.input));
    EXPECT_TRUE(Has(analysis, c.base, c.form, c.markers)) << c.input << ": " << Shown(analysis);
  }
  // Forms of two words, one blank between them.
  EXPECT_TRUE(Has(AnalyzeAnyEnding(Jamo("살") + " " + Jamo("거예요")), "살다", "eul-geoyeyo"));
  // The blank is put into the jamo string between two separately converted words, and both words
  // together must give a single form id.
  EXPECT_TRUE(Has(AnalyzeAnyEnding(Jamo("먹고") + " " + Jamo("싶어요")), "먹다", "go-sipeoyo"));
}

// The bases the rules alone would make of these, which no learner means.
TEST(AnyEnding, InventsNoBase) {
  // Each invented base comes from cutting the input in the wrong place or undoing a change that
  // never happened: 갔다 keeps the past in the stem, and 갛다 treats 가세요 as a ㅎ stem that lost its ㅎ,
  // the way 빨갛다 gives 빨가네요.
  struct Case {
    const char* input;
    const char* invented;
  } cases[] = {
      {"할게요", "할게다"}, {"먹을래요", "먹을래다"}, {"먹을래요", "먹을렇다"}, {"가세요", "가세다"},
      {"합시다", "합시다"}, {"먹어서", "먹어서다"},   {"갔어요", "갔다"},       {"해요", "해다"},
      {"퍼요", "퍼다"},     {"마셔요", "마셔다"},     {"가겠어요", "가겠다"},   {"가세요", "갛다"},
      {"봐요", "봐다"},     {"기다려요", "기다려다"},
  };
  for (const Case& c : cases) {
    const AnyAnalysis analysis = AnalyzeAnyEnding(Jamo(c.input));
    EXPECT_FALSE(HasBase(analysis, c.invented)) << c.input << ": " << Shown(analysis);
  }
}

// No reading still has to give the user something to see: exactly one line, holding the message.
// The size is asserted first because Lines[0] is read next. For empty input only the lack of
// readings is checked.
TEST(AnyEnding, WhatNothingBuildsBackSays) {
  for (const char* input : {"먹을래요", "먹거든요", "ㄱ", "ㅏㅏ"}) {
    const AnyAnalysis analysis = AnalyzeAnyEnding(Jamo(input));
    EXPECT_TRUE(analysis.Readings.empty()) << input << ": " << Shown(analysis);
    const AnalysisResult lines = AnyAnalysisLines(analysis);
    ASSERT_EQ(lines.Lines.size(), 1u);
    EXPECT_EQ(lines.Lines[0].Message, "この語尾は分析の対象外です");
  }
  EXPECT_TRUE(AnalyzeAnyEnding("").Readings.empty());
}

// The order of readings matters here, since 가다 has to come first. 해요体 尊敬 is the name of the form
// euseyo itself, with markers 0; a marker on another form is appended to its label as ＋尊敬.
TEST(AnyEnding, LabelsNameTheForm) {
  const AnyAnalysis analysis = AnalyzeAnyEnding(Jamo("가세요"));
  ASSERT_FALSE(analysis.Readings.empty());
  EXPECT_EQ(analysis.Readings[0].Base, Jamo("가다"));
  EXPECT_EQ(analysis.Readings[0].Label, "の 해요体 尊敬");
  EXPECT_EQ(AnyReadingLabel(*FindForm("aseo"), 0), "の 接続形 -아서");
  EXPECT_EQ(AnyReadingLabel(*FindForm("asseumnida"), kHonorificMarker), "の 過去終止形 ＋尊敬");
  const AnalysisResult lines = AnyAnalysisLines(analysis);
  EXPECT_EQ(lines.Lines[0].Label(), "の 해요体 尊敬");
}

// Every form of every entry of the shipped exercise file, as the table builds
// it for the entry's part of speech, reads back to the entry's dictionary
// form: without the dictionary, or, for the stems that look like a stem with
// an ending in them (거세요 beside 거다 の 해요体 尊敬, as 가세요 beside 가다), with it.
TEST(AnyEnding, EveryFormOfTheExerciseFileReadsBack) {
  const ExerciseFile file = LoadExerciseFile(std::string(MESTUL_REPO_DIR) + "/data/exam2.stm");
  // Guards against a pass by default: with few or no entries loaded, the loops below would check
  // next to nothing.
  ASSERT_GT(file.entries.size(), 100u);
  const bool hasDictionary = std::filesystem::exists("/usr/share/hunspell/ko_KR.aff");
  // Constructed in either case, but passed to the analysis only when hasDictionary is true.
  const Dictionary dictionary(hasDictionary ? "/usr/share/hunspell/ko_KR" : "");
  // Only the base counts: a word may read back through another form than the one that built it.
  const auto readsBack = [](const AnyAnalysis& analysis, const JamoString& base) {
    return std::any_of(analysis.Readings.begin(), analysis.Readings.end(),
                       [&](const AnyReading& r) { return r.Base == base; });
  };
  int words = 0, withDictionaryOnly = 0;
  for (const ExerciseEntry& entry : file.entries) {
    // The file's entries hold the bare stem; adding 다 gives the dictionary form, as 먹 gives 먹다,
    // which is both what the forms are built from and what they must read back to.
    const JamoString base = entry.Stem + "ㄷㅏ"_jamo;
    const PartOfSpeech part = PredicateFromCategory(entry.Stem, entry.Category).Part;
    for (const BuiltForm& form : BuildAllForms(base, part)) {
      for (const FormWord& word : form.Result.Words) {
        ++words;
        // The first try goes without the dictionary, and a word that reads back there is finished.
        // Only the others are counted and tried again with it.
        const AnyAnalysis analysis = AnalyzeAnyEnding(word.Jamo);
        if (readsBack(analysis, base)) continue;
        // Counted before the check for an installed dictionary, so the limit at the end holds on
        // machines without one too.
        ++withDictionaryOnly;
        if (!hasDictionary) continue;
        // The message shows the readings of the first try, without the dictionary, not those of
        // the try that failed here.
        EXPECT_TRUE(readsBack(AnalyzeAnyEnding(word.Jamo, &dictionary), base))
            << JamoToComposedUtf8(word.Jamo) << " (" << form.Row->Id << ") of " << JamoToComposedUtf8(base) << ": "
            << Shown(analysis);
      }
    }
  }
  EXPECT_GT(words, 5000);
  // Keeps the dictionary an exception: at most about one word in fifty may need it. With 5001
  // words the limit is 5001 / 50 = 100, so 99 pass and 100 fail.
  EXPECT_LT(withDictionaryOnly, words / 50);
}

TEST(AnyEnding, WithTheDictionaryOnlyItsWords) {
  if (!std::filesystem::exists("/usr/share/hunspell/ko_KR.aff")) GTEST_SKIP() << "hunspell-ko is not installed";
  const Dictionary dictionary("/usr/share/hunspell/ko_KR");
  // The skip above looks only for the .aff file; this makes sure the dictionary reports itself
  // installed before the readings are judged by it.
  ASSERT_TRUE(dictionary.Installed());
  EXPECT_TRUE(Has(AnalyzeAnyEnding(Jamo("사세요"), &dictionary), "살다", "euseyo"));
  const AnyAnalysis analysis = AnalyzeAnyEnding(Jamo("계세요"), &dictionary);
  EXPECT_TRUE(analysis.Dictionary);
  EXPECT_TRUE(Has(analysis, "계시다", "ayo"));
  // With the dictionary in use, each reading that remains must be marked as a headword; the ones
  // dropped show up only as the count in LeftOut.
  for (const AnyReading& r : analysis.Readings) EXPECT_TRUE(r.Headword) << JamoToComposedUtf8(r.Base);
  EXPECT_GT(analysis.LeftOut, 0);  // 계다, 곌다: no words
  const AnalysisResult lines = AnyAnalysisLines(analysis);
  // The note about dropped readings comes after the readings, as the last line, and carries the
  // same count as the analysis.
  EXPECT_EQ(lines.Lines.back().Message, LeftOutMessage(analysis.LeftOut));
  EXPECT_EQ(LeftOutMessage(2), "辞書にない基本形の読み 2 件を省きました");
}

}  // namespace
}  // namespace mestul::testing
