// 学習者: the learners the program keeps (exercise/learners.h) in a list of
// name, drills and last date, to choose one, or a name typed to add one.
// The dialog only shows the list and hands on what was chosen or typed.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "exercise/learners.h"

namespace mestul {

class LearnerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LearnerDialog(QWidget* parent);
  // Shows the list of the learners (the first selected) and an empty name box.
  void ShowLearners(const std::vector<LearnerSummary>& learners);

  QTreeWidget* List() { return list_; }
  QLineEdit* NameBox() { return name_; }
  QPushButton* ChooseButton() { return choose_; }
  QPushButton* AddButton() { return add_; }

 signals:
  void Chosen(const std::string& recordFile);  // a learner of the list
  void AddRequested(const std::string& typedName);

 private:
  void ChooseSelected();
  QTreeWidget* list_;
  QLineEdit* name_;
  QPushButton* choose_;
  QPushButton* add_;
};

}  // namespace mestul
