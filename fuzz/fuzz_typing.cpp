// Any key sequence in any keyboard mode, Backspace included.  What must hold
// after every key: the typed text is a run of whole syllables that may end in
// one lone initial, the state agrees with the text, and the pen stays on its
// lines (at or right of the start on the first line, at the continuation x or
// right of it below, never above the first line).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "hangul/draw.h"
#include "hangul/jamo.h"
#include "hangul/null_surface.h"
#include "hangul/typing.h"

namespace {

using namespace mestul;

class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++beeps; }
  long beeps = 0;
};

[[noreturn]] void Fail(const char* what, const TypingState& s) {
  std::fprintf(stderr, "invariant broken: %s (state %d, text %s)\n", what, static_cast<int>(s.InputState),
               JamoToCompatUtf8(s.InputJamo).c_str());
  std::abort();
}

bool IsInitial(char c) { return InitialIndex(c) > 0; }
bool IsVowel(char c) { return VowelIndex(c) > 0; }
bool IsFinal(char c) { return c != 'x' && FinalIndex(c) > 0; }

// Whole syllables (initial, vowel, optional final); returns what the last one ends in.
enum class Ending { Nothing, Vowel, Final };
Ending CheckWholeSyllables(std::string_view t, const TypingState& s) {
  Ending ending = Ending::Nothing;
  for (std::size_t i = 0; i < t.size();) {
    if (!IsInitial(t[i])) Fail("a syllable does not begin with an initial", s);
    if (i + 1 == t.size() || !IsVowel(t[i + 1])) Fail("an initial without its vowel before the end", s);
    bool hasFinal = i + 2 < t.size() && IsFinal(t[i + 2]) && !(i + 3 < t.size() && IsVowel(t[i + 3]));
    ending = hasFinal ? Ending::Final : Ending::Vowel;
    i += hasFinal ? 3 : 2;
  }
  return ending;
}

// The text agrees with the state: state 2 ends in one lone initial after
// whole syllables; every other state holds whole syllables only.
void CheckText(const TypingState& s) {
  std::string_view t = s.InputJamo;
  if (s.InputState == CellState::Initial) {
    if (t.empty() || !IsInitial(t.back())) Fail("state 2 without a lone initial", s);
    CheckWholeSyllables(t.substr(0, t.size() - 1), s);
    return;
  }
  Ending ending = CheckWholeSyllables(t, s);
  switch (static_cast<int>(s.InputState)) {
    case 1: break;
    case 3:
      if (ending != Ending::Vowel) Fail("state 3 not after a vowel", s);
      break;
    case 4:
    case 5:
      if (ending != Ending::Final) Fail("state 4/5 not after a final", s);
      break;
    default: Fail("state outside 1..5", s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  NullSurface surface;
  CountingBeeper beeper;
  TypingState typing;
  const KeyboardMode modes[] = {KeyboardMode::Roman, KeyboardMode::KOA2, KeyboardMode::Korean, KeyboardMode::Romaja};
  UseKeyboardMode(typing, modes[data[0] % 4]);
  const int16_t startX = static_cast<int16_t>(16 * (data[0] / 4 % 36));  // 0..560
  const int16_t startY = 40;
  DrawTarget draw{&surface, startX, startY, kWhite};
  TypingContext context{typing, draw, beeper};
  for (size_t i = 1; i < size; ++i) {
    char32_t key = data[i] == 0x7F ? kBackspaceKey : data[i];  // DEL stands for Backspace too
    if (key == kEnterKey || key == kEscKey) continue;          // the windows keep Enter and Esc
    TypeKey(context, key);
    CheckText(typing);
    if (draw.PenY < startY || (draw.PenY - startY) % kLineHeight != 0) Fail("pen off its lines", typing);
    int lineStart = draw.PenY == startY ? startX : kContinuationLineX;
    if (draw.PenX < lineStart || draw.PenX >= kLineEndX + 16) Fail("pen outside its line", typing);
  }
  return 0;
}
