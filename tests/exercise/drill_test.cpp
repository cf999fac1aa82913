#include "exercise/drill.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "conjugation/categories.h"
#include "conjugation/forms.h"
#include "support/recording_surface.h"

namespace mestul {
namespace {

using testing::RecordingSurface;

constexpr int kLabel2Top = 24;
constexpr int kLineHeight = 16;
constexpr int kColumnWidth = 8;

// The exercise window as the drill sees it: a recording surface and a log
// of everything else the drill asks of the window.
class RecordingDrillWindow : public DrillWindow {
 public:
  DrawingSurface& Surface() override { return surface; }
  int QuestionAreaTop() const override { return kLabel2Top; }
  void PrintInline(std::string_view utf8) override { surface.PrintText(utf8); }
  void EndLine() override { surface.position = {0, surface.position.y + kLineHeight}; }
  void TabTo(int column) override { surface.position.x = (column - 1) * kColumnWidth; }
  void Clear() override {
    surface = RecordingSurface();
    log.push_back("clear");
  }
  void SetTitle(const std::string& text) override { title = text; }
  bool SoundEnabled() const override { return sound; }
  void PlaySound(const std::string& fileName) override { log.push_back("sound " + fileName); }
  void PauseOneSecond() override {
    log.push_back("pause");
    pausedScreens.push_back(surface);  // what the learner sees during the pause
  }
  void StoreDrillResult(const DrillRecord& record) override { stored.push_back(record); }
  void StoreDrillResultAndWords(const DrillRecord& record, const std::optional<DrillWords>& words) override {
    storedWords.push_back(words);
    StoreDrillResult(record);
  }
  void ShowNextDialog() override { log.push_back("next"); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  // The texts printed now, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& printed : surface.texts) texts.push_back(printed.text);
    return texts;
  }
  const RecordingSurface::PrintedText* Find(const RecordingSurface& on, const std::string& text) const {
    for (const auto& printed : on.texts)
      if (printed.text == text) return &printed;
    return nullptr;
  }

  RecordingSurface surface;
  std::vector<RecordingSurface> pausedScreens;
  std::vector<std::string> log;
  std::vector<std::string> messages;
  std::vector<DrillRecord> stored;
  std::vector<std::optional<DrillWords>> storedWords;  // what each stored block asked
  std::string title;
  bool sound = false;
};

// Random numbers from a script, then a fixed generator.
class ScriptedRandom : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  double NextUnit() override {
    if (!script.empty()) {
      double next = script.front();
      script.pop_front();
      return next;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  }
  std::deque<double> script;
  std::mt19937 engine{7};
  int reseeds = 0;
};

// Constant randomness: the rejection alone would never end.
class StuckRandom : public RandomSource {
 public:
  void Reseed() override {}
  double NextUnit() override { return 0.0; }
};

// The pixels a text leaves when drawn alone at (x, y).
std::map<std::pair<int, int>, int> DrawnAlone(int x, int y, std::u32string_view text) {
  RecordingSurface reference;
  DrawTarget target{&reference, static_cast<int16_t>(x), static_cast<int16_t>(y), kWhite};
  DrawJamoText(target, text);
  return reference.pixels;
}

// Every pixel of `text` drawn at (x, y) is there on `surface`.
::testing::AssertionResult DrawnAt(const RecordingSurface& surface, int x, int y, const JamoString& text) {
  auto expected = DrawnAlone(x, y, ToMixedText(text));
  if (expected.empty()) return ::testing::AssertionFailure() << "nothing to draw";
  for (const auto& [at, color] : expected) {
    auto found = surface.pixels.find(at);
    if (found == surface.pixels.end() || found->second != color)
      return ::testing::AssertionFailure() << "pixel " << at.first << "," << at.second << " missing";
  }
  return ::testing::AssertionSuccess();
}

// Vowel stems (present ending form: stem + ㅂ니다): twelve entries of eleven
// categories, the last a copy of the first word.
std::vector<ExerciseEntry> TwelveEntries() {
  return {
      {"ㄱㅏ"_jamo, 1, "行く"},  {"ㅅㅓ"_jamo, 2, "立つ"},  {"ㄱㅐ"_jamo, 3, "たたむ"}, {"ㅋㅕ"_jamo, 8, "つける"},
      {"ㅂㅗ"_jamo, 5, "見る"},  {"ㄷㅚ"_jamo, 6, "なる"},  {"ㅈㅜ"_jamo, 7, "与える"}, {"ㅈㅣ"_jamo, 4, "負ける"},
      {"ㅇㅗ"_jamo, 10, "来る"}, {"ㅆㅡ"_jamo, 14, "書く"}, {"ㅎㅏ"_jamo, 20, "する"},  {"ㄱㅏ"_jamo, 1, "行く(重複)"},
  };
}

struct DrillFixture : ::testing::Test {
  DrillFixture() { drill.SetExerciseList(&entries); }

  void Type(const JamoString& answer) { typing.InputJamo = answer; }
  const ExerciseEntry& Asked(int n) const {
    return entries[static_cast<std::size_t>(state.Questions[static_cast<std::size_t>(n)].EntryIndex - 1)];
  }
  JamoString PresentEnding(int n) const { return Asked(n).Stem + "ㅂㄴㅣㄷㅏ"_jamo; }

