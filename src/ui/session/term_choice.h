// 表示 → 用語: 教科書の用語 (the default) or 従来の用語, one setting for every
// window that shows grammar terms, kept in the shared state and remembered
// across runs in the program's settings (QSettings, "MESTUL"/"MESTUL",
// key display/terms).
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <vector>

#include "hangul/terms.h"

namespace mestul {

class TermChoice : public QObject {
  Q_OBJECT

 public:
  // Reads the remembered choice into `terms`, the shared state's (教科書の用語 when none is).
  explicit TermChoice(TermStyle& terms);

  TermStyle Style() const { return terms_; }
  // Sets the choice, the check marks of every window's items, and remembers it.
  void SetStyle(TermStyle style);

  // Adds the submenu "用語(&T)" (object name prefix + "Terms") with its two
  // exclusive items "教科書の用語(&K)" and "従来の用語(&J)" (prefix +
  // "Textbook" / "Traditional") to a window's 表示 menu.
  void AddMenu(QMenu& viewMenu, const QString& prefix);

  // The settings' value of a style and back ("textbook", "traditional").
  static QString SettingText(TermStyle style);
  static TermStyle StyleOfSetting(const QString& text);

 signals:
  void StyleChanged(TermStyle style);

 private:
  void CheckItems();

  TermStyle& terms_;
  struct Items {
    QPointer<QAction> textbook, traditional;
  };
  std::vector<Items> items_;
};

}  // namespace mestul
