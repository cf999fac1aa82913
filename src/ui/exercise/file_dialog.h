// FileDialog, the program's own file chooser ("練習問題用ファイル"): the name
// box, the file list with its pattern box, the directory tree and the drive
// list.  Its state and decisions are FileChooserModel's; this window mirrors
// them into its controls.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "exercise/file_chooser.h"
#include "ui/session/window_context.h"

namespace mestul {

class ExerciseWindowSet;

class FileDialogWindow : public QWidget {
  Q_OBJECT

 public:
  FileDialogWindow(WindowContext& context, ExerciseWindowSet& windows, FileChooserModel model);

  // Shows the chooser (not modal); showing it makes it the active window,
  // which refreshes the file list at once.
  void ShowChooser();
  // The record operations' preparation after showing.
  void PrepareForRecordFiles(bool selectFirst);
  void PrepareForNewLearner();
  // Exam's 問題ファイルを開く… after showing: pattern "*.stm"; its O K loads the
  // chosen file as the exercise list and its キャンセル changes nothing.
  void PrepareForExerciseFile();
  void SetNameText(const QString& text);
  // Proposes a file by its full name (its bytes on disk): selected in the
  // list when it is there, otherwise only put into the name box.
  void ProposeFile(const std::string& path);

  void AcceptFileChoice();  // Command1, "O K"
  void Cancel();            // Command2, "キャンセル"

  FileChooserModel& Model() { return model_; }
  QLineEdit* NameBox() { return text1_; }            // Text1, ファイル名
  QListWidget* FileList() { return file1_; }         // File1
  QComboBox* TypeBox() { return combo1_; }           // Combo1, ファイルの種類
  QLineEdit* FolderBox() { return text3_; }          // Text3, ディレクトリ
  QListWidget* FolderList() { return dir1_; }        // Dir1
  QComboBox* DriveBox() { return drive1_; }          // Drive1, ドライブ
  QPushButton* OkButton() { return command1_; }      // Command1, "O K"
  QPushButton* CancelButton() { return command2_; }  // Command2, "キャンセル"

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // as キャンセル

 private:
  bool ConfirmEmptyingRecords(const std::string& fileName);
  void Activate();
  void ShowModel();  // the model's state into the controls
  void ClickFile(int row, bool focusOk);

  WindowContext& context_;
  ExerciseWindowSet& windows_;
  FileChooserModel model_;
  bool showing_ = false;          // the controls are being filled: their signals are not the learner's
  bool forExerciseFile_ = false;  // opened by 問題ファイルを開く… (until hidden)
  QLineEdit* text1_;
  QListWidget* file1_;
  QComboBox* combo1_;
  QLineEdit* text3_;
  QListWidget* dir1_;
  QComboBox* drive1_;
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace mestul
