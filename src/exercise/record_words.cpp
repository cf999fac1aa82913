/*
 * Writes, reads back and looks up the words each drill asked, in a text file beside the record
 * file. The link between the two files is the text made by IdentityKey: StoreRecordWords writes it
 * at the start of a line, ParseRecordWords uses it as map key, and MatchRecordWords builds it
 * again from the record blocks. Repeated blocks of the same content are told apart by their order
 * alone, so StoreRecordWords must run after the block is in the record file. A change to the line
 * format has to be made in the encoder and the parser together.
 */
#include "exercise/record_words.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "conjugation/categories.h"
#include "conjugation/forms.h"
#include "exercise/answers.h"
#include "exercise/field_reader.h"
#include "exercise/records_store.h"
#include "exercise/text_file.h"
#include "hangul/jamo.h"

namespace mestul {
namespace {

// The dictionary ending: added to each stem when a line is written, then required and cut off when
// it is read.
const JamoString& Da() { return "ㄷㅏ"_jamo; }

std::string KindField(const DrillRecord& record) { return (record.Review ? "+" : "") + std::to_string(record.Kind); }

std::string PairsField(const DrillRecord& record) {
  std::string text;
  for (const RecordedQuestion& question : record.Questions) {
    if (!text.empty()) text += ' ';
    text += std::to_string(question.EntryIndex) + ':' + std::to_string(question.Result);
  }
  return text;
}

// The first four fields of a line, tabs included, and also the key of RecordWords::lines. The
// number of right answers is not part of it.
std::string IdentityKey(const DrillRecord& record, int occurrence) {
  return record.Date + '\t' + KindField(record) + '\t' + PairsField(record) + '\t' + std::to_string(occurrence);
}

// Must compare the same things as IdentityKey without its occurrence; otherwise the occurrence
// counted when storing would differ from the one counted when matching.
bool SameBlock(const DrillRecord& a, const DrillRecord& b) {
  return a.Date == b.Date && a.Kind == b.Kind && a.Review == b.Review && a.Questions == b.Questions;
}

// `why` continues the sentence after the file name, so callers pass a fragment that starts with
// its particle.
std::string NotKept(const std::string& path, const std::string& why) {
  return "単語の記録ファイル" + QuotedName(path) + why + "。このファイルはそのまま残し、今回の練習の単語は記録しません";
}

std::string WriteProblem(const WriteResult& result) { return WriteFailureReason(result); }

// Accepts a header line ended by CR LF as well. Empty content has no header, so callers test for
// emptiness first.
bool StartsWithHeader(std::string_view content) {
  const std::string_view first = content.substr(0, content.find('\n'));
  return first == kRecordWordsHeader || first == std::string(kRecordWordsHeader) + "\r";
}

}  // namespace

std::string RecordWordsPathFor(const std::string& recordFile) {
  return FileBesideRecord(recordFile, kRecordWordsExtension);
}

std::string RecordWordsBackupPathFor(const std::string& recordFile) { return RecordWordsPathFor(recordFile) + ".bak"; }

// All or nothing: one unusable entry gives up the whole block. Kind stays 0, so for a block of
// several chosen forms the caller must fill in each word's form before StoreRecordWords will take
// it.
std::optional<DrillWords> WordsOfDrill(const DrillRecord& record, const std::vector<ExerciseEntry>& list) {
  DrillWords words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int index = record.Questions[i].EntryIndex;
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) return std::nullopt;
    const ExerciseEntry& entry = list[static_cast<std::size_t>(index) - 1];
    if (entry.Stem.empty() || !IsValidCategory(entry.Category)) return std::nullopt;
    words[i] = {entry.Stem, entry.Category};
  }
  return words;
}

std::string EncodeRecordWordsLine(const DrillRecord& record, int occurrence, const DrillWords& words) {
  std::string line = IdentityKey(record, occurrence) + '\t';
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) line += ' ';
    line += JamoToComposedUtf8(words[i].Stem + Da()) + ':' + std::to_string(words[i].Category);
    // Kind 0 gives no form and leaves the word in two parts, as in 받다:3; with a form it becomes
    // three, as in 받다:3:ayo.
    if (const FormRow* form = FormOfDrillKind(words[i].Kind)) line += ':' + std::string(form->Id);
  }
  return line + '\n';
}

