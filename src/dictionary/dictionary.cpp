#include "dictionary/dictionary.h"

#include <cstdlib>
#include <filesystem>
#include <hunspell/hunspell.hxx>
#include <system_error>

namespace mestul {
namespace {

// hunspell opens what it is given: a FIFO or a folder in place of a file
// would block it or fail half-way, so only regular files (through symlinks,
// as Debian links ko_KR.* to ko.*) are handed to it.
bool IsReadableRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// A word every Korean dictionary has: a file that loads without it (an empty
// or damaged file, another language's dictionary) is no Korean dictionary.
constexpr const char* kProbeWord = "하다";

constexpr char32_t kFirstSyllable = U'\uAC00';  // 가
constexpr char32_t kLastSyllable = U'\uD7A3';   // 힣

}  // namespace

Dictionary::Dictionary(std::string basePath) : basePath_(std::move(basePath)) {
  const std::string aff = basePath_ + ".aff";
  const std::string dic = basePath_ + ".dic";
  if (basePath_.empty() || !IsReadableRegularFile(aff) || !IsReadableRegularFile(dic)) return;
  auto speller = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  if (!speller->spell(std::string(kProbeWord))) return;
  speller_ = std::move(speller);
}

Dictionary::~Dictionary() = default;

bool Dictionary::KnowsUtf8(const std::string& word) const {
  // hunspell counts the empty word as correct; it is no word.
  if (!speller_ || word.empty()) return false;
  std::lock_guard lock(lookup_);
  return speller_->spell(word);
}

bool Dictionary::Knows(const JamoString& word) const {
  if (!speller_ || word.empty()) return false;
  const std::string composed = JamoToComposedUtf8(word);
  // Only whole syllables make a word: hunspell-ko takes a lone jamo (ㄱ) for one.
  for (const char32_t c : Utf8ToU32(composed))
    if (c < kFirstSyllable || c > kLastSyllable) return false;
  return KnowsUtf8(composed);
}

bool Dictionary::TakeMissingNotice() const {
  if (Installed()) return false;
  return !missingNoticeTaken_.exchange(true);
}

std::string SystemDictionaryPath() {
  if (const char* overridden = std::getenv("MESTUL_DICTIONARY")) return overridden;
  return "/usr/share/hunspell/ko_KR";
}

const Dictionary& SystemDictionary() {
  static const Dictionary dictionary(SystemDictionaryPath());
  return dictionary;
}

}  // namespace mestul
