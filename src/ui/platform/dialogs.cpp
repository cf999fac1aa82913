/*
 * Implements the dialog interface twice. The Qt version builds a box over the active window,
 * applies the current zoom and blocks in exec until it is answered. The scripted version opens
 * nothing: it logs each request in asked, then takes the answer from the front of the matching
 * queue.
 */
#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/platform/twips.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {
QString TitleOrDefault(const QString& title) { return title.isEmpty() ? kProgramTitle : title; }
}  // namespace

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, TitleOrDefault(title), text, QMessageBox::Ok, QApplication::activeWindow());
  ApplyZoom(box, WindowZoom());
  box.exec();
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title, DefaultAnswer defaultAnswer) {
  QMessageBox box(QMessageBox::Question, TitleOrDefault(title), text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  // Only the captions change; the buttons keep their standard ids, which the comparison after exec
  // relies on.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
  box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
  ApplyZoom(box, WindowZoom());
  // Esc counts as No, the box's only button with a rejecting role, so dismissing the question
  // gives false.
  return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::InputBox(const InputBoxRequest& request) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(TitleOrDefault(request.title));
  box.setLabelText(request.prompt);
  box.setTextValue(request.defaultText);
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QStringLiteral("キャンセル"));
  box.move(TwipsToPixels(request.leftTwips), TwipsToPixels(request.topTwips));
  ApplyZoom(box, WindowZoom());
  // Cancelling and accepting an empty field both give an empty string, so isEmpty cannot tell them
  // apart.
  if (box.exec() != QDialog::Accepted) return QString();
  return box.textValue();
}

void ScriptedDialogs::ShowMessage(const QString& text, const QString& title) {
  // The title is logged as passed, without the default put in for an empty one.
  asked.push_back({Kind::Message, text, title, {}});
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString& title, DefaultAnswer defaultAnswer) {
  asked.push_back({Kind::YesNo, text, title, {}, defaultAnswer});
  // The question is already logged here, so one without a scripted answer still appears in asked.
  if (yesNoAnswers.empty()) return false;
  bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

QString ScriptedDialogs::InputBox(const InputBoxRequest& request) {
  asked.push_back({Kind::Input, request.prompt, request.title, request});
  if (inputAnswers.empty()) return QString();
  QString answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

}  // namespace mestul
