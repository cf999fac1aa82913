#include "hangul/romaja.h"

#include <array>

namespace mestul {

namespace {

// clang-format off
constexpr RomajaUnit kInitialUnits[] = {
    {"g", U'ㄱ'}, {"kk", U'ㄲ'}, {"n", U'ㄴ'}, {"d", U'ㄷ'}, {"tt", U'ㄸ'}, {"r", U'ㄹ'}, {"l", U'ㄹ'},
    {"m", U'ㅁ'}, {"b", U'ㅂ'}, {"pp", U'ㅃ'}, {"s", U'ㅅ'}, {"ss", U'ㅆ'}, {"j", U'ㅈ'}, {"jj", U'ㅉ'},
    {"ch", U'ㅊ'}, {"k", U'ㅋ'}, {"t", U'ㅌ'}, {"p", U'ㅍ'}, {"h", U'ㅎ'},
};
constexpr RomajaUnit kVowelUnits[] = {
    {"a", U'ㅏ'}, {"ae", U'ㅐ'}, {"ya", U'ㅑ'}, {"yae", U'ㅒ'}, {"eo", U'ㅓ'}, {"e", U'ㅔ'}, {"yeo", U'ㅕ'},
    {"ye", U'ㅖ'}, {"i", U'ㅣ'}, {"o", U'ㅗ'}, {"yo", U'ㅛ'}, {"u", U'ㅜ'}, {"yu", U'ㅠ'}, {"eu", U'ㅡ'},
    {"wa", U'ㅘ'}, {"wae", U'ㅙ'}, {"oe", U'ㅚ'}, {"wo", U'ㅝ'}, {"we", U'ㅞ'}, {"wi", U'ㅟ'}, {"ui", U'ㅢ'},
};
constexpr RomajaUnit kFinalUnits[] = {
    {"g", U'ㄱ'}, {"k", U'ㄱ'}, {"kk", U'ㄲ'}, {"kh", U'ㅋ'}, {"n", U'ㄴ'}, {"d", U'ㄷ'}, {"t", U'ㄷ'},
    {"th", U'ㅌ'}, {"l", U'ㄹ'}, {"r", U'ㄹ'}, {"m", U'ㅁ'}, {"b", U'ㅂ'}, {"p", U'ㅂ'}, {"ph", U'ㅍ'},
    {"s", U'ㅅ'}, {"ss", U'ㅆ'}, {"ng", U'ㅇ'}, {"j", U'ㅈ'}, {"ch", U'ㅊ'}, {"h", U'ㅎ'},
};
// clang-format on

constexpr char kSyllableEnd = '-';
constexpr std::size_t kLongestUnit = 3;

char JamoByte(char32_t compat) { return static_cast<char>(JamoByteFromCompat(compat)); }
int InitialIndexOf(char32_t compat) { return InitialIndex(JamoByte(compat)); }

// The unit of a table spelt exactly `letters`; nullptr when none is.
const RomajaUnit* UnitOf(std::span<const RomajaUnit> units, std::string_view letters) {
  for (const RomajaUnit& unit : units)
    if (unit.letters == letters) return &unit;
  return nullptr;
}

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'w' || c == 'y'; }

// A run of consonants read as one final (simple or two finals): its index in
// FinalsList, 0 for an empty run, nullopt when it is none.
std::optional<int> FinalOf(std::string_view run) {
  if (run.empty()) return 0;
  if (const RomajaUnit* unit = UnitOf(kFinalUnits, run)) return FinalIndex(JamoByte(unit->jamo));
  for (std::size_t split = 1; split < run.size(); ++split) {
    const RomajaUnit* first = UnitOf(kFinalUnits, run.substr(0, split));
    const RomajaUnit* second = UnitOf(kFinalUnits, run.substr(split));
    if (!first || !second) continue;
    if (const int compound = CompoundFinalOf(InitialIndexOf(first->jamo), InitialIndexOf(second->jamo)))
      return compound;
  }
  return std::nullopt;
}

// A run of consonants that ends in an initial: the final before it and the
// initial, the longest initial first.
struct FinalAndInitial {
  int final;
  int initial;
};
std::optional<FinalAndInitial> SplitBeforeInitial(std::string_view run) {
  for (std::size_t length = std::min(run.size(), kLongestUnit); length > 0; --length) {
    const RomajaUnit* initial = UnitOf(kInitialUnits, run.substr(run.size() - length));
    if (!initial) continue;
    if (const std::optional<int> final = FinalOf(run.substr(0, run.size() - length)))
      return FinalAndInitial{*final, InitialIndexOf(initial->jamo)};
  }
  return std::nullopt;
}

// A run of vowel letters as vowels, the longest first; nullopt when a letter fits none.
std::optional<std::vector<int>> VowelsOf(std::string_view run) {
  std::vector<int> vowels;
  for (std::size_t at = 0; at < run.size();) {
    const RomajaUnit* found = nullptr;
    for (std::size_t length = std::min(run.size() - at, kLongestUnit); length > 0 && !found; --length)
      if ((found = UnitOf(kVowelUnits, run.substr(at, length)))) at += length;
    if (!found) return std::nullopt;
    vowels.push_back(VowelIndex(JamoByte(found->jamo)));
  }
  return vowels;
}

// One stretch of letters between syllable ends.  `last`: nothing follows it,
// so it may end with a lone initial.
bool ReadStretch(std::string_view letters, bool last, std::vector<RomajaSyllable>& out) {
  std::size_t at = 0;
  auto run = [&](bool vowels) {
    const std::size_t from = at;
    while (at < letters.size() && IsVowelLetter(letters[at]) == vowels) ++at;
    return letters.substr(from, at - from);
  };
  const std::string_view first = run(false);
  int initial = InitialIndexOf(U'ㅇ');
  if (!first.empty()) {
    const RomajaUnit* unit = UnitOf(kInitialUnits, first);
    if (!unit) return false;
    initial = InitialIndexOf(unit->jamo);
  }
  if (at == letters.size()) {  // consonants only
    if (!last || first.empty()) return false;
    out.push_back({initial, 0, 0});
    return true;
  }
  while (true) {
    const std::optional<std::vector<int>> vowels = VowelsOf(run(true));
    if (!vowels) return false;
    for (std::size_t v = 0; v + 1 < vowels->size(); ++v) {
      out.push_back({initial, (*vowels)[v], 0});
      initial = InitialIndexOf(U'ㅇ');
    }
    const int vowel = vowels->back();
    const std::string_view consonants = run(false);
    if (at < letters.size()) {  // a vowel follows: the run's last initial begins its syllable
      const std::optional<FinalAndInitial> split = SplitBeforeInitial(consonants);
      if (!split) return false;
      out.push_back({initial, vowel, split->final});
      initial = split->initial;
      continue;
    }
    if (const std::optional<int> final = FinalOf(consonants)) {
      out.push_back({initial, vowel, *final});
      return true;
    }
    // At the very end a consonant may stand alone, waiting for its vowel.
    const std::optional<FinalAndInitial> split = last ? SplitBeforeInitial(consonants) : std::nullopt;
    if (!split) return false;
    out.push_back({initial, vowel, split->final});
    out.push_back({split->initial, 0, 0});
    return true;
  }
}

// Letters without a letter that only begins a unit at their end.
std::optional<std::vector<RomajaSyllable>> ReadWhole(std::string_view letters) {
  std::vector<RomajaSyllable> syllables;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = letters.find(kSyllableEnd, from);
    const bool last = end == std::string_view::npos;
    const std::string_view stretch = letters.substr(from, last ? std::string_view::npos : end - from);
    if (last && stretch.empty() && from > 0) return syllables;  // a syllable end typed last
    if (stretch.empty() || !ReadStretch(stretch, last, syllables)) return std::nullopt;
    if (last) return syllables;
    from = end + 1;
  }
}