// Does not check the header; the callers do that. Each line is taken apart, rebuilt as block and
// words, and encoded again for comparison, so a spelling such as "012:1" for "12:1" makes the line
// damaged even though its number can be read.
RecordWords ParseRecordWords(std::string_view text) {
  RecordWords result;
  result.present = true;
  int lineNumber = 0;
  while (const std::optional<std::string_view> line = NextDataLine(text, lineNumber)) {
    const std::vector<std::string_view> fields = SplitFields(*line, '\t');
    bool whole = fields.size() == 5 && !fields[0].empty();
    DrillRecord block;
    std::optional<int> occurrence;
    DrillWords words;
    if (whole) {
      block.Date = std::string(fields[0]);
      std::string_view kind = fields[1];
      block.Review = !kind.empty() && kind.front() == '+';
      if (block.Review) kind.remove_prefix(1);
      const std::optional<int> kindNumber = WholeInt(kind);
      const std::vector<std::string_view> pairs = SplitFields(fields[2], ' ');
      const std::vector<std::string_view> asked = SplitFields(fields[4], ' ');
      occurrence = WholeInt(fields[3]);
      // The counts are settled before the loop, which indexes `pairs` and `asked` without further
      // checks.
      whole =
          kindNumber && occurrence && *occurrence >= 0 && pairs.size() == words.size() && asked.size() == words.size();
      // Needed before the loop, where the kind decides whether a word must have two parts or
      // three.
      if (whole) block.Kind = *kindNumber;
      for (std::size_t i = 0; whole && i < words.size(); ++i) {
        const std::vector<std::string_view> pair = SplitFields(pairs[i], ':');
        const std::vector<std::string_view> word = SplitFields(asked[i], ':');
        const auto index = pair.size() == 2 ? WholeInt(pair[0]) : std::nullopt;
        const auto answer = pair.size() == 2 ? WholeInt(pair[1]) : std::nullopt;
        const bool named = word.size() == 2 || word.size() == 3;
        const auto base = named ? JamoFromKorean(word[0]) : std::nullopt;
        // 0 (no category) when missing: value_or keeps GCC's uninitialised-use analysis quiet.
        const int category = (named ? WholeInt(word[1]) : std::nullopt).value_or(0);
        // A question's own form, in a block of several chosen forms only.
        const FormRow* form = word.size() == 3 ? FindForm(word[2]) : nullptr;
        // The base must be longer than the ending, so a bare 다 with no stem is refused. A form is
        // required in a block of several chosen forms and refused in others.
        whole = index && answer && base && base->size() > Da().size() && base->ends_with(Da()) &&
                IsValidCategory(category) && (block.Kind == kMixedFormsKind) == (word.size() == 3) &&
                (word.size() == 2 || form);
        if (!whole) break;
        block.Questions[i] = {*index, *answer};
        words[i] = {base->substr(0, base->size() - Da().size()), category, form ? DrillKindOf(*form) : 0};
      }
    }
    // A line is trusted only as the writer wrote it: read back, it must encode to itself.
    if (whole && EncodeRecordWordsLine(block, *occurrence, words) != std::string(*line) + '\n') whole = false;
    // A second line with the same key is reported as damaged and the first one stays. When `whole`
    // is false the key is not built, since `occurrence` may then be empty.
    if (!whole || !result.lines.emplace(IdentityKey(block, *occurrence), words).second) {
      result.damaged.push_back(lineNumber);
      continue;
    }
  }
  return result;
}

RecordWords ReadRecordWords(const std::string& recordFile) {
  const std::string path = RecordWordsPathFor(recordFile);
  std::error_code error;
  // symlink_status looks at the link itself, so a link to nothing is not taken for a missing file;
  // it goes on to the read.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
    RecordWords none;
    none.path = path;
    return none;
  }
  const FileContent read = ReadRegularFile(path, kMaxReadFileBytes);
  RecordWords words;
  if (!read.content) {
    words.problem = "単語の記録ファイル" + QuotedName(path) + ReadFailureReason(read, kMaxReadFileBytes);
  } else if (!read.content->empty() && !StartsWithHeader(*read.content)) {
    words.problem = "単語の記録ファイル" + QuotedName(path) + "はこのプログラムが書いたものではないので読みません";
  } else {
    words = ParseRecordWords(*read.content);
  }
  // Set last because the assignment from ParseRecordWords replaces the whole struct, path
  // included.
  words.path = path;
  return words;
}

// A problem with the whole file comes first, as no lines were then read. Otherwise the lowest
// damaged line number is named, with the count of them all.
std::string DescribeRecordWordsProblems(const RecordWords& words) {
  if (!words.problem.empty()) return words.problem + "（単語は今の練習問題から表示します）";
  if (words.damaged.empty()) return {};
  return "単語の記録ファイル" + QuotedName(words.path) + "の " + std::to_string(words.damaged.front()) +
         " 行目などの " + std::to_string(words.damaged.size()) + " 行が読めないので使いません";
}

