// 発音ローマ字: Korean typed in the Revised Romanization, letters as learners
// write them.  The letters typed so far are read as a whole after every key
// (a later letter may change how an earlier one is read: han → 한, hang → 항,
// hange → 한게), and the syllables that changed are redrawn in their cells,
// leaving InputJamo, the automaton's state and the pen exactly as the other
// layouts leave them for the same text.
//
// How the letters are read:
//  - Vowels: a ae ya yae eo e yeo ye i o yo u yu eu wa wae oe wo we wi ui,
//    the longest that fits first (ae is ㅐ; a-e is 아에).  A vowel with no
//    consonant before it gets ㅇ.
//  - A consonant that begins a syllable: g ㄱ, kk ㄲ, n ㄴ, d ㄷ, tt ㄸ,
//    r or l ㄹ, m ㅁ, b ㅂ, pp ㅃ, s ㅅ, ss ㅆ, j ㅈ, jj ㅉ, ch ㅊ, k ㅋ, t ㅌ,
//    p ㅍ, h ㅎ.
//  - A final, as the Romanization writes it: g or k ㄱ, d or t ㄷ, b or p ㅂ,
//    l or r ㄹ, ng ㅇ, kk ㄲ, ss ㅆ, n m s j ch h as above; the finals it
//    writes like those, ㅋ ㅌ ㅍ, take an h: kh th ph.  Two finals (ㄳ ㄵ ㄶ
//    ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅄ) are their two letters (gs nj nh lg lm lb ls lth
//    lph lh bs).
//  - Consonants between two vowels: the last consonant that can begin a
//    syllable (ch kk tt pp ss jj, or one letter) begins the next syllable,
//    as it is said, and what stands before it is the final: hangugeo 한구거,
//    hangeul 한글, gangaji 간가지 (ng before a vowel is n and g), isseoyo
//    이써요, seubnida 습니다.
//  - `-` or `'` ends a syllable where the spelling differs from the sound:
//    han-gug-eo 한국어, hang-eul 항을, gang-a-ji 강아지, iss-eo-yo 있어요.
//  - Capitals are read as small letters; c, w and y show once the letter
//    after them completes them (ch, wa, ya ...).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hangul/typing.h"

namespace mestul {

// One syllable of the input: indices in InitialsList, VowelsList (0: a lone
// initial) and FinalsList (0: none).
struct RomajaSyllable {
  int initial = 0;
  int vowel = 0;
  int final = 0;
  friend bool operator==(const RomajaSyllable&, const RomajaSyllable&) = default;
};

// Letters for one jamo; the first row of a jamo is the one it is spelt with.
struct RomajaUnit {
  std::string_view letters;
  char32_t jamo;  // a compatibility jamo
};
std::span<const RomajaUnit> RomajaInitials();
std::span<const RomajaUnit> RomajaVowels();
std::span<const RomajaUnit> RomajaFinals();  // simple finals; two finals are two of these

// The syllables letters read as (small letters and '-'), nullopt when they
// are no beginning of a text (a letter no syllable can take there: "nn" at
// the start, "x", a '-' after a lone consonant).
std::optional<std::vector<RomajaSyllable>> ReadRomaja(std::string_view letters);

// The text of the automaton split into syllables (a run of complete
// syllables that may end with a lone initial); nullopt for any other text.
std::optional<std::vector<RomajaSyllable>> SyllablesOf(std::string_view jamo);
JamoString JamoOf(const std::vector<RomajaSyllable>& syllables);

// Letters that read as the text of the automaton, a '-' after each syllable
// but the last; nullopt when the text has no such spelling.
std::optional<std::string> RomajaSpelling(std::string_view jamo);

// The letters romaja typing works on after a key: the letters typed since
// the input began, or, when the input changed by other means (another
// layout, a fresh line), the spelling of what is there.
std::string RomajaLettersOf(const TypingState& s);

// One key in 発音ローマ字: a letter, '-' or '\'' (a syllable end), or
// Backspace, which takes back one letter.  A key after which the letters
// read as nothing is refused with a beep.  The syllable being composed is
// underlined in the gap below its cell.
void TypeRomajaKey(TypingContext& c, char32_t key);

// Enter hands the input over: the underline of the syllable being composed goes.
void EndRomajaComposing(TypingState& s, DrawTarget& draw);

}  // namespace mestul
