// Message boxes, Yes/No questions and the input box, behind one interface so
// that the windows can be driven without a person (tests answer them from a
// script).
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace mestul {

// The title a message box gets when none is given.
inline const QString kProgramTitle = QStringLiteral("MESTUL");

struct InputBoxRequest {
  QString prompt;
  QString title;
  QString defaultText;
  int leftTwips = 0;  // screen position of the box
  int topTwips = 0;
};

// The button a question's Enter presses.
enum class DefaultAnswer { Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message with an OK button.  An empty title means kProgramTitle.
  virtual void ShowMessage(const QString& text, const QString& title = {}) = 0;
  // A question with Yes and No buttons and the question icon; true for Yes.
  // A question whose Yes destroys something defaults to No.
  virtual bool AskYesNo(const QString& text, const QString& title = {},
                        DefaultAnswer defaultAnswer = DefaultAnswer::Yes) = 0;
  // The input box: the text typed, or "" when it is cancelled.
  virtual QString InputBox(const InputBoxRequest& request) = 0;
};

// The real dialogs, on the screen (they wait for the learner's answer).
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const QString& text, const QString& title = {}) override;
  bool AskYesNo(const QString& text, const QString& title = {},
                DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
  QString InputBox(const InputBoxRequest& request) override;
};

// Answers from a script, and a log of what was asked.  When the script has
// no answer left, a question is answered No and an input box is cancelled.
class ScriptedDialogs : public Dialogs {
 public:
  enum class Kind { Message, YesNo, Input };
  struct Asked {
    Kind kind;
    QString text;  // message, question or prompt
    QString title;
    InputBoxRequest input;                             // for Kind::Input
    DefaultAnswer defaultAnswer = DefaultAnswer::Yes;  // for Kind::YesNo
  };

  void ShowMessage(const QString& text, const QString& title = {}) override;
  bool AskYesNo(const QString& text, const QString& title = {},
                DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
  QString InputBox(const InputBoxRequest& request) override;

  std::deque<bool> yesNoAnswers;
  std::deque<QString> inputAnswers;
  std::vector<Asked> asked;
};

}  // namespace mestul
