#include "hangul/typing.h"

#include <array>

#include "hangul/romaja.h"

namespace mestul {

namespace {

// Vowel combinations of state 3: the vowel being typed and the vowel of the
// key give a new vowel.  Every pair not listed is refused.  The ㅑ rows serve
// romanised typing, where y is a y-glide that the next vowel completes.
struct VowelCombination {
  char32_t current;
  char32_t key;
  char32_t result;
};
constexpr int kVowelCount = 21;  // the length of VowelsList
// clang-format off
constexpr VowelCombination kVowelCombinations[] = {
    {U'ㅏ', U'ㅣ', U'ㅐ'},  // a i
    {U'ㅏ', U'ㅔ', U'ㅐ'},
    {U'ㅑ', U'ㅏ', U'ㅑ'},  // y a
    {U'ㅑ', U'ㅓ', U'ㅕ'},  // y r
    {U'ㅑ', U'ㅣ', U'ㅒ'},  // y i
    {U'ㅑ', U'ㅗ', U'ㅛ'},  // y o
    {U'ㅑ', U'ㅜ', U'ㅠ'},  // y u
    {U'ㅓ', U'ㅣ', U'ㅔ'},  // r i
    {U'ㅕ', U'ㅣ', U'ㅖ'},  // y r i
    {U'ㅗ', U'ㅏ', U'ㅘ'},
    {U'ㅗ', U'ㅐ', U'ㅙ'},
    {U'ㅗ', U'ㅡ', U'ㅙ'},
    {U'ㅗ', U'ㅣ', U'ㅚ'},
    {U'ㅜ', U'ㅓ', U'ㅝ'},
    {U'ㅜ', U'ㅔ', U'ㅞ'},
    {U'ㅜ', U'ㅣ', U'ㅟ'},
    {U'ㅡ', U'ㅣ', U'ㅢ'},
    {U'ㅘ', U'ㅣ', U'ㅙ'},
    {U'ㅝ', U'ㅣ', U'ㅞ'},
};
// clang-format on

int VowelIndexOf(char32_t compat) { return VowelIndex(static_cast<char>(JamoByteFromCompat(compat))); }

// ㄸ ㅃ ㅉ never end a syllable.
bool CanEndSyllable(int consonantIndex) {
  const char32_t consonant = CompatFromJamoByte(static_cast<unsigned char>(InitialAt(consonantIndex)));
  return consonant != U'ㄸ' && consonant != U'ㅃ' && consonant != U'ㅉ';
}

void Append(TypingState& s, char jamo) { s.InputJamo.push_back(jamo); }
void DropLastJamo(TypingState& s) {
  if (!s.InputJamo.empty()) s.InputJamo.pop_back();
}
void DropLast(TypingState& s, std::size_t count) { s.InputJamo = AllButLastN(s.InputJamo, count); }

void Refuse(TypingContext& c) { c.beeper.Beep(); }

// The new-cell step of the automaton, remembering where a line was left.
void StepToNewCell(TypingContext& c) {
  const PenPosition before{c.draw.PenX, c.draw.PenY};
  if (NewCellStep(c.draw)) c.typing.WrappedFrom.push_back({before, c.typing.InputJamo.size()});
}

// Backspace on a complete syllable moves the pen back one cell: on the same
// line, or, at the start of a line the input wrapped to, to the last cell of
// the line above.
void StepToPreviousCell(TypingContext& c) {
  auto& wraps = c.typing.WrappedFrom;
  if (!wraps.empty()) {
    const LineWrap& wrap = wraps.back();
    const bool atStartOfWrappedLine = c.draw.PenX == kContinuationLineX && c.draw.PenY == wrap.from.y + kLineHeight &&
                                      c.typing.InputJamo.size() == wrap.inputLength;
    if (atStartOfWrappedLine) {
      c.draw.PenX = wrap.from.x;
      c.draw.PenY = wrap.from.y;
      wraps.pop_back();
      return;
    }
  }
  c.draw.PenX = static_cast<int16_t>(c.draw.PenX - kCellSize);
}

}  // namespace

int CombinedVowel(int current, int key) {
  if (current < 1 || current > kVowelCount || key < 1 || key > kVowelCount) return 0;
  static const auto combined = [] {
    std::array<std::array<uint8_t, kVowelCount + 1>, kVowelCount + 1> table{};
    for (const VowelCombination& rule : kVowelCombinations)
      table[static_cast<std::size_t>(VowelIndexOf(rule.current))][static_cast<std::size_t>(VowelIndexOf(rule.key))] =
          static_cast<uint8_t>(VowelIndexOf(rule.result));
    return table;
  }();
  return combined[static_cast<std::size_t>(current)][static_cast<std::size_t>(key)];
}

std::string_view InitialKeysOf(KeyboardMode mode) {
  switch (mode) {
    case KeyboardMode::Roman: return RomanInitialKeys;
    case KeyboardMode::KOA2: return KOA2InitialKeys;
    case KeyboardMode::Korean: return KoreanInitialKeys;
    case KeyboardMode::Romaja: return {};
  }
  return RomanInitialKeys;
}

std::string_view VowelKeysOf(KeyboardMode mode) {
  switch (mode) {
    case KeyboardMode::Roman: return RomanVowelKeys;
    case KeyboardMode::KOA2: return KOA2VowelKeys;
    case KeyboardMode::Korean: return KoreanVowelKeys;
    case KeyboardMode::Romaja: return {};
  }
  return RomanVowelKeys;
}

void UseKeyboardMode(TypingState& s, KeyboardMode mode) {
  s.CurrentInitialKeys = InitialKeysOf(mode);
  s.CurrentVowelKeys = VowelKeysOf(mode);
  s.Romaja.on = mode == KeyboardMode::Romaja;
}

int ConsonantKeyIndex(const TypingState& s, char32_t key) { return s.CurrentInitialKeys.IndexOf(key); }
int VowelKeyIndex(const TypingState& s, char32_t key) { return s.CurrentVowelKeys.IndexOf(key); }

bool NewCellStep(DrawTarget& draw) {
  const int nextX = draw.PenX + kCellSize;  // in int: a pen near the 16-bit limit still wraps
  if (nextX < kLineEndX) {
    draw.PenX = static_cast<int16_t>(nextX);
    return false;
  }
  draw.PenY = static_cast<int16_t>(draw.PenY + kLineHeight);
  draw.PenX = kContinuationLineX;
  return true;
}

void InputInitial(TypingContext& c, char32_t key) {
  const int ci = ConsonantKeyIndex(c.typing, key);
  if (ci == 0) return Refuse(c);
  if (c.typing.InputJamo.empty()) c.typing.WrappedFrom.clear();  // a fresh input line
  c.typing.Syllable[1] = static_cast<int16_t>(ci);
  DrawLoneConsonant(c.draw, ci);
  Append(c.typing, InitialAt(ci));
  c.typing.InputState = CellState::Initial;
}

void InputVowel(TypingContext& c, char32_t key) {
  const int vi = VowelKeyIndex(c.typing, key);
  if (vi == 0) return Refuse(c);
  Append(c.typing, VowelAt(vi));
  c.typing.Syllable[2] = static_cast<int16_t>(vi);
  c.typing.InputState = CellState::OpenSyllable;
  ClearCell(c.draw);
  DrawOpenSyllable(c.draw, c.typing.Syllable[1], vi);
}

void InputAfterVowel(TypingContext& c, char32_t key) {
  TypingState& s = c.typing;
  if (const int vi = VowelKeyIndex(s, key)) {
    if (const int combined = CombinedVowel(s.Syllable[2], vi)) {
      ClearCell(c.draw);
      s.Syllable[2] = static_cast<int16_t>(combined);
    } else {
      Refuse(c);  // the syllable is redrawn as it was
    }
    DrawOpenSyllable(c.draw, s.Syllable[1], s.Syllable[2]);
    DropLastJamo(s);
    Append(s, VowelAt(s.Syllable[2]));
    return;
  }
  const int ci = ConsonantKeyIndex(s, key);
  if (ci == 0) return Refuse(c);
  if (!CanEndSyllable(ci)) {
    StepToNewCell(c);
    s.InputState = CellState::Empty;
    return InputInitial(c, key);
  }
  ClearCell(c.draw);
  s.Syllable[3] = static_cast<int16_t>(ci);
  s.InputState = CellState::SimpleFinal;
  Append(s, FinalAt(ci));
  DrawClosedSyllable(c.draw, s.Syllable[1], s.Syllable[2], ci);
}

void InputAfterFinal(TypingContext& c, char32_t key) {
  TypingState& s = c.typing;
  if (const int ci = ConsonantKeyIndex(s, key)) {
    if (CompoundFinalOf(s.Syllable[3], ci) != 0) return MakeCompoundFinal(c, ci);
    StepToNewCell(c);
    return InputInitial(c, key);
  }
  if (VowelKeyIndex(s, key) == 0) return Refuse(c);
  // The final moves on to begin the next syllable.
  ClearCell(c.draw);
  DrawOpenSyllable(c.draw, s.Syllable[1], s.Syllable[2]);
  s.Syllable[1] = s.Syllable[3];
  DropLastJamo(s);
  StepToNewCell(c);
  Append(s, InitialAt(s.Syllable[1]));
  s.InputState = CellState::Initial;
  InputVowel(c, key);
}

void MakeCompoundFinal(TypingContext& c, int consonantIndex) {
  TypingState& s = c.typing;
  s.Syllable[4] = static_cast<int16_t>(consonantIndex);
  const int compound = CompoundFinalOf(s.Syllable[3], consonantIndex);
  ClearCell(c.draw);
  DropLastJamo(s);
  Append(s, FinalAt(compound));
  s.InputState = CellState::CompoundFinal;
  DrawClosedSyllable(c.draw, s.Syllable[1], s.Syllable[2], compound);
}

void InputAfterCompoundFinal(TypingContext& c, char32_t key) {
  TypingState& s = c.typing;
  if (const int ci = ConsonantKeyIndex(s, key)) {
    StepToNewCell(c);
    s.Syllable[1] = static_cast<int16_t>(ci);
    s.InputState = CellState::Initial;
    DrawLoneConsonant(c.draw, ci);
    Append(s, InitialAt(ci));
    return;
  }
  if (VowelKeyIndex(s, key) == 0) return Refuse(c);
  // The compound final splits: its first consonant stays, the second begins the next syllable.
  DropLastJamo(s);
  Append(s, FinalAt(s.Syllable[3]));
  ClearCell(c.draw);
  DrawClosedSyllable(c.draw, s.Syllable[1], s.Syllable[2], s.Syllable[3]);
  s.Syllable[1] = s.Syllable[4];
  StepToNewCell(c);
  Append(s, InitialAt(s.Syllable[1]));
  s.InputState = CellState::Initial;
  InputVowel(c, key);
}

void InputBackspace(TypingContext& c) {
  TypingState& s = c.typing;
  switch (s.InputState) {
    case CellState::Empty:
      if (s.InputJamo.empty()) return Refuse(c);
      StepToPreviousCell(c);
      DropLast(s, EndsWithConsonant(s.InputJamo) ? 3 : 2);  // the whole previous syllable
      ClearCell(c.draw);
      return;
    case CellState::Initial:
      ClearCell(c.draw);
      DropLastJamo(s);
      s.InputState = CellState::Empty;
      return;
    case CellState::OpenSyllable:
      ClearCell(c.draw);
      DrawLoneConsonant(c.draw, s.Syllable[1]);
      DropLastJamo(s);
      s.InputState = CellState::Initial;
      return;
    case CellState::SimpleFinal:
    case CellState::CompoundFinal:  // a compound final goes as a whole
      ClearCell(c.draw);
      DrawOpenSyllable(c.draw, s.Syllable[1], s.Syllable[2]);
      DropLastJamo(s);
      s.InputState = CellState::OpenSyllable;
      return;
  }
}

void TypeKey(TypingContext& c, char32_t key) {
  if (c.typing.Romaja.on) return TypeRomajaKey(c, key);
  if (key == kBackspaceKey) return InputBackspace(c);
  switch (c.typing.InputState) {
    case CellState::Empty: return InputInitial(c, key);
    case CellState::Initial: return InputVowel(c, key);
    case CellState::OpenSyllable: return InputAfterVowel(c, key);
    case CellState::SimpleFinal: return InputAfterFinal(c, key);
    case CellState::CompoundFinal: return InputAfterCompoundFinal(c, key);
  }
}

void ResetTyping(TypingState& s) {
  s.InputJamo.clear();
  s.InputState = CellState::Empty;
  s.WrappedFrom.clear();
  s.Romaja.letters.clear();
  s.Romaja.readAs.clear();
  s.Romaja.underlined.reset();
}

}  // namespace mestul