  std::vector<ExerciseEntry> entries = TwelveEntries();
  DrillState state;
  RecordingDrillWindow window;
  DrawTarget draw{&window.surface, 0, 0, kWhite};
  TypingState typing;
  ScriptedRandom random;
  Drill drill{state, window, draw, typing, random};
};

TEST_F(DrillFixture, QuestionLayout) {
  random.script = {0.0};  // entry 1, ㄱㅏ
  typing.InputJamo = "ㄱ"_jamo;
  typing.InputState = CellState::Initial;
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  EXPECT_EQ(window.title, "《現在終止形の練習》");
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(state.ExerciseKind, 1);
  EXPECT_EQ(state.QuestionNumber, 1);
  EXPECT_EQ(state.Questions[1].EntryIndex, 1);
  EXPECT_EQ(state.Questions[1].Category, 1);

  const int top = kLabel2Top + 16;
  ASSERT_GE(window.surface.texts.size(), 5u);
  const auto& texts = window.surface.texts;
  EXPECT_EQ(texts[0].text, "問題");
  EXPECT_EQ(texts[0].at, (Point{0, top}));
  EXPECT_EQ(texts[1].text, " 1 ");
  EXPECT_EQ(texts[2].text, ": ");
  // The dictionary form at 10 px right of the number, the note 20 px right of it.
  const int penX = texts[2].at.x + 8 * 2 + 10;
  EXPECT_TRUE(DrawnAt(window.surface, penX, top, "ㄱㅏㄷㅏ"_jamo));
  const auto* note = window.Find(window.surface, "行く");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->at, (Point{penX + 2 * 16 + 20, top}));
  // An empty line, then the answer label; the pen 10 px right of it.
  const auto* label = window.Find(window.surface, "答え：");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->at, (Point{0, top + 2 * kLineHeight}));
  EXPECT_EQ(draw.PenX, static_cast<int>(std::string("答え：").size()) * 8 + 10);
  EXPECT_EQ(draw.PenY, top + 2 * kLineHeight);
  EXPECT_EQ(typing.InputJamo, "");
  EXPECT_EQ(typing.InputState, CellState::Empty);
}

TEST_F(DrillFixture, TitlesOfTheSixKinds) {
  const char* titles[] = {"",
                          "《現在終止形の練習》",
                          "《現在連体形の練習》",
                          "《過去連体形の練習》",
                          "《未来連体形の練習》",
                          "《仮　定　形の練習》",
                          "《過去終止形の練習》"};
  for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(DrillTitle(kind), titles[kind]);
  EXPECT_EQ(DrillTitle(0), "");
}

TEST_F(DrillFixture, RejectsRepeatedEntriesAndCategories) {
  // 12 entries: u -> entry floor(u * 12) + 1.
  auto u = [](int entry) { return (entry - 1 + 0.5) / 12.0; };
  random.script = {u(1),                // q1: entry 1 (ㄱㅏ, category 1)
                   u(1), u(12), u(5),   // q2: 1 repeats the entry, 12 the category; then 5
                   u(5), u(12), u(3)};  // q3: 5 repeats the entry, 12 the category; then 3
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  Type(PresentEnding(1));
  drill.CheckAnswer(kPresentEndingKind);
  Type(PresentEnding(2));
  drill.CheckAnswer(kPresentEndingKind);
  EXPECT_EQ(state.Questions[1].EntryIndex, 1);
  EXPECT_EQ(state.Questions[2].EntryIndex, 5);
  EXPECT_EQ(state.Questions[3].EntryIndex, 3);
  EXPECT_TRUE(random.script.empty());
}

TEST_F(DrillFixture, TenDifferentEntriesAndCategoriesEveryDrill) {
  // The list holds ㄱㅏ twice and only eleven categories for twelve entries.
  ClockRandomSource clockRandom;
  Drill clockDrill{state, window, draw, typing, clockRandom};
  clockDrill.SetExerciseList(&entries);
  for (int run = 0; run < 200; ++run) {
    ASSERT_TRUE(clockDrill.StartExercise(kPresentEndingKind));
    for (int n = 1; n <= 10; ++n) clockDrill.CheckAnswer(kPresentEndingKind);
    std::set<int> indices, categories;
    std::set<JamoString> words;
    for (int n = 1; n <= 10; ++n) {
      indices.insert(state.Questions[static_cast<std::size_t>(n)].EntryIndex);
      categories.insert(state.Questions[static_cast<std::size_t>(n)].Category);
      EXPECT_EQ(state.Questions[static_cast<std::size_t>(n)].Category, Asked(n).Category);
    }
    ASSERT_EQ(indices.size(), 10u);
    ASSERT_EQ(categories.size(), 10u);
  }
}

TEST_F(DrillFixture, StuckRandomnessStillEnds) {
  StuckRandom stuck;
  Drill stuckDrill{state, window, draw, typing, stuck};
  stuckDrill.SetExerciseList(&entries);
  ASSERT_TRUE(stuckDrill.StartExercise(kPresentEndingKind));
  for (int n = 1; n <= 10; ++n) stuckDrill.CheckAnswer(kPresentEndingKind);
  std::set<int> categories;
  for (int n = 1; n <= 10; ++n) categories.insert(state.Questions[static_cast<std::size_t>(n)].Category);
  EXPECT_EQ(categories.size(), 10u);
  EXPECT_EQ(state.QuestionNumber, 11);
}

