// The exercise drill: ten questions of one kind, drawn at random from the
// exercise list so that no entry and no category repeats; each typed answer
// judged by exact comparison with the forms the answer builders give; the
// feedback and, after the tenth answer, the summary of the wrong answers.
//
// The drill prints and draws on the exercise window through DrillWindow and
// draws Hangul at the shared pen (DrawTarget); it starts each answer with a
// fresh TypingState.  It has no widgets: the window implements DrillWindow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/stem.h"
#include "exercise/answers.h"
#include "exercise/exercise_file.h"
#include "exercise/records.h"
#include "exercise/review.h"
#include "exercise/spaced_repetition.h"
#include "hangul/draw.h"
#include "hangul/terms.h"
#include "hangul/typing.h"

namespace mestul {

// The feedback and summary texts.
inline constexpr const char* kRightAnswerText = "正解です！！";
inline constexpr const char* kWrongAnswerText = "間違いです！！";
inline constexpr const char* kCorrectFormLabel = "正解";
inline constexpr const char* kAllRightText = "全問正解です";
inline constexpr const char* kWrongCountPrefix = "残念ながらあなたは";
inline constexpr const char* kWrongCountSuffix = "問　間違えました";
inline constexpr const char* kYourAnswersHeading = "【あなたの答え】";
inline constexpr const char* kSummaryCorrectLabel = "正解：";
inline constexpr const char* kRightSound = "chimes.wav";
inline constexpr const char* kWrongSound = "chord.wav";
inline constexpr const char* kAllRightSound = "tada.wav";
// When the list cannot give a drill (ten entries of ten different categories).
inline constexpr const char* kNoExerciseListMessage =
    "問題ファイルが読み込まれていません。問題ファイルを選んでください";
inline constexpr const char* kTooFewCategoriesMessage =
    "この問題ファイルには種類の違う問題が10問そろっていないので、練習できません";

// 活用形を選んで練習 with nothing chosen.
inline constexpr const char* kNoFormChosenMessage = "練習する活用形が選ばれていません";

// The feedback column (the window's Tab).
inline constexpr int kFeedbackColumn = 5;
// The summary's derivations of the wrong answers, below them: a heading, then
// each question's number as ExplanationNumber gives it and its derivation.
inline constexpr const char* kExplanationsHeading = "【正解の作り方】";
// Before the correct form's pronunciation, under its derivation.
inline constexpr const char* kPronunciationPrefix = "発音 [";
inline std::string ExplanationNumber(int n) { return "［" + std::to_string(n) + "］"; }

// The title shown in Label1 while a drill of the kind runs ("" for a number
// no kind has): the six name their form, every other drill of chosen forms
// is 《選んだ活用形の練習》 (its questions name their forms).
std::string DrillTitle(int kind);
// The examples of what a question asks: one verb (adjective, ...) per part
// of speech and another for when the entry asked is that one.
struct FormExampleWord {
  PartOfSpeech Part;
  JamoString Stem;  // without 다
  int Category;
};
// What a question of a chosen form asks, in the terms chosen: the form's
// name and the form on an example word of the part of speech that is not
// the entry asked, as mixed text: "해요体 過去（例: ㄱㅏㅆㅇㅓㅇㅛ）" (jamo as
// compatibility jamo).  "" for a kind no form has.
std::string FormPrompt(int kind, const JamoString& askedStem, int askedCategory, TermStyle terms);

// A uniformly random number in [0, 1), re-seeded from the clock at the start
// of every drill.  Tests inject scripted sources.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  virtual double NextUnit() = 0;
};

class ClockRandomSource : public RandomSource {
 public:
  void Reseed() override;
  double NextUnit() override;

 private:
  std::mt19937_64 engine_{std::random_device{}()};
};

// One question of a drill.
struct DrillQuestion {
  int EntryIndex = 0;  // 1-based index in the exercise list
  int Category = 0;
  int Kind = 0;            // the form asked (the drill's, or in a drill of several forms its own)
  JamoString CorrectText;  // MainAnswer, or MainAnswer "/" AltAnswer (every accepted form, joined by "/")
  JamoString GivenText;    // what the learner typed
  JamoString Stem;         // the entry's stem (the list may be replaced later)
  bool Right = false;      // judged right (a record file writes 1, and 0 for wrong)
  // How the main correct form is built (the first of ExplanationLines): shown
  // under the correct form after a wrong answer and in the summary.
  std::string Explanation;
  std::string ExplanationContraction;  // its second line, the contraction people write; empty when none
};

