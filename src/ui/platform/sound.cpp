/*
 * Sounds the standard beep and hands existing sound files to a separately loaded module.
 */
#include "ui/platform/sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace mestul {

void QtBeeper::Beep() { QApplication::beep(); }

void QtSoundPlayer::PlayAsync(const QString& fileName) {
  QFileInfo file(fileName);
  if (!file.isFile()) return;  // nothing to play: silent
  if (!loadTried_) {
    // Set before the attempt, so a failed load leaves play_ null and is not tried again.
    loadTried_ = true;
    QLibrary module(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("../lib/mestul/mestul_sound")));
    play_ = reinterpret_cast<PlayFunction>(module.resolve("MestulPlaySoundAsync"));
  }
  if (play_) play_(file.absoluteFilePath());
}

}  // namespace mestul
