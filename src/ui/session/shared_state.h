// The state every window of the program shares: one copy for the run, owned
// by the application.  The parts only one subsystem's windows use are
// defined beside those windows (ui/conjugation/conjugation_state.h,
// ui/exercise/exercise_state.h) and only named here.
#pragma once

#include "hangul/draw.h"
#include "hangul/jamo.h"
#include "hangul/terms.h"
#include "hangul/typing.h"

namespace mestul {

struct ConjugationState;
struct ExerciseState;

struct SharedState {
  DrawTarget Draw;     // DrawWindow, PenX, PenY, GlyphColor
  TypingState Typing;  // InputJamo, InputState, Syllable, CurrentInitialKeys, CurrentVowelKeys
  ConjugationState& Conjugation;
  ExerciseState& Exercise;
  bool DictionaryCheck = true;  // 辞書チェック: the dictionary marks in the analysis, the table and the drill
  TermStyle Terms = TermStyle::Textbook;  // 表示 → 用語 (ui/session/term_choice.h)
};

}  // namespace mestul
