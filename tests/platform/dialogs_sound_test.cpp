// The scripted dialogs answer in order and log what was asked; the sound
// player stays silent and returns at once for a missing file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>

#include "platform/data_files.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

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
}

TEST(DataFiles, FindsTheSourceTreesDataFolderOrFallsBackToDataUnderTheCurrentFolder) {
  EXPECT_EQ(FindDataFile(QStringLiteral("surely-not-there.wav")), QStringLiteral("data/surely-not-there.wav"));
}

}  // namespace
}  // namespace mestul
