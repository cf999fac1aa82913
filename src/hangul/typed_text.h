// Text that arrives whole instead of key by key (committed by the desktop's
// input method, or pasted) typed through the keyboard automaton: its jamo are
// turned into the key presses of the current keyboard mode that give them,
// so that InputJamo, the screen and the automaton's state end up exactly as
// if the learner had typed those keys.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hangul/draw.h"
#include "hangul/typing.h"

namespace mestul {

// For each vowel (by its index in VowelsList, 1..21) the shortest run of the
// current mode's vowel keys that the automaton assembles into it after an
// initial: its own key where the mode has one, else a combination (ㅘ is ㅗ
// then ㅏ; in ローマ字 ㅕ is y then r).  Found by typing the keys into a
// scratch copy of the automaton, so it always agrees with the automaton.
// Empty for a vowel the mode cannot type.
std::array<std::u32string, 22> VowelKeyRuns(const TypingState& s);

// The key presses of the current mode that type one jamo byte: a consonant
// by its key, a compound final by the keys of its two consonants, a vowel by
// its run of VowelKeyRuns.  Empty when the mode has no keys for it.
std::u32string KeysForJamo(const TypingState& s, const std::array<std::u32string, 22>& vowelRuns, char jamo);

// Why a text is not typed.
enum class TypedTextRefusal {
  None,
  NoHangul,    // nothing is left once the punctuation and blanks around it are dropped
  NotHangul,   // a character inside it is no Hangul (`offending`)
  TooLong,     // it does not fit in what is left of the input line
  CannotType,  // the automaton refuses one of its keys where it comes
};

struct TypedTextKeys {
  std::u32string keys;  // empty unless refusal is None
  TypedTextRefusal refusal = TypedTextRefusal::None;
  char32_t offending = 0;                // NotHangul: the first character that is not Hangul
  std::size_t characters = 0, room = 0;  // TooLong: the text's characters, the cells left on the line
};

// The key presses that type a text (UTF-8; precomposed syllables and
// compatibility jamo, read as JamoFromKorean reads them) from the state s is
// in.  Blanks, line ends and punctuation around the text are dropped (a
// copied word often carries them: 먹었어요. is 먹었어요).  The text goes in
// whole or not at all, and the reason is given when it does not: nothing
// left, anything in it that is not Hangul, a key the automaton would refuse
// (a syllable that cannot be typed there, such as a vowel where an initial is
// needed), or, with a pen, more than the rest of the pen's line holds (the
// length is checked before any of it is typed, so a text of any size is
// refused at once).  In 発音ローマ字 the keys are the text's spelling
// (RomajaSpelling), after a '-' when letters stand before it.
TypedTextKeys KeysForTypedText(const TypingState& s, const DrawTarget* pen, std::string_view utf8);
// The same without a line to fit: the keys, or nullopt for any refusal.
std::optional<std::u32string> KeysTypingText(const TypingState& s, std::string_view utf8);

}  // namespace mestul
