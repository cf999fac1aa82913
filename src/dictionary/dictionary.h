// The Korean dictionary: whether a whole word (a dictionary form, a noun or a
// conjugated form) is real Korean, looked up in the ko_KR dictionary of
// hunspell-ko through libhunspell.  The rules of the conjugation and analysis
// engines build and accept forms that no speaker uses (돕았습니다, 믇습니다);
// the dictionary tells those apart from real words.
//
// The dictionary is optional: when its files are missing or unusable the
// Dictionary is "not installed", knows no word, and the program goes on
// without the dictionary marks (it says so once, see TakeMissingNotice).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "hangul/jamo.h"

class Hunspell;

namespace mestul {

class Dictionary {
 public:
  // The dictionary of the files BASE.aff and BASE.dic (hunspell's own naming,
  // e.g. ".../ko_KR").  Loading reads some megabytes: done here, once.
  explicit Dictionary(std::string basePath);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Both files were there, loaded, and the dictionary knows a common word.
  bool Installed() const { return speller_ != nullptr; }
  const std::string& BasePath() const { return basePath_; }

  // Whether the whole word is a word of the dictionary: the jamo text is
  // grouped into syllables as the system writes it and looked up as UTF-8.
  // False for the empty word, for text with a jamo that forms no syllable,
  // and whenever the dictionary is not installed.
  // Safe to call from several threads.
  bool Knows(const JamoString& word) const;
  // The same for a word already in UTF-8 (precomposed syllables).
  bool KnowsUtf8(const std::string& word) const;

  // True exactly once, on the first call while the dictionary is not
  // installed: the caller then tells the user (status line, stderr) once.
  bool TakeMissingNotice() const;

 private:
  std::string basePath_;
  std::unique_ptr<Hunspell> speller_;
  mutable std::mutex lookup_;  // libhunspell gives no guarantee for concurrent lookups
  mutable std::atomic<bool> missingNoticeTaken_{false};
};

// Where the program finds the dictionary: the environment variable
// MESTUL_DICTIONARY (a base path as above) when it is set, else the Debian
// place of hunspell-ko, /usr/share/hunspell/ko_KR.
std::string SystemDictionaryPath();
// The program's dictionary at SystemDictionaryPath(), built on first use
// (later calls, from any thread, wait for it and share it).
const Dictionary& SystemDictionary();

}  // namespace mestul