TEST_F(DrillFixture, ListsThatCannotGiveADrillAreRefused) {
  struct Case {
    const char* name;
    std::vector<ExerciseEntry> list;
    const char* message;
  };
  std::vector<ExerciseEntry> nine = TwelveEntries();
  nine.resize(9);
  std::vector<ExerciseEntry> nineUsable = TwelveEntries();
  nineUsable.resize(10);
  nineUsable[9].Category = 0;  // a damaged entry does not count
  std::vector<ExerciseEntry> sameCategory(30, ExerciseEntry{"ㄱㅏ"_jamo, 1, "行く"});
  const Case cases[] = {
      {"empty", {}, kNoExerciseListMessage},
      {"nine categories", nine, kTooFewCategoriesMessage},
      {"one entry damaged", nineUsable, kTooFewCategoriesMessage},
      {"thirty of one category", sameCategory, kTooFewCategoriesMessage},
  };
  for (const Case& c : cases) {
    DrillState fresh;
    RecordingDrillWindow freshWindow;
    Drill refusing{fresh, freshWindow, draw, typing, random};
    refusing.SetExerciseList(&c.list);
    EXPECT_FALSE(refusing.StartExercise(kPresentEndingKind)) << c.name;
    EXPECT_EQ(freshWindow.messages, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(fresh.QuestionNumber, 0) << c.name;
    EXPECT_TRUE(freshWindow.surface.texts.empty()) << c.name;
    refusing.CheckAnswer(kPresentEndingKind);  // Enter with no question open
    EXPECT_TRUE(freshWindow.log.empty()) << c.name;
  }
  Drill unset{state, window, draw, typing, random};
  EXPECT_FALSE(unset.StartExercise(kPresentEndingKind));
}

TEST_F(DrillFixture, EnterWithNoQuestionOpenIsIgnored) {
  drill.CheckAnswer(0);  // before the first drill
  drill.CheckAnswer(kPresentEndingKind);
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(state.QuestionNumber, 0);

  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  for (int n = 1; n <= 10; ++n) drill.CheckAnswer(kPresentEndingKind);
  ASSERT_EQ(state.QuestionNumber, 11);
  const std::size_t logged = window.log.size();
  drill.CheckAnswer(kPresentEndingKind);  // after the tenth answer
  EXPECT_EQ(window.log.size(), logged);
  EXPECT_EQ(state.QuestionNumber, 11);
  EXPECT_EQ(window.stored.size(), 1u);
}

TEST_F(DrillFixture, RightAnswerFeedback) {
  window.sound = true;
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  Type(PresentEnding(1));
  drill.CheckAnswer(kPresentEndingKind);
  EXPECT_TRUE(state.Questions[1].Right);
  EXPECT_EQ(state.CorrectCount, 1);
  EXPECT_EQ(state.QuestionNumber, 2);
  EXPECT_EQ(window.log, (std::vector<std::string>{"sound chimes.wav", "pause", "clear"}));
  ASSERT_EQ(window.pausedScreens.size(), 1u);
  const RecordingSurface& seen = window.pausedScreens[0];
  const auto* answerLabel = window.Find(seen, "答え：");
  const auto* right = window.Find(seen, "正解です！！");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->at, (Point{4 * kColumnWidth, answerLabel->at.y + 2 * kLineHeight}));
  EXPECT_EQ(window.Find(seen, "間違いです！！"), nullptr);
  // The next question is asked on the cleared window.
  EXPECT_EQ(window.Texts()[1], " 2 ");
}

