#include "ui/exercise/exercise_window_set.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <filesystem>

#include "exercise/answers.h"
#include "exercise/file_chooser.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_state.h"
#include "ui/exercise/file_dialog.h"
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
}

void ExerciseWindowSet::ShowFileChooserForRecords(bool selectFirst) {
  Chooser().ShowChooser();
  Chooser().PrepareForRecordFiles(selectFirst);
  // The name typed at registration may lack ".scr": offer the file the results went to.
  if (selectFirst && !learnerFile_.empty()) Chooser().ProposeFile(RecordFilePathFor(learnerFile_));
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
}

void ExerciseWindowSet::ClearLearnerName() {
  learnerFile_.clear();
  exam_->LearnerNameLabel()->clear();
  exam_->LearnerNameLabel()->setToolTip(QString());
}

void ExerciseWindowSet::StoreDrillResult(const DrillRecord& record) {
  ExerciseState& exercise = context_.state.Exercise;
  int recordMode = Code(exercise.RecordMode);
  RecordWriteResult result = WriteDrillRecord(exercise.ExerciseFileName, recordMode, record);
  exercise.RecordMode = static_cast<RecordStep>(recordMode);                               // one of the codes
  if (result.written && !learnerFile_.empty()) SetLearnerName(exercise.ExerciseFileName);  // with ".scr" added
  if (recordMode == kRecordOff && !learnerFile_.empty()) ClearLearnerName();
  if (!result.message.empty()) context_.dialogs.ShowMessage(QString::fromStdString(result.message));
}

void ExerciseWindowSet::RestoreLearnerFile() {
  ExerciseState& exercise = context_.state.Exercise;
  if (exercise.RecordMode != RecordStep::Off && !learnerFile_.empty()) exercise.ExerciseFileName = learnerFile_;
}

}  // namespace mestul
