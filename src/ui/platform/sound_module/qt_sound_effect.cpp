// The audio system of the answer sounds, as a module of its own: Qt
// Multimedia and the sound server's libraries are mapped only when the first
// sound is played, so start-up and a session without sound do not pay for
// them (about 3 MB of memory).
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
QSoundEffect* effect = nullptr;
}

// Plays a WAV file asynchronously; a new sound replaces the one playing.
// Never waits on the effect: without a device it reports playing for ever.
extern "C" Q_DECL_EXPORT void MestulPlaySoundAsync(const QString& absoluteFileName) {
  if (!effect) effect = new QSoundEffect;  // lives for the rest of the run
  effect->stop();
  effect->setSource(QUrl::fromLocalFile(absoluteFileName));
  effect->play();
}
