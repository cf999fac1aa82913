/*
 * Finds files by wildcard pattern and keeps the state behind a file chooser, apart from any
 * widgets. The free functions match names, list folders and take paths and mount tables apart, and
 * the model builds on them. Its paths are as seen from its own root and go through OnDisk just
 * before the disk is read. Changing the pattern, directory or drive ends in RefreshFileLists,
 * which reads the files again and puts the first one in the name box. Accept then resolves the
 * name box against directoryText_, which stays empty until the first refresh, so Activate should
 * come before it.
 */
#include "exercise/file_chooser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "exercise/exercise_file.h"
#include "exercise/field_reader.h"

namespace mestul {

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// The cast to unsigned char is needed because tolower is undefined for negative values, which the
// bytes of non-ASCII names have where char is signed.
char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool WildcardMatch(std::string_view name, std::string_view pattern) {
  // Iterative match with back-tracking to the last '*'.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Lets the last '*' take one more byte and tries the rest of the pattern again. With
      // "a.stm.stm" against "*.stm" the first ".stm" uses up the pattern too early, so the star
      // grows until it covers "a.stm" and the second ".stm" fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so a pattern with anything but stars left over fails: "a" against
  // "a?" stops with p at 1 of 2.
  return p == pattern.size();
}

bool IsUnder(const std::string& path, const std::string& root) {
  // The root already ends in the separator, so the general test below would look for a second one
  // at path[1] and turn "/home" away.
  if (root == std::string(1, kSeparator)) return !path.empty() && path[0] == kSeparator;
  // Asking for a separator right after the root keeps "/mnt/usb2" from counting as under
  // "/mnt/usb".
  return path == root ||
         (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == kSeparator);
}

// "/mnt/usb/" gives "usb"; a lone separator is never trimmed away and comes back as it is.
std::string LastName(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == kSeparator) trimmed.pop_back();
  std::size_t cut = trimmed.find_last_of(kSeparator);
  if (cut == std::string::npos || trimmed.size() == 1) return trimmed;
  return trimmed.substr(cut + 1);
}

// Gives each directory one spelling, absolute, without "." or ".." and without a trailing
// separator, because IsUnder and DirectoryTree compare paths as plain text. Links are not
// followed. If no absolute path can be made, the text comes back unchanged.
std::string Normalized(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(fs::path(path), error);
  if (error) return path;
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == kSeparator) text.pop_back();
  return text;
}

// The mount table's octal escapes (\040 for a blank) decoded.
std::string UnescapeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // An escape needs a backslash and three octal digits inside the field; a shorter or other
    // sequence is copied byte by byte.
    bool octal = field[i] == '\\' && i + 3 < field.size() &&
                 std::all_of(field.begin() + static_cast<long>(i) + 1, field.begin() + static_cast<long>(i) + 4,
                             [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, the blank.
      int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
      out.push_back(static_cast<char>(value));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

}  // namespace

const std::vector<std::string>& FilePatternChoices() {
  // Six single choices, then the exercise files of both formats.
  static const std::vector<std::string> choices = {"*.*",          "*.stm",        "*.scr",       "*.txt; *.bas",
                                                   "*.exe; *.com", "*.bmp; *.ico", "*.stm; *.tsv"};
  return choices;
}

std::vector<std::string> SplitPatternList(std::string_view patternText) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  // The bound includes size() so that an empty text still makes one pass. After the last piece
  // start becomes size() + 1, which ends the loop.
  while (start <= patternText.size()) {
    std::size_t end = patternText.find(';', start);
    if (end == std::string_view::npos) end = patternText.size();
    std::string one(Trim(patternText.substr(start, end - start)));
    if (!one.empty()) patterns.push_back(one);
    start = end + 1;
  }
  // Reached for an empty text and also for one of nothing but semicolons and blanks, so callers
  // get at least one pattern.
  if (patterns.empty()) patterns.push_back("*");
  return patterns;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // "*.*" means every file, also one without a dot, as it always has.
  if (pattern == "*.*") return true;
  return WildcardMatch(name, pattern);
}

bool MatchesPatternList(std::string_view name, std::string_view patternText) {
  // One matching pattern is enough. The list is split anew on every call, so a listing does this
  // once for each regular file it meets.
  for (const std::string& pattern : SplitPatternList(patternText))
    if (MatchesPattern(name, pattern)) return true;
  return false;
}