// The state of the drill (one copy for the run).
struct DrillState {
  int ExerciseKind = 0;    // the form asked now (in a drill of several forms each question's); 0 until the first drill
  int QuestionNumber = 0;  // 1..10 while a drill runs; 11 when the tenth answer is judged
  int CorrectCount = 0;
  std::array<DrillQuestion, kQuestionsPerDrill + 1> Questions{};  // [1..10]
  // The entry being asked (copied, so that loading another list meanwhile
  // cannot pull it away) and the forms accepted for it.
  JamoString CurrentStem;
  int CurrentCategory = 0;
  JamoString MainAnswer;
  JamoString AltAnswer;
  // How the last correct form shown after a wrong answer is said (Hangul
  // syllables), for 発音を聞く; empty before one is shown.
  std::string LastSaid;

  bool QuestionOpen() const {
    return IsDrillKind(ExerciseKind) && QuestionNumber >= 1 && QuestionNumber <= kQuestionsPerDrill;
  }
};

// What the drill needs from the exercise window.
class DrillWindow {
 public:
  virtual ~DrillWindow() = default;
  // The drawing the drill prints and plots on.
  virtual DrawingSurface& Surface() = 0;
  // Top of Label2 in pixels: the vertical anchor of the question area.
  virtual int QuestionAreaTop() const = 0;
  virtual void PrintInline(std::string_view utf8) = 0;  // stays on the line
  virtual void EndLine() = 0;                           // x = 0, one line lower
  virtual void TabTo(int column) = 0;                   // Tab(column), 1-based
  virtual void Clear() = 0;                             // the window, print position 0,0
  virtual void SetTitle(const std::string& title) = 0;  // Label1's caption
  virtual bool SoundEnabled() const = 0;
  virtual void PlaySound(const std::string& fileName) = 0;       // returns at once
  virtual void PauseOneSecond() = 0;                             // no input handled meanwhile
  virtual void StoreDrillResult(const DrillRecord& record) = 0;  // the record step (by RecordMode)
  // The record step with the words the block's questions asked (nullopt when
  // not every one is known), for the words file beside the record.
  virtual void StoreDrillResultAndWords(const DrillRecord& record, const std::optional<DrillWords>& words) {
    (void)words;
    StoreDrillResult(record);
  }
  virtual void ShowNextDialog() = 0;                      // Next_Ex, not modal
  virtual void ShowMessage(const std::string& text) = 0;  // OK box
  // Every judged answer of every drill, for the learner's review schedule.
  virtual void AnswerJudged(const ReviewKey& key, bool right) {
    (void)key;
    (void)right;
  }
  // After a wrong answer: whether the drill waits for Enter (the feedback
  // stays until the learner goes on) rather than the one-second pause, and
  // what the answer given is, one line under the derivation ("" for nothing).
  virtual bool WaitsAfterWrongAnswer() const { return false; }
  virtual std::string WrongAnswerDiagnosis(const DrillQuestion&, int /*kind*/) { return {}; }
};

class Drill {
 public:
  Drill(DrillState& state, DrillWindow& window, DrawTarget& draw, TypingState& typing, RandomSource& random);

  // The exercise list the drill draws from (owned by the caller; may be
  // replaced between questions).
  void SetExerciseList(const std::vector<ExerciseEntry>* entries) { entries_ = entries; }
  // The terms the explanations and category names are shown in (the shared
  // setting; none: the traditional terms, the texts as they are).
  void SetTerms(const TermStyle* terms) { terms_ = terms; }

  // Whether the list can give a drill: the message to show when not.  With
  // forms: a drill of those, which asks only entries some of them is built for.
  std::string CheckListCanGiveDrill() const;
  std::string CheckListCanGiveDrill(const std::vector<int>& kinds) const;

