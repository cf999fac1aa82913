// The Korean speaker: espeak-ng -v ko on the text, started off the caller's
// thread and returning at once; a new text stops the one before; without
// espeak-ng it says so and speaks nothing.
#include "ui/platform/speaker.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>

#include "support/fake_espeak.h"

namespace mestul {
namespace {

using testing::FakeEspeak;

bool Running(long long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

TEST(KoreanSpeaker, WithoutEspeakSpeaksNothing) {
  FakeEspeak espeak(/*installed=*/false);
  KoreanSpeaker speaker;
  EXPECT_FALSE(KoreanSpeaker::Available());
  EXPECT_FALSE(speaker.Speak(QStringLiteral("조타")));
  EXPECT_TRUE(KoreanSpeaker::kMissingTip.contains(QStringLiteral("apt install espeak-ng")));
}

TEST(KoreanSpeaker, SpeaksTheTextInTheKoreanVoiceAndReturnsAtOnce) {
  FakeEspeak espeak(/*installed=*/true, /*seconds=*/30);
  KoreanSpeaker speaker;
  EXPECT_TRUE(KoreanSpeaker::Available());
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(speaker.Speak(QStringLiteral("머걷씀니다")));
  EXPECT_LT(timer.elapsed(), 100);  // not even the start of the program is waited for
  EXPECT_EQ(espeak.Spoken(3), (QStringList{"-v", "ko", "머걷씀니다"}));
}

TEST(KoreanSpeaker, ANewTextStopsTheOneBeingSpoken) {
  FakeEspeak espeak(/*installed=*/true, /*seconds=*/30);
  KoreanSpeaker speaker;
  speaker.Speak(QStringLiteral("일꼬"));
  ASSERT_EQ(espeak.Spoken(3).size(), 3);
  const long long first = espeak.ProcessOf(QStringLiteral("일꼬"));
  EXPECT_TRUE(Running(first));
  speaker.Speak(QStringLiteral("조타"));
  EXPECT_EQ(espeak.Spoken(6).mid(3), (QStringList{"-v", "ko", "조타"}));
  EXPECT_FALSE(Running(first));
  { KoreanSpeaker other; }  // another speaker's end leaves this one's process alone
  EXPECT_TRUE(Running(espeak.ProcessOf(QStringLiteral("조타"))));
}

TEST(KoreanSpeaker, ItsEndStopsWhatItSpeaks) {
  FakeEspeak espeak(/*installed=*/true, /*seconds=*/30);
  long long pid = 0;
  QElapsedTimer timer;
  {
    KoreanSpeaker speaker;
    speaker.Speak(QStringLiteral("조아요"));
    ASSERT_EQ(espeak.Spoken(3).size(), 3);
    pid = espeak.ProcessOf(QStringLiteral("조아요"));
    timer.start();
  }
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_FALSE(Running(pid));
}

}  // namespace
}  // namespace mestul
