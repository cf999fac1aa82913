// ヘルプ: how to type Hangul in each layout, what each window does, and the
// grammar terms with their textbook names, in one dialog opened from Home
// (ヘルプ → 使い方, F1).  Read with the keyboard: the text has the focus
// (arrows, Page Up/Down, Home/End), Tab goes to 閉じる, Esc closes.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>

namespace mestul {

// The help as rich text: the layouts' keys read off the typing tables, the
// terms off the terms table, so that the help never disagrees with them.
QString HelpHtml();

class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent = nullptr);
  QTextBrowser* Text() const { return text_; }
  QPushButton* CloseButton() const { return close_; }

 private:
  QTextBrowser* text_;
  QPushButton* close_;
};

}  // namespace mestul