TEST_F(DrillFixture, WrongAnswerShowsTheCorrectForm) {
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  Type(Asked(1).Stem + "ㅂㄴㅣㄷㅏ"_jamo + "ㅇ"_jamo);  // an extra jamo
  drill.CheckAnswer(kPresentEndingKind);
  EXPECT_FALSE(state.Questions[1].Right);
  EXPECT_EQ(state.CorrectCount, 0);
  EXPECT_EQ(state.Questions[1].CorrectText, PresentEnding(1));
  EXPECT_EQ(window.log, (std::vector<std::string>{"pause", "clear"}));  // sound off: silent
  const RecordingSurface& seen = window.pausedScreens.at(0);
  const auto* answerLabel = window.Find(seen, "答え：");
  const auto* wrong = window.Find(seen, "間違いです！！");
  const auto* label = window.Find(seen, "正解");
  ASSERT_NE(wrong, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(wrong->at, (Point{4 * kColumnWidth, answerLabel->at.y + 3 * kLineHeight}));
  EXPECT_EQ(label->at, (Point{4 * kColumnWidth, wrong->at.y + 3 * kLineHeight}));
  const int penX = label->at.x + static_cast<int>(std::string("正解").size()) * 8 + 10;
  EXPECT_TRUE(DrawnAt(seen, penX, label->at.y, PresentEnding(1)));
}

// Under the derivation, how the correct form is said: every one of the
// vowel stems here says its -ㅂ니다 as [-ㅁ니다] (가 ＋ ㅂ니다 → [감니다] 鼻音化).
TEST_F(DrillFixture, WrongAnswerShowsHowTheCorrectFormIsSaid) {
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  Type(Asked(1).Stem + "ㅇ"_jamo);
  drill.CheckAnswer(kPresentEndingKind);
  const RecordingSurface& seen = window.pausedScreens.at(0);
  const auto* label = window.Find(seen, "正解");
  const auto said = std::find_if(seen.texts.begin(), seen.texts.end(),
                                 [&](const auto& t) { return t.text == "発" && t.at.y > label->at.y; });
  ASSERT_NE(said, seen.texts.end());
  std::string line;
  for (const auto& t : seen.texts)
    if (t.at.y == said->at.y) line += t.text;
  EXPECT_EQ(line, "発音 [] 鼻音化");  // the Hangul between the brackets is drawn in glyphs
  std::u32string drawn = Utf8ToU32("発音 [");
  drawn += ToMixedText(Asked(1).Stem + "ㅁㄴㅣㄷㅏ"_jamo);
  for (const auto& [at, color] : DrawnAlone(said->at.x, said->at.y, drawn)) {
    const auto found = seen.pixels.find(at);
    ASSERT_TRUE(found != seen.pixels.end() && found->second == color) << at.first << "," << at.second;
  }
}

TEST_F(DrillFixture, AnswersAreComparedExactly) {
  // ㄱㅐ of category 3: the past ending form has a second, contracted form.
  std::vector<ExerciseEntry> list = TwelveEntries();
  const int gae = 3;
  auto u = [](int entry) { return (entry - 1 + 0.5) / 12.0; };
  struct Case {
    const char* name;
    JamoString typed;
    int result;
  };
  const Case cases[] = {
      {"main form", "ㄱㅐㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo, 1},
      {"contracted form", "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo, 1},
      {"both with the slash", "ㄱㅐㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo + "/" + "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo, 0},
      {"unfinished", "ㄱㅐㅆㅅㅡㅂㄴㅣㄷ"_jamo, 0},
      {"trailing blank", "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo + " ", 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    DrillState fresh;
    RecordingDrillWindow freshWindow;
    DrawTarget target{&freshWindow.surface, 0, 0, kWhite};
    random.script = {u(gae)};
    Drill judging{fresh, freshWindow, target, typing, random};
    judging.SetExerciseList(&list);
    ASSERT_TRUE(judging.StartExercise(kPastEndingKind));
    ASSERT_EQ(fresh.Questions[1].EntryIndex, gae);
    typing.InputJamo = c.typed;
    judging.CheckAnswer(kPastEndingKind);
    EXPECT_EQ(fresh.Questions[1].Right, c.result == 1) << c.name;
    EXPECT_EQ(fresh.Questions[1].GivenText, c.typed) << c.name;
    EXPECT_EQ(fresh.Questions[1].CorrectText, "ㄱㅐㅇㅓㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo + "/" + "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo)
        << c.name;
    if (c.result == 0) {
      // Both forms drawn, the slash printed between them.
      const RecordingSurface& seen = freshWindow.pausedScreens.at(0);
      const auto* slash = freshWindow.Find(seen, "/");
      ASSERT_NE(slash, nullptr) << c.name;
      EXPECT_TRUE(DrawnAt(seen, slash->at.x + 8, slash->at.y, "ㄱㅐㅆㅅㅡㅂㄴㅣㄷㅏ"_jamo)) << c.name;
    }
  }
}

TEST_F(DrillFixture, SecondFormsDoNotCarryOverToAnotherKind) {
  auto u = [](int entry) { return (entry - 1 + 0.5) / 12.0; };
  random.script = {u(3)};
  ASSERT_TRUE(drill.StartExercise(kPastEndingKind));
  drill.CheckAnswer(kPastEndingKind);
  EXPECT_FALSE(state.AltAnswer.empty());
  random.script = {u(3)};
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  drill.CheckAnswer(kPresentEndingKind);
  EXPECT_TRUE(state.AltAnswer.empty());
  EXPECT_EQ(state.Questions[1].CorrectText, "ㄱㅐㅂㄴㅣㄷㅏ"_jamo);
}

TEST_F(DrillFixture, SummaryOfTheWrongAnswers) {
  window.sound = true;
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  for (int n = 1; n <= 10; ++n) {
    if (n == 2 || n == 7)
      Type("");  // nothing typed
    else if (n == 9)
      Type("ㄱㅏ"_jamo);  // a wrong word
    else
      Type(PresentEnding(n));
    drill.CheckAnswer(kPresentEndingKind);
  }
  EXPECT_EQ(state.QuestionNumber, 11);
  EXPECT_EQ(state.CorrectCount, 7);
  EXPECT_EQ(window.log.back(), "next");
  EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "next"), 1);
  EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "sound tada.wav"), 0);

  // The record: kind, count, the ten questions in order.
  ASSERT_EQ(window.stored.size(), 1u);
  const DrillRecord& record = window.stored[0];
  EXPECT_EQ(record.Kind, 1);
  EXPECT_EQ(record.CorrectCount, 7);
  EXPECT_EQ(record.Date, FormatRecordDate(TodayRecordDate()));
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(record.Questions[static_cast<std::size_t>(n - 1)].EntryIndex,
              state.Questions[static_cast<std::size_t>(n)].EntryIndex);
    EXPECT_EQ(record.Questions[static_cast<std::size_t>(n - 1)].Result, (n == 2 || n == 7 || n == 9) ? 0 : 1);
  }

  std::vector<std::string> texts = window.Texts();
  const std::vector<std::string> expected = {"残念ながらあなたは",
                                             " 3 ",
                                             "問　間違えました",
                                             "【あなたの答え】",
                                             "(",
                                             " 2 ",
                                             ")",
                                             "正解：",
                                             "(",
                                             " 7 ",
                                             ")",
                                             "正解：",
                                             "(",
                                             " 9 ",
                                             ")",
                                             "正解："};
  // Texts printed by the drawing of category names (kanji) come in between: compare the summary's own texts.
  std::vector<std::string> own;
  for (const std::string& text : texts)
    if (std::find(expected.begin(), expected.end(), text) != expected.end()) own.push_back(text);
  EXPECT_EQ(own, expected);
  EXPECT_EQ(window.surface.texts[0].at, (Point{30, kLabel2Top + 16}));

  // Question 9's line: the given word, the correct form at x = 250, then the category name.
  const auto& printed = window.surface.texts;
  auto nine = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text == " 9 "; });
  ASSERT_NE(nine, printed.end());
  const int lineY = nine->at.y;
  EXPECT_TRUE(DrawnAt(window.surface, (nine + 1)->at.x + 8 + 10, lineY, "ㄱㅏ"_jamo));
  auto label = std::find_if(nine, printed.end(), [](const auto& t) { return t.text == "正解："; });
  EXPECT_EQ(label->at, (Point{250, lineY}));
  const int formX = 250 + static_cast<int>(std::string("正解：").size()) * 8 + 10;
  EXPECT_TRUE(DrawnAt(window.surface, formX, lineY, PresentEnding(9)));
  const int categoryX = formX + 16 * 3 + 10;  // three syllables, then 10 px
  auto category = std::find_if(label, printed.end(), [&](const auto& t) { return t.at.x == categoryX; });
  ASSERT_NE(category, printed.end());
  EXPECT_EQ(category->at.y, lineY);
  EXPECT_EQ(category->text, "動");  // the name's text is printed character by character
  // The lines are 20 px apart: question 7's line is just above.
  auto seven = std::find_if(printed.begin(), printed.end(), [](const auto& t) { return t.text == " 7 "; });
  EXPECT_EQ(lineY - seven->at.y, 20);
}

TEST_F(DrillFixture, AllRightIsOneLine) {
  struct Case {
    bool sound;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {true,
       {"sound chimes.wav", "sound chimes.wav", "sound chimes.wav", "sound chimes.wav", "sound chimes.wav",
        "sound chimes.wav", "sound chimes.wav", "sound chimes.wav", "sound chimes.wav", "sound chimes.wav",
        "sound tada.wav"}},
      {false, {}},
  };
  for (const Case& c : cases) {
    DrillState fresh;
    RecordingDrillWindow freshWindow;
    freshWindow.sound = c.sound;
    DrawTarget target{&freshWindow.surface, 0, 0, kWhite};
    Drill perfect{fresh, freshWindow, target, typing, random};
    perfect.SetExerciseList(&entries);
    ASSERT_TRUE(perfect.StartExercise(kPresentEndingKind));
    for (int n = 1; n <= 10; ++n) {
      typing.InputJamo =
          entries[static_cast<std::size_t>(fresh.Questions[static_cast<std::size_t>(n)].EntryIndex - 1)].Stem +
          "ㅂㄴㅣㄷㅏ"_jamo;
      perfect.CheckAnswer(kPresentEndingKind);
    }
    EXPECT_EQ(fresh.CorrectCount, 10);
    EXPECT_EQ(freshWindow.Texts(), std::vector<std::string>{"全問正解です"});
    EXPECT_EQ(freshWindow.surface.texts[0].at, (Point{30, kLabel2Top + 16}));
    std::vector<std::string> sounds;
    for (const std::string& entry : freshWindow.log)
      if (entry.rfind("sound ", 0) == 0) sounds.push_back(entry);
    EXPECT_EQ(sounds, c.sounds);
    ASSERT_EQ(freshWindow.stored.size(), 1u);
    for (const RecordedQuestion& q : freshWindow.stored[0].Questions) EXPECT_EQ(q.Result, 1);
  }
}

