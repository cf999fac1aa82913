#include "hangul/typed_text.h"

#include "hangul/null_surface.h"
#include "hangul/romaja.h"

namespace mestul {

namespace {

class RefusalCounter : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A copy of the automaton that keys are typed into with nothing drawn: what
// the real one would do with them, without touching it.
class ScratchTyping {
 public:
  explicit ScratchTyping(const TypingState& s, PenPosition pen = {}) : typing_(s) {
    draw_.DrawWindow = &surface_;
    draw_.PenX = pen.x;
    draw_.PenY = pen.y;
  }
  // Types the keys in turn; false as soon as one is refused (any beep).
  bool Type(std::u32string_view keys) {
    TypingContext c{typing_, draw_, beeper_};
    for (char32_t key : keys) {
      TypeKey(c, key);
      if (beeper_.beeps != 0) return false;
    }
    return true;
  }
  TypingState& State() { return typing_; }
  const DrawTarget& Pen() const { return draw_; }

 private:
  TypingState typing_;
  NullSurface surface_;
  DrawTarget draw_;
  RefusalCounter beeper_;
};

// The key of the current mode that types the jamo at a 1-based index of a
// key string, or 0 when that position is a filler another jamo's key also
// fills (key lookup takes the first occurrence).
char32_t KeyAt(const KeyString& keys, int index) {
  const std::string_view view = keys.view();
  if (index < 1 || static_cast<std::size_t>(index) > view.size()) return 0;
  const auto key = static_cast<unsigned char>(view[static_cast<std::size_t>(index - 1)]);
  return keys.IndexOf(key) == index ? key : 0;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000'; }

// Punctuation and symbols a copied word carries around it: ASCII's, the
// general punctuation block (quotes, dashes, ellipsis), the CJK symbols and
// punctuation (、。「」) and the full-width forms of ASCII's.
bool IsPunctuation(char32_t c) {
  if (c < 0x80)
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
  if (c >= 0x2010 && c <= 0x205E) return true;
  if (c >= 0x3001 && c <= 0x303F) return true;
  return (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
         (c >= 0xFF5B && c <= 0xFF65) || c == 0x00B7 || c == 0x30FB;
}
bool IsDropped(char32_t c) { return IsBlank(c) || IsPunctuation(c); }
bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || IsCompatJamo(c); }

// The cells from the pen to the end of its line, the pen's own included.
std::size_t CellsLeftOnLine(const DrawTarget& pen) {
  const int left = kLineEndX - pen.PenX;
  return left > 0 ? static_cast<std::size_t>((left + kCellSize - 1) / kCellSize) : 1;
}
// A cell holds at most an initial, two vowels and two finals typed as jamo.
constexpr std::size_t kMostCharactersACell = 5;

}  // namespace

std::array<std::u32string, 22> VowelKeyRuns(const TypingState& s) {
  std::array<std::u32string, 22> runs;
  std::u32string keys;  // the mode's vowel keys, each once
  for (int k = 1; static_cast<std::size_t>(k) <= s.CurrentVowelKeys.view().size(); ++k)
    if (const char32_t key = KeyAt(s.CurrentVowelKeys, k)) keys.push_back(key);
  const char32_t initial = KeyAt(s.CurrentInitialKeys, 1);
  if (initial == 0) return runs;

  TypingState fresh = s;
  ResetTyping(fresh);
  // Breadth first: every run found so far, one key longer, until no new vowel turns up.
  std::vector<std::u32string> frontier{U""};
  while (!frontier.empty()) {
    std::vector<std::u32string> next;
    for (const std::u32string& run : frontier)
      for (char32_t key : keys) {
        const std::u32string longer = run + key;
        ScratchTyping trial(fresh);
        if (!trial.Type(std::u32string(1, initial) + longer)) continue;
        auto& found = runs[static_cast<std::size_t>(trial.State().Syllable[2])];
        if (!found.empty()) continue;
        found = longer;
        next.push_back(longer);
      }
    frontier = std::move(next);
  }
  return runs;
}

std::u32string KeysForJamo(const TypingState& s, const std::array<std::u32string, 22>& vowelRuns, char jamo) {
  if (const int vi = VowelIndex(jamo)) return vowelRuns[static_cast<std::size_t>(vi)];
  if (const int ci = InitialIndex(jamo)) {
    const char32_t key = KeyAt(s.CurrentInitialKeys, ci);
    return key ? std::u32string(1, key) : std::u32string();
  }
  const int fi = FinalIndex(jamo);
  if (fi < kFirstCompoundFinal) return {};
  const FinalParts parts = CompoundFinalParts(fi);
  const char32_t first = KeyAt(s.CurrentInitialKeys, parts.first), second = KeyAt(s.CurrentInitialKeys, parts.second);
  if (first == 0 || second == 0) return {};
  return {first, second};
}

TypedTextKeys KeysForTypedText(const TypingState& s, const DrawTarget* pen, std::string_view utf8) {
  TypedTextKeys result;
  auto refuse = [&result](TypedTextRefusal why) {
    result.keys.clear();
    result.refusal = why;
    return result;
  };
  const std::u32string text = Utf8ToU32(utf8);
  std::size_t start = 0, end = text.size();
  while (start < end && IsDropped(text[start])) ++start;
  while (end > start && IsDropped(text[end - 1])) --end;
  if (start == end) return refuse(TypedTextRefusal::NoHangul);
  const std::u32string_view kept = std::u32string_view(text).substr(start, end - start);
  for (char32_t c : kept)
    if (!IsHangul(c)) {
      result.offending = c;
      return refuse(TypedTextRefusal::NotHangul);
    }
  // Far more characters than the line has cells: refused before anything else is worked out.
  if (pen) {
    result.room = CellsLeftOnLine(*pen) - (s.InputState == CellState::Empty ? 0 : 1);
    result.characters = kept.size();
    if (kept.size() > kMostCharactersACell * (result.room + 1)) return refuse(TypedTextRefusal::TooLong);
  }
  const std::optional<JamoString> jamo = JamoFromKorean(U32ToUtf8(kept));
  if (!jamo) return refuse(TypedTextRefusal::NotHangul);

  if (s.Romaja.on) {
    // The text's own spelling, after a syllable end when something stands before it.
    const std::optional<std::string> spelt = RomajaSpelling(*jamo);
    if (!spelt) return refuse(TypedTextRefusal::CannotType);
    const std::string before = RomajaLettersOf(s);
    if (!before.empty() && before.back() != '-') result.keys.push_back(U'-');
    result.keys.append(spelt->begin(), spelt->end());
  } else {
    const auto vowelRuns = VowelKeyRuns(s);
    for (char j : *jamo) {
      const std::u32string forJamo = KeysForJamo(s, vowelRuns, j);
      if (forJamo.empty()) return refuse(TypedTextRefusal::CannotType);
      result.keys += forJamo;
    }
  }
  ScratchTyping trial(s, pen ? PenPosition{pen->PenX, pen->PenY} : PenPosition{});
  if (!trial.Type(result.keys) || (s.Romaja.on && trial.State().InputJamo != s.InputJamo + *jamo))
    return refuse(TypedTextRefusal::CannotType);
  // It would have gone on to the next line.
  if (pen && trial.Pen().PenY != pen->PenY) return refuse(TypedTextRefusal::TooLong);
  return result;
}

std::optional<std::u32string> KeysTypingText(const TypingState& s, std::string_view utf8) {
  TypedTextKeys typed = KeysForTypedText(s, nullptr, utf8);
  if (typed.refusal != TypedTextRefusal::None) return std::nullopt;
  return std::move(typed.keys);
}

}  // namespace mestul