std::vector<const DrillWords*> MatchRecordWords(const std::vector<DrillRecord>& blocks, const RecordWords& words) {
  std::vector<const DrillWords*> matched(blocks.size(), nullptr);
  if (words.lines.empty()) return matched;
  std::map<std::string, int> seen;  // block identity -> blocks of it so far
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The key with occurrence 0 serves as the plain identity for counting. Blocks A, B, A get
    // occurrences 0, 0 and 1, the numbers StoreRecordWords gave them if each was stored in turn.
    const int occurrence = seen[IdentityKey(blocks[i], 0)]++;
    if (const auto found = words.lines.find(IdentityKey(blocks[i], occurrence)); found != words.lines.end())
      matched[i] = &found->second;
  }
  return matched;
}

// Works in a fixed order: check the words, check and read the old file, back it up if starting
// afresh, find the occurrence, then write the whole file again with the new line at its end. A
// refusal on the way leaves the words file as it was.
std::string StoreRecordWords(const std::string& recordFile, const DrillRecord& record, const DrillWords& words,
                             bool afresh) {
  const std::string path = RecordWordsPathFor(recordFile);
  // Only what the reader takes back is written: a line it would call damaged would stop every later one.
  if (record.Date.empty() || record.Date.find_first_of("\t\r\n") != std::string::npos) return {};
  // The same conditions ParseRecordWords sets for stem, category and form.
  if (std::any_of(words.begin(), words.end(), [&](const RecordedWord& word) {
        return word.Stem.empty() || !IsValidCategory(word.Category) ||
               (record.Kind == kMixedFormsKind) != IsDrillKind(word.Kind);
      }))
    return {};
  // Stays empty when there is no words file yet, which later makes the header be written.
  std::string content;
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
    // Filled in by hand so that refusals found before any write are worded by the same function as
    // a failed write.
    WriteResult access;
    access.target = InspectWriteTarget(path);
    if (access.target.exists && !access.target.regular)
      access.failure = WriteFailure::NotRegular;
    else if (access.target.exists && access.target.writeProtected)
      access.failure = WriteFailure::WriteProtected;
    else if (access.target.exists && access.target.links > 1)
      access.failure = WriteFailure::HardLinked;
    if (!access) return NotKept(path, WriteProblem(access));
    const FileContent read = ReadRegularFile(path, kMaxReadFileBytes);
    if (!read.content) return NotKept(path, ReadFailureReason(read, kMaxReadFileBytes));
    content = *read.content;
    if (!content.empty() && !StartsWithHeader(content))
      return NotKept(path, "はこのプログラムが書いたものではありません");
    // One damaged line is enough to refuse, also when starting afresh, since this comes before the
    // backup.
    if (const RecordWords parsed = ParseRecordWords(content); !parsed.damaged.empty())
      return NotKept(path, "の " + std::to_string(parsed.damaged.front()) + " 行目などが読めません");
  }
  // The old text is cleared only once its backup has been written, so a failed backup loses
  // nothing.
  if (afresh && !content.empty()) {
    const std::string backup = RecordWordsBackupPathFor(recordFile);
    // lstat does not follow links, so a link under the backup's name is refused too; a missing
    // backup is fine.
    struct stat status {};
    if (::lstat(backup.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      return NotKept(path, "のバックアップ" + QuotedName(backup) + "が通常のファイルではないため、書き直せません");
    if (const WriteResult saved = ReplaceFileAtomically(backup, content); !saved)
      return NotKept(path, "のバックアップ" + QuotedName(backup) + WriteProblem(saved));
    content.clear();
  }
  int occurrence = 0;
  // The new block is already in this file and counts itself: three equal blocks give occurrence 2.
  // A count of 0 or 1 leaves it at 0.
  const RecordFile file = ReadRecordFile(recordFile);
  const auto same = std::count_if(file.blocks.begin(), file.blocks.end(),
                                  [&](const DrillRecord& block) { return SameBlock(block, record); });
  if (same > 1) occurrence = static_cast<int>(same - 1);
  if (content.empty()) content = std::string(kRecordWordsHeader) + '\n';
  // The last line may have lost its line end; without this the new line would be joined to it and
  // both would be unreadable. The header above ensures that `content` is not empty for back().
  if (content.back() != '\n') content += '\n';
  content += EncodeRecordWordsLine(record, occurrence, words);
  const WriteResult written = ReplaceFileAtomically(path, content);
  if (written) return {};
  return "単語の記録ファイル" + QuotedName(path) + WriteProblem(written);
}

}  // namespace mestul
