#include "platform/sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace mestul {

void QtBeeper::Beep() { QApplication::beep(); }

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlayAsync(const QString& fileName) {
  QFileInfo file(fileName);
  if (!file.isFile()) return;  // nothing to play: silent
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  // Never wait on the effect: without a device it reports playing for ever.
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  effect_->play();
}

}  // namespace mestul
