#include "ui/exercise/exercise_window_set.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <filesystem>
#include <optional>

#include "exercise/answers.h"
#include "exercise/file_chooser.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_state.h"
#include "ui/exercise/file_dialog.h"
#include "ui/exercise/learner_dialog.h"
#include "ui/exercise/record_window.h"
#include "ui/platform/data_files.h"

namespace mestul {

namespace {
// The current directory as its bytes (a name in another encoding stays whole), or the root.
std::string CurrentDirectory() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string("/") : current.string();
}
}  // namespace

ExerciseWindowSet::ExerciseWindowSet(WindowContext& context)
    : context_(context), exam_(std::make_unique<mestul::ExamWindow>(context, *this)) {}

ExerciseWindowSet::~ExerciseWindowSet() = default;

FileDialogWindow& ExerciseWindowSet::Chooser() {
  // The program never changes its folder: the chooser starts where the program was started.
  if (!chooser_)
    chooser_ =
        std::make_unique<FileDialogWindow>(context_, *this, FileChooserModel(SystemDrives(), CurrentDirectory()));
  return *chooser_;
}

RecordWindow& ExerciseWindowSet::Records() {
  if (!records_) records_ = std::make_unique<RecordWindow>(context_, *this);
  return *records_;
}

void ExerciseWindowSet::OpenExamWithFile(const std::string& fileName) {
  exam_->EnsureLoaded();
  // A bare name that is not in the current folder is looked for among the
  // program's data files (the default exercise file ships with it).
  QString name = QString::fromStdString(fileName);
  if (!QFileInfo::exists(name) && !name.contains(QDir::separator()) && !name.contains(QLatin1Char('/')))
    name = FindDataFile(name);
  context_.state.Exercise.ExerciseFileName = name.toStdString();
  LoadExerciseList(context_.state.Exercise.ExerciseFileName);
  InitExerciseNames();
  exam_->ShowWindow();
}

void ExerciseWindowSet::ShowFileChooser() {
  exam_->EnsureLoaded();
  Chooser().ShowChooser();
  Chooser().SetNameText(QString());
}

void ExerciseWindowSet::ShowExam() { exam_->ShowWindow(); }

QWidget* ExerciseWindowSet::ExamWindow() { return exam_.get(); }

void ExerciseWindowSet::LoadExerciseList(const std::string& fileName) {
  std::string problem = mestul::LoadExerciseList(fileName, exerciseList_);
  // A file read with problems is in use all the same; one that cannot be read is not.
  std::error_code ignored;
  if (!fileName.empty() && (problem.empty() || std::filesystem::is_regular_file(fileName, ignored)))
    loadedExerciseFile_ = fileName;
  if (!problem.empty()) context_.dialogs.ShowMessage(QString::fromStdString(problem));
  ShowDueCount();
}

void ExerciseWindowSet::ShowFileChooserForRecords(bool selectFirst) {
  Chooser().ShowChooser();
  Chooser().PrepareForRecordFiles(selectFirst);
  // The name typed at registration may lack ".scr": offer the file the results went to.
  if (selectFirst && !learnerFile_.empty()) Chooser().ProposeFile(RecordFilePathFor(learnerFile_));
}

void ExerciseWindowSet::ShowFileChooserForNewLearner() {
  Chooser().ShowChooser();
  Chooser().PrepareForNewLearner();
}

LearnerDialog& ExerciseWindowSet::Learners() {
  if (!learners_) {
    learners_ = new LearnerDialog(exam_.get());
    QObject::connect(learners_, &LearnerDialog::Chosen, learners_,
                     [this](const std::string& path) { UseLearner(path); });
    QObject::connect(learners_, &LearnerDialog::AddRequested, learners_, [this](const std::string& typed) {
      const AddedLearner added = AddLearner(LearnersFolder(), typed);
      if (!added.Refusal.empty()) {
        context_.dialogs.ShowMessage(QString::fromStdString(added.Refusal));
        return;
      }
      UseLearner(added.Path);
    });
  }
  return *learners_;
}

void ExerciseWindowSet::ShowLearnerDialog() {
  Learners().ShowLearners(ListLearners(LearnersFolder()));
  Learners().open();
}

void ExerciseWindowSet::UseLearner(const std::string& recordFile) {
  if (const LearnerFileCheck check = CheckLearnerFile(recordFile, kRecordAppend); !check.refusal.empty()) {
    context_.dialogs.ShowMessage(QString::fromStdString(check.refusal));
    return;  // the dialog stays for another choice
  }
  if (learners_) learners_->accept();
  ExerciseState& exercise = context_.state.Exercise;
  exercise.RecordMode = RecordStep::Append;
  exercise.DisplayMode = RecordDisplay::Off;
  exercise.ExerciseFileName = recordFile;
  SetLearnerName(recordFile);
  ShowExam();  // back to the exercise window, also where no window manager does it
}

