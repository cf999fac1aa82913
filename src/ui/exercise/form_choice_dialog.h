// 活用形を選んで練習: every form of the forms table, under its group, to be
// checked one by one or a group at once; the names in the terms chosen, the
// Hangul in the program's own glyphs.  The dialog only shows the choice and
// hands on what was checked.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <vector>

#include "hangul/terms.h"

namespace mestul {

class FormChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FormChoiceDialog(QWidget* parent);
  // Every form by group, the kinds `chosen` checked.
  void ShowChoice(const std::vector<int>& chosen, TermStyle terms);
  // The kinds checked, in table order.
  std::vector<int> Chosen() const;

  QTreeWidget* Tree() { return tree_; }
  QPushButton* StartButton() { return start_; }
  // The item of a form (its kind), or of a group (its name as the table spells it).
  QTreeWidgetItem* FormItem(int kind) const;
  QTreeWidgetItem* GroupItem(const QString& group) const;

  static constexpr int kKindRole = Qt::UserRole;
  static constexpr int kGroupRole = Qt::UserRole + 1;

 signals:
  void Confirmed(const std::vector<int>& kinds);

 private:
  void CheckAll(bool on);
  QTreeWidget* tree_;
  QPushButton* start_;
};

}  // namespace mestul
