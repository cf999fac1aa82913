/*
 * Runs a drill from the choice of its questions to the summary. A Start method checks that
 * questions can be asked, sets the mode and resets the shared DrillState; AskQuestion then draws a
 * question, CheckAnswer judges what was typed, and GoOn asks the next one or shows the result. The
 * mode decides where questions come from: a random or weighted pick from the list, the mistakes of
 * the last drill, or today's scheduled pairs. Question numbers and entry indexes count from 1,
 * while the vectors behind them count from 0. Labels go to the surface's print position and jamo
 * text to the pen, so the code carries positions from one to the other.
 */
#include "exercise/drill.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>

#include "conjugation/categories.h"
#include "conjugation/forms.h"
#include "conjugation/stem.h"
#include "exercise/schedule_store.h"
#include "pronunciation/pronunciation.h"

namespace mestul {

namespace {

// How often the random choice may miss before the drill chooses among the
// entries still allowed: the random choice alone would never end on a list
// replaced by a poorer one in the middle of a drill.
constexpr int kRandomTriesPerQuestion = 10000;

}  // namespace

std::string DrillTitle(int kind) {
  switch (kind) {
    case kPresentEndingKind: return "《現在終止形の練習》";
    case kPresentPrenominalKind: return "《現在連体形の練習》";
    case kPastPrenominalKind: return "《過去連体形の練習》";
    case kFuturePrenominalKind: return "《未来連体形の練習》";
    case kConditionalKind: return "《仮　定　形の練習》";
    case kPastEndingKind: return "《過去終止形の練習》";
    // Label1 draws no Hangul (a window font never does): the other forms are
    // named under each question's word, in the program's glyphs.
    default:
      // A mixed block and each form beyond the six share this title; a number that is neither
      // gives an empty one.
      return kind == kMixedFormsKind || IsDrillKind(kind) ? "《" + std::string(kMixedFormsName) + "の練習》" : "";
  }
}

namespace {

// 가다 → 갔어요, 작다 → 작았어요, 있다, 학생이다; the second of a part when the entry is the first.
const std::vector<FormExampleWord>& FormExamples() {
  static const std::vector<FormExampleWord> examples = [] {
    const std::pair<PartOfSpeech, std::pair<std::string_view, int>> words[] = {
        {PartOfSpeech::Verb, {"가다", 1}},         {PartOfSpeech::Verb, {"보다", 5}},
        {PartOfSpeech::Adjective, {"작다", 42}},   {PartOfSpeech::Adjective, {"많다", 42}},
        {PartOfSpeech::Existential, {"있다", 31}}, {PartOfSpeech::Existential, {"없다", 32}},
        {PartOfSpeech::Copula, {"학생이다", 34}},  {PartOfSpeech::Copula, {"의사이다", 34}},
    };
    std::vector<FormExampleWord> all;
    for (const auto& [part, word] : words) {
      const JamoString jamo = JamoFromKorean(word.first).value_or(JamoString());
      // Cuts the jamo of 다 off the dictionary form, as BuildAnswer wants a bare stem: 가다 becomes
      // 가, and 학생이다 keeps its 이 as 학생이.
      all.push_back({part, AllButLastN(jamo, DaEnding().size()), word.second});
    }
    return all;
  }();
  return examples;
}

}  // namespace

// Names the form and adds an example from the same part of speech as the asked word. An example
// with the asked stem is passed over, since it would show the answer: when 가다 is asked the example
// is built from 보다, for other verbs from 가다.
std::string FormPrompt(int kind, const JamoString& askedStem, int askedCategory, TermStyle terms) {
  const FormRow* form = FormOfDrillKind(kind);
  if (form == nullptr) return {};
  std::string prompt = InTerms(form->Name, terms);
  const std::optional<PartOfSpeech> part = CategoryPartOfSpeech(askedCategory);
  for (const FormExampleWord& example : FormExamples()) {
    if (!part || example.Part != *part || example.Stem == askedStem) continue;
    const ExerciseAnswer answer = BuildAnswer(example.Stem, example.Category, kind);
    if (!answer.MainAnswer.empty()) prompt += "（例: " + JamoToCompatUtf8(answer.MainAnswer) + "）";
    // Stops at the first suitable example even when its form came out empty; the prompt is then
    // the form's name alone.
    break;
  }
  return prompt;
}

void ClockRandomSource::Reseed() {
  engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// Callers scale this by a count and cut to an integer, giving 0 to count - 1. They also clamp the
// index, so a source that reaches 1.0 does not lead past the end.
double ClockRandomSource::NextUnit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

Drill::Drill(DrillState& state, DrillWindow& window, DrawTarget& draw, TypingState& typing, RandomSource& random)
    : state_(state), window_(window), draw_(draw), typing_(typing), random_(random) {}

std::string Drill::CheckListCanGiveDrill() const { return CheckListCanGiveDrill({}); }

// Counts distinct categories and not entries, because EntryCanBeAsked refuses a category already
// used in the drill. A long list with one category fewer than kQuestionsPerDrill is therefore
// refused. With kinds given, only categories that at least one of them applies to are counted;
// empty kinds count every usable entry.
std::string Drill::CheckListCanGiveDrill(const std::vector<int>& kinds) const {
  if (entries_ == nullptr || entries_->empty()) return kNoExerciseListMessage;
  const auto asked = [&](int category) {
    return kinds.empty() ||
           std::any_of(kinds.begin(), kinds.end(), [&](int kind) { return KindAppliesToCategory(kind, category); });
  };
  std::set<int> categories;
  for (const ExerciseEntry& entry : *entries_)
    if (EntryIsUsable(entry) && asked(entry.Category)) categories.insert(entry.Category);
  if (categories.size() < static_cast<std::size_t>(kQuestionsPerDrill)) return kTooFewCategoriesMessage;
  return "";
}

bool Drill::StartExercise(int kind) {
  // Cleared before BeginDrill, which already draws the first question and reads this flag through
  // ShowsForm.
  chosenForms_ = false;
  return BeginDrill(kind, Mode::Plain, DrillTitle(kind));
}

// Drops repeated kinds and those that are no drill kind, then starts one drill over the rest. A
// single form is stored under its own kind, several under kMixedFormsKind: {8, 6, 8} becomes {6,
// 8} and a mixed block, {8, 8} a block of kind 8.
bool Drill::StartChosenForms(const std::vector<int>& kinds) {
  std::vector<int> forms;
  for (int kind : kinds)
    if (IsDrillKind(kind) && std::find(forms.begin(), forms.end(), kind) == forms.end()) forms.push_back(kind);
  if (forms.empty()) {
    window_.ShowMessage(kNoFormChosenMessage);
    return false;
  }
  std::sort(forms.begin(), forms.end());
  // Has to be set before BeginDrill so that the first question shows its form; it is taken back
  // when the drill is refused.
  chosenForms_ = true;
  const int kind = forms.size() == 1 ? forms.front() : kMixedFormsKind;
  const bool started = BeginDrill(kind, Mode::Plain, DrillTitle(kind), forms);
  if (!started) chosenForms_ = false;
  return started;
}

// In a plain drill of one of the six forms the window title names the form. In every other case
// the title cannot, or the forms change between questions, so AskQuestion writes the form under
// the word.
bool Drill::ShowsForm(int kind) const {
  return chosenForms_ || blockKind_ == kMixedFormsKind || (IsDrillKind(kind) && !IsValidExerciseKind(kind));
}

// Common start of the plain, chosen-forms and weak drills. The kind and the list are checked
// before forms_, blockKind_ and the DrillState are replaced, so a refusal leaves the questions and
// counts as they were.
bool Drill::BeginDrill(int kind, Mode mode, const std::string& title, std::vector<int> forms) {
  waitingToGoOn_ = false;  // a drill chosen while a wrong answer waited
  if (!IsStoredDrillKind(kind)) return false;
  if (forms.empty()) forms.push_back(kind);
  // A drill of the six asks every entry, as it always has.
  const std::vector<int> filter = IsValidExerciseKind(kind) ? std::vector<int>{} : forms;
  if (std::string refusal = CheckListCanGiveDrill(filter); !refusal.empty()) {
    window_.ShowMessage(refusal);
    return false;
  }
  forms_ = std::move(forms);
  blockKind_ = kind;
  mode_ = mode;
  // StartWeakExercise fills the weights before calling here, so only the other modes clear them.
  if (mode != Mode::Weak) entryWeights_.clear();
  window_.SetTitle(title);
  // For several forms this is just a starting value: AskQuestion chooses the form again for each
  // question once it knows the entry.
  state_.ExerciseKind = forms_.front();
  state_.QuestionNumber = 1;
  random_.Reseed();
  state_.CorrectCount = 0;
  state_.Questions = {};
  AskQuestion(kind);
  return true;
}

// Picks the kind first and then weighs the entries for that kind. Without any records there is
// nothing to weigh, so after a message a plain drill of the current kind starts, or of the present
// ending when the current kind is no drill kind.
bool Drill::StartWeakExercise(const WeaknessTable& weakness) {
  if (std::string refusal = CheckListCanGiveDrill(); !refusal.empty()) {
    window_.ShowMessage(refusal);
    return false;
  }
  if (!weakness.HasRecords()) {
    window_.ShowMessage(kNoRecordsForWeakDrillMessage);
    return StartExercise(IsDrillKind(state_.ExerciseKind) ? state_.ExerciseKind : kPresentEndingKind);
  }
  // ChooseKind needs a draw before BeginDrill does its own seeding, hence the extra call here.
  random_.Reseed();
  const int kind = weakness.ChooseKind(random_.NextUnit());
  entryWeights_ = weakness.EntryWeights(kind, *entries_);
  chosenForms_ = false;
  return BeginDrill(kind, Mode::Weak, WeakDrillTitle(kind));
}

// Asks the mistakes of the last finished drill again. Number, form and entry come from the review
// queue, so the question number is the one from that drill and need not start at 1 or rise by one.
bool Drill::StartReview() {
  if (!CanReview()) {
    window_.ShowMessage(kNoMistakesToReviewMessage);
    return false;
  }
  mode_ = Mode::Review;
  entryWeights_.clear();
  review_ = ReviewQueue(lastDrill_);
  blockKind_ = lastDrill_.Kind;
  window_.SetTitle(ReviewTitle(lastDrill_.Kind));
  state_.ExerciseKind = review_.Current().Kind;
  state_.CorrectCount = 0;
  state_.Questions = {};
  state_.QuestionNumber = review_.Current().QuestionNumber;
  AskQuestion(state_.ExerciseKind);
  return true;
}

std::string TodaysReviewTitle(int kind) {
  // A form beyond the six is named under the question's word (Label1 draws no Hangul).
  if (IsDrillKind(kind) && !IsValidExerciseKind(kind)) return "《今日の復習》";
  const FormRow* form = FormOfKind(kind);
  return form ? "《今日の復習：" + std::string(form->Name) + "》" : "";
}

// Today's review is as long as the list of pairs it got, which may be shorter than a drill; the
// other modes count a full drill.
int Drill::QuestionsAsked() const {
  return mode_ == Mode::Today ? static_cast<int>(todays_.size()) : kQuestionsPerDrill;
}

// Builds the questions from the review schedule instead of picking them one by one. The list in
// todays_ is complete before the first question is asked, with a copy of each entry, and each
// question brings its own form.
bool Drill::StartTodaysReview(const ReviewSchedule& schedule, StudyDay today) {
  if (entries_ == nullptr || entries_->empty()) {
    window_.ShowMessage(kNoExerciseListMessage);
    return false;
  }
  // The new pairs in a random order (the due ones come first whatever it is).
  std::vector<ReviewKey> pairs = ReviewPairsWithDue(schedule, *entries_, today);
  random_.Reseed();
  // A Fisher-Yates shuffle from the end: j falls in 0 to i - 1, so a pair may stay in place. With
  // i = 4 and a draw of 0.6 the product 2.4 gives j = 2, and pairs[3] and pairs[2] change places.
  for (std::size_t i = pairs.size(); i > 1; --i) {
    const auto j = std::min(static_cast<std::size_t>(random_.NextUnit() * static_cast<double>(i)), i - 1);
    std::swap(pairs[i - 1], pairs[j]);
  }
  const std::vector<ReviewKey> keys =
      TodaysQuestions(schedule, pairs, today, static_cast<std::size_t>(kQuestionsPerDrill));
  if (keys.empty()) {
    window_.ShowMessage(kNothingToReviewMessage);
    return false;
  }
  todays_.clear();
  for (const ReviewKey& key : keys) {
    // A key holds stem, category and kind but no place in the list, so the entry is searched for.
    // Each key has to match a usable entry, as found is dereferenced directly. The index is stored
    // counting from 1: the first entry gets 1.
    const auto found = std::find_if(entries_->begin(), entries_->end(), [&](const ExerciseEntry& entry) {
      return entry.Stem == key.Stem && entry.Category == key.Category && EntryIsUsable(entry);
    });
    todays_.push_back({*found, static_cast<int>(found - entries_->begin()) + 1, key.Kind});
  }
  mode_ = Mode::Today;
  entryWeights_.clear();
  chosenForms_ = false;
  // Also clears a mixed kind left by an earlier drill, with which ShowsForm would write the form
  // under every question.
  blockKind_ = 0;
  lastDrill_ = {};  // F8 asks again the mistakes of a drill of one kind, which this is not
  state_.CorrectCount = 0;
  state_.Questions = {};
  state_.QuestionNumber = 1;
  state_.ExerciseKind = todays_.front().Kind;
  window_.SetTitle(TodaysReviewTitle(state_.ExerciseKind));
  AskQuestion(state_.ExerciseKind);
  return true;
}

// Moves the pen to where the printed text ended, offset pixels further right, so that jamo text
// can follow a label on the same line. It must be called after the label is printed.
void Drill::PenToPrintPosition(int offset) {
  Point at = window_.Surface().PrintPosition();
  draw_.PenX = static_cast<int16_t>(at.x + offset);
  draw_.PenY = static_cast<int16_t>(at.y);
}

// The surface is set before each text because draw_ is handed in from outside. Drawing moves the
// pen on, and callers use the new PenX to place what follows.
void Drill::DrawAtPen(std::u32string_view text) {
  draw_.DrawWindow = &window_.Surface();
  DrawJamoText(draw_, text);
}

void Drill::DrawTermsAtPen(std::string_view utf8) {
  DrawAtPen(Utf8ToU32(InTerms(utf8, terms_ ? *terms_ : TermStyle::Traditional)));
}

// Fixes the entry and form of the current question, records them in the DrillState and draws the
// question down to the answer label. QuestionNumber must already be set, and so must ExerciseKind,
// except where the review queue or a drill of several forms sets it here.
void Drill::AskQuestion(int kind) {
  (void)kind;  // the form asked is state_.ExerciseKind, judged at Enter
  const int n = state_.QuestionNumber;
  DrawingSurface& surface = window_.Surface();
  surface.SetPrintPosition({0, window_.QuestionAreaTop() + 16});
  window_.PrintInline("問題");
  window_.PrintInline(StandardNumber(n));
  window_.PrintInline(": ");

  // A reference into asked_, so each assignment below keeps a copy of the entry. KeepForReview
  // reads these copies at the end, when the list may have been replaced.
  ExerciseEntry& entry = asked_[static_cast<std::size_t>(n)];
  if (mode_ == Mode::Today) {
    const TodaysQuestion& asked = todays_[static_cast<std::size_t>(n - 1)];
    DrillQuestion& question = state_.Questions[static_cast<std::size_t>(n)];
    question.EntryIndex = asked.EntryIndex;
    question.Category = asked.Entry.Category;
    entry = asked.Entry;
  } else if (mode_ == Mode::Review) {
    const ReviewItem& item = review_.Current();
    DrillQuestion& question = state_.Questions[static_cast<std::size_t>(n)];
    question.EntryIndex = item.EntryIndex;
    question.Category = item.Category;
    state_.ExerciseKind = item.Kind;
    entry = {item.Stem, item.Category, item.Note};
  } else {
    const int index = PickQuestion(n);
    if (index == 0) {
      // The list was replaced by one that cannot go on: end the drill here.
      state_.QuestionNumber = 0;
      window_.Clear();
      window_.ShowMessage(kTooFewCategoriesMessage);
      return;
    }
    entry = (*entries_)[static_cast<std::size_t>(index - 1)];
    // The form is chosen after the entry because it has to suit the entry's category.
    if (forms_.size() > 1) state_.ExerciseKind = ChooseQuestionForm(n, entry.Category);
  }
  state_.CurrentStem = entry.Stem;
  state_.CurrentCategory = entry.Category;
  // ChooseQuestionForm counts these kinds to spread the forms, so the kind is recorded before the
  // next question is asked.
  state_.Questions[static_cast<std::size_t>(n)].Kind = state_.ExerciseKind;

  PenToPrintPosition(10);
  // Remembered before the word is drawn, which moves the pen; the prompt below starts at the same
  // left edge.
  const int wordLeft = draw_.PenX;
  DrawAtPen(ToMixedText(entry.Stem + DaEnding()));
  surface.SetPrintPosition({draw_.PenX + 20, draw_.PenY});
  window_.PrintInline(entry.Note);
  window_.EndLine();
  window_.EndLine();
  // What is asked, under the word: "해요体 過去（例: 갔어요）", the answer two lines lower.
  if (ShowsForm(state_.ExerciseKind)) {
    const std::string prompt =
        FormPrompt(state_.ExerciseKind, entry.Stem, entry.Category, terms_ ? *terms_ : TermStyle::Traditional);
    draw_.PenX = static_cast<int16_t>(wordLeft);
    draw_.PenY = static_cast<int16_t>(surface.PrintPosition().y);
    DrawAtPen(Utf8ToU32(prompt));
    window_.EndLine();
    window_.EndLine();
  }
  window_.PrintInline("答え：");
  PenToPrintPosition(10);
  ResetTyping(typing_);
}

// Chooses at random among the fitting forms asked least so far, which keeps the forms evenly
// spread. With forms 6, 8 and 9 and questions 1 and 2 asked as 6 and 8, question 3 gets 9 if it
// fits the category, since 9 has been asked 0 times and the others once.
int Drill::ChooseQuestionForm(int n, int category) {
  std::vector<int> fitting;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (int kind : forms_) {
    if (!KindAppliesToCategory(kind, category)) continue;
    std::size_t asked = 0;
    for (int i = 1; i < n; ++i) asked += state_.Questions[static_cast<std::size_t>(i)].Kind == kind ? 1u : 0u;
    // A smaller count discards the forms collected so far; the next line then adds this one, as
    // its count now equals fewest.
    if (asked < fewest) fitting.clear(), fewest = asked;
    if (asked == fewest) fitting.push_back(kind);
  }
  if (fitting.empty()) return forms_.front();  // PickQuestion asks only entries some form fits
  const auto pick = static_cast<std::size_t>(random_.NextUnit() * static_cast<double>(fitting.size()));
  return fitting[std::min(pick, fitting.size() - 1)];
}

// Whether entry index (from 1) may be question n: it must be usable, and neither the entry nor its
// category may have come up in questions 1 to n - 1.
bool Drill::EntryCanBeAsked(int index, int n) const {
  const ExerciseEntry& entry = (*entries_)[static_cast<std::size_t>(index - 1)];
  if (!EntryIsUsable(entry)) return false;
  // The six table forms skip this test, so an entry may be asked whose form does not exist;
  // CheckAnswer then accepts an empty answer.
  if (!IsValidExerciseKind(blockKind_) &&
      std::none_of(forms_.begin(), forms_.end(), [&](int kind) { return KindAppliesToCategory(kind, entry.Category); }))
    return false;
  for (int i = 1; i < n; ++i) {
    const DrillQuestion& earlier = state_.Questions[static_cast<std::size_t>(i)];
    if (earlier.EntryIndex == index || earlier.Category == entry.Category) return false;
  }
  return true;
}

// Returns the entry's index counting from 1, or 0 when none can be asked. Up to three ways are
// tried in turn: a weighted draw in a weak drill, random tries, and a draw from a full scan of the
// allowed entries. The last one makes sure that an allowed entry is found if there is one.
int Drill::PickQuestion(int n) {
  if (entries_ == nullptr || entries_->empty() || n < 1 || n > kQuestionsPerDrill) return 0;
  const int count = static_cast<int>(entries_->size());
  int chosen = 0;
  // The weights belong to the list they were computed for; when a replaced list has another length
  // they are ignored and the random tries decide.
  if (mode_ == Mode::Weak && entryWeights_.size() == entries_->size()) {
    // One draw among the entries still allowed, each by its category's weight.
    std::vector<bool> allowed(entries_->size());
    for (int r = 1; r <= count; ++r) allowed[static_cast<std::size_t>(r - 1)] = EntryCanBeAsked(r, n);
    chosen = ChooseWeighted(entryWeights_, allowed, random_.NextUnit()) + 1;
  }
  for (int attempt = 0; attempt < kRandomTriesPerQuestion && chosen == 0; ++attempt) {
    // With 50 entries a draw of 0.5 gives 25 + 1 = 26. The clamp keeps a draw of 1.0 from giving
    // 51.
    int r = static_cast<int>(random_.NextUnit() * count) + 1;
    r = std::clamp(r, 1, count);
    if (EntryCanBeAsked(r, n)) chosen = r;
  }
  if (chosen == 0) {
    std::vector<int> allowed;
    for (int r = 1; r <= count; ++r)
      if (EntryCanBeAsked(r, n)) allowed.push_back(r);
    if (allowed.empty()) return 0;
    auto pick = static_cast<std::size_t>(random_.NextUnit() * static_cast<double>(allowed.size()));
    chosen = allowed[std::min(pick, allowed.size() - 1)];
  }
  // EntryCanBeAsked reads these two fields for later questions, which is what keeps an entry or
  // category from coming twice.
  DrillQuestion& question = state_.Questions[static_cast<std::size_t>(n)];
  question.EntryIndex = chosen;
  question.Category = (*entries_)[static_cast<std::size_t>(chosen - 1)].Category;
  return chosen;
}

namespace {

// Where the ending begins in the answer the trace built: known when the
// answer ends in the ending joined to the stem (신 ＋ 고 → 신고: the ㄴ stem
// tenses the ending, [신꼬]).
std::optional<std::size_t> EndingStartOf(const AnswerTrace& trace) {
  // Where the rule changed the ending the answer no longer ends in it, and the place stays
  // unknown: 돕 with 았습니다 gives 도왔습니다, in which ㅗ and ㅏ have merged to ㅘ.
  if (!trace.Rule || trace.Ending.empty() || !EndsWith(trace.Result, trace.Ending)) return std::nullopt;
  return trace.Result.size() - trace.Ending.size();
}

}  // namespace

// Judges the typed answer, and stores in the question all that the summary and the review need
// later: the given and correct texts, the derivation and whether it was right. A right answer goes
// on after a pause; a wrong one may wait for another Enter, which arrives here too.
void Drill::CheckAnswer(int kind) {
  // Handled before anything is judged, otherwise the same answer would be judged and reported
  // twice. Only a wrong answer waits, hence the false.
  if (waitingToGoOn_) {  // the Enter that goes on after a wrong answer
    waitingToGoOn_ = false;
    GoOn(kind, false);
    return;
  }
  if (!state_.QuestionOpen()) return;
  const int n = state_.QuestionNumber;
  DrillQuestion& question = state_.Questions[static_cast<std::size_t>(n)];

  AnswerTrace trace;
  ExerciseAnswer answer = BuildAnswer(state_.CurrentStem, state_.CurrentCategory, kind, &trace);
  const std::vector<JamoString> accepted = AcceptedAnswers(state_.CurrentStem, state_.CurrentCategory, kind);
  const std::vector<std::string> explanation = ExplanationLines(trace);
  question.Explanation = explanation.empty() ? std::string() : explanation.front();
  question.ExplanationContraction = explanation.size() > 1 ? explanation[1] : std::string();
  question.Stem = state_.CurrentStem;
  state_.MainAnswer = answer.MainAnswer;
  state_.AltAnswer = answer.AltAnswer;
  question.CorrectText.clear();
  // Joins every accepted word with "/", so a form with a contraction reads 마시었습니다/마셨습니다. The
  // learner may type any one of them.
  for (const JamoString& word : accepted) question.CorrectText += (question.CorrectText.empty() ? "" : "/") + word;
  question.GivenText = typing_.InputJamo;

  const JamoString& given = typing_.InputJamo;
  DrawingSurface& surface = window_.Surface();
  // (Nothing typed is right only where the form has no word at all, as it always was.)
  const bool right =
      accepted.empty() ? given.empty() : std::find(accepted.begin(), accepted.end(), given) != accepted.end();
  if (right) {
    question.Right = true;
    ++state_.CorrectCount;
    if (window_.SoundEnabled()) window_.PlaySound(kRightSound);
    window_.EndLine();
    window_.EndLine();
    window_.TabTo(kFeedbackColumn);
    window_.PrintInline(kRightAnswerText);
    window_.EndLine();
  } else {
    question.Right = false;
    if (window_.SoundEnabled()) window_.PlaySound(kWrongSound);
    window_.EndLine();
    window_.EndLine();
    window_.EndLine();
    window_.TabTo(kFeedbackColumn);
    window_.PrintInline(kWrongAnswerText);
    window_.EndLine();
    window_.EndLine();
    window_.EndLine();
    window_.TabTo(kFeedbackColumn);
    window_.PrintInline(kCorrectFormLabel);
    PenToPrintPosition(10);
    // The left edge of the correct form; the derivation, contraction and pronunciation lines below
    // all start here.
    const int correctLeft = draw_.PenX;
    DrawAtPen(ToMixedText(question.CorrectText));
    // Why: the derivation on the next line, under the correct form.
    window_.EndLine();
    draw_.PenX = static_cast<int16_t>(correctLeft);
    draw_.PenY = static_cast<int16_t>(surface.PrintPosition().y);
    DrawTermsAtPen(question.Explanation);
    if (!question.ExplanationContraction.empty()) {
      window_.EndLine();
      draw_.PenX = static_cast<int16_t>(correctLeft);
      draw_.PenY = static_cast<int16_t>(surface.PrintPosition().y);
      DrawTermsAtPen(question.ExplanationContraction);
    }
    // How it is said, on the line after: "発音 [도와씀니다] 連音化・終声の代表音・濃音化・鼻音化".
    if (const std::optional<FormPronunciation> said = PronounceForm(answer.MainAnswer, EndingStartOf(trace))) {
      window_.EndLine();
      draw_.PenX = static_cast<int16_t>(correctLeft);
      draw_.PenY = static_cast<int16_t>(surface.PrintPosition().y);
      std::u32string line = Utf8ToU32(kPronunciationPrefix);
      line += ToMixedText(said->jamo);
      // Closes the bracket of the pronunciation and adds the names of the sound rules when there
      // are any.
      line += Utf8ToU32(said->ruleNames.empty() ? std::string("]") : "] " + said->ruleNames);
      DrawAtPen(line);
      state_.LastSaid = said->text;
    }
    // What the answer given was, on the line below, its Hangul in the glyphs.
    if (const std::string diagnosis = window_.WrongAnswerDiagnosis(question, kind); !diagnosis.empty()) {
      // Taken before the pen is moved to the print position, which overwrites PenY. The larger of
      // the two heights is used, so the diagnosis does not run into the line above.
      const int nextGlyphLine = draw_.PenY + 2 * kCellSize;  // spaced as the lines above it
      window_.EndLine();
      window_.TabTo(kFeedbackColumn);
      PenToPrintPosition(0);
      draw_.PenY = static_cast<int16_t>(std::max<int>(draw_.PenY, nextGlyphLine));
      DrawTermsAtPen(diagnosis);
    }
    if (window_.WaitsAfterWrongAnswer()) {
      // Reported here because the Enter that goes on returns before the report further down; each
      // answer is thus reported once.
      window_.AnswerJudged({state_.CurrentStem, state_.CurrentCategory, kind}, right);
      waitingToGoOn_ = true;
      return;
    }
  }
  window_.AnswerJudged({state_.CurrentStem, state_.CurrentCategory, kind}, right);
  window_.PauseOneSecond();
  GoOn(kind, right);
}

// Clears the window and moves on in the way of the current mode. The reference to the question
// just answered is taken first, because QuestionNumber changes below.
void Drill::GoOn(int kind, bool right) {
  const DrillQuestion& question = state_.Questions[static_cast<std::size_t>(state_.QuestionNumber)];
  window_.Clear();
  if (mode_ == Mode::Today) {
    ++state_.QuestionNumber;
    if (state_.QuestionNumber <= QuestionsAsked()) {
      state_.ExerciseKind = todays_[static_cast<std::size_t>(state_.QuestionNumber - 1)].Kind;
      window_.SetTitle(TodaysReviewTitle(state_.ExerciseKind));
      AskQuestion(state_.ExerciseKind);
    } else {
      // Today's review may end early, so the number is set to the value at which a full drill
      // ends. After 4 questions the count would otherwise stand at 5.
      state_.QuestionNumber = kQuestionsPerDrill + 1;
      window_.SetTitle("《今日の復習》");  // the summary covers every form asked
      ShowDrillResult();
    }
    return;
  }
  if (mode_ == Mode::Review) {
    // The answer must be entered before Done() is asked, as it may settle the last open question.
    review_.Answer(right, question.CorrectText);
    if (review_.Done()) {
      state_.QuestionNumber = kQuestionsPerDrill + 1;
      ShowReviewResult();
    } else {
      state_.QuestionNumber = review_.Current().QuestionNumber;
      AskQuestion(kind);
    }
    return;
  }
  ++state_.QuestionNumber;
  if (state_.QuestionNumber <= kQuestionsPerDrill)
    AskQuestion(kind);
  else
    ShowDrillResult();
}

// Turns the finished drill into lastDrill_, which StartReview repeats, and lastDrillWords_, which
// is stored with the record. It has to run before the record is stored and while asked_ still
// holds this drill's entries.
void Drill::KeepForReview() {
  lastDrill_ = {};
  lastDrill_.Kind = blockKind_;
  lastDrillWords_ = DrillWords{};
  for (int i = 1; i <= kQuestionsPerDrill; ++i) {
    const DrillQuestion& question = state_.Questions[static_cast<std::size_t>(i)];
    lastDrill_.Questions[static_cast<std::size_t>(i - 1)] = {question.EntryIndex, question.Right ? 1 : 0};
    const ExerciseEntry& entry = asked_[static_cast<std::size_t>(i)];
    // The words are kept for the whole block or not at all: one entry without a stem or with an
    // invalid category drops them, and the test in the next branch keeps later questions from
    // adding any.
    if (entry.Stem.empty() || !IsValidCategory(entry.Category))
      lastDrillWords_.reset();
    else if (lastDrillWords_)
      (*lastDrillWords_)[static_cast<std::size_t>(i - 1)] = {entry.Stem, entry.Category,
                                                             blockKind_ == kMixedFormsKind ? question.Kind : 0};
    // Only wrong answers become review items. Each carries its own stem, category, form and note,
    // so the review does not need the exercise list.
    if (question.Right) continue;
    ReviewItem item;
    item.QuestionNumber = i;
    item.EntryIndex = question.EntryIndex;
    item.Category = question.Category;
    item.Kind = question.Kind;
    item.Stem = entry.Stem;
    item.Note = entry.Note;
    lastDrill_.Wrong.push_back(std::move(item));
  }
}

// Stores the result of the review and lists the questions that took more than one try.
// KeepForReview is not called here, so lastDrillWords_ still holds the words of the drill being
// reviewed.
void Drill::ShowReviewResult() {
  const DrillRecord record = review_.Record(FormatRecordDate(TodayRecordDate()));
  state_.CorrectCount = record.CorrectCount;
  window_.StoreDrillResultAndWords(record, lastDrillWords_);

  DrawingSurface& surface = window_.Surface();
  surface.SetPrintPosition({30, window_.QuestionAreaTop() + 16});
  if (window_.SoundEnabled()) window_.PlaySound(kAllRightSound);
  window_.PrintInline(kReviewDoneText);
  window_.EndLine();
  window_.TabTo(kFeedbackColumn);
  window_.PrintInline(kReviewCountLabel);
  window_.PrintInline(StandardNumber(static_cast<long long>(review_.Items().size())));
  window_.PrintInline(kReviewAnswersLabel);
  window_.PrintInline(StandardNumber(review_.Answers()));
  window_.EndLine();
  // The questions that had to come again: the form, and at which answer it was right.
  for (const ReviewItem& item : review_.Items()) {
    if (item.Tries <= 1) continue;
    window_.PrintInline("(");
    window_.PrintInline(StandardNumber(item.QuestionNumber));
    window_.PrintInline(")");
    PenToPrintPosition(10);
    DrawAtPen(ToMixedText(item.CorrectText));
    surface.SetPrintPosition({250, draw_.PenY});
    window_.PrintInline(StandardNumber(item.Tries) + kReviewTriesSuffix);
    surface.SetPrintPosition({0, draw_.PenY + 20});
  }
  window_.ShowNextDialog();
}

// Stores a finished drill and shows its summary. Today's review shares the summary but stores no
// block, as its questions may differ in form and number.
void Drill::ShowDrillResult() {
  if (mode_ != Mode::Today) {
    KeepForReview();
    DrillRecord record;
    record.Date = FormatRecordDate(TodayRecordDate());
    record.Kind = blockKind_;
    record.CorrectCount = state_.CorrectCount;
    for (int i = 1; i <= kQuestionsPerDrill; ++i) {
      const DrillQuestion& question = state_.Questions[static_cast<std::size_t>(i)];
      record.Questions[static_cast<std::size_t>(i - 1)] = {question.EntryIndex, question.Right ? 1 : 0};
    }
    window_.StoreDrillResultAndWords(record, lastDrillWords_);  // KeepForReview took them
  }
  // The wrong count and the loop below use this number, so a short review does not report unasked
  // questions as wrong.
  const int asked = QuestionsAsked();

  DrawingSurface& surface = window_.Surface();
  surface.SetPrintPosition({30, window_.QuestionAreaTop() + 16});
  if (state_.CorrectCount == asked) {
    if (window_.SoundEnabled()) window_.PlaySound(kAllRightSound);
    window_.PrintInline(kAllRightText);
    window_.EndLine();
  } else {
    window_.PrintInline(kWrongCountPrefix);
    window_.PrintInline(StandardNumber(asked - state_.CorrectCount));
    window_.PrintInline(kWrongCountSuffix);
    window_.EndLine();
    window_.TabTo(kFeedbackColumn);
    window_.PrintInline(kYourAnswersHeading);
    window_.EndLine();
    for (int i = 1; i <= asked; ++i) {
      const DrillQuestion& question = state_.Questions[static_cast<std::size_t>(i)];
      if (question.Right) continue;
      window_.PrintInline("(");
      window_.PrintInline(StandardNumber(i));
      window_.PrintInline(")");
      PenToPrintPosition(10);
      DrawAtPen(ToMixedText(question.GivenText));
      surface.SetPrintPosition({250, draw_.PenY});
      window_.PrintInline(kSummaryCorrectLabel);
      PenToPrintPosition(10);
      DrawAtPen(ToMixedText(question.CorrectText));
      draw_.PenX = static_cast<int16_t>(draw_.PenX + 10);
      DrawTermsAtPen(CategoryName(question.Category));
      surface.SetPrintPosition({0, draw_.PenY + 20});
    }
    ShowExplanations();
  }
  window_.ShowNextDialog();
}

void Drill::ShowExplanations() {
  // Below the wrong answers, how each correct form is built: "［n］" and the
  // derivation, 20 px apart like the lines above.
  DrawingSurface& surface = window_.Surface();
  bool headed = false;
  for (int i = 1; i <= kQuestionsPerDrill; ++i) {
    // The loop covers a full drill even after a shorter review; the slots of unasked questions
    // were reset at the start and have no explanation, so they are skipped.
    const DrillQuestion& question = state_.Questions[static_cast<std::size_t>(i)];
    if (question.Right || question.Explanation.empty()) continue;
    // The heading waits for the first explanation, so it does not appear when no wrong answer has
    // one.
    if (!headed) {
      surface.SetPrintPosition({0, surface.PrintPosition().y + 10});
      window_.TabTo(kFeedbackColumn);
      window_.PrintInline(kExplanationsHeading);
      surface.SetPrintPosition({0, surface.PrintPosition().y + 20});
      headed = true;
    }
    window_.PrintInline(ExplanationNumber(i));
    PenToPrintPosition(10);
    const int left = draw_.PenX;
    DrawTermsAtPen(question.Explanation);
    if (!question.ExplanationContraction.empty()) {
      // The contraction goes 20 px lower at the same left edge; PenY then already includes it when
      // the next line is placed.
      draw_.PenX = static_cast<int16_t>(left);
      draw_.PenY = static_cast<int16_t>(draw_.PenY + 20);
      DrawTermsAtPen(question.ExplanationContraction);
    }
    surface.SetPrintPosition({0, draw_.PenY + 20});
  }
}

}  // namespace mestul
