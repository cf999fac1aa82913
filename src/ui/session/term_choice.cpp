/*
 * Keeps one term style in step across the shared variable, the check marks of each menu added and
 * the stored setting. The constructor loads the stored value into the variable it is given; a
 * triggered item runs SetStyle, which updates all three before it emits StyleChanged. AddMenu can
 * run once per window, and its items join the list that CheckItems walks.
 */
#include "ui/session/term_choice.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace mestul {

namespace {
const QString kKey = QStringLiteral("display/terms");

QSettings ProgramSettings() { return QSettings(QStringLiteral("MESTUL"), QStringLiteral("MESTUL")); }
}  // namespace

QString TermChoice::SettingText(TermStyle style) {
  return style == TermStyle::Traditional ? QStringLiteral("traditional") : QStringLiteral("textbook");
}

TermStyle TermChoice::StyleOfSetting(const QString& text) {
  // Only the exact text "traditional" gives Traditional; a missing or unknown value falls back to
  // Textbook.
  return text == QStringLiteral("traditional") ? TermStyle::Traditional : TermStyle::Textbook;
}

TermChoice::TermChoice(TermStyle& terms) : terms_(terms) {
  terms_ = StyleOfSetting(ProgramSettings().value(kKey).toString());
}

void TermChoice::SetStyle(TermStyle style) {
  // Compared before terms_ is overwritten: choosing the current style again rewrites the setting
  // but emits nothing.
  const bool changed = style != terms_;
  terms_ = style;
  CheckItems();
  QSettings settings = ProgramSettings();
  settings.setValue(kKey, SettingText(style));
  settings.sync();
  if (changed) emit StyleChanged(style);
}

void TermChoice::CheckItems() {
  for (const Items& items : items_) {
    // An item deleted with its menu leaves a null QPointer here, so its entry is skipped.
    // setChecked does not emit triggered, so this cannot call SetStyle again.
    if (items.textbook) items.textbook->setChecked(terms_ == TermStyle::Textbook);
    if (items.traditional) items.traditional->setChecked(terms_ == TermStyle::Traditional);
  }
}

void TermChoice::AddMenu(QMenu& viewMenu, const QString& prefix) {
  QMenu* terms = viewMenu.addMenu(QStringLiteral("用語(&T)"));
  terms->setObjectName(prefix + QStringLiteral("Terms"));
  auto* group = new QActionGroup(terms);
  group->setExclusive(true);
  auto add = [&](const QString& caption, const QString& name, TermStyle style) {
    QAction* item = terms->addAction(caption);
    item->setObjectName(prefix + name);
    item->setCheckable(true);
    item->setActionGroup(group);
    connect(item, &QAction::triggered, this, [this, style] { SetStyle(style); });
    return item;
  };
  Items items;
  items.textbook = add(QStringLiteral("教科書の用語(&K)"), QStringLiteral("Textbook"), TermStyle::Textbook);
  items.traditional = add(QStringLiteral("従来の用語(&J)"), QStringLiteral("Traditional"), TermStyle::Traditional);
  items_.push_back(items);
  CheckItems();
}

}  // namespace mestul
