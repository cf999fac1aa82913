#include "ui/exercise/exam_window.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include "analysis/answer_diagnosis.h"
#include "exercise/answers.h"
#include "exercise/chosen_forms.h"
#include "exercise/record_statistics.h"
#include "ui/exercise/exercise_state.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/exercise/form_choice_dialog.h"
#include "ui/platform/data_files.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {

const QColor kExamBack(0, 0, 128);
const QColor kExamText(255, 255, 0);
const QColor kExamCyan(192, 255, 255);

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

// ---- Next_Ex ----

NextExerciseDialog::NextExerciseDialog(QWidget* parent) : QDialog(parent), command1_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Next_Ex"));
  setWindowTitle(QStringLiteral("確認"));
  setModal(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  move(designedPosition_);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setText(QStringLiteral("O K"));
  command1_->setFont(ProgramWindow::LabelFont());
  const TwipsRect button{480, 120, 1095, 375};
  PlaceDesigned(*command1_, QRect(TwipsToPixels(button.left), TwipsToPixels(button.top), TwipsToPixels(button.width),
                                  TwipsToPixels(button.height)));
  command1_->setAutoDefault(true);
  command1_->setDefault(true);
  // The designed 2070 x 510 twips, but never smaller than the button and its margins.
  const int width =
      std::max(TwipsToPixels(2070) - 2 * kWindowFramePixels, TwipsToPixels(button.left * 2 + button.width));
  const int height = std::max(TwipsToPixels(510) - 2 * kWindowFramePixels - kWindowCaptionPixels,
                              TwipsToPixels(button.top * 2 + button.height));
  FollowZoom(*this, QSize(width, height));
  connect(command1_, &QPushButton::clicked, this, [this] {
    hide();
    emit Confirmed();
  });
  command1_->setToolTip(QStringLiteral("F8：間違えた問題をもう一度"));
  connect(new QShortcut(kReviewKey, this), &QShortcut::activated, this, &NextExerciseDialog::ReviewRequested);
}

void NextExerciseDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) command1_->click();
}

void NextExerciseDialog::ShowDialog(const QRect& keepClear) {
  move(designedPosition_);
  if (frameGeometry().intersects(keepClear)) move(x(), keepClear.bottom() + 1 + (y() - frameGeometry().y()));
  show();
  raise();
  activateWindow();
  command1_->setFocus(Qt::OtherFocusReason);
}

void NextExerciseDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoteProgramWindowActivated(this);
}

// ---- What the drill sees of the window ----

class ExamWindow::DrillAdapter : public DrillWindow {
 public:
  DrillAdapter(ExamWindow& exam, WindowContext& context) : exam_(exam), context_(context) {}

  DrawingSurface& Surface() override { return exam_.Surface(); }
  int QuestionAreaTop() const override { return DrawingGeometry(*exam_.label2_).y(); }
  void PrintInline(std::string_view utf8) override {
    exam_.Surface().PrintInline(Text(utf8));
    if (utf8 != kWrongAnswerText) return;
    if (const QString note = exam_.WrongAnswerNote(); !note.isEmpty()) exam_.Surface().PrintInline(note);
  }
  void EndLine() override { exam_.Surface().EndLine(); }
  void TabTo(int column) override { exam_.Surface().TabTo(column); }
  void Clear() override { exam_.Surface().Cls(); }
  void SetTitle(const std::string& title) override { exam_.label1_->setText(Text(title)); }
  bool SoundEnabled() const override { return context_.state.Exercise.SoundEnabled; }
  void PlaySound(const std::string& fileName) override {
    context_.sound.PlayAsync(FindDataFile(QString::fromStdString(fileName)));
  }
  void PauseOneSecond() override { exam_.PauseOneSecond(); }
  void StoreDrillResult(const DrillRecord& record) override { exam_.windows_.StoreDrillResult(record, std::nullopt); }
  void StoreDrillResultAndWords(const DrillRecord& record, const std::optional<DrillWords>& words) override {
    exam_.windows_.StoreDrillResult(record, words);
  }
  void ShowNextDialog() override {
    // Ten wrong answers run below the designed height: the window grows to show the whole summary.
    exam_.MakeRoomFor(exam_.Surface().PrintPosition().y + 4);
    // The derivations of many wrong answers reach down to where Next_Ex stands: it then waits below them.
    const QRect drawn(exam_.Surface().mapToGlobal(QPoint(0, 0)),
                      QSize(exam_.Surface().width(), (exam_.Surface().PrintPosition().y + 4) * exam_.Zoom()));
    exam_.next_->ShowDialog(drawn);
  }
  void ShowMessage(const std::string& text) override { context_.dialogs.ShowMessage(Text(text)); }
  void AnswerJudged(const ReviewKey& key, bool right) override { exam_.windows_.RecordAnswer(key, right); }
  bool WaitsAfterWrongAnswer() const override { return !context_.state.Exercise.KeepGoingAfterWrongAnswer; }
  std::string WrongAnswerDiagnosis(const DrillQuestion& question, int kind) override {
    const FormRow* form = FormOfDrillKind(kind);
    if (form == nullptr) return {};
    DictionaryMarks& marks = context_.dictionary;
    const Dictionary* dictionary = marks.Enabled() ? marks.Ready() : nullptr;
    std::string text =
        DiagnoseAnswer(question.GivenText, PredicateFromCategory(question.Stem, question.Category), *form, dictionary)
            .Text;
    // Its line goes below the derivation: the window grows to show it.
    if (!text.empty()) exam_.MakeRoomFor(exam_.Surface().PrintPosition().y + 3 * exam_.Surface().TextHeight());
    return text;
  }

