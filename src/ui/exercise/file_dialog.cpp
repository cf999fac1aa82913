#include "ui/exercise/file_dialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QStyle>
#include <algorithm>

#include "exercise/records.h"
#include "ui/exercise/exam_window.h"
#include "ui/exercise/exercise_state.h"
#include "ui/exercise/exercise_window_set.h"
#include "ui/platform/program_window.h"
#include "ui/platform/twips.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
// A file name or path as the controls show it; the model keeps its bytes.
QString Shown(const std::string& name) { return Text(ShownFileName(name)); }

void Place(QWidget* widget, const char* name, TwipsRect rect) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setFont(ProgramWindow::LabelFont());
  PlaceDesigned(*widget, QRect(TwipsToPixels(rect.left), TwipsToPixels(rect.top), TwipsToPixels(rect.width),
                               TwipsToPixels(rect.height)));
}

}  // namespace

FileDialogWindow::FileDialogWindow(WindowContext& context, ExerciseWindowSet& windows, FileChooserModel model)
    : QWidget(nullptr, Qt::Window),
      context_(context),
      windows_(windows),
      model_(std::move(model)),
      text1_(new QLineEdit(this)),
      file1_(new QListWidget(this)),
      combo1_(new QComboBox(this)),
      text3_(new QLineEdit(this)),
      dir1_(new QListWidget(this)),
      drive1_(new QComboBox(this)),
      command1_(new QPushButton(QStringLiteral("O K"), this)),
      command2_(new QPushButton(QStringLiteral("キャンセル"), this)) {
  setObjectName(QStringLiteral("FileDialog"));
  setWindowTitle(QStringLiteral("練習問題用ファイル"));
  move(TwipsToPixels(2000), TwipsToPixels(2500));
  // The designed 8640 x 4140 twips, but tall enough for the pattern and drive boxes at the bottom.
  const QSize designed(
      TwipsToPixels(8640) - 2 * kWindowFramePixels,
      std::max(TwipsToPixels(4140) - 2 * kWindowFramePixels - kWindowCaptionPixels, TwipsToPixels(3600 + 390 + 120)));

  Place(new QLabel(QStringLiteral("ファイル名"), this), "Label1", {360, 240, 1335, 300});
  Place(text1_, "Text1", {240, 600, 3135, 405});
  Place(file1_, "File1", {240, 1200, 3135, 1650});
  Place(new QLabel(QStringLiteral("ファイルの種類："), this), "Label2", {360, 3240, 2055, 300});
  Place(combo1_, "Combo1", {240, 3600, 3135, 390});
  Place(new QLabel(QStringLiteral("ディレクトリ"), this), "Label3", {3840, 240, 1455, 300});
  Place(text3_, "Text3", {3840, 600, 2775, 405});
  Place(dir1_, "Dir1", {3840, 1200, 2775, 1830});
  Place(new QLabel(QStringLiteral("ドライブ"), this), "Label4", {3840, 3240, 1215, 300});
  Place(drive1_, "Drive1", {3840, 3600, 2775, 390});
  Place(command1_, "Command1", {6960, 240, 1455, 375});
  Place(command2_, "Command2", {6960, 840, 1455, 375});
  FollowZoom(*this, designed);

  // Load: the pattern and its six choices; the drives.
  combo1_->setEditable(true);
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& pattern : FilePatternChoices()) combo1_->addItem(Text(pattern));
  for (const std::string& drive : model_.Drives()) drive1_->addItem(Text(drive));
  text3_->setReadOnly(true);
  text1_->setText(Shown(model_.NameText()));
  ShowModel();

  connect(text1_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetNameText(text.toStdString()); });
  connect(text1_, &QLineEdit::returnPressed, this, &FileDialogWindow::AcceptFileChoice);
  connect(combo1_, &QComboBox::textActivated, this, [this](const QString& text) {
    if (showing_) return;
    model_.ChoosePattern(text.toStdString());
    ShowModel();
  });
  connect(combo1_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    model_.ChoosePattern(combo1_->currentText().toStdString());
    ShowModel();
  });
  connect(file1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClickFile(file1_->row(item), true); });
  connect(file1_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && row >= 0) ClickFile(row, true);
  });
  connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ClickFile(file1_->row(item), true);
    AcceptFileChoice();
  });
  connect(dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    model_.ChangeDirectory(item->data(Qt::UserRole).toByteArray().toStdString());  // the path's own bytes
    ShowModel();
  });
  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    if (showing_) return;
    std::optional<std::string> error = model_.ChangeDrive(index);
    ShowModel();  // after an error: back to the drive the directory list shows
    if (error) context_.dialogs.ShowMessage(Text(*error));
  });
  connect(command1_, &QPushButton::clicked, this, &FileDialogWindow::AcceptFileChoice);
  connect(command2_, &QPushButton::clicked, this, &FileDialogWindow::Cancel);
  command1_->setAutoDefault(true);
  command2_->setAutoDefault(true);
}

