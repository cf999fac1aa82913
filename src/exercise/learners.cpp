/*
 * Keeps each learner as one ".scr" record file in a folder under the user's data directory, the
 * rest of the file name being the learner's name. The folder is the only list, read afresh by
 * ListLearners. AddLearner checks the name, makes the folder and builds the path in that order,
 * stopping at the first refusal. Refusals are texts to show, and an empty one means success.
 */
#include "exercise/learners.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "exercise/records_store.h"
#include "exercise/text_file.h"

namespace mestul {

namespace {

constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::string_view kRecordSuffix = ".scr";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string LearnersFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
  if (Absolute(data)) {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(Absolute(home) ? home : "") + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/mestul/learners";
}

std::string TrimLearnerName(const std::string& name) {
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // For "  ab " first is 2 and the last kept position 3, so 3 - 2 + 1 = 2 bytes are taken. Blanks
  // inside the name stay.
  return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

std::string LearnerNameRefusal(const std::string& typed) {
  // The trimmed name is judged because LearnerRecordPath trims as well; both must see the same
  // name.
  const std::string name = TrimLearnerName(typed);
  if (name.empty()) return "学習者の名前が入力されていません。名前を入力してください";
  if (name == "." || name == "..") return "「" + name + "」は学習者の名前にできません";
  // A slash would place the file in another folder, and a zero byte would end the path early in
  // the system calls.
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return "学習者の名前に「/」は使えません";
  // The limit counts bytes, not characters: 83 characters of three bytes make 249 + 4 = 253 and
  // pass, 84 make 256 and are refused.
  if (const std::size_t bytes = name.size() + kRecordSuffix.size(); bytes > kMaxFileNameBytes)
    return "学習者の名前が長すぎます（「.scr」を含めて " + std::to_string(kMaxFileNameBytes) + " バイトまで、今は " +
           std::to_string(bytes) + " バイト）";
  return {};
}

std::string LearnerRecordPath(const std::string& folder, const std::string& name) {
  return folder + "/" + TrimLearnerName(name) + std::string(kRecordSuffix);
}

std::string MakeLearnersFolder(const std::string& folder) {
  // Starting at 1 skips the leading slash, and the pass with at == size() takes the whole path:
  // "/a/b" makes "/a", then "/a/b".
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return "学習者のフォルダ「" + part + "」を作れません（" + std::strerror(errno) + "）";
  }
  // EEXIST above is also reported for an ordinary file of that name, so the result is checked
  // here. A link to a folder is accepted.
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    return "学習者のフォルダ「" + folder + "」はフォルダではありません";
  return {};
}

std::vector<LearnerSummary> ListLearners(const std::string& folder) {
  std::vector<LearnerSummary> learners;
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return learners;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    // The length test drops a file named only ".scr", which would give a learner without a name.
    if (name.size() <= kRecordSuffix.size() || !name.ends_with(kRecordSuffix)) continue;
    const std::string path = folder + "/" + name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) continue;
    LearnerSummary learner;
    learner.Name = name.substr(0, name.size() - kRecordSuffix.size());
    learner.Path = path;
    const RecordFile records = ReadRecordFile(path);  // a link to no regular file is refused there
    learner.Drills = static_cast<int>(records.blocks.size());
    // The date is that of the last block in the file; the dates are not compared.
    if (!records.blocks.empty()) learner.LastDate = records.blocks.back().Date;
    learner.Damaged = !records.readable || !records.problems.empty();
    learners.push_back(std::move(learner));
  }
  ::closedir(directory);
  // readdir gives no useful order, so the list is sorted by the bytes of the names.
  std::sort(learners.begin(), learners.end(),
            [](const LearnerSummary& a, const LearnerSummary& b) { return a.Name < b.Name; });
  return learners;
}

AddedLearner AddLearner(const std::string& folder, const std::string& typedName) {
  AddedLearner added;
  if (added.Refusal = LearnerNameRefusal(typedName); !added.Refusal.empty()) return added;
  if (added.Refusal = MakeLearnersFolder(folder); !added.Refusal.empty()) return added;
  added.Path = LearnerRecordPath(folder, typedName);
  struct stat status {};
  // lstat sees the link itself, so even a link whose target is gone counts as existing and is not
  // replaced. Existed comes back without a refusal, and the file is left as it was.
  if (::lstat(added.Path.c_str(), &status) == 0) {
    added.Existed = true;
    return added;
  }
  if (const WriteResult written = ReplaceFileAtomically(added.Path, ""); !written)
    added.Refusal = "学習者の記録ファイル「" + added.Path + "」を作れません（" + WriteFailureText(written) + "）";
  return added;
}

}  // namespace mestul