namespace {

// The names of a folder's entries that `keep` accepts, sorted; none when the
// folder cannot be read.
template <typename Keep>
std::vector<std::string> SortedEntryNames(const std::string& directory, Keep keep) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code a folder that cannot be opened gives an empty list instead of an
  // exception. An empty name stands for the process's current directory.
  fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
  if (error) return names;
  for (const fs::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    if (keep(entry, name)) names.push_back(std::move(name));
  }
  // Directory order is unspecified, so the sort makes the first file, which RefreshFileLists
  // selects, predictable. It goes by bytes: "B.stm" comes before "a.stm".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> ListMatchingFiles(const std::string& directory, std::string_view patternText) {
  return SortedEntryNames(directory, [&](const fs::directory_entry& entry, const std::string& name) {
    std::error_code statError;
    // The type test follows links, so a link to a regular file is listed. An entry whose status
    // cannot be read counts as no file.
    return entry.is_regular_file(statError) && MatchesPatternList(name, patternText);
  });
}

std::vector<std::string> ListSubdirectories(const std::string& directory) {
  return SortedEntryNames(directory, [](const fs::directory_entry& entry, const std::string& name) {
    std::error_code statError;
    return entry.is_directory(statError) && !name.empty() && name[0] != '.';
  });
}

std::string ShownFileName(std::string_view name) {
  std::string shown;
  for (std::size_t start = 0; start <= name.size();) {
    std::size_t end = name.find(kSeparator, start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    // UTF-8 has to be tried first, since its bytes can often be read as Shift-JIS too and would
    // then show as other characters. Each part of the path is judged alone, so one old name does
    // not change how its neighbours are shown.
    if (IsValidUtf8(part)) {
      shown.append(part);
    } else if (auto decoded = ShiftJisToUtf8(part)) {
      shown += *decoded;
    } else {
      // Byte by byte: what is UTF-8 stays, each other byte is U+FFFD.
      for (std::size_t i = 0; i < part.size();) {
        std::size_t length = 1;
        while (length <= 4 && i + length <= part.size() && !IsValidUtf8(part.substr(i, length))) ++length;
        // The loop above looks for the shortest valid sequence of one to four bytes, the longest
        // UTF-8 allows; failing that, length has run past four or past the end of the part. Here
        // the bytes 61 FF 62 give "a", U+FFFD, "b".
        if (length <= 4 && i + length <= part.size()) {
          shown.append(part.substr(i, length));
          i += length;
        } else {
          shown += "\uFFFD";
          ++i;
        }
      }
    }
    // The last part gets no separator after it. A name ending in one, such as "a/", makes a
    // further pass with an empty part and so keeps exactly that one.
    if (end == name.size()) break;
    shown.push_back(kSeparator);
    start = end + 1;
  }
  return shown;
}

bool HasExtension(std::string_view name, std::string_view extension) {
  const std::size_t lastPart = name.find_last_of(kSeparator);
  const std::string_view own = lastPart == std::string_view::npos ? name : name.substr(lastPart + 1);
  // Something must stand before the extension: a file named just ".stm" does not have the
  // extension ".stm". The dot has to be part of the argument, as only the tail is compared.
  if (own.size() <= extension.size()) return false;
  const std::string_view tail = own.substr(own.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                    [](char a, char b) { return Fold(a) == Fold(b); });
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  // An empty directory also gets the separator, so JoinPath("", "a") is "/a" where the separator
  // is '/'. Callers that mean a relative name must catch the empty directory first, as
  // ResolveChosenName does.
  if (joined.empty() || joined.back() != kSeparator) joined.push_back(kSeparator);
  joined.append(name);
  return joined;
}

std::string ResolveChosenName(std::string_view name, std::string_view shownDirectory) {
  // Without a shown directory the name stays relative; joining would turn "exam.stm" into a name
  // directly under the root.
  if (fs::path(std::string(name)).is_absolute() || shownDirectory.empty()) return std::string(name);
  return JoinPath(shownDirectory, name);
}

std::vector<std::string> VolumesFromMountTable(std::string_view mountTable) {
  static const std::vector<std::string> volumeRoots = {"/media/", "/mnt/", "/run/media/"};
  static const std::vector<std::string> pseudoTypes = {
      "proc",      "sysfs",       "tmpfs",      "devtmpfs", "devpts", "cgroup",     "cgroup2",  "mqueue",
      "debugfs",   "tracefs",     "securityfs", "pstore",   "bpf",    "autofs",     "configfs", "fusectl",
      "hugetlbfs", "binfmt_misc", "overlay",    "nsfs",     "ramfs",  "rpc_pipefs", "efivarfs", "squashfs"};
  // The root is there before any line is read, so even an empty table yields one drive.
  std::vector<std::string> volumes = {"/"};
  std::istringstream lines{std::string(mountTable)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    // Decoding has to wait until the fields are split: a blank decoded earlier would cut the mount
    // point in two.
    mountPoint = UnescapeMountField(mountPoint);
    if (std::find(pseudoTypes.begin(), pseudoTypes.end(), type) != pseudoTypes.end()) continue;
    bool underVolumeRoot = std::any_of(volumeRoots.begin(), volumeRoots.end(), [&](const std::string& root) {
      // The roots end in '/' and the mount point must be longer, so "/mnt/usb" passes while "/mnt"
      // itself and "/mnt2" do not.
      return mountPoint.size() > root.size() && mountPoint.compare(0, root.size(), root) == 0;
    });
    if (!underVolumeRoot) continue;
    // A place mounted over more than once appears once, where the table first names it.
    if (std::find(volumes.begin(), volumes.end(), mountPoint) == volumes.end()) volumes.push_back(mountPoint);
  }
  return volumes;
}

std::vector<std::string> SystemDrives() {
#ifdef _WIN32
  std::vector<std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string root = std::string(1, letter) + ":\\";
    std::error_code error;
    if (fs::exists(root, error)) drives.push_back(std::string(1, letter) + ":");
  }
  return drives;
#else
  std::ifstream mounts("/proc/self/mounts");
  if (!mounts) return {"/"};
  std::ostringstream text;
  text << mounts.rdbuf();
  return VolumesFromMountTable(text.str());
#endif
}

