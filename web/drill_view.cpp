/*
 * Drives a Drill from the page's calls and takes its output back through the DrillWindow
 * overrides, which print on the same surface the answer is typed on. A start method lowers the
 * next flag, clears the surface if its own check passes, and only then calls the Drill, so a fresh
 * question is not wiped. Keys go into the typing state and Enter has them judged; with a learner
 * set, results are also written to files.
 */
#include "drill_view.h"

#include <algorithm>
#include <utility>

#include "analysis/answer_diagnosis.h"
#include "conjugation/conjugator.h"
#include "conjugation/forms.h"
#include "exercise/records_store.h"
#include "hangul/keymap.h"
#include "hangul/romaja.h"

namespace mestul::web {

namespace {
struct SilentBeeper : Beeper {
  void Beep() override {}
};

// JSON text of a string of the system's own (jamo, Japanese): only quotes and backslashes escaped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

DrillView::DrillView() : surface_(kWidth, kHeight, kDarkBlue) {
  draw_.DrawWindow = &surface_;
  draw_.GlyphColor = kWhite;
  UseKeyboardMode(typing_, mode_);
  drill_ = std::make_unique<Drill>(state_, *this, draw_, typing_, random_);
  // The Drill gets the address of the member itself, so LoadList can move a new list into list_
  // without telling the Drill.
  drill_->SetExerciseList(&list_);
}

std::string DrillView::LoadList(const std::string& path) {
  std::vector<ExerciseEntry> list;
  std::string problem = LoadExerciseList(path, list);
  // A list with entries is taken even when a problem is reported with it. A problem with no
  // entries leaves the old list, the open question and the surface as they were.
  if (!list.empty() || problem.empty()) {
    state_.QuestionNumber = 0;  // a drill's questions come from the list being replaced
    list_ = std::move(list);
    surface_.Clear();
  }
  return problem;
}

void DrillView::SetLearner(const std::string& base) {
  learner_ = base;
  schedule_ = base.empty() ? ScheduleStore() : ScheduleStore::Open(RecordFilePathFor(base));
}

bool DrillView::Start(int kind) {
  nextShown_ = false;
  if (drill_->CheckListCanGiveDrill().empty()) surface_.Clear();
  return drill_->StartExercise(kind);
}

bool DrillView::StartTodaysReview() {
  nextShown_ = false;
  if (learner_.empty()) ShowMessage(kNoLearnerForTodaysReviewMessage);
  if (!list_.empty()) surface_.Clear();
  // Without a learner the Drill is still called, with an empty schedule, and its answer is
  // returned; a message it shows replaces the one set above.
  const ReviewSchedule none;
  return drill_->StartTodaysReview(learner_.empty() ? none : schedule_.Schedule(), LocalStudyDay());
}

bool DrillView::StartReview() {
  nextShown_ = false;
  if (drill_->CanReview()) surface_.Clear();
  return drill_->StartReview();
}

bool DrillView::StartWeakExercise() {
  nextShown_ = false;
  const WeaknessTable weakness = WeaknessFromRecordFile(learner_, list_);
  if (drill_->CheckListCanGiveDrill().empty()) surface_.Clear();
  return drill_->StartWeakExercise(weakness);
}

void DrillView::SetMode(const std::string& name) {
  if (const std::optional<KeyboardMode> mode = KeyboardModeFromName(name)) {
    mode_ = *mode;
    UseKeyboardMode(typing_, mode_);
  }
}

void DrillView::Key(int code) {
  // Keys are also dropped while a wrong answer waits for Enter. A negative code would become a
  // huge character in the cast below.
  if (!state_.QuestionOpen() || drill_->WaitingToGoOn() || code <= 0) return;
  SilentBeeper beeper;
  TypingContext context{typing_, draw_, beeper};
  TypeKey(context, static_cast<char32_t>(code));
}

void DrillView::Enter() {
  EndRomajaComposing(typing_, draw_);
  drill_->CheckAnswer(state_.ExerciseKind);
}

void DrillView::Confirm() {
  nextShown_ = false;
  title_.clear();
  surface_.Clear();
}

std::string DrillView::TakeMessage() { return std::exchange(message_, std::string()); }

std::string DrillView::Question() const {
  if (!state_.QuestionOpen()) return "null";
  return "{\"number\": " + std::to_string(state_.QuestionNumber) +
         ", \"stem\": " + Quoted(JamoToCompatUtf8(state_.CurrentStem)) +
         ", \"category\": " + std::to_string(state_.CurrentCategory) +
         ", \"kind\": " + std::to_string(state_.ExerciseKind) + "}";
}

std::string DrillView::DueText() const {
  if (learner_.empty() || !schedule_.Open()) return "";
  return DueTodayText(DueAmong(schedule_.Schedule(), ReviewPairsOf(list_), LocalStudyDay()));
}

void DrillView::EndLine() { surface_.SetPrintPosition({0, surface_.PrintPosition().y + PixelSurface::kTextHeight}); }

void DrillView::TabTo(int column) {
  // Columns count from 1 and are 8 pixels wide: column 11 is x 80, and 0 or less counts as column
  // 1. A pen at 96 is already past 80, so it drops one line first; a pen at exactly 80 stays on
  // its line.
  const int x = (std::max(column, 1) - 1) * kColumnWidth;
  if (surface_.PrintPosition().x > x) EndLine();
  surface_.SetPrintPosition({x, surface_.PrintPosition().y});
}

void DrillView::StoreDrillResult(const DrillRecord& record) {
  if (learner_.empty()) return;
  // A copy, so learner_ keeps its value whatever the writer does with the name.
  std::string fileName = learner_;
  int recordMode = kRecordAppend;
  const RecordWriteResult result = WriteDrillRecord(fileName, recordMode, record);
  if (!result.message.empty()) ShowMessage(result.message);
}

void DrillView::AnswerJudged(const ReviewKey& key, bool right) {
  if (learner_.empty()) return;
  // The schedule's failure text becomes a message; the drill itself is not stopped.
  if (const std::string failure = schedule_.Record(key, right, LocalStudyDay()); !failure.empty()) ShowMessage(failure);
}

std::string DrillView::WrongAnswerDiagnosis(const DrillQuestion& question, int kind) {
  const FormRow* form = FormOfKind(kind);
  if (form == nullptr) return {};
  return DiagnoseAnswer(question.GivenText, PredicateFromCategory(question.Stem, question.Category), *form).Text;
}

}  // namespace mestul::web
