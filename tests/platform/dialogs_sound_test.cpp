// The scripted dialogs answer in order and log what was asked; the real
// question box asks in Japanese; the sound player stays silent and returns at
// once for a missing file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "ui/platform/data_files.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/sound.h"

namespace mestul {
namespace {

TEST(ScriptedDialogs, AnswersInOrderThenCancelsAndSaysNo) {
  ScriptedDialogs dialogs;
  dialogs.inputAnswers = {QStringLiteral("1"), QStringLiteral("abc")};
  dialogs.yesNoAnswers = {true};
  InputBoxRequest request{QStringLiteral("品詞"), QStringLiteral("品詞の選択"), QStringLiteral("1"), 6000, 4500};
  EXPECT_EQ(dialogs.InputBox(request), QStringLiteral("1"));
  EXPECT_EQ(dialogs.InputBox(request), QStringLiteral("abc"));
  EXPECT_EQ(dialogs.InputBox(request), QString());  // nothing left: cancelled
  EXPECT_TRUE(dialogs.AskYesNo(QStringLiteral("exam2.stmでよろしいか"), QStringLiteral("問題ファイルの選択")));
  EXPECT_FALSE(dialogs.AskYesNo(QStringLiteral("again?")));
  dialogs.ShowMessage(QStringLiteral("エラー6が発生しました"));
  ASSERT_EQ(dialogs.asked.size(), 6u);
  EXPECT_EQ(dialogs.asked[0].input.leftTwips, 6000);
  EXPECT_EQ(dialogs.asked[0].input.defaultText, QStringLiteral("1"));
  EXPECT_EQ(dialogs.asked[3].kind, ScriptedDialogs::Kind::YesNo);
  EXPECT_EQ(dialogs.asked[3].title, QStringLiteral("問題ファイルの選択"));
  EXPECT_EQ(dialogs.asked[5].kind, ScriptedDialogs::Kind::Message);
  EXPECT_EQ(dialogs.asked[5].text, QStringLiteral("エラー6が発生しました"));
}

// Runs answer on the modal dialog that the next call opens.
void AnswerNextModal(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      answer(modal);
    }
  });
  poll->start(10);
}

TEST(QtDialogs, TheQuestionHasJapaneseYesAndNoButtons) {
  struct Case {
    QMessageBox::StandardButton pressed;
    bool answer;
  };
  for (Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false}}) {
    QString title, text, yes, no;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) {
        ADD_FAILURE() << "not a message box";
        modal->close();
        return;
      }
      title = box->windowTitle(), text = box->text(), icon = box->icon();
      yes = box->button(QMessageBox::Yes)->text(), no = box->button(QMessageBox::No)->text();
      box->button(c.pressed)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.AskYesNo(QStringLiteral("exam2.stmでよろしいか"), QStringLiteral("問題ファイルの選択")),
              c.answer);
    EXPECT_EQ(title, QStringLiteral("問題ファイルの選択"));
    EXPECT_EQ(text, QStringLiteral("exam2.stmでよろしいか"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(yes, QStringLiteral("はい(&Y)"));
    EXPECT_EQ(no, QStringLiteral("いいえ(&N)"));
  }
}

// Enter presses the default answer: Yes unless the question says No.
TEST(QtDialogs, EnterAnswersTheDefault) {
  for (const DefaultAnswer defaultAnswer : {DefaultAnswer::Yes, DefaultAnswer::No}) {
    AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.AskYesNo(QStringLiteral("消しますか？"), {}, defaultAnswer), defaultAnswer == DefaultAnswer::Yes);
  }
}

// Closing a box by its frame (as the window manager does) answers it as its
// cancel: the question says No, the input box gives nothing, the message returns.
TEST(QtDialogs, ClosingABoxByItsFrameIsItsCancel) {
  auto closeByFrame = [](QWidget* modal) {
    QCloseEvent event;
    QApplication::sendEvent(modal->windowHandle(), &event);
  };
  QtDialogs dialogs;
  AnswerNextModal(closeByFrame);
  EXPECT_FALSE(dialogs.AskYesNo(QStringLiteral("続けますか？")));
  AnswerNextModal(closeByFrame);
  EXPECT_EQ(dialogs.InputBox({QStringLiteral("品詞"), QStringLiteral("品詞入力"), QStringLiteral("1"), 5000, 2500}),
            QString());
  AnswerNextModal(closeByFrame);
  dialogs.ShowMessage(QStringLiteral("データは以上で終わりです"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtSoundPlayer, AMissingFileIsSilentAndReturnsAtOnce) {
  QtSoundPlayer player;
  QElapsedTimer timer;
  timer.start();
  player.PlayAsync(QStringLiteral("no-such-folder/chimes.wav"));
  player.PlayAsync(QString());
  EXPECT_LT(timer.elapsed(), 500);
}

// A real file goes through the sound module, which is loaded only then, and
// returns at once whether or not there is a sound device.
TEST(QtSoundPlayer, ARealFileLoadsTheSoundModuleOnFirstUseAndReturnsAtOnce) {
  QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/mestul/mestul_sound")));
  ASSERT_FALSE(module.isLoaded());
  QtSoundPlayer player;
  QElapsedTimer timer;
  timer.start();
  player.PlayAsync(QStringLiteral(MESTUL_REPO_DIR "/data/sounds/chimes.wav"));
  player.PlayAsync(QStringLiteral(MESTUL_REPO_DIR "/data/sounds/chord.wav"));
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_TRUE(module.isLoaded());
  // Qt reads the file on a thread of its own: the run does not end in the
  // middle of that, which LeakSanitizer would report as leaked buffers.
  QTest::qWait(500);
}

TEST(DataFiles, FindsTheSourceTreesDataFolderOrFallsBackToDataUnderTheCurrentFolder) {
  EXPECT_EQ(FindDataFile(QStringLiteral("surely-not-there.wav")), QStringLiteral("data/surely-not-there.wav"));
}

}  // namespace
}  // namespace mestul
