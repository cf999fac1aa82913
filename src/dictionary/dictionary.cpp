#include "dictionary/dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <hunspell/hunspell.hxx>
#include <string_view>

namespace mestul {
namespace {

// A word every Korean dictionary has: a file that loads without it (an empty
// or damaged file, another language's dictionary) is no Korean dictionary.
constexpr const char* kProbeWord = "하다";

constexpr char32_t kFirstSyllable = U'\uAC00';  // 가
constexpr char32_t kLastSyllable = U'\uD7A3';   // 힣

bool EndsWithText(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string MegabytesText(unsigned long long bytes) { return std::to_string((bytes + (1u << 19)) >> 20) + " MB"; }

// One of the dictionary's files, opened for hunspell.  hunspell opens what it
// is given by name: a FIFO or a folder in place of a file would block it or
// fail half-way, and a name checked first could be replaced before hunspell
// opens it.  So the file is opened here (not blocking), checked on the open
// descriptor, and hunspell is handed that very file as /proc/self/fd/N.
class OpenedFile {
 public:
  OpenedFile(const std::string& path, std::string& problem, bool& missing) : path_(path) {
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
      missing = errno == ENOENT;
      problem = path + ": " + std::strerror(errno);
      return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
      problem = path + ": " + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
      problem = path + " is " + KindOf(status.st_mode) + ", not a file";
    } else {
      size_ = static_cast<unsigned long long>(status.st_size);
      return;
    }
    ::close(descriptor_);
    descriptor_ = -1;
  }
  ~OpenedFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  bool Usable() const { return descriptor_ >= 0; }
  unsigned long long Size() const { return size_; }
  // The name hunspell opens: the open file itself, or (without /proc) its path.
  std::string NameForHunspell() const {
    const std::string own = "/proc/self/fd/" + std::to_string(descriptor_);
    return ::access(own.c_str(), R_OK) == 0 ? own : path_;
  }

 private:
  static const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
  }

  std::string path_;
  int descriptor_ = -1;
  unsigned long long size_ = 0;
};

// The base of a path that names one of the two files: ".../ko_KR.aff" and
// ".../ko_KR.dic" are ".../ko_KR".
std::string BaseOf(std::string path) {
  for (const std::string_view extension : {".aff", ".dic"})
    if (path.size() > extension.size() && EndsWithText(path, extension)) path.resize(path.size() - extension.size());
  return path;
}

}  // namespace

Dictionary::Dictionary(std::string basePath) : basePath_(BaseOf(std::move(basePath))) {
  if (basePath_.empty()) {
    problem_ = "no dictionary path is given";
    filesMissing_ = true;
    return;
  }
  const std::string affPath = basePath_ + ".aff";
  const std::string dicPath = basePath_ + ".dic";
  const OpenedFile aff(affPath, problem_, filesMissing_);
  if (!aff.Usable()) return;
  const OpenedFile dic(dicPath, problem_, filesMissing_);
  if (!dic.Usable()) return;
  if (aff.Size() + dic.Size() > kMaxDictionaryBytes) {
    problem_ = affPath + " and " + dicPath + " are " + MegabytesText(aff.Size() + dic.Size()) +
               " together, more than the " + std::to_string(kMaxDictionaryBytes >> 20) + " MiB a dictionary is allowed";
    return;
  }
  auto speller = std::make_unique<Hunspell>(aff.NameForHunspell().c_str(), dic.NameForHunspell().c_str());
  if (!speller->spell(std::string(kProbeWord))) {
    problem_ = affPath + " and " + dicPath + " are no Korean dictionary (they do not know " + kProbeWord + ")";
    return;
  }
  speller_ = std::move(speller);
}

Dictionary::~Dictionary() = default;

std::vector<Dictionary::Reading> Dictionary::Readings(const std::string& word) const {
  std::vector<Reading> readings;
  // hunspell analyses the empty word as correct; it is no word.
  if (!speller_ || word.empty()) return readings;
  std::vector<std::string> analyses;
  {
    std::lock_guard lock(lookup_);
    analyses = speller_->analyze(word);
  }
  // Each analysis is a list of fields, " st:가다 fl:194": the stem, the affix
  // rule, and "pa:" for each part of a compound.
  for (const std::string& analysis : analyses) {
    if (analysis.find("pa:") != std::string::npos) continue;
    const std::size_t at = analysis.find("st:");
    if (at == std::string::npos) continue;
    const std::size_t begin = at + 3;
    const std::size_t end = std::min(analysis.find(' ', begin), analysis.size());
    readings.push_back({analysis.substr(begin, end - begin), analysis.find("fl:") != std::string::npos});
  }
  return readings;
}

