// Korean spoken by Debian's espeak-ng (`espeak-ng -v ko`), when it is
// installed: the text is given to a new espeak-ng process started from a
// thread of the speaker's own, so that neither starting it nor its speaking
// ever holds up the window's keys.  A new text stops the one being spoken.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

namespace mestul {

class SpeakerWorker;

class KoreanSpeaker {
 public:
  KoreanSpeaker();
  ~KoreanSpeaker();
  KoreanSpeaker(const KoreanSpeaker&) = delete;
  KoreanSpeaker& operator=(const KoreanSpeaker&) = delete;

  static inline const QString kProgram = QStringLiteral("espeak-ng");
  // What a window says where espeak-ng is missing.
  static inline const QString kMissingTip =
      QStringLiteral("発音を聞くには espeak-ng をインストールしてください（sudo apt install espeak-ng）");

  // espeak-ng's path in PATH, empty when it is not installed (looked up anew each time).
  static QString ProgramPath();
  static bool Available() { return !ProgramPath().isEmpty(); }

  // Speaks `hangul` (Hangul syllables: the pronunciation, not the spelling)
  // and returns at once; false when espeak-ng is not installed.  A program
  // that fails to start stays silent.
  bool Speak(const QString& hangul);

 private:
  QThread thread_;
  SpeakerWorker* worker_;
};

// Lives in the speaker's thread: starts espeak-ng there, stopping the one before.
class SpeakerWorker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~SpeakerWorker() override { Stop(); }
  Q_INVOKABLE void Speak(const QString& program, const QString& hangul);

 private:
  void Stop();  // the process speaking, if any, is stopped and let go of
};

}  // namespace mestul
