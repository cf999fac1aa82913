// The beep and the answer sounds.
#pragma once

#include <QString>
#include <vector>

#include "hangul/typing.h"  // Beeper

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

// Plays through the sound module (libmestul_sound), loaded on the first
// sound from lib/mestul beside the program's folder; without the module the
// program stays silent.
class QtSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const QString& fileName) override;

 private:
  using PlayFunction = void (*)(const QString&);
  PlayFunction play_ = nullptr;
  bool loadTried_ = false;
};

class RecordingSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const QString& fileName) override { played.push_back(fileName); }
  std::vector<QString> played;
};

}  // namespace mestul