std::string Dictionary::Syllables(const JamoString& word) {
  if (word.empty()) return {};
  std::string composed = JamoToComposedUtf8(word);
  // Only whole syllables make a word: hunspell-ko takes a lone jamo (ㄱ) for one.
  for (const char32_t c : Utf8ToU32(composed))
    if (c < kFirstSyllable || c > kLastSyllable) return {};
  return composed;
}

bool Dictionary::KnowsUtf8(const std::string& word) const { return !Readings(word).empty(); }

bool Dictionary::Knows(const JamoString& word) const {
  if (!speller_) return false;
  return KnowsUtf8(Syllables(word));
}

bool Dictionary::IsHeadword(const JamoString& word) const {
  if (!speller_) return false;
  const std::string text = Syllables(word);
  const std::vector<Reading> readings = Readings(text);
  return std::any_of(readings.begin(), readings.end(), [&](const Reading& reading) { return reading.stem == text; });
}

bool Dictionary::KnowsAsFormOf(const JamoString& form, const JamoString& base) const {
  if (!speller_) return false;
  const std::vector<Reading> readings = Readings(Syllables(form));
  if (readings.empty()) return false;
  std::vector<std::string> stems{JamoToComposedUtf8(base)};
  const JamoString& da = "ㄷㅏ"_jamo;
  if (EndsWith(base, "ㅅㅣㄷㅏ"_jamo)) {  // 가시다 → 가다, 있으시다 → 있다
    JamoString plain = base.substr(0, base.size() - "ㅅㅣㄷㅏ"_jamo.size());
    if (EndsWith(plain, "ㅇㅡ"_jamo) && plain.size() > "ㅇㅡ"_jamo.size())
      plain.resize(plain.size() - "ㅇㅡ"_jamo.size());
    if (!plain.empty()) stems.push_back(JamoToComposedUtf8(plain + da));
  }
  if (EndsWith(base, "ㅇㅣㄷㅏ"_jamo) && base.size() > "ㅇㅣㄷㅏ"_jamo.size())  // 학생이다 → 학생
    stems.push_back(JamoToComposedUtf8(base.substr(0, base.size() - "ㅇㅣㄷㅏ"_jamo.size())));
  if (std::any_of(readings.begin(), readings.end(), [&](const Reading& reading) {
        return std::find(stems.begin(), stems.end(), reading.stem) != stems.end();
      }))
    return true;
  // hunspell files some forms of a headword under another one (뵙다's 뵌
  // under 뵈다, 그러다's 그랬다 under 그렇다, 펴다's 폈다 under 피다): for a
  // headword, a form of any predicate headword will do.
  return IsHeadword(base) && std::any_of(readings.begin(), readings.end(),
                                         [&](const Reading& reading) { return IsPredicateHeadword(reading.stem); });
}

// A predicate's headword is also a form of itself, the plain -다 form made by
// an affix rule (가다 reads as 가다 and as 가다 + -다); a noun that ends in 다
// (바다) is only listed.
bool Dictionary::IsPredicateHeadword(const std::string& stem) const {
  if (!EndsWithText(stem, "다")) return false;
  const std::vector<Reading> readings = Readings(stem);
  return std::any_of(readings.begin(), readings.end(),
                     [&](const Reading& reading) { return reading.stem == stem && reading.inflected; });
}

bool Dictionary::IsPredicateForm(const JamoString& word) const {
  if (!speller_) return false;
  const std::vector<Reading> readings = Readings(Syllables(word));
  return std::any_of(readings.begin(), readings.end(),
                     [&](const Reading& reading) { return IsPredicateHeadword(reading.stem); });
}

bool Dictionary::TakeMissingNotice() const {
  if (Installed()) return false;
  return !missingNoticeTaken_.exchange(true);
}

std::string SystemDictionaryPath() {
  if (const char* overridden = std::getenv("MESTUL_DICTIONARY")) return overridden;
  return "/usr/share/hunspell/ko_KR";
}

bool SystemDictionaryOverridden() { return std::getenv("MESTUL_DICTIONARY") != nullptr; }

const Dictionary& SystemDictionary() {
  static const Dictionary dictionary(SystemDictionaryPath());
  return dictionary;
}

}  // namespace mestul
