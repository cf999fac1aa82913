// The beep and the answer sounds.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "hangul/typing.h"  // Beeper

class QSoundEffect;

namespace mestul {

// The platform's standard beep.
class QtBeeper : public Beeper {
 public:
  void Beep() override;
};

// Counts beeps instead of sounding them.
class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

// Plays a WAV file asynchronously: returns at once; a new sound replaces the
// one playing.  A missing file or sound device stays silent.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayAsync(const QString& fileName) = 0;
};

class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  void PlayAsync(const QString& fileName) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;  // made on first use: start-up does not pay for the audio system
};

class RecordingSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const QString& fileName) override { played.push_back(fileName); }
  std::vector<QString> played;
};

}  // namespace mestul