void ExerciseWindowSet::ShowRecordWindow() { Records().ShowWindow(); }

void ExerciseWindowSet::ShowFileChooserForExerciseFile() {
  Chooser().ShowChooser();
  Chooser().PrepareForExerciseFile();
  // Where the folder lists no exercise file, the name box would keep the
  // last name typed (a learner's, say): it shows the file in use instead.
  if (Chooser().Model().Files().empty()) Chooser().ProposeFile(loadedExerciseFile_);
}

void ExerciseWindowSet::LoadChosenExerciseFile(const std::string& fileName) {
  context_.state.Exercise.ExerciseFileName = fileName;
  LoadExerciseList(fileName);
  RestoreLearnerFile();
}

void ExerciseWindowSet::SetLearnerName(const std::string& fileName) {
  learnerFile_ = fileName;
  const QString recordFile = QString::fromStdString(ShownFileName(RecordFilePathFor(fileName)));
  QString name = QFileInfo(recordFile).fileName();
  if (name.endsWith(QStringLiteral(".scr"))) name.chop(4);
  QLabel* field = exam_->LearnerNameLabel();
  field->setText(QFontMetrics(field->font()).elidedText(name, Qt::ElideRight, field->width()));
  field->setToolTip(recordFile);
  if (const std::string recordPath = RecordFilePathFor(fileName); ScheduleFilePathFor(recordPath) != schedule_.Path()) {
    schedule_ = ScheduleStore::Open(recordPath);
    if (!schedule_.Problem().empty()) context_.dialogs.ShowMessage(QString::fromStdString(schedule_.Problem()));
  }
  ShowDueCount();
}

void ExerciseWindowSet::ClearLearnerName() {
  learnerFile_.clear();
  schedule_ = {};
  ShowDueCount();
  exam_->LearnerNameLabel()->clear();
  exam_->LearnerNameLabel()->setToolTip(QString());
}

void ExerciseWindowSet::StoreDrillResult(const DrillRecord& record, const std::optional<DrillWords>& words) {
  ExerciseState& exercise = context_.state.Exercise;
  int recordMode = Code(exercise.RecordMode);
  const bool afresh = recordMode == kRecordAfresh;
  RecordWriteResult result = WriteDrillRecord(exercise.ExerciseFileName, recordMode, record);
  // The words asked go beside the block, as the drill asked them.
  if (result.written && words) {
    const std::string failure = StoreRecordWords(exercise.ExerciseFileName, record, *words, afresh);
    if (!failure.empty() && failure != lastWordsFailure_) context_.dialogs.ShowMessage(QString::fromStdString(failure));
    lastWordsFailure_ = failure;
  }
  exercise.RecordMode = static_cast<RecordStep>(recordMode);                               // one of the codes
  if (result.written && !learnerFile_.empty()) SetLearnerName(exercise.ExerciseFileName);  // with ".scr" added
  if (recordMode == kRecordOff && !learnerFile_.empty()) ClearLearnerName();
  if (!result.message.empty()) context_.dialogs.ShowMessage(QString::fromStdString(result.message));
}

void ExerciseWindowSet::RecordAnswer(const ReviewKey& key, bool right) {
  if (!HasLearner() || context_.state.Exercise.RecordMode == RecordStep::Off) return;
  const std::string failure = schedule_.Record(key, right, Today());
  // Said once until a write succeeds again, not after every answer of the drill.
  if (!failure.empty() && failure != lastScheduleFailure_)
    context_.dialogs.ShowMessage(QString::fromStdString(failure));
  lastScheduleFailure_ = failure;
  ShowDueCount();
}

void ExerciseWindowSet::ShowDueCount() {
  if (!HasLearner() || !schedule_.Open()) {
    exam_->ShowDueCount(QString());
    return;
  }
  const std::size_t due =
      DueAmong(schedule_.Schedule(), ReviewPairsWithDue(schedule_.Schedule(), exerciseList_, Today()), Today());
  exam_->ShowDueCount(QString::fromStdString(DueTodayText(due)));
}

void ExerciseWindowSet::RestoreLearnerFile() {
  ExerciseState& exercise = context_.state.Exercise;
  if (exercise.RecordMode != RecordStep::Off && !learnerFile_.empty()) exercise.ExerciseFileName = learnerFile_;
}

}  // namespace mestul
