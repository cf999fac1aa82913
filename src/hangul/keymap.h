// The keyboard map of a keyboard mode: which key types which jamo, and how
// the vowels without a key of their own are typed with several keys.  It is
// read off the automaton's own key strings and vowel combinations, so the map
// the learner is shown is the map the typing windows type with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/typing.h"

namespace mestul {

struct KeyJamo {
  char key;
  char32_t jamo;  // a compatibility jamo
};

struct KeySequence {
  std::string keys;  // typed one after the other after an initial
  char32_t jamo;
};

struct Keymap {
  KeyboardMode mode;
  std::vector<KeyJamo> consonants;  // every key the automaton takes as a consonant, in InitialsList order
  std::vector<KeyJamo> vowels;      // every key it takes as a vowel, in VowelsList order
  std::vector<KeySequence>
      sequences;  // the shortest keys of each vowel that has no key of its own, in VowelsList order
};

// The map of a mode.  A key is listed when the key lookup of the automaton
// finds it (so ローマ字's backquote filler, which types ㅐ, is listed too);
// the sequences are built from the mode's own vowel keys (not the filler)
// through the vowel combinations of state 3, fewest keys first.
Keymap KeymapOf(KeyboardMode mode);

// The jamo a key types in a map (consonant or vowel), 0 when it types none.
char32_t JamoOfKey(const Keymap& map, char key);

// The modes' names on the command line: "roman", "koa2", "korean2", "romaja".
// 発音ローマ字 has no key strings: its map is empty, its letters are in
// hangul/romaja.h.
std::string_view KeyboardModeName(KeyboardMode mode);
std::optional<KeyboardMode> KeyboardModeFromName(std::string_view name);

}  // namespace mestul
