// Keyboard input: the key strings of the three keyboard modes and the
// five-state automaton that assembles typed keys into InputJamo, redrawing
// the syllable being typed at the pen after every key.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/draw.h"
#include "hangul/jamo.h"

namespace mestul {

// The keys of the three keyboard modes, one row per jamo: the k-th row of
// kConsonantKeyRows is the k-th jamo of InitialsList, the k-th row of
// kVowelKeyRows the k-th of VowelsList (1..14; the compound vowels have no
// keys).  Keys are case-sensitive; kNoKey fills a jamo without a key of its
// own in that mode (key lookup takes the first occurrence, so in ローマ字 the
// backquote types ㅐ).
struct KeyRow {
  char32_t jamo;
  char roman;   // ローマ字
  char koa2;    // 変則2ﾎﾞﾙ
  char korean;  // 韓国2ﾎﾞﾙ
};
inline constexpr char kNoKey = '`';

// clang-format off
inline constexpr KeyRow kConsonantKeyRows[] = {
    // jamo  ローマ字 変則 韓国
    {U'ㄱ', 'k', 'r', 'r'},
    {U'ㄲ', 'g', ']', 'R'},
    {U'ㄴ', 'n', 's', 's'},
    {U'ㄷ', 'd', 'e', 'e'},
    {U'ㄸ', 'w', '[', 'E'},
    {U'ㄹ', 'l', 'f', 'f'},
    {U'ㅁ', 'm', 'a', 'a'},
    {U'ㅂ', 'v', 'q', 'q'},
    {U'ㅃ', 'b', ':', 'Q'},
    {U'ㅅ', 's', 't', 't'},
    {U'ㅆ', 'q', '/', 'T'},
    {U'ㅇ', 'f', 'd', 'd'},
    {U'ㅈ', 'j', 'w', 'w'},
    {U'ㅉ', 'z', '@', 'W'},
    {U'ㅊ', 'c', 'c', 'c'},
    {U'ㅋ', 'x', 'z', 'z'},
    {U'ㅌ', 't', 'x', 'x'},
    {U'ㅍ', 'p', 'v', 'v'},
    {U'ㅎ', 'h', 'g', 'g'},
};
inline constexpr KeyRow kVowelKeyRows[] = {
    // jamo  ローマ字 変則 韓国
    {U'ㅏ', 'a',    'k', 'k'},
    {U'ㅐ', kNoKey, 'o', 'o'},
    {U'ㅑ', 'y',    'i', 'i'},
    {U'ㅒ', kNoKey, 'O', 'O'},
    {U'ㅓ', 'r',    'j', 'j'},
    {U'ㅔ', kNoKey, 'p', 'p'},
    {U'ㅕ', kNoKey, 'u', 'u'},
    {U'ㅖ', kNoKey, ';', 'P'},
    {U'ㅣ', 'i',    'l', 'l'},
    {U'ㅗ', 'o',    'h', 'h'},
    {U'ㅛ', kNoKey, 'y', 'y'},
    {U'ㅜ', 'u',    'n', 'n'},
    {U'ㅠ', kNoKey, 'b', 'b'},
    {U'ㅡ', 'e',    'm', 'm'},
};
// clang-format on

namespace detail {
// One mode's column of a key table as a string: the k-th character types the k-th jamo.
template <std::size_t N>
struct KeyColumn {
  char keys[N]{};
  consteval KeyColumn(const KeyRow (&rows)[N], char KeyRow::*mode) {
    for (std::size_t k = 0; k < N; ++k) keys[k] = rows[k].*mode;
  }
  constexpr std::string_view view() const { return {keys, N}; }
};
inline constexpr KeyColumn kRomanInitials{kConsonantKeyRows, &KeyRow::roman};
inline constexpr KeyColumn kRomanVowels{kVowelKeyRows, &KeyRow::roman};
inline constexpr KeyColumn kKOA2Initials{kConsonantKeyRows, &KeyRow::koa2};
inline constexpr KeyColumn kKOA2Vowels{kVowelKeyRows, &KeyRow::koa2};
inline constexpr KeyColumn kKoreanInitials{kConsonantKeyRows, &KeyRow::korean};
inline constexpr KeyColumn kKoreanVowels{kVowelKeyRows, &KeyRow::korean};
}  // namespace detail

// The key strings of the modes ("kgndwlmvbsqfjzcxtph" and so on).
inline constexpr std::string_view RomanInitialKeys = detail::kRomanInitials.view();
inline constexpr std::string_view RomanVowelKeys = detail::kRomanVowels.view();
inline constexpr std::string_view KOA2InitialKeys = detail::kKOA2Initials.view();
inline constexpr std::string_view KOA2VowelKeys = detail::kKOA2Vowels.view();
inline constexpr std::string_view KoreanInitialKeys = detail::kKoreanInitials.view();
inline constexpr std::string_view KoreanVowelKeys = detail::kKoreanVowels.view();

// The keyboard modes; Romaja (発音ローマ字) reads letters through its own
// transducer (hangul/romaja.h) instead of key strings.
enum class KeyboardMode { Roman, KOA2, Korean, Romaja };

// A key string with the key index of every ASCII key kept beside it: the
// 1-based position of its first occurrence, 0 when absent (every key string
// is ASCII), so that looking a key up does not search the string.
class KeyString {
 public:
  KeyString(std::string_view keys) { *this = keys; }
  KeyString& operator=(std::string_view keys) {
    keys_ = keys;
    index_.fill(0);
    for (std::size_t i = keys_.size(); i-- > 0;)
      if (const auto key = static_cast<unsigned char>(keys_[i]); key != 0 && key < index_.size())
        index_[key] = static_cast<int>(i) + 1;
    return *this;
  }
  int IndexOf(char32_t key) const { return key < index_.size() ? index_[key] : 0; }
  std::string_view view() const { return keys_; }
  friend bool operator==(const KeyString& a, std::string_view b) { return a.keys_ == b; }

