// The Korean dictionary: whether a word is a headword of the ko_KR dictionary
// of hunspell-ko, or a real form of one, looked up through libhunspell's
// morphological analysis.  The rules of the conjugation and analysis engines
// build and accept forms that no speaker uses (돕았습니다, 믇습니다); the
// dictionary tells those apart from real words.
//
// hunspell accepts a string when some headword's rules make it, so a mere
// spelling check would take 퍼다 (the 퍼 of 푸다 before -다) or 합시다 (a form
// of 하다) for dictionary forms.  Every question here is therefore answered
// from the analysis: which headwords (hunspell's stems) the string is a form
// of.  Analyses through compounds (hunspell's "pa:" parts, e.g. 만들은 cut
// into 만 + 들은) are left out: they join pieces no learner's form is made of.
//
// The dictionary is optional: when its files are missing or unusable the
// Dictionary is "not installed", knows no word, says why (Problem), and the
// program goes on without the dictionary marks (it says so once, see
// TakeMissingNotice).
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hangul/jamo.h"

class Hunspell;

namespace mestul {

// The largest dictionary loaded: its two files together at most 32 MiB.
// hunspell-ko's are 14 MB; loading takes some 50 ms and 5 MB of memory per
// MB of files, so a larger pair would hold the program for seconds and
// hundreds of MB before turning out to be no dictionary at all.
inline constexpr std::size_t kMaxDictionaryBytes = std::size_t{32} << 20;

class Dictionary {
 public:
  // The dictionary of the files BASE.aff and BASE.dic (hunspell's own naming,
  // e.g. ".../ko_KR"); the name of either file (".../ko_KR.aff") names the
  // same base.  Loading reads some megabytes: done here, once.
  explicit Dictionary(std::string basePath);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Both files were there, loaded, and the dictionary knows a common word.
  bool Installed() const { return speller_ != nullptr; }
  // The base path of the files tried (without .aff/.dic).
  const std::string& BasePath() const { return basePath_; }
  // Why the dictionary is not installed, in English, naming the file tried
  // ("/usr/share/hunspell/ko_KR.aff: No such file or directory"); "" when it is.
  const std::string& Problem() const { return problem_; }
  // Not installed because a file of it does not exist (rather than being
  // unreadable, a folder, too large or no Korean dictionary).
  bool FilesMissing() const { return filesMissing_; }

  // Whether the word is a real word: a headword, or a form hunspell's rules
  // make of one (도왔습니다, 학생이죠), not a rule-made string (돕았습니다).
  // The jamo text is grouped into syllables as the system writes it and looked
  // up as UTF-8.  False for the empty word, for text with a jamo that forms no
  // syllable, and whenever the dictionary is not installed.  Every question
  // below is safe to call from several threads.
  bool Knows(const JamoString& word) const;
  // The same for a word already in UTF-8 (precomposed syllables).
  bool KnowsUtf8(const std::string& word) const;

  // Whether the word is a headword itself (가다, 먹다, 학생): one of the stems
  // of its analysis is the word.  퍼다, 써다 (forms of 푸다, 쓰다), 하셔다 and
  // 합시다 (of 하다) are real strings but no headwords.
  bool IsHeadword(const JamoString& word) const;

  // Whether `form` is a real form of `base`, the word a table or an answer
  // is built for: one of the form's stems is the base (써요 of 쓰다, but not
  // of 써다, which is no word).  Two bases are no headwords and still have
  // real forms: the honorific X(으)시다 (있으시다, 가시다), whose forms
  // hunspell gives as forms of X다, and the copula after a noun, N이다
  // (학생이다), whose forms hunspell gives as the noun N with an ending.
  // hunspell files a few forms under another headword than the one they
  // belong to (뵙다's 뵌 under 뵈다, 그러다's 그랬다 under 그렇다, 펴다's 폈다
  // under 피다), so for a base that is a headword a form of any predicate
  // headword counts too; a noun with a particle never does (살은, 살 + 은, is
  // no form of 살다).
  bool KnowsAsFormOf(const JamoString& form, const JamoString& base) const;

  // Whether the word is a dictionary form a table or an exercise may be
  // built for: a headword, the honorific of one (있으시다) or a noun with the
  // copula (학생이다), each read as a form of itself (KnowsAsFormOf).  퍼다, a
  // real string, is none: it is a typo for 푸다.
  bool IsDictionaryForm(const JamoString& base) const { return KnowsAsFormOf(base, base); }

  // Whether the word is a form of a predicate (a verb, an adjective, 있다,
  // 아니다 ...) that is a headword, rather than of a noun (바다가, 학생이에요)
  // or no word at all.
  bool IsPredicateForm(const JamoString& word) const;

  // True exactly once, on the first call while the dictionary is not
  // installed: the caller then tells the user (status line, stderr) once.
  bool TakeMissingNotice() const;

 private:
  struct Reading {
    std::string stem;  // the headword, UTF-8
    bool inflected;    // made by an affix rule (an "fl:" in the analysis)
  };
  // The readings of a UTF-8 word that hunspell accepts, without compounds;
  // empty when it accepts none.
  std::vector<Reading> Readings(const std::string& word) const;
  // The word in UTF-8 when it is whole syllables, else "".
  static std::string Syllables(const JamoString& word);
  bool IsPredicateHeadword(const std::string& stem) const;

  std::string basePath_;
  std::string problem_;
  bool filesMissing_ = false;
  std::unique_ptr<Hunspell> speller_;
  mutable std::mutex lookup_;  // libhunspell gives no guarantee for concurrent lookups
  mutable std::atomic<bool> missingNoticeTaken_{false};
};

// Where the program finds the dictionary: the environment variable
// MESTUL_DICTIONARY (a base path as above) when it is set, else the Debian
// place of hunspell-ko, /usr/share/hunspell/ko_KR.
std::string SystemDictionaryPath();
// Whether MESTUL_DICTIONARY names the dictionary (so that a failure is the
// setting's, not a missing hunspell-ko).
bool SystemDictionaryOverridden();
// The program's dictionary at SystemDictionaryPath(), built on first use
// (later calls, from any thread, wait for it and share it).
const Dictionary& SystemDictionary();

}  // namespace mestul