void FileDialogWindow::ShowModel() {
  showing_ = true;
  if (combo1_->currentText() != Text(model_.PatternText())) combo1_->setEditText(Text(model_.PatternText()));
  text3_->setText(Shown(model_.DirectoryText()));
  file1_->clear();
  for (const std::string& name : model_.Files()) file1_->addItem(Shown(name));
  file1_->setCurrentRow(model_.SelectedFile());
  dir1_->clear();
  for (const DirectoryTreeLine& line : model_.DirectoryTree()) {
    const bool open = line.current || line.path.size() < model_.Directory().size();
    auto* item = new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                                     QString(line.depth * 2, QLatin1Char(' ')) + Shown(line.label), dir1_);
    item->setData(Qt::UserRole, QByteArray::fromStdString(line.path));
    if (line.current) dir1_->setCurrentItem(item);
  }
  drive1_->setCurrentIndex(model_.CurrentDrive());
  if (text1_->text() != Shown(model_.NameText())) text1_->setText(Shown(model_.NameText()));
  showing_ = false;
}

void FileDialogWindow::ClickFile(int row, bool focusOk) {
  model_.ClickFile(row);
  text1_->setText(Shown(model_.NameText()));
  if (focusOk) command1_->setFocus(Qt::OtherFocusReason);
}

void FileDialogWindow::Activate() {
  model_.Activate();
  ShowModel();
  if (model_.SelectedFile() >= 0) command1_->setFocus(Qt::OtherFocusReason);
}

void FileDialogWindow::ShowChooser() {
  forExerciseFile_ = false;
  show();
  raise();
  activateWindow();
  // Showing it is its activation; the window system's later notice of it is then no new one.
  if (NoteProgramWindowActivated(this)) Activate();
}

void FileDialogWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && NoteProgramWindowActivated(this)) Activate();
}

void FileDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) Cancel();
}

void FileDialogWindow::PrepareForExerciseFile() {
  forExerciseFile_ = true;
  model_.ChoosePattern("*.stm");
  ShowModel();
}

void FileDialogWindow::PrepareForRecordFiles(bool selectFirst) {
  model_.PrepareForRecordFiles(selectFirst);
  ShowModel();
}

void FileDialogWindow::PrepareForNewLearner() {
  model_.PrepareForNewLearner();
  ShowModel();
}

void FileDialogWindow::SetNameText(const QString& text) {
  model_.SetNameText(text.toStdString());
  text1_->setText(text);
}

void FileDialogWindow::ProposeFile(const std::string& path) {
  const std::vector<std::string>& files = model_.Files();
  for (std::size_t i = 0; i < files.size(); ++i)
    if (JoinPath(model_.Directory(), files[i]) == path) {
      model_.ClickFile(static_cast<int>(i));
      ShowModel();
      return;
    }
  model_.SetNameText(path);  // its bytes on disk, shown decoded
  text1_->setText(Shown(path));
}

void FileDialogWindow::AcceptFileChoice() {
  // The box as the learner left it; a name shown as chosen keeps its bytes on disk.
  if (text1_->text() != Shown(model_.NameText())) model_.SetNameText(text1_->text().toStdString());
  ExerciseState& exercise = context_.state.Exercise;
  if (forExerciseFile_) {
    forExerciseFile_ = false;
    hide();
    windows_.LoadChosenExerciseFile(model_.Accept(kDisplayNone, kRecordOff).fileName);
    windows_.ShowExam();
    return;
  }
  AcceptDecision decision = model_.Accept(Code(exercise.DisplayMode), Code(exercise.RecordMode));
  exercise.ExerciseFileName = decision.fileName;
  hide();
  if (decision.outcome == ChooserOutcome::ShowRecords) {
    windows_.ShowRecordWindow();
    return;
  }
  if (decision.outcome == ChooserOutcome::LoadAndShowExam) windows_.LoadExerciseList(decision.fileName);
  if (decision.setLearnerName && !ConfirmEmptyingRecords(decision.fileName)) {
    // No: the learner's results stay as they are, and nothing is recorded.
    exercise.RecordMode = RecordStep::Off;
    windows_.ClearLearnerName();
  } else if (decision.setLearnerName) {
    windows_.SetLearnerName(decision.fileName);
  }
  windows_.ShowExam();
}

// A learner's record file is checked when it is chosen: a name that cannot
// be a record file is refused at once; registering a learner starts the
// record file afresh with the next drill, so a file that is not empty is
// asked about first.
bool FileDialogWindow::ConfirmEmptyingRecords(const std::string& fileName) {
  const LearnerFileCheck check = CheckLearnerFile(fileName, Code(context_.state.Exercise.RecordMode));
  if (!check.refusal.empty()) {
    context_.dialogs.ShowMessage(QString::fromStdString(check.refusal));
    return false;
  }
  if (check.question.empty()) return true;
  // Yes empties the file: Enter answers No.
  return context_.dialogs.AskYesNo(QString::fromStdString(check.question), QStringLiteral("学習者名の登録"),
                                   DefaultAnswer::No);
}

void FileDialogWindow::Cancel() {
  ExerciseState& exercise = context_.state.Exercise;
  hide();
  if (forExerciseFile_) {  // no other file: everything stays as it was
    forExerciseFile_ = false;
    windows_.ShowExam();
    return;
  }
  exercise.ExerciseFileName.clear();
  // With no name left, results could not be stored anywhere but in a file
  // called ".scr": record mode ends, and the learner-name field says so.
  if (exercise.RecordMode != RecordStep::Off) {
    exercise.RecordMode = RecordStep::Off;
    windows_.ClearLearnerName();
  }
  windows_.ShowExam();
}

}  // namespace mestul