std::string DriveErrorMessage(int errorNumber) {
  if (errorNumber == kDeviceUnavailableError) return "エラー 68：ドライブの準備ができていません";
  return "エラー" + std::to_string(errorNumber) + "　が発生しました";
}

FileChooserModel::FileChooserModel(std::vector<std::string> drives, std::string startDirectory,
                                   std::string fileSystemRoot)
    : fileSystemRoot_(std::move(fileSystemRoot)), drives_(std::move(drives)) {
  while (fileSystemRoot_.size() > 1 && fileSystemRoot_.back() == kSeparator) fileSystemRoot_.pop_back();
  // Together with currentDrive_ starting at 0, this keeps the drive index valid for the lookups in
  // drives_ and driveDirectories_.
  if (drives_.empty()) drives_.push_back(std::string(1, kSeparator));
  // Each drive starts at its own root; the drive holding the start directory gets that directory
  // at the end of the constructor.
  driveDirectories_ = drives_;
  // Under a root of its own a relative start is taken from that root.
  if (!fileSystemRoot_.empty() && !fs::path(startDirectory).is_absolute())
    startDirectory = JoinPath("/", startDirectory);
  directory_ = Normalized(startDirectory);
  currentDrive_ = DriveOf(directory_);
  driveDirectories_[static_cast<std::size_t>(currentDrive_)] = directory_;
}

std::string FileChooserModel::OnDisk(const std::string& path) const {
  if (fileSystemRoot_.empty()) return path;
  // Model paths begin with the separator, so plain appending is enough: under "/tmp/r" the path
  // "/a" becomes "/tmp/r/a", and "/" becomes "/tmp/r" itself.
  return path == std::string(1, kSeparator) ? fileSystemRoot_ : fileSystemRoot_ + path;
}

int FileChooserModel::DriveOf(const std::string& path) const {
  int best = 0;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    // The longest matching root wins. With drives "/" and "/mnt/usb", the path "/mnt/usb/a" lies
    // under both and goes to the second, as 8 >= 1. A path under none falls to drive 0.
    if (IsUnder(path, drives_[i]) && drives_[i].size() >= bestLength) {
      best = static_cast<int>(i);
      bestLength = drives_[i].size();
    }
  }
  return best;
}

void FileChooserModel::Activate() { RefreshFileLists(); }

void FileChooserModel::RefreshFileLists() {
  fileListPattern_ = patternText_;
  directoryText_ = directory_;
  files_ = ListMatchingFiles(OnDisk(directory_), fileListPattern_);
  // The old index belongs to the old list and could lie past the end of the new one.
  selectedFile_ = -1;
  // ClickFile also overwrites the name box. When nothing matches, the box keeps its earlier text
  // and no file is selected.
  if (!files_.empty()) ClickFile(0);
}

void FileChooserModel::ChoosePattern(std::string_view patternText) {
  patternText_ = std::string(patternText);
  RefreshFileLists();
}

void FileChooserModel::SetPattern(std::string_view patternText) {
  patternText_ = std::string(patternText);
  fileListPattern_ = patternText_;
  // The list is read again here, which PrepareForRecordFiles relies on when it looks at files_
  // next. Unlike RefreshFileLists, this selects nothing and leaves the name box and directoryText_
  // alone.
  files_ = ListMatchingFiles(OnDisk(directory_), fileListPattern_);
  selectedFile_ = -1;
}

void FileChooserModel::ChangeDirectory(const std::string& path) {
  directory_ = Normalized(path);
  currentDrive_ = DriveOf(directory_);
  // Remembered so that ChangeDrive comes back to this directory when the learner returns to the
  // drive.
  driveDirectories_[static_cast<std::size_t>(currentDrive_)] = directory_;
  RefreshFileLists();
}