TEST_F(DrillFixture, RestartDropsTheUnfinishedDrill) {
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  for (int n = 1; n <= 4; ++n) {
    Type(PresentEnding(n));
    drill.CheckAnswer(kPresentEndingKind);
  }
  EXPECT_EQ(state.CorrectCount, 4);
  ASSERT_TRUE(drill.StartExercise(kConditionalKind));
  EXPECT_EQ(state.QuestionNumber, 1);
  EXPECT_EQ(state.CorrectCount, 0);
  EXPECT_EQ(state.ExerciseKind, kConditionalKind);
  EXPECT_EQ(state.Questions[2].EntryIndex, 0);
  EXPECT_TRUE(window.stored.empty());
  EXPECT_EQ(window.title, "《仮　定　形の練習》");
}

TEST_F(DrillFixture, ListReplacedByAPoorerOneEndsTheDrill) {
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  drill.CheckAnswer(kPresentEndingKind);
  // The one entry left may be the one already asked (same index, same category).
  std::vector<ExerciseEntry> same = {Asked(1)};
  drill.SetExerciseList(&same);
  Type("");
  drill.CheckAnswer(kPresentEndingKind);  // question 2 judged; question 3 cannot be found
  EXPECT_EQ(state.QuestionNumber, 0);
  EXPECT_EQ(window.messages, std::vector<std::string>{kTooFewCategoriesMessage});
  drill.CheckAnswer(kPresentEndingKind);  // no question open any more
  EXPECT_TRUE(window.stored.empty());
}

// ---- 間違えた問題をもう一度 ----

// A drill of the kind with questions `wrong` answered wrong (nothing typed).
void RunDrill(DrillFixture& f, int kind, const std::set<int>& wrong) {
  ASSERT_TRUE(f.drill.StartExercise(kind));
  for (int n = 1; n <= 10; ++n) {
    if (wrong.count(n))
      f.Type("");
    else
      f.Type(BuildAnswer(f.state.CurrentStem, f.state.CurrentCategory, kind).MainAnswer);
    f.drill.CheckAnswer(kind);
  }
}

TEST_F(DrillFixture, ReviewAsksTheWrongQuestionsUntilEachIsRightOnce) {
  RunDrill(*this, kPresentEndingKind, {2, 5});
  const DrillState drilled = state;
  window.Clear();  // as the window does before a drill
  window.log.clear();
  window.sound = true;

  ASSERT_TRUE(drill.StartReview());
  EXPECT_EQ(window.title, "《現在終止形の復習》");
  // Question 2 of the drill, under its number of the summary; then 5, then 2 again.
  const std::vector<std::pair<int, bool>> asked = {{2, false}, {5, true}, {2, true}};
  for (const auto& [number, right] : asked) {
    ASSERT_EQ(state.QuestionNumber, number);
    EXPECT_EQ(state.Questions[static_cast<std::size_t>(number)].EntryIndex,
              drilled.Questions[static_cast<std::size_t>(number)].EntryIndex);
    std::vector<std::string> texts = window.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "問題");
    EXPECT_EQ(texts[1], StandardNumber(number));
    Type(right ? PresentEnding(number) : "ㅎ"_jamo);
    drill.CheckAnswer(kPresentEndingKind);
  }
  EXPECT_EQ(state.QuestionNumber, 11);
  EXPECT_EQ(window.log.back(), "next");
  EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "sound tada.wav"), 1);
  drill.CheckAnswer(kPresentEndingKind);  // Enter after the end changes nothing
  EXPECT_EQ(window.stored.size(), 2u);

  // Recorded like a drill, marked as a review: the drill's ten questions, the
  // reviewed ones with their first answer of the review.
  const DrillRecord& record = window.stored.back();
  EXPECT_TRUE(record.Review);
  EXPECT_FALSE(window.stored.front().Review);
  EXPECT_EQ(record.Kind, kPresentEndingKind);
  EXPECT_EQ(record.CorrectCount, 9);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(record.Questions[static_cast<std::size_t>(n - 1)].EntryIndex,
              drilled.Questions[static_cast<std::size_t>(n)].EntryIndex);
    EXPECT_EQ(record.Questions[static_cast<std::size_t>(n - 1)].Result, n == 2 ? 0 : 1) << n;
  }

  // The summary: the counts, then question 2 (answered twice) with its form.
  std::vector<std::string> texts = window.Texts();
  const std::vector<std::string> head = {
      kReviewDoneText, kReviewCountLabel, " 2 ", kReviewAnswersLabel, " 3 ", "(", " 2 ", ")", " 2 回目で正解"};
  EXPECT_EQ(texts, head);
  EXPECT_EQ(window.surface.texts[0].at, (Point{30, kLabel2Top + 16}));
  const auto& retried = window.surface.texts[8];
  EXPECT_EQ(retried.at.x, 250);
  EXPECT_TRUE(DrawnAt(window.surface, window.surface.texts[7].at.x + 8 + 10, retried.at.y, PresentEnding(2)));

  // Again: the same mistakes of the same drill (a review does not replace it).
  ASSERT_TRUE(drill.StartReview());
  EXPECT_EQ(state.QuestionNumber, 2);
}