 private:
  std::string keys_;
  std::array<int, 128> index_{};
};

std::string_view InitialKeysOf(KeyboardMode mode);
std::string_view VowelKeysOf(KeyboardMode mode);

// The keys the typing windows get as character codes: Backspace goes to the
// automaton, Enter and Esc are handled by each window itself.
inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kEnterKey = 13;
inline constexpr char32_t kEscKey = 27;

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

// The states of the automaton (InputState), named by what the cell at the pen
// holds; mestul-cli type reports them by these numbers.
enum class CellState : int16_t {
  Empty = 1,          // nothing: InputJamo is empty or ends with a complete syllable
  Initial = 2,        // a lone initial, the end of InputJamo
  OpenSyllable = 3,   // initial and vowel; InputJamo ends with the vowel
  SimpleFinal = 4,    // initial, vowel and a simple final; InputJamo ends with the final
  CompoundFinal = 5,  // initial, vowel and a compound final; InputJamo ends with it
};

// What 発音ローマ字 typing keeps beside the automaton's state.
struct RomajaInput {
  bool on = false;                        // the mode in force
  std::string letters;                    // typed since the input began ('-' for a syllable end)
  JamoString readAs;                      // the InputJamo they gave: any other InputJamo was typed by other means
  std::optional<PenPosition> underlined;  // the cell whose underline marks the syllable being composed
};

// The automaton's part of the shared state (one copy for the run).
struct TypingState {
  JamoString InputJamo;
  CellState InputState = CellState::Empty;
  int16_t Syllable[5] = {};  // [1] initial, [2] vowel, [3] simple final, [4] second consonant of a compound final
  KeyString CurrentInitialKeys{RomanInitialKeys};
  KeyString CurrentVowelKeys{RomanVowelKeys};
  // Every line the input has wrapped from, oldest first, so that Backspace at
  // the start of a continuation line goes back to the end of the line above
  // instead of leaving the deleted syllable on screen.  Emptied whenever a
  // fresh input begins.
  std::vector<LineWrap> WrappedFrom;
  RomajaInput Romaja;
};

// Makes a keyboard mode's key strings the current ones (none for Romaja).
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

// The vowel (index in VowelsList) that the vowel being typed and the vowel
// of the next key combine into in state 3; 0 when the pair is refused.
int CombinedVowel(int current, int key);

inline constexpr int kLineEndX = 592;           // a cell may not start at or right of this x
inline constexpr int kContinuationLineX = 130;  // every continuation line starts here
inline constexpr int kLineHeight = 18;

// The new-cell step: PenX += 16; from x >= 592 on, the next line 18 px lower
// at x = 130.  Returns true when it wrapped.
bool NewCellStep(DrawTarget& draw);

// The operations of the automaton, one per state, and the delete step.
void InputInitial(TypingContext& c, char32_t key);             // CellState::Empty
void InputVowel(TypingContext& c, char32_t key);               // CellState::Initial
void InputAfterVowel(TypingContext& c, char32_t key);          // CellState::OpenSyllable
void InputAfterFinal(TypingContext& c, char32_t key);          // CellState::SimpleFinal
void MakeCompoundFinal(TypingContext& c, int consonantIndex);  // CellState::SimpleFinal -> CellState::CompoundFinal
void InputAfterCompoundFinal(TypingContext& c, char32_t key);  // CellState::CompoundFinal
void InputBackspace(TypingContext& c);

// Routes one key press (anything but Enter and Esc) to the operation of the
// current state, or in 発音ローマ字 to its transducer; code 8 is Backspace.
void TypeKey(TypingContext& c, char32_t key);

// Resets the automaton for a fresh input line (InputJamo empty, CellState::Empty).
// The key strings stay: the keyboard mode is not part of an input line.
void ResetTyping(TypingState& s);

}  // namespace mestul
