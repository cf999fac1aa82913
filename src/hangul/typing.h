// Keyboard input: the key strings of the three keyboard modes and the
// five-state automaton that assembles typed keys into InputJamo, redrawing
// the syllable being typed at the pen after every key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/draw.h"
#include "hangul/jamo.h"

namespace mestul {

// The k-th consonant key types the k-th jamo of InitialsList, the k-th vowel
// key the k-th of VowelsList (1..14).  Keys are case-sensitive.
inline constexpr std::string_view RomanInitialKeys = "kgndwlmvbsqfjzcxtph";
inline constexpr std::string_view RomanVowelKeys = "a`y`r```io`u`e";  // ` fills vowels without a key
inline constexpr std::string_view KOA2InitialKeys = "r]se[faq:t/dw@czxvg";
inline constexpr std::string_view KOA2VowelKeys = "koiOjpu;lhynbm";
inline constexpr std::string_view KoreanInitialKeys = "rRseEfaqQtTdwWczxvg";
inline constexpr std::string_view KoreanVowelKeys = "koiOjpuPlhynbm";

enum class KeyboardMode { Roman, KOA2, Korean };
std::string_view InitialKeysOf(KeyboardMode mode);
std::string_view VowelKeysOf(KeyboardMode mode);

inline constexpr char32_t kBackspaceKey = 8;

// A pen position (top left of a cell).
struct PenPosition {
  int16_t x = 0;
  int16_t y = 0;
  friend bool operator==(PenPosition, PenPosition) = default;
};

// Where the input left a line for the next one: the last cell of that line
// and the length of InputJamo when it did.
struct LineWrap {
  PenPosition from;
  std::size_t inputLength = 0;
};

// The automaton's part of the shared state (one copy for the run).
struct TypingState {
  JamoString InputJamo;
  int16_t InputState = 1;     // 1..5
  int16_t Syllable[5] = {};   // [1] initial, [2] vowel, [3] simple final, [4] second consonant of a compound final
  std::string CurrentInitialKeys{RomanInitialKeys};
  std::string CurrentVowelKeys{RomanVowelKeys};
  // Every line the input has wrapped from, oldest first, so that Backspace at
  // the start of a continuation line goes back to the end of the line above
  // instead of leaving the deleted syllable on screen.  Emptied whenever a
  // fresh input begins.
  std::vector<LineWrap> WrappedFrom;
};

// Makes a keyboard mode's key strings the current ones.
void UseKeyboardMode(TypingState& s, KeyboardMode mode);

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

// What one key press works on: the typing state, the drawing target (pen and
// window) and the beep.
struct TypingContext {
  TypingState& typing;
  DrawTarget& draw;
  Beeper& beeper;
};

// Consonant / vowel index of a key in the current key strings (0: none).
int ConsonantKeyIndex(const TypingState& s, char32_t key);
int VowelKeyIndex(const TypingState& s, char32_t key);

inline constexpr int kLineEndX = 592;           // a cell may not start at or right of this x
inline constexpr int kContinuationLineX = 130;  // every continuation line starts here
inline constexpr int kLineHeight = 18;

// The new-cell step: PenX += 16; from x >= 592 on, the next line 18 px lower
// at x = 130.  Returns true when it wrapped.
bool NewCellStep(DrawTarget& draw);

// The operations of the automaton, one per state, and the delete step.
void InputInitial(TypingContext& c, char32_t key);             // state 1
void InputVowel(TypingContext& c, char32_t key);               // state 2
void InputAfterVowel(TypingContext& c, char32_t key);          // state 3
void InputAfterFinal(TypingContext& c, char32_t key);          // state 4
void MakeCompoundFinal(TypingContext& c, int consonantIndex);  // 4 -> 5
void InputAfterCompoundFinal(TypingContext& c, char32_t key);  // state 5
void InputBackspace(TypingContext& c);

// Routes one key press (anything but Enter and Esc) to the operation of the
// current state; code 8 is Backspace.
void TypeKey(TypingContext& c, char32_t key);

// Resets the automaton for a fresh input line (InputJamo empty, state 1).
// The key strings stay: the keyboard mode is not part of an input line.
void ResetTyping(TypingState& s);

}  // namespace mestul