TEST_F(DrillFixture, ReviewIsRefusedWithoutMistakesAndKeepsItsWordsWhenTheListChanges) {
  EXPECT_FALSE(drill.StartReview());  // no drill yet
  RunDrill(*this, kPastEndingKind, {});
  EXPECT_FALSE(drill.StartReview());  // all right
  EXPECT_EQ(window.messages, (std::vector<std::string>{kNoMistakesToReviewMessage, kNoMistakesToReviewMessage}));

  RunDrill(*this, kPastEndingKind, {10});
  const JamoString stem = Asked(10).Stem;
  std::vector<ExerciseEntry> other = {{"ㅁㅓㄱ"_jamo, 12, "食べる"}};
  drill.SetExerciseList(&other);
  ASSERT_TRUE(drill.StartReview());
  EXPECT_EQ(state.CurrentStem, stem);
  EXPECT_EQ(state.ExerciseKind, kPastEndingKind);
  // An unfinished review stores nothing; a drill started meanwhile is a plain one.
  drill.SetExerciseList(&entries);
  ASSERT_TRUE(drill.StartExercise(kPresentEndingKind));
  EXPECT_EQ(window.title, "《現在終止形の練習》");
  EXPECT_FALSE(drill.Reviewing());
  EXPECT_EQ(window.stored.size(), 2u);
}

// Each stored block comes with the words it asked: the drill's, and its
// review's the same though another list has been loaded meanwhile.
TEST_F(DrillFixture, StoredBlocksCarryTheWordsAsked) {
  RunDrill(*this, kPresentEndingKind, {3});
  DrillWords expected;
  for (int i = 1; i <= kQuestionsPerDrill; ++i)
    expected[static_cast<std::size_t>(i - 1)] = {Asked(i).Stem, Asked(i).Category};
  const JamoString third = PresentEnding(3);
  std::vector<ExerciseEntry> other = {{"ㅁㅓㄱ"_jamo, 12, "食べる"}};
  drill.SetExerciseList(&other);
  ASSERT_TRUE(drill.StartReview());
  Type(third);
  drill.CheckAnswer(kPresentEndingKind);
  ASSERT_EQ(window.stored.size(), 2u);
  EXPECT_TRUE(window.stored[1].Review);
  EXPECT_EQ(window.storedWords, (std::vector<std::optional<DrillWords>>{expected, expected}));
}

// ---- 苦手な問題 ----

const std::string kFixtures = std::string(MESTUL_TEST_DATA_DIR) + "/exercise/fixtures/";

TEST(WeaknessTable, WeightsFromASmallRecordFile) {
  const std::vector<ExerciseEntry> list = TwelveEntries();
  const WeaknessTable table = WeaknessFromRecordFile(kFixtures + "weak.scr", list);
  ASSERT_TRUE(table.HasRecords());
  // Blocks 1 and 2 count 0.5^(2/10) and 0.5^(1/10), the review block 1.
  const double older = 0.8705505633, newer = 0.9330329915;
  EXPECT_NEAR(table.Wrong(1, 3), older + newer, 1e-9);  // entry 3 (category 3) wrong in both drills
  EXPECT_NEAR(table.Wrong(1, 5), newer, 1e-9);          // entry 5 in the newer one
  EXPECT_NEAR(table.Asked(1, 5), older + newer, 1e-9);
  EXPECT_EQ(table.Asked(6, 1), 0.0);  // a review's right lines do not count
  struct Case {
    int kind, category;
    double weight;
  };
  const Case cases[] = {
      {1, 3, 6.789823},  // wrong each time
      {1, 5, 3.995201},  // wrong once, recently
      {1, 1, 1.0},       // always right
      {1, 61, 1.0},      // never asked
      {6, 2, 5.5},       // one mistake, in the newest block
      {2, 3, 1.0},       // another kind knows nothing of kind 1's mistakes
  };
  for (const Case& c : cases)
    EXPECT_NEAR(table.CategoryWeight(c.kind, c.category), c.weight, 1e-5) << c.kind << "/" << c.category;
  EXPECT_NEAR(table.KindWeight(1), 2.360538, 1e-5);  // 3 of 19 answers wrong (the entry beyond the list left out)
  EXPECT_NEAR(table.KindWeight(6), 5.5, 1e-9);
  EXPECT_NEAR(table.KindWeight(3), 1.0, 1e-9);
  // The kind drawn among the two practised (kind 6 in a review only): total
  // 2.3606 + 5.5, so kind 1 below u = 0.3003; the four kinds never answered never.
  EXPECT_EQ(table.ChooseKind(0.0), 1);
  EXPECT_EQ(table.ChooseKind(0.30), 1);
  EXPECT_EQ(table.ChooseKind(0.31), 6);
  EXPECT_EQ(table.ChooseKind(0.99), 6);
  std::set<int> drawn;
  for (int i = 0; i < 1000; ++i) drawn.insert(table.ChooseKind(i / 1000.0));
  EXPECT_EQ(drawn, (std::set<int>{1, 6}));

  // No records: no learner file, a missing file, an empty one, entries all beyond the list.
  EXPECT_FALSE(WeaknessFromRecordFile("", list).HasRecords());
  EXPECT_FALSE(WeaknessFromRecordFile(kFixtures + "missing.scr", list).HasRecords());
  EXPECT_FALSE(WeaknessFromRecordFile(kFixtures + "empty.scr", list).HasRecords());
  EXPECT_FALSE(WeaknessFromRecordFile(kFixtures + "weak.scr", {}).HasRecords());
}

TEST(WeaknessTable, WeightedChoiceAmongTheAllowed) {
  const std::vector<double> weights = {1, 1, 8, 0};
  struct Case {
    std::vector<bool> allowed;
    double u;
    int chosen;
  };
  const Case cases[] =
      {
          {{true, true, true, true}, 0.0, 0},     {{true, true, true, true}, 0.09, 0},
          {{true, true, true, true}, 0.11, 1},    {{true, true, true, true}, 0.5, 2},
          {{true, true, true, true}, 1.0, 2},      // the end of the range: the last allowed
          {{true, true, false, true}, 0.6, 1},     // the heavy one taken already
          {{false, false, false, true}, 0.5, -1},  // only a weight of 0 left
      };
  for (const Case& c : cases) EXPECT_EQ(ChooseWeighted(weights, c.allowed, c.u), c.chosen) << c.u;
}

