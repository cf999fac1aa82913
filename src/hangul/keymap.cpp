#include "hangul/keymap.h"

#include <algorithm>
#include <array>

namespace mestul {

namespace {

constexpr int kKeyCount = 128;  // every key string is ASCII
constexpr int kVowelCount = 21;
constexpr int kVowelsWithKeys = 14;  // the compound vowels 15..21 have no keys

char32_t Compat(char jamo) { return CompatFromJamoByte(static_cast<unsigned char>(jamo)); }

// Every key a key string's lookup finds, with the jamo of its index, in the
// order of the list (a key's position, then the key).
std::vector<KeyJamo> KeysOf(const KeyString& keys, char (*jamoAt)(int)) {
  std::vector<std::pair<int, char>> found;
  for (int key = 1; key < kKeyCount; ++key)
    if (const int index = keys.IndexOf(static_cast<char32_t>(key))) found.emplace_back(index, static_cast<char>(key));
  std::sort(found.begin(), found.end());
  std::vector<KeyJamo> map;
  map.reserve(found.size());
  for (const auto& [index, key] : found) map.push_back({key, Compat(jamoAt(index))});
  return map;
}

// The vowels a mode types with one key of its own (not a filler): vowel index -> key.
std::array<char, kVowelCount + 1> OwnVowelKeys(std::string_view vowelKeys) {
  std::array<char, kVowelCount + 1> own{};
  for (int v = 1; v <= kVowelsWithKeys && static_cast<std::size_t>(v) <= vowelKeys.size(); ++v)
    if (const char key = vowelKeys[static_cast<std::size_t>(v - 1)]; key != kNoKey)
      own[static_cast<std::size_t>(v)] = key;
  return own;
}

// Breadth first over the vowel combinations from the vowels of the own keys:
// the first keys found for a vowel are among its shortest.
std::vector<KeySequence> SequencesOf(std::string_view vowelKeys) {
  const std::array<char, kVowelCount + 1> own = OwnVowelKeys(vowelKeys);
  std::array<std::string, kVowelCount + 1> reached;
  std::vector<int> queue;
  for (int v = 1; v <= kVowelCount; ++v)
    if (own[static_cast<std::size_t>(v)]) {
      reached[static_cast<std::size_t>(v)] = std::string(1, own[static_cast<std::size_t>(v)]);
      queue.push_back(v);
    }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int current = queue[next];
    for (int keyVowel = 1; keyVowel <= kVowelCount; ++keyVowel) {
      const char key = own[static_cast<std::size_t>(keyVowel)];
      const int combined = key ? CombinedVowel(current, keyVowel) : 0;
      if (combined == 0 || !reached[static_cast<std::size_t>(combined)].empty()) continue;
      reached[static_cast<std::size_t>(combined)] = reached[static_cast<std::size_t>(current)] + key;
      queue.push_back(combined);
    }
  }
  std::vector<KeySequence> sequences;
  for (int v = 1; v <= kVowelCount; ++v)
    if (!own[static_cast<std::size_t>(v)] && !reached[static_cast<std::size_t>(v)].empty())
      sequences.push_back({reached[static_cast<std::size_t>(v)], Compat(VowelAt(v))});
  return sequences;
}

}  // namespace

Keymap KeymapOf(KeyboardMode mode) {
  const KeyString initials{InitialKeysOf(mode)};
  const KeyString vowels{VowelKeysOf(mode)};
  return {mode, KeysOf(initials, InitialAt), KeysOf(vowels, VowelAt), SequencesOf(VowelKeysOf(mode))};
}

char32_t JamoOfKey(const Keymap& map, char key) {
  for (const auto* list : {&map.consonants, &map.vowels})
    for (const KeyJamo& entry : *list)
      if (entry.key == key) return entry.jamo;
  return 0;
}

std::string_view KeyboardModeName(KeyboardMode mode) {
  switch (mode) {
    case KeyboardMode::Roman: return "roman";
    case KeyboardMode::KOA2: return "koa2";
    case KeyboardMode::Korean: return "korean2";
    case KeyboardMode::Romaja: return "romaja";
  }
  return "roman";
}

std::optional<KeyboardMode> KeyboardModeFromName(std::string_view name) {
  for (KeyboardMode mode : {KeyboardMode::Roman, KeyboardMode::KOA2, KeyboardMode::Korean, KeyboardMode::Romaja})
    if (name == KeyboardModeName(mode)) return mode;
  return std::nullopt;
}

}  // namespace mestul
