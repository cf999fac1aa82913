/*
 * Builds a check tree of conjugation forms under their groups and reports the kinds the learner
 * checked. ShowChoice refills the tree and must run before anything can be chosen, since the
 * constructor leaves it empty. The checks live nowhere but in the tree items: Chosen reads them
 * back both to enable the start button and to fill the Confirmed signal. Names are painted as
 * pictures, so each item also carries plain data by which it is found again.
 */
#include "ui/exercise/form_choice_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "conjugation/forms.h"
#include "ui/platform/program_window.h"
#include "ui/platform/surface_widget.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {

// Mixed text as the program draws it (Japanese in the window font, the
// jamo in its glyphs), black on white, at the zoom's whole multiple.
QPixmap TextImage(const std::string& utf8, int zoom) {
  // Sixteen pixels for each character plus 16 spare: five characters get a surface 96 wide, which
  // is then cropped to where the pen stopped. The minimum width of 1 keeps the image from being
  // null when the text is empty.
  const std::u32string text = Utf8ToU32(utf8);
  SurfaceWidget surface;
  surface.SetWindowFont(ProgramWindow::LabelFont());
  surface.resize(static_cast<int>(text.size()) * 16 + 16, 16);
  surface.SetBackColor(Qt::white);
  surface.SetForeColor(Qt::black);
  DrawTarget target{&surface, 0, 0, kBlack};
  DrawJamoText(target, text);
  const QImage image = surface.Image().copy(0, 0, std::max<int>(target.PenX, 1), 16);
  // Fast transformation repeats whole pixels, so the glyphs stay sharp when enlarged.
  return QPixmap::fromImage(image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

FormChoiceDialog::FormChoiceDialog(QWidget* parent)
    : QDialog(parent), tree_(new QTreeWidget(this)), start_(new QPushButton(QStringLiteral("練習する"), this)) {
  setObjectName(QStringLiteral("FormChoice"));
  setWindowTitle(QStringLiteral("活用形を選んで練習"));
  setFont(ProgramWindow::LabelFont());
  tree_->setObjectName(QStringLiteral("FormTree"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  start_->setObjectName(QStringLiteral("StartChosenForms"));
  auto* all = new QPushButton(QStringLiteral("すべて選ぶ"), this);
  auto* none = new QPushButton(QStringLiteral("すべて外す"), this);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("練習する活用形を選んでください（グループごとにも選べます）"), this));
  layout->addWidget(tree_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch(1);
  buttons->addWidget(start_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  start_->setDefault(true);
  connect(all, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The kinds are read before the dialog closes, and Confirmed goes out after accept, so its
  // receivers run with the dialog already hidden.
  connect(start_, &QPushButton::clicked, this, [this] {
    const std::vector<int> kinds = Chosen();
    accept();
    emit Confirmed(kinds);
  });
  connect(tree_, &QTreeWidget::itemChanged, this,
          [this] { start_->setEnabled(!Chosen().empty()); });  // nothing to drill without a form
}

void FormChoiceDialog::ShowChoice(const std::vector<int>& chosen, TermStyle terms) {
  const int zoom = WindowZoom();
  ApplyZoom(*this, zoom);
  // The check boxes as large as the names (a style draws them at its own size otherwise).
  tree_->setStyleSheet(
      zoom == 1 ? QString() : QStringLiteral("QTreeView::indicator { width: %1px; height: %1px; }").arg(13 * zoom));
  // Filling the tree would emit itemChanged for item after item, each rescanning the tree; the
  // start button is therefore set once by hand at the end.
  const QSignalBlocker quiet(tree_);
  tree_->clear();
  int widest = 0;
  for (const FormRow& form : Forms()) {
    const QString group = QString::fromUtf8(form.Group.data(), static_cast<qsizetype>(form.Group.size()));
    // Looking the group up lets its forms stand apart in the table; groups appear in the order
    // first met.
    QTreeWidgetItem* parent = GroupItem(group);
    if (parent == nullptr) {
      parent = new QTreeWidgetItem(tree_);
      // The untranslated name is the key, so the lookup works whichever terms the picture shows.
      parent->setData(0, kGroupRole, group);
      parent->setData(0, Qt::DecorationRole, TextImage(InTerms(form.Group, terms), zoom));
      // With auto-tristate the group's box follows its children, showing partly checked when they
      // differ, and clicking it sets them all.
      parent->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
      parent->setCheckState(0, Qt::Unchecked);
      parent->setExpanded(true);
    }
    const int kind = DrillKindOf(form);
    auto* item = new QTreeWidgetItem(parent);
    item->setData(0, kKindRole, kind);
    const QPixmap name = TextImage(InTerms(form.Name, terms) + "　" + std::string(form.Ending), zoom);
    widest = std::max(widest, name.width());
    item->setData(0, Qt::DecorationRole, name);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Kinds in chosen that no form has are ignored, and duplicates do no harm.
    item->setCheckState(0, std::find(chosen.begin(), chosen.end(), kind) != chosen.end() ? Qt::Checked : Qt::Unchecked);
  }
  tree_->expandAll();
  start_->setEnabled(!Chosen().empty());
  const QFontMetrics metrics(font());
  resize(std::max(widest + 120 * zoom, metrics.horizontalAdvance(QStringLiteral("あ")) * 34), metrics.height() * 30);
  tree_->setFocus(Qt::OtherFocusReason);
}

std::vector<int> FormChoiceDialog::Chosen() const {
  std::vector<int> kinds;
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* group = tree_->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->checkState(0) == Qt::Checked) kinds.push_back(group->child(i)->data(0, kKindRole).toInt());
  }
  // Ascending by kind number, whatever order the groups gave.
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

// The item belongs to the tree and is deleted by the next ShowChoice, so don't keep the pointer.
QTreeWidgetItem* FormChoiceDialog::FormItem(int kind) const {
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree_->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->data(0, kKindRole).toInt() == kind) return group->child(i);
  }
  return nullptr;
}

QTreeWidgetItem* FormChoiceDialog::GroupItem(const QString& group) const {
  for (int g = 0; g < tree_->topLevelItemCount(); ++g)
    if (tree_->topLevelItem(g)->data(0, kGroupRole).toString() == group) return tree_->topLevelItem(g);
  return nullptr;
}

// Setting a group passes the state on to its children through auto-tristate. Signals stay on here,
// so the start button follows.
void FormChoiceDialog::CheckAll(bool on) {
  for (int g = 0; g < tree_->topLevelItemCount(); ++g)
    tree_->topLevelItem(g)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

}  // namespace mestul