TEST_F(DrillFixture, WeakDrillAsksTheWeakCategoriesMoreAndStillTenDifferent) {
  const WeaknessTable table = WeaknessFromRecordFile(kFixtures + "weak.scr", entries);
  std::mt19937 engine(11);
  int firstIsCategory3 = 0, category3Asked = 0;
  constexpr int kDrills = 300;
  for (int d = 0; d < kDrills; ++d) {
    random.script = {0.0};  // kind 1
    random.engine.seed(engine());
    ASSERT_TRUE(drill.StartWeakExercise(table));
    ASSERT_EQ(state.ExerciseKind, 1);
    std::set<int> asked, categories;
    for (int n = 1; n <= 10; ++n) {
      asked.insert(state.Questions[static_cast<std::size_t>(n)].EntryIndex);
      categories.insert(state.Questions[static_cast<std::size_t>(n)].Category);
      drill.CheckAnswer(1);
    }
    EXPECT_EQ(asked.size(), 10u);
    EXPECT_EQ(categories.size(), 10u);
    if (window.stored.back().Questions[0].EntryIndex == 3) ++firstIsCategory3;
    for (const auto& question : window.stored.back().Questions) category3Asked += question.EntryIndex == 3;
  }
  EXPECT_EQ(window.title, "《現在終止形の練習（苦手な問題）》");
  // Question 1 is entry 3 with 6.79 / 20.78 of the weight (a plain drill: 1 / 12).
  EXPECT_GT(firstIsCategory3, kDrills / 5);
  EXPECT_LT(firstIsCategory3, kDrills / 2);
  // Ten of eleven categories are asked every time: the one left out is rarely category 3.
  EXPECT_GT(category3Asked, kDrills * 95 / 100);
  EXPECT_TRUE(window.messages.empty());

  // Its wrong answers can be reviewed like a plain drill's.
  EXPECT_TRUE(drill.CanReview());
}

TEST_F(DrillFixture, WeakDrillWithoutRecordsIsThePlainDrillAfterAMessage) {
  ASSERT_TRUE(drill.StartWeakExercise(WeaknessTable()));
  EXPECT_EQ(window.messages, std::vector<std::string>{kNoRecordsForWeakDrillMessage});
  EXPECT_EQ(window.title, "《現在終止形の練習》");
  EXPECT_EQ(state.QuestionNumber, 1);
  RunDrill(*this, kConditionalKind, {});
  ASSERT_TRUE(drill.StartWeakExercise(WeaknessTable()));
  EXPECT_EQ(window.title, "《仮　定　形の練習》");  // the last kind
  // A list that cannot give a drill refuses it, records or not.
  std::vector<ExerciseEntry> poor = {entries[0]};
  drill.SetExerciseList(&poor);
  EXPECT_FALSE(drill.StartWeakExercise(WeaknessFromRecordFile(kFixtures + "weak.scr", entries)));
  EXPECT_EQ(window.messages.back(), kTooFewCategoriesMessage);
}

}  // namespace
}  // namespace mestul

