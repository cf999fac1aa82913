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
  explicit ScratchTyping(const TypingState& s) : typing_(s) { draw_.DrawWindow = &surface_; }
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

std::optional<std::u32string> KeysTypingText(const TypingState& s, std::string_view utf8) {
  std::u32string text = Utf8ToU32(utf8);
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  if (start == text.size()) return std::nullopt;
  const std::optional<JamoString> jamo = JamoFromKorean(U32ToUtf8(std::u32string_view(text).substr(start)));
  if (!jamo) return std::nullopt;

  std::u32string keys;
  if (s.Romaja.on) {
    // The text's own spelling, after a syllable end when something stands before it.
    const std::optional<std::string> spelt = RomajaSpelling(*jamo);
    if (!spelt) return std::nullopt;
    const std::string before = RomajaLettersOf(s);
    if (!before.empty() && before.back() != '-') keys.push_back(U'-');
    keys.append(spelt->begin(), spelt->end());
    ScratchTyping trial(s);
    if (!trial.Type(keys) || trial.State().InputJamo != s.InputJamo + *jamo) return std::nullopt;
    return keys;
  }
  const auto vowelRuns = VowelKeyRuns(s);
  for (char j : *jamo) {
    const std::u32string forJamo = KeysForJamo(s, vowelRuns, j);
    if (forJamo.empty()) return std::nullopt;
    keys += forJamo;
  }
  ScratchTyping trial(s);
  if (!trial.Type(keys)) return std::nullopt;
  return keys;
}

}  // namespace mestul