 private:
  ExamWindow& exam_;
  WindowContext& context_;
};

// ---- Exam ----

ExamWindow::ExamWindow(WindowContext& context, ExerciseWindowSet& windows)
    : ProgramWindow(QStringLiteral("Exam"), QStringLiteral("*** 用言活用形練習問題 ***"), {435, 2040, 11250, 4485}),
      context_(context),
      windows_(windows),
      next_(new NextExerciseDialog(this)),
      adapter_(std::make_unique<DrillAdapter>(*this, context)) {
  label1_ = AddLabel({"Label1", Text(kInstruction), {2040, 0, 5295, 255}, kExamCyan, kExamBack});
  label2_ = AddLabel({"Label2", QStringLiteral("学習者名："), {6480, 360, 1335, 255}, kExamText, kExamBack});
  label4_ = AddLabel({"Label4", QString(), {7800, 360, 2175, 255}, kExamCyan, kExamBack});
  label4_->setAttribute(Qt::WA_TransparentForMouseEvents, false);  // for its tooltip, the record file

  QMenuBar& bar = *menuBar();
  QMenu* exercise = bar.addMenu(QStringLiteral("練習モード(&E)"));
  exercise->setObjectName(QStringLiteral("Exercise"));
  // One item per exercise kind, from the forms table: F1, F2, ... in kind order.
  for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) {
    const FormRow& form = *FormOfKind(kind);
    const QString caption = Text(std::string(form.Name) + "の練習(&" + form.MenuAccelerator + ")");
    QAction* item = AddItem(exercise, std::string(form.MenuObject).c_str(), caption,
                            QKeySequence(static_cast<int>(Qt::Key_F1) + kind - kFirstExerciseKind));
    connect(item, &QAction::triggered, this, [this, kind] { StartExercise(kind); });
  }
  connect(AddItem(exercise, "ChooseForms", QStringLiteral("活用形を選んで練習(&H)…"), QKeySequence()),
          &QAction::triggered, this, &ExamWindow::ChooseForms);
  // F7, here and in Next_Ex: the conjugation table of a word of the last drill answered wrong.
  QAction* wrongTable =
      AddItem(exercise, "WrongWordTable", QStringLiteral("間違えた語の活用表(&T)"), QKeySequence(Qt::Key_F7));
  connect(wrongTable, &QAction::triggered, this, &ExamWindow::ShowWrongWordTable);
  next_->addAction(wrongTable);
  // Ctrl+P, here and in Next_Ex: the last correct form shown, as it is said (espeak-ng).
  speak_ = AddItem(exercise, "Speak4", QStringLiteral("発音を聞く(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(speak_, &QAction::triggered, this, &ExamWindow::SpeakLastCorrectForm);
  next_->addAction(speak_);
  speak_->setEnabled(KoreanSpeaker::Available());  // greyed, saying what to install, without espeak-ng
  speak_->setToolTip(speak_->isEnabled() ? QStringLiteral("発音を聞く") : KoreanSpeaker::kMissingTip);
  exercise->addSeparator();
  connect(
      AddItem(exercise, "ReviewMistakes", QStringLiteral("間違えた問題をもう一度(&R)"), NextExerciseDialog::kReviewKey),
      &QAction::triggered, this, &ExamWindow::StartReview);
  connect(AddItem(exercise, "WeakDrill", QStringLiteral("苦手な問題の練習(&W)"), kWeakDrillKey), &QAction::triggered,
          this, &ExamWindow::StartWeakExercise);
  connect(AddItem(exercise, "TodaysReview", QStringLiteral("今日の復習(&V)"), kTodaysReviewKey), &QAction::triggered,
          this, &ExamWindow::StartTodaysReview);
  // Off: after a wrong answer the drill waits for Enter, the feedback on the window.
  keepGoing_ = AddItem(exercise, "KeepGoing", QStringLiteral("間違えても止まらない(&K)"), QKeySequence());
  keepGoing_->setCheckable(true);
  keepGoing_->setChecked(context_.state.Exercise.KeepGoingAfterWrongAnswer);
  connect(keepGoing_, &QAction::toggled, this,
          [this](bool on) { context_.state.Exercise.KeepGoingAfterWrongAnswer = on; });
  exercise->addSeparator();
  connect(AddItem(exercise, "OpenExerciseFile", QStringLiteral("問題ファイルを開く(&O)…"), kOpenExerciseFileKey),
          &QAction::triggered, this, &ExamWindow::OpenExerciseFile);
  exercise->addSeparator();
  connect(AddItem(exercise, "QuitExam", QStringLiteral("練習モード終了(&Q)"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
          &QAction::triggered, this, &ExamWindow::QuitExam);

  QMenu* files = bar.addMenu(QStringLiteral("学習記録(&F)"));
  files->setObjectName(QStringLiteral("Files"));
  connect(AddItem(files, "Learners", QStringLiteral("学習者(&L)…"), QKeySequence()), &QAction::triggered, this,
          &ExamWindow::ChooseLearner);
  files->addSeparator();
  connect(AddItem(files, "Name", QStringLiteral("学習者名の登録(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, &ExamWindow::RegisterLearner);
  connect(AddItem(files, "AddRecord", QStringLiteral("学習記録の追加(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A)),
          &QAction::triggered, this, &ExamWindow::AddToRecord);
  connect(AddItem(files, "Simple", QStringLiteral("学習記録の簡易表示(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &ExamWindow::ShowSimpleRecords);
  connect(AddItem(files, "Details", QStringLiteral("学習記録の詳細表示(&D)"), QKeySequence(Qt::CTRL | Qt::Key_D)),
          &QAction::triggered, this, &ExamWindow::ShowDetailedRecords);
  // No shortcut: the Ctrl keys free in this window are few and wanted elsewhere.
  connect(AddItem(files, "Chart", QStringLiteral("学習記録のグラフ表示(&G)"), QKeySequence()), &QAction::triggered,
          this, &ExamWindow::ShowRecordChart);
  connect(AddItem(files, "RecCancel", QStringLiteral("記録モード終了(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C)),
          &QAction::triggered, this, &ExamWindow::EndRecordMode);

  context.AcceptTypedText(*this,
                          context.modes.AddModeMenu(bar, {"KeyMode4", {"Roman4", "KOA4", "Korean4", "Romaja4"}}));
  QLabel* modeLine = context.modes.AddModeLine(*this);
  dueLine_ = new QLabel;
  dueLine_->setObjectName(QStringLiteral("DueLine"));
  dueLine_->setFont(modeLine->font());
  dueLine_->hide();
  statusBar()->insertPermanentWidget(0, dueLine_);  // left of the layout's line

  QMenu* sound = bar.addMenu(QStringLiteral("サウンド(&S)"));
  sound->setObjectName(QStringLiteral("SoundOnOff"));
  soundOn_ = AddItem(sound, "SoundOn", QStringLiteral("鳴らす(&S)"), QKeySequence(Qt::CTRL | Qt::Key_O));
  soundOff_ = AddItem(sound, "SoundOff", QStringLiteral("鳴らさない(&F)"), QKeySequence(Qt::CTRL | Qt::Key_F));
  soundOn_->setCheckable(true);
  soundOff_->setCheckable(true);
  soundOff_->setChecked(true);
  connect(soundOn_, &QAction::triggered, this, [this] { SetSound(true); });
  connect(soundOff_, &QAction::triggered, this, [this] { SetSound(false); });

  context.dictionary.AddMenu(bar, "Dictionary4", "DictCheck4");
  context.terms.AddMenu(ViewMenu(), QStringLiteral("Terms4"));

  Surface().SetBackColor(kExamBack);
  Surface().SetForeColor(kExamText);
  drill_ = std::make_unique<Drill>(context.state.Exercise.Drill, *adapter_, context.state.Draw, context.state.Typing,
                                   random_);
  drill_->SetExerciseList(&windows_.ExerciseList());
  drill_->SetTerms(&context.state.Terms);
  connect(next_, &NextExerciseDialog::Confirmed, this, [this] {
    label1_->setText(Text(kInstruction));
    Surface().Cls();
    activateWindow();  // back to the exercise window, also where no window manager does it
  });
  connect(next_, &NextExerciseDialog::ReviewRequested, this, [this] {
    // Coming back from Next_Ex clears the window (activation): the review
    // starts on it after that, or at once where the activation never comes.
    next_->hide();
    reviewAfterActivation_ = true;
    activateWindow();
    QTimer::singleShot(kActivationWaitMilliseconds, this, [this] {
      if (!reviewAfterActivation_) return;
      reviewAfterActivation_ = false;
      StartReview();
    });
  });
}

ExamWindow::~ExamWindow() = default;

void ExamWindow::SpeakLastCorrectForm() {
  const bool available = KoreanSpeaker::Available();
  const std::string& said = context_.state.Exercise.Drill.LastSaid;
  if (!available || said.empty()) {
    context_.beeper.Beep();
    return;
  }
  speaker_.Speak(QString::fromStdString(said));
}

QAction* ExamWindow::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  return item;
}

QString ExamWindow::WrongAnswerNote() {
  DictionaryMarks& marks = context_.dictionary;
  const Dictionary* dictionary = marks.Enabled() ? marks.Ready() : nullptr;
  if (!dictionary) return {};  // off, or still loading (it started with the drill)
  if (!dictionary->Installed()) {
    const QString notice = marks.TakeMissingNotice();
    return notice.isEmpty() ? notice : QStringLiteral("　") + notice;
  }
  const DrillState& drill = context_.state.Exercise.Drill;
  const JamoString& given = drill.Questions[static_cast<std::size_t>(drill.QuestionNumber)].GivenText;
  return dictionary->IsPredicateForm(given) ? Text(kRealWordNote) : QString();
}

QAction* ExamWindow::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void ExamWindow::Load() {
  context_.state.Exercise.SoundEnabled = false;
  SetSound(false);
  Surface().SetBackColor(kExamBack);
  Surface().SetForeColor(kExamText);
  ResetTyping(context_.state.Typing);
  windows_.LoadExerciseList(context_.state.Exercise.ExerciseFileName);
  InitExerciseNames();
}

void ExamWindow::Activate() {
  context_.state.Draw.DrawWindow = &Surface();
  windows_.ShowDueCount();  // the day may have turned meanwhile
  Surface().Cls();
  if (reviewAfterActivation_) {
    reviewAfterActivation_ = false;
    StartReview();
  }
}

void ExamWindow::KeyPress(char32_t key) {
  switch (key) {
    case kEscKey: context_.navigator.EndProgram(); return;
    case kEnterKey:
      context_.EndInputLine();
      drill_->CheckAnswer(context_.state.Exercise.Drill.ExerciseKind);
      if (leaveAfterPause_) {
        leaveAfterPause_ = false;
        QuitExam();
      }
      return;
    default: {
      // With no question open there is no answer to type (the pen is stale), nor while a wrong answer's feedback waits.
      if (!context_.state.Exercise.Drill.QuestionOpen() || drill_->WaitingToGoOn()) return;
      context_.state.Draw.DrawWindow = &Surface();
      context_.TypeKeyAtPen(key);
    }
  }
}

void ExamWindow::PauseOneSecond() {
  // An event loop that handles everything but user input: the window keeps
  // being painted, keys and clicks wait for the next question.  It sleeps
  // between events (no busy loop), and a monotonic timer knows no midnight.
  pausing_ = true;
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  QTimer::singleShot(pauseMilliseconds_, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Should the loop have been told to end early (the program ending), the
  // rest of the second is waited for all the same.
  if (const qint64 left = pauseMilliseconds_ - elapsed.elapsed(); left > 0)
    QThread::msleep(static_cast<unsigned long>(left));
  // The input held back meanwhile would otherwise wait for the next window-system event.
  if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher()) dispatcher->wakeUp();
  pausing_ = false;
}

void ExamWindow::CloseRequested() {
  // During the pause the answer is still being judged: leave once it is.
  if (pausing_) {
    leaveAfterPause_ = true;
    return;
  }
  QuitExam();
}

void ExamWindow::MakeRoomFor(int bottom) {
  if (const int missing = bottom - Surface().DrawingHeight(); missing > 0) resize(width(), height() + missing * Zoom());
}

void ExamWindow::StartExercise(int kind) {
  // A drill starts on a clean window: the question, note and half-typed
  // answer of a drill before (or its summary) would stand under the new
  // question.  The summary's Next_Ex goes with it, or its O K would wipe the
  // new question.  A refused drill leaves the window as it was.
  if (drill_->CheckListCanGiveDrill().empty()) ClearForNewDrill();
  drill_->StartExercise(kind);
}

FormChoiceDialog& ExamWindow::FormChoice() {
  if (formChoice_ == nullptr) {
    formChoice_ = new FormChoiceDialog(this);
    connect(formChoice_, &FormChoiceDialog::Confirmed, this, [this](const std::vector<int>& kinds) {
      activateWindow();  // back from the dialog, also where no window manager does it
      RememberForms(kinds);
      StartChosenForms(kinds);
    });
  }
  return *formChoice_;
}

void ExamWindow::ChooseForms() {
  FormChoice().ShowChoice(RememberedForms(), context_.state.Terms);
  FormChoice().open();
}

void ExamWindow::StartChosenForms(const std::vector<int>& kinds) {
  if (!kinds.empty() && drill_->CheckListCanGiveDrill(kinds).empty()) ClearForNewDrill();
  drill_->StartChosenForms(kinds);
}

namespace {
bool LearnerRegistered(const ExerciseState& exercise, const ExerciseWindowSet& windows) {
  return exercise.RecordMode != RecordStep::Off && windows.HasLearner();
}
}  // namespace

std::vector<int> ExamWindow::RememberedForms() {
  if (LearnerRegistered(context_.state.Exercise, windows_)) {
    const ChosenForms chosen = ReadChosenForms(RecordFilePathFor(windows_.LearnerFile()));
    if (!chosen.problem.empty()) context_.dialogs.ShowMessage(Text(chosen.problem));
    if (chosen.kinds) return *chosen.kinds;
  }
  const QSettings settings(QStringLiteral("MESTUL"), QStringLiteral("MESTUL"));
  const QVariant ids = settings.value(QString::fromLatin1(kChosenFormsSetting));
  if (ids.isValid()) return KindsOfFormIds(ids.toString().toStdString());
  std::vector<int> six;
  for (int kind = kFirstExerciseKind; kind <= kLastExerciseKind; ++kind) six.push_back(kind);
  return six;
}

void ExamWindow::RememberForms(const std::vector<int>& kinds) {
  if (LearnerRegistered(context_.state.Exercise, windows_)) {
    const std::string failure = StoreChosenForms(RecordFilePathFor(windows_.LearnerFile()), kinds);
    if (failure.empty()) return;
    context_.dialogs.ShowMessage(Text(failure));
  }
  QSettings settings(QStringLiteral("MESTUL"), QStringLiteral("MESTUL"));
  settings.setValue(QString::fromLatin1(kChosenFormsSetting), QString::fromStdString(FormIdsText(kinds)));
  settings.sync();
}

void ExamWindow::ClearForNewDrill() {
  reviewAfterActivation_ = false;  // a drill chosen meanwhile wins
  next_->hide();
  Surface().Cls();
  if (context_.dictionary.Enabled()) context_.dictionary.Prepare();  // for the first wrong answer's note
  lastWrongTable_ = 0;
}

void ExamWindow::EndDrill() {
  DrillState& drill = context_.state.Exercise.Drill;
  if (!drill.QuestionOpen()) return;
  drill.QuestionNumber = 0;
  reviewAfterActivation_ = false;
  Surface().Cls();
  label1_->setText(Text(kInstruction));
  ResetTyping(context_.state.Typing);
}

void ExamWindow::StartWeakExercise() {
  const ExerciseState& exercise = context_.state.Exercise;
  const std::string learnerFile = exercise.RecordMode != RecordStep::Off ? windows_.LearnerFile() : std::string();
  const WeaknessTable weakness = WeaknessFromRecordFile(learnerFile, windows_.ExerciseList());
  if (drill_->CheckListCanGiveDrill().empty()) ClearForNewDrill();
  drill_->StartWeakExercise(weakness);
}

void ExamWindow::StartTodaysReview() {
  ExerciseState& exercise = context_.state.Exercise;
  const bool learner = exercise.RecordMode != RecordStep::Off && windows_.HasLearner();
  if (!learner) context_.dialogs.ShowMessage(Text(kNoLearnerForTodaysReviewMessage));
  if (!windows_.ExerciseList().empty()) ClearForNewDrill();
  const ReviewSchedule none;
  drill_->StartTodaysReview(learner ? windows_.Schedule().Schedule() : none, windows_.Today());
}

void ExamWindow::ShowDueCount(const QString& text) {
  dueLine_->setText(text);
  dueLine_->setVisible(!text.isEmpty());
}

void ExamWindow::StartReview() {
  // Like a new drill: on a clean window, Next_Ex gone; refused (a message) with no mistakes to review.
  if (drill_->CanReview()) ClearForNewDrill();
  drill_->StartReview();
}

void ExamWindow::ShowWrongWordTable() {
  // Each press the next wrong answer of the last finished drill, in question order, round again after the last.
  const DrillState& drill = context_.state.Exercise.Drill;
  if (drill.QuestionNumber == kQuestionsPerDrill + 1) {
    for (int step = 1; step <= kQuestionsPerDrill; ++step) {
      const int n = (lastWrongTable_ + step - 1) % kQuestionsPerDrill + 1;
      const DrillQuestion& question = drill.Questions[static_cast<std::size_t>(n)];
      const std::optional<PartOfSpeech> part = CategoryPartOfSpeech(question.Category);
      if (question.Right || !part) continue;
      lastWrongTable_ = n;
      context_.navigator.ShowConjugationTableOf(question.Stem + DaEnding(), *part);
      return;
    }
  }
  context_.beeper.Beep();  // no finished drill with a wrong answer
}

void ExamWindow::OpenExerciseFile() {
  EndDrill();  // its questions come from the list being replaced
  windows_.ShowFileChooserForExerciseFile();
}

void ExamWindow::QuitExam() {
  EndDrill();
  reviewAfterActivation_ = false;
  ExerciseState& exercise = context_.state.Exercise;
  exercise.RecordMode = RecordStep::Off;
  exercise.DisplayMode = RecordDisplay::Off;
  exercise.ExerciseFileName.clear();
  windows_.ClearLearnerName();
  HideWindow();
  context_.navigator.ShowHome();
}

void ExamWindow::ChooseLearner() { windows_.ShowLearnerDialog(); }

void ExamWindow::RegisterLearner() {
  windows_.ShowFileChooserForNewLearner();
  context_.state.Exercise.RecordMode = RecordStep::Afresh;
  context_.state.Exercise.DisplayMode = RecordDisplay::Off;
}

void ExamWindow::AddToRecord() {
  windows_.ShowFileChooserForRecords(false);
  context_.state.Exercise.RecordMode = RecordStep::Append;
  context_.state.Exercise.DisplayMode = RecordDisplay::Off;
}

void ExamWindow::ShowSimpleRecords() {
  EndDrill();
  windows_.ShowFileChooserForRecords(true);
  HideWindow();
  context_.state.Exercise.DisplayMode = RecordDisplay::Simple;
}

void ExamWindow::ShowDetailedRecords() {
  EndDrill();
  windows_.ShowFileChooserForRecords(true);
  HideWindow();
  context_.state.Exercise.DisplayMode = RecordDisplay::Detailed;
}

void ExamWindow::ShowRecordChart() {
  EndDrill();
  windows_.ShowFileChooserForRecords(true);
  HideWindow();
  context_.state.Exercise.DisplayMode = RecordDisplay::Chart;
}

void ExamWindow::EndRecordMode() {
  windows_.ClearLearnerName();
  context_.state.Exercise.RecordMode = RecordStep::Off;
  context_.state.Exercise.DisplayMode = RecordDisplay::Off;
}

void ExamWindow::SetSound(bool on) {
  soundOn_->setChecked(on);
  soundOff_->setChecked(!on);
  context_.state.Exercise.SoundEnabled = on;
}

}  // namespace mestul