std::optional<std::string> FileChooserModel::ChangeDrive(int driveIndex) {
  if (driveIndex < 0 || driveIndex >= static_cast<int>(drives_.size())) return std::nullopt;
  const std::string target = driveDirectories_[static_cast<std::size_t>(driveIndex)];
  std::error_code error;
  // Opened only to learn whether the directory can be read; its entries are not used. No member
  // changes before this succeeds, so a failed change leaves the directory and file list as they
  // were.
  fs::directory_iterator probe(OnDisk(target), error);
  if (error) {
    int number = kPathAccessError;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::no_such_device ||
        error == std::errc::not_a_directory || error == std::errc::io_error)
      number = kDeviceUnavailableError;
    else if (error == std::errc::permission_denied)
      number = kPermissionDeniedError;
    currentDrive_ = DriveOf(directory_);  // the change is abandoned
    return DriveErrorMessage(number);
  }
  directory_ = target;
  currentDrive_ = driveIndex;
  RefreshFileLists();
  return std::nullopt;
}

void FileChooserModel::ClickFile(int fileIndex) {
  // An index outside the list, such as -1 for no selection, leaves both the selection and the name
  // box untouched.
  if (fileIndex < 0 || fileIndex >= static_cast<int>(files_.size())) return;
  selectedFile_ = fileIndex;
  nameText_ = JoinPath(directory_, files_[static_cast<std::size_t>(fileIndex)]);
}

void FileChooserModel::PrepareForRecordFiles(bool selectFirst) {
  SetPattern("*.scr");
  if (files_.empty()) return;
  // The bare name goes in first; with selectFirst, ClickFile replaces it with the full path and
  // marks the file as selected.
  nameText_ = files_.front();
  if (selectFirst) ClickFile(0);
}

void FileChooserModel::PrepareForNewLearner() {
  SetPattern("*.scr");
  nameText_.clear();
}

AcceptDecision FileChooserModel::Accept(int displayMode, int recordMode) const {
  AcceptDecision decision;
  decision.fileName = ResolveChosenName(nameText_, directoryText_);
  decision.setLearnerName = false;
  // Showing records takes precedence: recordMode is not looked at and the learner's name stays
  // unset.
  if (displayMode > 0) {
    decision.outcome = ChooserOutcome::ShowRecords;
    return decision;
  }
  // "stm" anywhere in the file's own name, as always (never in the folders
  // above it: a folder "christmas" makes no learner's file an exercise
  // file); an exercise file whose extension is written in capitals; and a
  // readable exercise file (".tsv" in any case).
  const std::size_t lastPart = decision.fileName.find_last_of(kSeparator);
  // A view into decision.fileName, so that string must not change while ownName is in use. Without
  // a separator the whole name is taken.
  const std::string_view ownName =
      std::string_view(decision.fileName).substr(lastPart == std::string::npos ? 0 : lastPart + 1);
  const bool exerciseFile = ownName.find("stm") != std::string_view::npos || HasExtension(decision.fileName, ".stm") ||
                            HasExtension(decision.fileName, ".tsv");
  decision.outcome = exerciseFile ? ChooserOutcome::LoadAndShowExam : ChooserOutcome::ShowExam;
  decision.setLearnerName = recordMode > 0;
  return decision;
}

std::vector<DirectoryTreeLine> FileChooserModel::DirectoryTree() const {
  std::vector<DirectoryTreeLine> lines;
  const std::string& root = drives_[static_cast<std::size_t>(currentDrive_)];
  // The chain from the drive's root down to the current directory.
  std::vector<std::string> chain;
  for (std::string path = directory_;;) {
    chain.push_back(path);
    // The length test ends the climb even if the directory is not under this drive's root and so
    // never equals it.
    if (path == root || path.size() <= root.size()) break;
    std::size_t cut = path.find_last_of(kSeparator);
    if (cut == std::string::npos) break;
    // A cut at 0 means the parent is the root, which substr(0, 0) would turn into an empty path.
    // "/home/a" climbs to "/home" and then to "/".
    path = cut == 0 ? std::string(1, kSeparator) : path.substr(0, cut);
  }
  std::reverse(chain.begin(), chain.end());
  int depth = 0;
  for (const std::string& path : chain) {
    lines.push_back({path, path == root ? root : LastName(path), depth, path == directory_});
    ++depth;
  }
  // By now depth equals the length of the chain, one more than the current directory's own. The
  // disk is read through OnDisk, but the lines carry model paths.
  for (const std::string& name : ListSubdirectories(OnDisk(directory_)))
    lines.push_back({JoinPath(directory_, name), name, depth, false});
  return lines;
}

}  // namespace mestul