int Length(const RomajaSyllable& s) { return 1 + (s.vowel ? 1 : 0) + (s.final ? 1 : 0); }
std::size_t JamoBefore(const std::vector<RomajaSyllable>& syllables, std::size_t cell) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cell && i < syllables.size(); ++i)
    count += static_cast<std::size_t>(Length(syllables[i]));
  return count;
}

std::string_view LettersOf(std::span<const RomajaUnit> units, char32_t jamo) {
  for (const RomajaUnit& unit : units)
    if (unit.jamo == jamo) return unit.letters;
  return {};
}
char32_t Compat(char jamo) { return CompatFromJamoByte(static_cast<unsigned char>(jamo)); }

// ---- the cells ----

void Refuse(TypingContext& c) { c.beeper.Beep(); }

void DrawSyllable(DrawTarget& draw, const RomajaSyllable& s) {
  ClearCell(draw);
  if (s.vowel == 0) return DrawLoneConsonant(draw, s.initial);
  if (s.final == 0) return DrawOpenSyllable(draw, s.initial, s.vowel);
  DrawClosedSyllable(draw, s.initial, s.vowel, s.final);
}

constexpr int kUnderlineRow = kCellSize + 1;  // in the gap between two lines
void Underline(DrawTarget& draw, PenPosition at) {
  for (int x = at.x; x < at.x + kCellSize; ++x) draw.DrawWindow->PlotPixel(x, at.y + kUnderlineRow, draw.GlyphColor);
}
void EraseUnderline(DrawTarget& draw, PenPosition at) {
  draw.DrawWindow->FillRect(at.x, at.y + kUnderlineRow, at.x + kCellSize - 1, at.y + kUnderlineRow, kDarkBlue);
}

