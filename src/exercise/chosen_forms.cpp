/*
 * Converts between drill kinds and form ids, and keeps a learner's chosen ids in a text file
 * beside the record file. Ids read and ids written both pass through SortedUnique, so the order
 * and repetition of the input do not matter. Reading and storing each check the header of an
 * existing file first, and a file that fails the check is neither used nor replaced.
 */
#include "exercise/chosen_forms.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "conjugation/forms.h"
#include "exercise/records_store.h"
#include "exercise/text_file.h"

namespace mestul {
namespace {

// A file of forms is a few hundred bytes; anything far larger is no such file.
constexpr std::size_t kMaxChosenFormsBytes = 64 * 1024;

// Compares the whole first line, so a longer line that merely begins with the header fails.
// Without a line end find gives npos and the entire content is compared.
bool StartsWithHeader(std::string_view content) {
  const std::string_view first = content.substr(0, content.find('\n'));
  return first == kChosenFormsHeader || first == std::string(kChosenFormsHeader) + "\r";
}

// Kinds that are no drill kind go first; FormIdsText and EncodeChosenForms rely on this when they
// dereference FormOfDrillKind without a test. Sorting must precede unique, which removes only
// neighbouring duplicates.
std::vector<int> SortedUnique(std::vector<int> kinds) {
  kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [](int kind) { return !IsDrillKind(kind); }), kinds.end());
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  return kinds;
}

}  // namespace

std::string ChosenFormsPathFor(const std::string& recordFile) {
  return FileBesideRecord(recordFile, kChosenFormsExtension);
}

std::vector<int> KindsOfFormIds(std::string_view ids) {
  std::vector<int> kinds;
  while (!ids.empty()) {
    const std::size_t end = ids.find_first_of(" ,\t\r\n");
    const std::string_view id = ids.substr(0, end);
    // Drops the id and its separator, or all the rest when no separator follows, which ends the
    // loop. "ayo, asseoyo" is cut into "ayo", an empty piece and "asseoyo"; the empty piece is not
    // looked up.
    ids.remove_prefix(end == std::string_view::npos ? ids.size() : end + 1);
    if (const FormRow* form = id.empty() ? nullptr : FindForm(id)) kinds.push_back(DrillKindOf(*form));
  }
  return SortedUnique(std::move(kinds));
}

std::string FormIdsText(const std::vector<int>& kinds) {
  std::string text;
  for (int kind : SortedUnique(kinds)) text += (text.empty() ? "" : ",") + std::string(FormOfDrillKind(kind)->Id);
  return text;
}

std::string EncodeChosenForms(const std::vector<int>& kinds) {
  std::string text = std::string(kChosenFormsHeader) + '\n';
  for (int kind : SortedUnique(kinds)) text += std::string(FormOfDrillKind(kind)->Id) + '\n';
  return text;
}

ChosenForms ReadChosenForms(const std::string& recordFile) {
  const std::string path = ChosenFormsPathFor(recordFile);
  std::error_code error;
  ChosenForms chosen;
  // symlink_status does not follow links, so a link with no target does not count as a missing
  // file and goes on to ReadRegularFile.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) return chosen;
  const FileContent read = ReadRegularFile(path, kMaxChosenFormsBytes);
  if (read.content && read.content->empty()) return chosen;  // as a missing one (the writer may fill it)
  // The first two cases leave kinds at nullopt, nothing remembered; a header alone gives an empty
  // list, nothing chosen. Callers can tell the two apart.
  if (!read.content)
    chosen.problem = "活用形の選択のファイル" + QuotedName(path) + ReadFailureReason(read, kMaxChosenFormsBytes);
  else if (!StartsWithHeader(*read.content))
    chosen.problem = "活用形の選択のファイル" + QuotedName(path) + "はこのプログラムが書いたものではないので読みません";
  else if (const std::size_t end = read.content->find('\n'); end == std::string::npos)
    chosen.kinds = std::vector<int>{};  // the header alone: nothing chosen
  else
    chosen.kinds = KindsOfFormIds(std::string_view(*read.content).substr(end + 1));
  return chosen;
}

std::string StoreChosenForms(const std::string& recordFile, const std::vector<int>& kinds) {
  const std::string path = ChosenFormsPathFor(recordFile);
  const std::string notKept = "。選んだ活用形はこのファイルに記録しません";
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
    const FileContent read = ReadRegularFile(path, kMaxChosenFormsBytes);
    if (!read.content)
      return "活用形の選択のファイル" + QuotedName(path) + ReadFailureReason(read, kMaxChosenFormsBytes) + notKept;
    // An empty file holds nothing to lose, so it is filled like a missing one.
    if (!read.content->empty() && !StartsWithHeader(*read.content))
      return "活用形の選択のファイル" + QuotedName(path) + "はこのプログラムが書いたものではありません" + notKept;
  }
  const WriteResult written = ReplaceFileAtomically(path, EncodeChosenForms(kinds));
  if (written) return {};
  return "活用形の選択のファイル" + QuotedName(path) + WriteFailureReason(written);
}

}  // namespace mestul