namespace mestul {
namespace {

// ---- 活用形を選んで練習 ----

JamoString Korean(std::string_view text) { return *JamoFromKorean(text); }
JamoString StemOf(std::string_view dictionaryForm) {
  const JamoString jamo = Korean(dictionaryForm);
  return jamo.substr(0, jamo.size() - "ㄷㅏ"_jamo.size());
}
int KindOf(std::string_view id) { return DrillKindOf(*FindForm(id)); }

// Eleven words of eleven categories over the four parts of speech.
std::vector<ExerciseEntry> PartsOfSpeechEntries() {
  std::vector<ExerciseEntry> entries;
  for (const auto& [word, category] : std::vector<std::pair<const char*, int>>{{"가다", 1},
                                                                               {"먹다", 12},
                                                                               {"보다", 5},
                                                                               {"살다", 29},
                                                                               {"듣다", 26},
                                                                               {"작다", 42},
                                                                               {"크다", 46},
                                                                               {"덥다", 54},
                                                                               {"있다", 31},
                                                                               {"없다", 32},
                                                                               {"학생이다", 34}})
    entries.push_back({StemOf(word), category, word});
  return entries;
}

// What a learner types for each word in 해요体 現在 and 합니다体 勧誘 (verbs only).
const std::map<std::string, std::pair<std::string, std::string>>& KoreanForms() {
  static const std::map<std::string, std::pair<std::string, std::string>> forms{
      {"가다", {"가요", "갑시다"}},   {"먹다", {"먹어요", "먹읍시다"}}, {"보다", {"봐요", "봅시다"}},
      {"살다", {"살아요", "삽시다"}}, {"듣다", {"들어요", "들읍시다"}}, {"작다", {"작아요", ""}},
      {"크다", {"커요", ""}},         {"덥다", {"더워요", ""}},         {"있다", {"있어요", ""}},
      {"없다", {"없어요", ""}},       {"학생이다", {"학생이에요", ""}},
  };
  return forms;
}

struct ChosenFormsFixture : DrillFixture {
  ChosenFormsFixture() {
    entries = PartsOfSpeechEntries();
    drill.SetExerciseList(&entries);
  }
  std::string Word(int n) const { return JamoToComposedUtf8(Asked(n).Stem + "ㄷㅏ"_jamo); }
  // The right answer of question n from the table above.
  JamoString RightAnswer(int n) const {
    const auto& [ayo, eupsida] = KoreanForms().at(Word(n));
    return Korean(state.ExerciseKind == KindOf("ayo") ? ayo : eupsida);
  }
};

std::string Compat(std::string_view korean) { return JamoToCompatUtf8(Korean(korean)); }

// The form named and shown on another word of the same part of speech.
TEST(FormPrompt, NamesTheFormWithAnExampleOnAnotherWord) {
  struct Case {
    const char* id;
    const char* asked;
    int category;
    std::string prompt;
  };
  const std::vector<Case> cases{
      {"asseoyo", "먹다", 12, "해요体 過去（例: " + Compat("갔어요") + "）"},
      {"asseoyo", "가다", 1, "해요体 過去（例: " + Compat("봤어요") + "）"},  // not the word asked
      {"asseoyo", "크다", 46, "해요体 過去（例: " + Compat("작았어요") + "）"},
      {"asseoyo", "작다", 42, "해요体 過去（例: " + Compat("많았어요") + "）"},
      {"ayo", "있다", 31, "해요体 現在（例: " + Compat("없어요") + "）"},
      {"ayo", "의사이다", 34, "해요体 現在（例: " + Compat("학생이에요") + "）"},
      {"go", "먹다", 12, "並列（例: " + Compat("가고") + "）"},
      {"atdeon", "먹다", 12, "過去回想連体形（例: " + Compat("갔던") + "）"},
      {"eupsida", "작다", 42, "합니다体 勧誘"},  // no adjective takes it: no example
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormPrompt(KindOf(c.id), StemOf(c.asked), c.category, TermStyle::Textbook), c.prompt) << c.id << c.asked;
  EXPECT_EQ(FormPrompt(kDrillKindLimit, StemOf("먹다"), 12, TermStyle::Textbook), "");
}

// Two forms, one of them for verbs only: each question asks one of them
// that its word takes, both are asked, the answers of a grammar table are
// right, and the block goes as a drill of chosen forms with each question's
// form beside its word.
TEST_F(ChosenFormsFixture, EachQuestionAsksAChosenFormItsWordTakes) {
  const int ayo = KindOf("ayo"), eupsida = KindOf("eupsida");
  ASSERT_TRUE(drill.StartChosenForms({eupsida, ayo, eupsida}));
  EXPECT_EQ(window.title, "《選んだ活用形の練習》");
  std::set<int> asked;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_EQ(state.QuestionNumber, n);
    const int kind = state.ExerciseKind;
    ASSERT_TRUE(kind == ayo || kind == eupsida) << kind;
    if (kind == eupsida) {
      EXPECT_EQ(CategoryPartOfSpeech(Asked(n).Category), PartOfSpeech::Verb) << Word(n);
    }
    EXPECT_EQ(state.Questions[static_cast<std::size_t>(n)].Kind, kind);
    asked.insert(kind);
    // The question says its form, under the word.
    const std::string prompt = FormPrompt(kind, Asked(n).Stem, Asked(n).Category, TermStyle::Traditional);
    const int top = kLabel2Top + 16, wordX = window.surface.texts[2].at.x + 8 * 2 + 10;
    for (const auto& [at, color] : DrawnAlone(wordX, top + 2 * kLineHeight, Utf8ToU32(prompt)))
      ASSERT_EQ(window.surface.pixels.count(at), 1u) << "prompt of question " << n;
    Type(RightAnswer(n));
    drill.CheckAnswer(kind);
  }
  EXPECT_EQ(asked, (std::set<int>{ayo, eupsida}));
  EXPECT_EQ(state.CorrectCount, 10);
  ASSERT_EQ(window.stored.size(), 1u);
  EXPECT_EQ(window.stored[0].Kind, kMixedFormsKind);
  ASSERT_TRUE(window.storedWords[0]);
  for (int n = 1; n <= 10; ++n) {
    const RecordedWord& word = (*window.storedWords[0])[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(word,
              (RecordedWord{Asked(n).Stem, Asked(n).Category, state.Questions[static_cast<std::size_t>(n)].Kind}));
  }
}

// A regular ending on an irregular stem is wrong in any form; the review
// asks each wrong question again in its own form and is stored as a review
// of the drill of chosen forms.
TEST_F(ChosenFormsFixture, WrongAnswersAreReviewedInTheirOwnForms) {
  const int ayo = KindOf("ayo"), eupsida = KindOf("eupsida");
  ASSERT_TRUE(drill.StartChosenForms({ayo, eupsida}));
  std::map<int, int> wrongKinds;  // question -> its form
  for (int n = 1; n <= 10; ++n) {
    const bool wrong = n == 2 || n == 7;
    if (wrong) wrongKinds[n] = state.ExerciseKind;
    Type(wrong ? Korean("듣어요") : RightAnswer(n));
    drill.CheckAnswer(state.ExerciseKind);
  }
  EXPECT_EQ(state.CorrectCount, 8);
  ASSERT_TRUE(drill.StartReview());
  for (const auto& [n, kind] : wrongKinds) {
    ASSERT_EQ(state.QuestionNumber, n);
    EXPECT_EQ(state.ExerciseKind, kind);
    Type(RightAnswer(n));
    drill.CheckAnswer(state.ExerciseKind);
  }
  ASSERT_EQ(window.stored.size(), 2u);
  EXPECT_TRUE(window.stored[1].Review);
  EXPECT_EQ(window.stored[1].Kind, kMixedFormsKind);
  EXPECT_EQ(window.stored[1].CorrectCount, 10);
  EXPECT_EQ(window.storedWords[1], window.storedWords[0]);
}

// One form chosen is a drill of that form's own kind; nothing chosen, or a
// form no word of the list takes enough of, is refused.
TEST_F(ChosenFormsFixture, OneFormIsADrillOfItsKindAndImpossibleChoicesAreRefused) {
  const int go = KindOf("go");
  ASSERT_TRUE(drill.StartChosenForms({go}));
  EXPECT_EQ(window.title, "《選んだ活用形の練習》");
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(state.ExerciseKind, go);
    Type(Asked(n).Stem + "ㄱㅗ"_jamo);  // -고 joins every stem as it is
    drill.CheckAnswer(go);
  }
  EXPECT_EQ(state.CorrectCount, 10);
  ASSERT_EQ(window.stored.size(), 1u);
  EXPECT_EQ(window.stored[0].Kind, go);
  for (const RecordedWord& word : *window.storedWords[0]) EXPECT_EQ(word.Kind, 0);

  EXPECT_FALSE(drill.StartChosenForms({}));
  EXPECT_FALSE(drill.StartChosenForms({kDrillKindLimit}));
  EXPECT_FALSE(drill.StartChosenForms({KindOf("eupsida")}));  // five verbs: not ten categories
  EXPECT_EQ(window.messages,
            (std::vector<std::string>{kNoFormChosenMessage, kNoFormChosenMessage, kTooFewCategoriesMessage}));
}

}  // namespace
}  // namespace mestul
