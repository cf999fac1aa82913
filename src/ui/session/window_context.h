// What every window of the program is given: the shared state, the dialogs,
// the beep and the sounds, the keyboard-mode switch, the way back to the
// start window and the dictionary for the marks.
#pragma once

#include <cstdint>

#include "hangul/jamo.h"
#include "hangul/romaja.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_window.h"
#include "ui/platform/sound.h"
#include "ui/session/dictionary_marks.h"
#include "ui/session/keyboard_modes.h"
#include "ui/session/shared_state.h"
#include "ui/session/term_choice.h"

namespace mestul {

// The conjugation engine's part of speech (conjugation/stem.h), named here
// only: the windows that ask for a table know it.
enum class PartOfSpeech : int16_t;

// Navigation the work windows ask of the program.
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void ShowHome() = 0;
  // Ends the program at once, whatever windows are open.
  virtual void EndProgram() = 0;
  // Shows the conjugation table of base (a dictionary form) with the part of
  // speech already answered; the window's 終了 then only closes it.
  virtual void ShowConjugationTableOf(const JamoString& base, PartOfSpeech part) = 0;
};

struct WindowContext {
  SharedState& state;
  Dialogs& dialogs;
  Beeper& beeper;
  SoundPlayer& sound;
  KeyboardModeSwitch& modes;
  Navigator& navigator;
  DictionaryMarks& dictionary;  // the marks of the analysis, the table and the drill
  TermChoice& terms;            // 表示 → 用語

  // One key press (anything but Enter and Esc) through the typing automaton,
  // drawn at the shared pen on the drawing window.
  void TypeKeyAtPen(char32_t key) {
    TypingContext typing{state.Typing, state.Draw, beeper};
    TypeKey(typing, key);
  }

  // Enter: the input line is handed over (no syllable is composed any more).
  void EndInputLine() { EndRomajaComposing(state.Typing, state.Draw); }

  // Makes a window with an input line take text from the desktop's input
  // method and the clipboard, typed as keys of the current mode through the
  // window's own key handling; its クリップボードから入力 item goes in the window's mode menu.
  void AcceptTypedText(ProgramWindow& window, const ModeMenuItems& modeMenu) {
    if (auto* menu = qobject_cast<QMenu*>(modeMenu.Item(1) ? modeMenu.Item(1)->parent() : nullptr))
      window.AcceptTypedText(state.Typing, state.Draw, beeper, *menu);
  }
};

}  // namespace mestul