// One cell back, as Backspace goes back: at the start of a line the input
// wrapped to, to the last cell of the line above.  `jamoBefore`: the length
// of the text before the cell the pen leaves.
void StepBack(TypingContext& c, std::size_t jamoBefore) {
  auto& wraps = c.typing.WrappedFrom;
  if (!wraps.empty()) {
    const LineWrap& wrap = wraps.back();
    if (c.draw.PenX == kContinuationLineX && c.draw.PenY == wrap.from.y + kLineHeight &&
        jamoBefore == wrap.inputLength) {
      c.draw.PenX = wrap.from.x;
      c.draw.PenY = wrap.from.y;
      wraps.pop_back();
      return;
    }
  }
  c.draw.PenX = static_cast<int16_t>(c.draw.PenX - kCellSize);
}

void StepForward(TypingContext& c, std::size_t jamoBefore) {
  const PenPosition before{c.draw.PenX, c.draw.PenY};
  if (NewCellStep(c.draw)) c.typing.WrappedFrom.push_back({before, jamoBefore});
}

// The automaton's state for a text ending in syllable s.
void SetStateOf(TypingState& t, const RomajaSyllable* s) {
  if (!s) {
    t.InputState = CellState::Empty;
    return;
  }
  t.Syllable[1] = static_cast<int16_t>(s->initial);
  if (s->vowel == 0) {
    t.InputState = CellState::Initial;
    return;
  }
  t.Syllable[2] = static_cast<int16_t>(s->vowel);
  if (s->final == 0) {
    t.InputState = CellState::OpenSyllable;
  } else if (s->final < kFirstCompoundFinal) {
    t.Syllable[3] = static_cast<int16_t>(s->final);
    t.InputState = CellState::SimpleFinal;
  } else {
    const FinalParts parts = CompoundFinalParts(s->final);
    t.Syllable[3] = static_cast<int16_t>(parts.first);
    t.Syllable[4] = static_cast<int16_t>(parts.second);
    t.InputState = CellState::CompoundFinal;
  }
}

// Redraws the cells from the first syllable that differs and leaves the pen
// on the last syllable (on cell 0 for an empty text).
void Show(TypingContext& c, const std::vector<RomajaSyllable>& before, const std::vector<RomajaSyllable>& after) {
  TypingState& t = c.typing;
  RomajaInput& r = t.Romaja;
  if (r.underlined) EraseUnderline(c.draw, *r.underlined);
  r.underlined.reset();

  std::size_t differs = 0;
  while (differs < before.size() && differs < after.size() && before[differs] == after[differs]) ++differs;
  std::size_t pen = t.InputState == CellState::Empty || before.empty() ? before.size() : before.size() - 1;
  const std::size_t target = after.empty() ? 0 : after.size() - 1;
  const std::size_t low = std::min(differs, target);
  while (pen > low) {
    if (pen >= differs) ClearCell(c.draw);
    StepBack(c, JamoBefore(before, pen));
    --pen;
  }
  if (pen >= differs) {
    ClearCell(c.draw);
    if (pen < after.size()) DrawSyllable(c.draw, after[pen]);
  }
  while (pen < target) {
    StepForward(c, JamoBefore(after, pen + 1));
    ++pen;
    if (pen >= differs) DrawSyllable(c.draw, after[pen]);
  }
  t.InputJamo = JamoOf(after);
  SetStateOf(t, after.empty() ? nullptr : &after.back());
  if (!after.empty()) {
    r.underlined = PenPosition{c.draw.PenX, c.draw.PenY};
    Underline(c.draw, *r.underlined);
  }
}

}  // namespace

std::span<const RomajaUnit> RomajaInitials() { return kInitialUnits; }
std::span<const RomajaUnit> RomajaVowels() { return kVowelUnits; }
std::span<const RomajaUnit> RomajaFinals() { return kFinalUnits; }

std::optional<std::vector<RomajaSyllable>> ReadRomaja(std::string_view letters) {
  if (letters.empty()) return std::vector<RomajaSyllable>{};
  // c, w and y at the end only begin a unit (ch, wa, ya ...): the letters
  // are read without them, so long as the unit can still come.
  const char lastLetter = letters.back();
  if (lastLetter == 'c' || lastLetter == 'w' || lastLetter == 'y') {
    const std::string completed = std::string(letters) + (lastLetter == 'c' ? "h" : "a");
    if (!ReadWhole(completed)) return std::nullopt;
    if (letters.size() == 1) return std::vector<RomajaSyllable>{};
    return ReadWhole(letters.substr(0, letters.size() - 1));
  }
  return ReadWhole(letters);
}