  // Starts a drill of the kind (1..6) from question 1.  A list that cannot
  // give ten entries of ten different categories refuses the drill with a
  // message; returns whether the drill started.
  bool StartExercise(int kind);
  // 活用形を選んで練習: ten questions over the chosen forms (drill kinds), each
  // one of them that is built for its entry's part of speech, the forms asked
  // least so far first.  Each question says what it asks (FormPrompt).  One
  // form chosen is stored as a drill of its kind, several as a drill of
  // kMixedFormsKind with each question's form in its words.  Refused with a
  // message when no form is chosen or the list cannot give the drill.
  bool StartChosenForms(const std::vector<int>& kinds);
  // Prints question QuestionNumber and prepares a fresh answer.
  void AskQuestion(int kind);
  // The entry index (1-based) for question n; records it and its category.
  int PickQuestion(int n);
  // Enter: judges InputJamo against the forms of the current entry, shows
  // the feedback, pauses, and goes on; after a wrong answer, where the
  // window waits, the feedback stays and the next Enter goes on.  Ignored
  // when no question is open (before the first drill, or after the tenth answer).
  void CheckAnswer(int kind);
  // A wrong answer's feedback is on the window, waiting for Enter.
  bool WaitingToGoOn() const { return waitingToGoOn_; }
  // The summary after the tenth answer: record, texts, Next_Ex.
  void ShowDrillResult();

  // 苦手な問題: a drill whose kind and questions are chosen by the weights
  // of the learner's record (WeaknessTable).  With no records it says so
  // and starts the plain drill of the last kind (現在終止形 before any).
  bool StartWeakExercise(const WeaknessTable& weakness);
  // 間違えた問題をもう一度: the wrong questions of the last finished drill
  // (not of a review), each asked again until answered right once; their
  // numbers are those of the drill's summary.  The end of the queue is
  // recorded as a review and summed up, with Next_Ex.  Refused with a
  // message when the last drill had no wrong answer (or there was none).
  bool CanReview() const { return !lastDrill_.Wrong.empty(); }
  bool StartReview();
  bool Reviewing() const { return mode_ == Mode::Review; }

  // 今日の復習: up to ten (word, form) pairs of the list, those the schedule
  // has due on `today` first (most overdue first), then pairs never answered
  // in a random order; each question in its own form (Label1 names it).
  // Summed up like a drill, but not stored as a record block (a block has
  // one kind); its answers go to the schedule as every answer does.
  // Refused with a message when the list gives no pair.
  bool StartTodaysReview(const ReviewSchedule& schedule, StudyDay today);
  bool InTodaysReview() const { return mode_ == Mode::Today; }

 private:
  enum class Mode { Plain, Weak, Review, Today };
  struct TodaysQuestion {
    ExerciseEntry Entry;
    int EntryIndex = 0;
    int Kind = 0;
  };
  int QuestionsAsked() const;  // ten, or the questions of 今日の復習
  // Starts question 1 of a drill of the kind; false (with the message) when the list cannot give one.
  bool BeginDrill(int kind, Mode mode, const std::string& title, std::vector<int> forms = {});
  // The form question n asks in a drill of several forms: among those built
  // for the entry, the least asked so far, then by chance.
  int ChooseQuestionForm(int n, int category);
  // Whether question n's line says its form (drills of chosen forms, of a form beyond the six).
  bool ShowsForm(int kind) const;
  void KeepForReview();
  void ShowReviewResult();
  bool EntryCanBeAsked(int index, int n) const;
  void DrawAtPen(std::u32string_view text);
  // A text with grammar terms (an explanation, a category name), in the terms chosen.
  void DrawTermsAtPen(std::string_view utf8);
  void PenToPrintPosition(int offset);
  void ShowExplanations();          // the summary's derivations of the wrong answers
  void GoOn(int kind, bool right);  // the next question, the summary or the review's next

  DrillState& state_;
  DrillWindow& window_;
  DrawTarget& draw_;
  const TermStyle* terms_ = nullptr;
  TypingState& typing_;
  RandomSource& random_;
  const std::vector<ExerciseEntry>* entries_ = nullptr;
  Mode mode_ = Mode::Plain;
  int blockKind_ = 0;         // the kind its record block is stored with
  std::vector<int> forms_;    // the forms the drill asks (one for a drill of one kind)
  bool chosenForms_ = false;  // started through 活用形を選んで練習
  bool waitingToGoOn_ = false;
  std::vector<double> entryWeights_;                           // per entry, in a weighted drill
  std::array<ExerciseEntry, kQuestionsPerDrill + 1> asked_{};  // the entries asked, copied [1..10]
  ReviewSource lastDrill_;                                     // the last finished drill's mistakes
  std::optional<DrillWords> lastDrillWords_;                   // and the words it asked, for its review's block
  ReviewQueue review_;
  std::vector<TodaysQuestion> todays_;  // 今日の復習's questions, [0] for question 1
};

}  // namespace mestul
