/*
 * Lists the learners with their drill counts and last dates, and signals either the one picked or
 * a new name typed. ShowLearners fills the rows and resets the name box, hiding each record file's
 * path in its row; ChooseSelected later sends that path, not the visible name. Neither signal
 * closes the dialog: only the cancel button does so here, and the receiver must act on the rest.
 */
#include "ui/exercise/learner_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "exercise/file_chooser.h"
#include "ui/platform/program_window.h"

namespace mestul {

LearnerDialog::LearnerDialog(QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget(this)),
      name_(new QLineEdit(this)),
      choose_(new QPushButton(QStringLiteral("選ぶ"), this)),
      add_(new QPushButton(QStringLiteral("追加"), this)) {
  setObjectName(QStringLiteral("Learners"));
  setWindowTitle(QStringLiteral("学習者"));
  setFont(ProgramWindow::LabelFont());
  list_->setObjectName(QStringLiteral("LearnerList"));
  list_->setColumnCount(3);
  list_->setHeaderLabels({QStringLiteral("名前"), QStringLiteral("練習の回数"), QStringLiteral("最後の練習")});
  list_->setRootIsDecorated(false);
  // The name column takes the spare width, so the last column must give up its default stretching.
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setStretchLastSection(false);
  name_->setObjectName(QStringLiteral("NewLearnerName"));
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("学習者を選んでください"), this));
  layout->addWidget(list_);
  auto* adding = new QHBoxLayout;
  adding->addWidget(new QLabel(QStringLiteral("新しい学習者の名前："), this));
  adding->addWidget(name_, 1);
  adding->addWidget(add_);
  layout->addLayout(adding);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(choose_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(QStringLiteral("あ")) * 34, metrics.height() * 18);

  choose_->setDefault(true);
  connect(choose_, &QPushButton::clicked, this, &LearnerDialog::ChooseSelected);
  // The activated item and column are dropped; ChooseSelected goes by the current row, as the
  // button does.
  connect(list_, &QTreeWidget::itemActivated, this, &LearnerDialog::ChooseSelected);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The text goes out exactly as typed, even when empty; checking it is the receiver's part.
  const auto addTyped = [this] {
    const std::string typed = name_->text().toStdString();
    emit AddRequested(typed);
  };
  connect(add_, &QPushButton::clicked, this, addTyped);
  // Typing a name makes Enter (the default button) add it; otherwise Enter chooses.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    add_->setDefault(!text.isEmpty());
    choose_->setDefault(text.isEmpty());
  });
}

void LearnerDialog::ShowLearners(const std::vector<LearnerSummary>& learners) {
  list_->clear();
  for (const LearnerSummary& learner : learners) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, QString::fromStdString(ShownFileName(learner.Name)));
    // Twelve drills in a damaged record show as "12（一部読めません）".
    item->setText(
        1, QString::number(learner.Drills) + (learner.Damaged ? QStringLiteral("（一部読めません）") : QString()));
    item->setText(2, QString::fromStdString(learner.LastDate));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Kept as bytes because a path that is not valid UTF-8 would not survive a trip through
    // QString.
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(learner.Path));  // the path's own bytes
  }
  // Measured once the rows are in, so that the widths fit their contents.
  for (int column = 1; column < 3; ++column) list_->resizeColumnToContents(column);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  choose_->setEnabled(!learners.empty());
  // Clearing leftover text fires textChanged, which makes the choose button the default again.
  name_->clear();
  (learners.empty() ? static_cast<QWidget*>(name_) : list_)->setFocus(Qt::OtherFocusReason);
}

// There is no current item when the list is empty, and then nothing is sent.
void LearnerDialog::ChooseSelected() {
  const QTreeWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  emit Chosen(item->data(0, Qt::UserRole).toByteArray().toStdString());
}

}  // namespace mestul