std::optional<std::vector<RomajaSyllable>> SyllablesOf(std::string_view jamo) {
  std::vector<RomajaSyllable> syllables;
  for (std::size_t i = 0; i < jamo.size();) {
    RomajaSyllable s{InitialIndex(jamo[i])};
    if (s.initial == 0) return std::nullopt;
    ++i;
    if (i == jamo.size()) {
      syllables.push_back(s);
      break;
    }
    if ((s.vowel = VowelIndex(jamo[i])) == 0) return std::nullopt;  // a lone initial ends the text
    ++i;
    // A consonant is the final unless a vowel follows it.
    if (i < jamo.size() && (i + 1 == jamo.size() || VowelIndex(jamo[i + 1]) == 0)) {
      if (const int final = FinalIndex(jamo[i])) {
        s.final = final;
        ++i;
      }
    }
    syllables.push_back(s);
  }
  return syllables;
}

JamoString JamoOf(const std::vector<RomajaSyllable>& syllables) {
  JamoString jamo;
  for (const RomajaSyllable& s : syllables) {
    jamo.push_back(InitialAt(s.initial));
    if (s.vowel) jamo.push_back(VowelAt(s.vowel));
    if (s.final) jamo.push_back(FinalAt(s.final));
  }
  return jamo;
}

std::optional<std::string> RomajaSpelling(std::string_view jamo) {
  const std::optional<std::vector<RomajaSyllable>> syllables = SyllablesOf(jamo);
  if (!syllables) return std::nullopt;
  std::string letters;
  for (const RomajaSyllable& s : *syllables) {
    if (!letters.empty()) letters.push_back(kSyllableEnd);
    const char32_t initial = Compat(InitialAt(s.initial));
    if (initial != U'ㅇ' || s.vowel == 0) letters += LettersOf(kInitialUnits, initial);
    if (s.vowel) letters += LettersOf(kVowelUnits, Compat(VowelAt(s.vowel)));
    if (s.final >= kFirstCompoundFinal) {
      const FinalParts parts = CompoundFinalParts(s.final);
      letters += LettersOf(kFinalUnits, Compat(InitialAt(parts.first)));
      letters += LettersOf(kFinalUnits, Compat(InitialAt(parts.second)));
    } else if (s.final) {
      letters += LettersOf(kFinalUnits, Compat(FinalAt(s.final)));
    }
  }
  // Every jamo has letters but the lone ㅇ, which no letters give.
  if (ReadRomaja(letters) != syllables) return std::nullopt;
  return letters;
}

std::string RomajaLettersOf(const TypingState& s) {
  if (s.Romaja.readAs == s.InputJamo) return s.Romaja.letters;
  return RomajaSpelling(s.InputJamo).value_or(std::string());
}

void EndRomajaComposing(TypingState& s, DrawTarget& draw) {
  if (s.Romaja.underlined && draw.DrawWindow) EraseUnderline(draw, *s.Romaja.underlined);
  s.Romaja.underlined.reset();
}

void TypeRomajaKey(TypingContext& c, char32_t key) {
  TypingState& t = c.typing;
  std::string letters = RomajaLettersOf(t);
  if (letters.empty() && !t.InputJamo.empty()) {
    // A text no letters spell (a lone ㅇ typed in another layout): only the
    // automaton's own delete step works on it.
    if (key == kBackspaceKey) return InputBackspace(c);
    return Refuse(c);
  }
  if (key == kBackspaceKey) {
    if (letters.empty()) return Refuse(c);
    letters.pop_back();
  } else {
    char letter = key < 0x80 ? static_cast<char>(key) : '\0';
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter == '\'') letter = kSyllableEnd;
    if (!(letter >= 'a' && letter <= 'z') && letter != kSyllableEnd) return Refuse(c);
    letters.push_back(letter);
  }
  const std::optional<std::vector<RomajaSyllable>> after = ReadRomaja(letters);
  const std::optional<std::vector<RomajaSyllable>> before = SyllablesOf(t.InputJamo);
  if (!after || !before) return Refuse(c);
  if (t.InputJamo.empty()) t.WrappedFrom.clear();  // a fresh input line
  Show(c, *before, *after);
  t.Romaja.letters = std::move(letters);
  t.Romaja.readAs = t.InputJamo;
}

}  // namespace mestul
