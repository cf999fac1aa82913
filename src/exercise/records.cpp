#include "exercise/records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>

#include "exercise/answers.h"

namespace mestul {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kZoneColumns = 14;  // a print zone, in characters (files) or average character widths (windows)
constexpr int kDetailedLineGap = 4;
constexpr int kPenGap = 10;
constexpr const char* kRecordExtension = ".scr";

std::string PadToNextZone(std::string text) {
  const std::size_t zoneEnd = (text.size() / kZoneColumns + 1) * kZoneColumns;
  text.resize(zoneEnd, ' ');
  return text;
}

// ---- Reading ----

constexpr char kEndMark = '\x1A';                // Ctrl+Z: the end of an old DOS text file
constexpr std::size_t kProgressStep = 1u << 20;  // bytes between progress reports

bool IsFieldSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// The first field of a block in the form the program writes it: digits, "-",
// digits, "-", digits (12-19-1995).  Reading resumes at such a line after damage.
bool LooksLikeDate(std::string_view field) {
  int groups = 0;
  std::size_t digits = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '-' && digits > 0 && groups < 2) {
      ++groups;
      digits = 0;
    } else {
      return false;
    }
  }
  return groups == 2 && digits > 0;
}

std::optional<int> AsInteger(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// The fields of a record file: blanks, commas and line ends separate them; a
// field wholly in double quotes loses its quotes (a quote never reaches past
// its line, so a stray one cannot swallow later blocks).  One pass, no copy.
class RecordFieldCursor {
 public:
  explicit RecordFieldCursor(std::string_view content) : content_(content) {}

  struct Field {
    std::string_view text;
    int line = 0;
    std::size_t lineStart = 0;  // offset of the start of the field's line
  };
  std::optional<Field> Next() {
    while (position_ < content_.size() && IsFieldSeparator(content_[position_])) Advance();
    if (position_ >= content_.size()) return std::nullopt;
    const std::size_t start = position_;
    while (position_ < content_.size() && !IsFieldSeparator(content_[position_])) ++position_;
    std::string_view text = content_.substr(start, position_ - start);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return Field{text, line_, lineStart_};
  }
  // Goes on at the first line from `line` on (starting at offset lineStart;
  // after it, with skipThisLine) whose first field looks like a date; false
  // when there is none.
  bool ResumeAtDateLine(std::size_t lineStart, int line, bool skipThisLine) {
    position_ = lineStart;
    line_ = line;
    lineStart_ = lineStart;
    if (skipThisLine) SkipLine();
    while (position_ < content_.size()) {
      std::size_t at = position_;
      while (at < content_.size() && (content_[at] == ' ' || content_[at] == '\t')) ++at;
      std::size_t end = at;
      while (end < content_.size() && !IsFieldSeparator(content_[end])) ++end;
      std::string_view first = content_.substr(at, end - at);
      if (first.size() >= 2 && first.front() == '"' && first.back() == '"') first = first.substr(1, first.size() - 2);
      if (LooksLikeDate(first)) return true;
      SkipLine();
    }
    return false;
  }
  std::size_t Position() const { return position_; }

 private:
  void Advance() {
    const char c = content_[position_++];
    if (c == '\n' || (c == '\r' && (position_ >= content_.size() || content_[position_] != '\n'))) {
      ++line_;
      lineStart_ = position_;
    }
  }
  void SkipLine() {
    while (position_ < content_.size() && content_[position_] != '\r' && content_[position_] != '\n') ++position_;
    const int line = line_;
    while (position_ < content_.size() && line_ == line) Advance();
  }

  std::string_view content_;
  std::size_t position_ = 0;
  int line_ = 1;
  std::size_t lineStart_ = 0;
};

// The 1-based line at the end of text, line ends counted as the field
// cursor counts them (LF, CR LF or a lone CR).
int LineAtEnd(std::string_view text) {
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  return line;
}

class RecordFileParser {
 public:
  RecordFileParser(std::string_view content, const RecordProgress& progress) : progress_(progress) {
    const std::size_t mark = content.find(kEndMark);
    if (mark != std::string_view::npos) {
      file_.bytesAfterEndMark = content.size() - mark;
      content = content.substr(0, mark);
      file_.endMarkLine = LineAtEnd(content);
    }
    fields_.emplace(content);
    total_ = content.size();
  }

  RecordFile Parse() {
    file_.readable = true;
    for (int blockNumber = 1;; ++blockNumber) {
      const auto date = fields_->Next();
      if (!date) break;
      ReportProgress();
      DrillRecord record;
      record.Date = std::string(date->text);
      std::optional<RecordFieldCursor::Field> bad;
      bool cutOff = false;
      std::string_view lastNumber;
      const auto readNumber = [&](int& target) {
        if (bad || cutOff) return;
        const auto field = fields_->Next();
        if (!field) {
          cutOff = true;
        } else if (const auto value = AsInteger(field->text)) {
          target = *value;
          lastNumber = field->text;
        } else {
          bad = field;
        }
      };
      readNumber(record.Kind);
      record.Review = !bad && !cutOff && lastNumber.front() == '+';
      readNumber(record.CorrectCount);
      for (auto& question : record.Questions) {
        readNumber(question.EntryIndex);
        readNumber(question.Result);
      }
      if (cutOff) {
        file_.problems.push_back({blockNumber, date->line,
                                  "学習記録の第" + StandardNumber(blockNumber) + "件目（" + std::to_string(date->line) +
                                      " 行目から）が途中で終わっています"});
        break;
      }
      if (!bad) {
        file_.blocks.push_back(std::move(record));
        file_.places.push_back({blockNumber, date->line});
        continue;
      }
      file_.problems.push_back({blockNumber, bad->line,
                                "学習記録の第" + StandardNumber(blockNumber) + "件目（" + std::to_string(date->line) +
                                    " 行目から）が壊れています（" + std::to_string(bad->line) + " 行目）"});
      // The damaged field may be the date of the next block (a short block):
      // resume at its line, but never before the line after this block's date.
      if (!fields_->ResumeAtDateLine(bad->lineStart, bad->line, bad->line == date->line)) break;
    }
    if (progress_) progress_(total_, total_);
    return std::move(file_);
  }

 private:
  void ReportProgress() {
    if (!progress_) return;
    const std::size_t at = fields_->Position();
    if (at - lastReport_ < kProgressStep) return;
    lastReport_ = at;
    progress_(at, total_);
  }

  const RecordProgress& progress_;
  std::optional<RecordFieldCursor> fields_;
  std::size_t total_ = 0;
  std::size_t lastReport_ = 0;
  RecordFile file_;
};

// ---- The record file on disk ----
//
// A record file is named by the learner and may be anything: a symbolic
// link (the file it names is the record file), a folder, a FIFO, a device, a
// file the learner has write-protected.  Only a regular file (or one yet to
// be made) is read or written, a FIFO is never opened for waiting, and a
// write-protected file is never replaced.

constexpr int kMaxLinkDepth = 40;
constexpr std::size_t kMaxFileNameBytes = NAME_MAX;

struct RecordFileAccess {
  std::string target;  // the path after following symbolic links
  bool exists = false;
  bool regular = false;
  bool writeProtected = false;
  std::size_t size = 0;
  mode_t permissions = 0644;
  std::string error;  // Japanese, when the name cannot be looked at
};

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

RecordFileAccess InspectRecordFile(const std::string& path) {
  RecordFileAccess access;
  std::filesystem::path at = path;
  for (int depth = 0;; ++depth) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0) {
      if (errno == ENOENT) break;  // to be made
      access.error = "学習記録ファイル" + Quoted(path) + "を調べられません（" + std::strerror(errno) + "）";
      return access;
    }
    if (S_ISLNK(status.st_mode)) {
      std::error_code error;
      const std::filesystem::path link = std::filesystem::read_symlink(at, error);
      if (error || depth >= kMaxLinkDepth) {
        access.error = "学習記録ファイル" + Quoted(path) + "のリンクをたどれません";
        return access;
      }
      at = link.is_absolute() ? link : at.parent_path() / link;
      continue;
    }
    access.exists = true;
    access.regular = S_ISREG(status.st_mode);
    access.size = static_cast<std::size_t>(status.st_size);
    access.permissions = status.st_mode & 07777;
    access.writeProtected = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(at.c_str(), W_OK) != 0;
    break;
  }
  access.target = at.string();
  return access;
}

std::string NotRegularMessage(const std::string& path) {
  return Quoted(path) +
         "は通常のファイルではない（フォルダ、FIFO、デバイスなど）ため、学習記録ファイルとして使えません";
}
std::string TooLargeMessage(const std::string& path) {
  return "学習記録ファイル" + Quoted(path) + "は大きすぎます（" + std::to_string(kMaxRecordFileBytes >> 20) +
         " MB まで）";
}

// Why a drill result may not be written to path (empty when it may).
std::string WriteRefusal(const std::string& path, const RecordFileAccess& access) {
  if (!access.error.empty()) return access.error;
  if (!access.exists) return {};
  if (!access.regular) return NotRegularMessage(path);
  if (access.writeProtected)
    return "学習記録ファイル" + Quoted(path) + "は書き込みが禁止されているため、学習記録を書き込みません";
  if (access.size > kMaxRecordFileBytes) return TooLargeMessage(path);
  return {};
}

// The learner's name as a record file name: not empty, and short enough for
// the file system with ".scr" added.
std::string CheckLearnerName(const std::string& chosenName) {
  if (std::filesystem::path(chosenName).filename().string().find_first_not_of(' ') == std::string::npos)
    return "学習者名が入力されていません。名前を入力してください";
  const std::size_t bytes = std::filesystem::path(RecordFilePathFor(chosenName)).filename().string().size();
  if (bytes > kMaxFileNameBytes)
    return "学習者名が長すぎてファイル名にできません（「.scr」を含めて " + std::to_string(kMaxFileNameBytes) +
           " バイトまで、今は " + std::to_string(bytes) + " バイト）";
  return {};
}

// Reads a record file whole (the file reader's checks: regular files only,
// opened without waiting, at most kMaxRecordFileBytes), with the record
// files' own messages.
std::string ReadRecordFileContent(const std::string& path, std::string& content) {
  FileContent read = ReadRegularFile(path, kMaxRecordFileBytes);
  const std::string cannotRead = "学習記録ファイル" + Quoted(path) + "を読めません";
  switch (read.failure) {
    case ReadFailure::None: content = std::move(*read.content); return {};
    case ReadFailure::CannotOpen: return cannotRead + "（" + std::strerror(read.systemError) + "）";
    case ReadFailure::NotRegular: return NotRegularMessage(path);
    case ReadFailure::TooLarge: return TooLargeMessage(path);
    case ReadFailure::ReadError: return cannotRead;
  }
  return cannotRead;
}

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The name a replacement of the record file has between being written and
// being renamed over it: one per record file, short (a record file's name may
// be as long as the file system allows) and the program's own, so that a
// replacement cut off by a crash is removed by the next write of that file.
std::string PendingReplacementName(const std::filesystem::path& target) {
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016zx", std::hash<std::string>{}(target.filename().string()));
  return (target.parent_path() / (".mestul-" + std::string(suffix))).string();
}

void RemovePendingReplacement(const std::filesystem::path& target) {
  const std::string pending = PendingReplacementName(target);
  struct stat status {};
  if (::lstat(pending.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(pending.c_str());
}

// Gives an unnamed file (O_TMPFILE) the name `pending`: through /proc where
// it is mounted, else directly (which needs the right to do so).
bool NameUnnamedFile(int descriptor, const std::string& pending) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, pending.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  return ::linkat(descriptor, "", AT_FDCWD, pending.c_str(), AT_EMPTY_PATH) == 0;
}

// Writes content, flushed to the disk, into a new file named `pending`.  The
// file stays unnamed until it is complete where the system allows it, so a
// crash while writing leaves nothing behind.
bool WriteReplacement(const std::filesystem::path& folder, const std::string& pending, mode_t mode,
                      std::string_view content) {
  const std::string dir = folder.empty() ? std::string(".") : folder.string();
  const int unnamed = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    ::fchmod(unnamed, mode);
    const bool named = WriteAll(unnamed, content) && ::fsync(unnamed) == 0 && NameUnnamedFile(unnamed, pending);
    if (::close(unnamed) == 0 && named) return true;
    ::unlink(pending.c_str());
  }
  const int descriptor = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return false;
  ::fchmod(descriptor, mode);
  const bool complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && complete;
}

// Replaces the record file (the target of a link, never the link) by
// content: a replacement beside it is written, flushed and renamed over it,
// so the old content stays whole until the new one is complete.  The file
// keeps its permissions.
bool ReplaceRecordFile(const RecordFileAccess& access, std::string_view content) {
  const std::filesystem::path target = access.target;
  const std::string pending = PendingReplacementName(target);
  RemovePendingReplacement(target);
  const mode_t mode = access.exists ? access.permissions : 0644;
  if (!WriteReplacement(target.parent_path(), pending, mode, content) ||
      std::rename(pending.c_str(), access.target.c_str()) != 0) {
    RemovePendingReplacement(target);
    return false;
  }
  return true;
}

// Appends content in one write and flushes it to the disk; a failed append
// is cut back to the old length, so no part-block stays.  Only a regular
// file is written (a FIFO put in its place is not waited for).
bool AppendToRecordFile(const std::string& path, std::string_view content) {
  RemovePendingReplacement(path);
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) return false;
  struct stat before {};
  bool complete = ::fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode);
  if (complete) {
    complete = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    if (!complete) (void)::ftruncate(descriptor, before.st_size);
  }
  if (::close(descriptor) != 0) complete = false;
  return complete;
}

// ---- Layout ----

class PrintCursor {
 public:
  PrintCursor(DrawingSurface& surface, const RecordLayoutMetrics& metrics) : surface_(surface), metrics_(metrics) {}
  void Print(std::string_view text) { surface_.PrintText(text); }
  void NextZone() {
    const int zone = std::max(1, kZoneColumns * metrics_.averageCharWidth);
    const Point at = surface_.PrintPosition();
    surface_.SetPrintPosition({(at.x / zone + 1) * zone, at.y});
  }
  void EndLine() { surface_.SetPrintPosition({0, surface_.PrintPosition().y + metrics_.lineHeight}); }
  void MoveDown(int pixels) { surface_.SetPrintPosition({0, surface_.PrintPosition().y + pixels}); }

 private:
  DrawingSurface& surface_;
  const RecordLayoutMetrics& metrics_;
};

std::string KindText(int kind) {
  if (IsValidExerciseKind(kind)) return KindName(kind);
  return "（練習の種類" + StandardNumber(kind) + "）";
}

// What the detailed display draws for one question's entry index.
void DrawRecordedEntry(DrawingSurface& surface, DrawTarget& target, int entryIndex,
                       const std::vector<ExerciseEntry>& exerciseList) {
  if (entryIndex >= 1 && static_cast<std::size_t>(entryIndex) <= exerciseList.size()) {
    DrawJamoText(target, exerciseList[static_cast<std::size_t>(entryIndex) - 1].Stem + "ㄷㅏ"_jamo);
    return;
  }
  // The index lies beyond the exercise list loaded now: say so in place of the word.
  surface.SetPrintPosition({target.PenX, target.PenY});
  surface.PrintText("（問題" + StandardNumber(entryIndex) + "は今の練習問題にありません）");
  target.PenX = static_cast<int16_t>(surface.PrintPosition().x);
}

}  // namespace

RecordDate TodayRecordDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string FormatRecordDate(const RecordDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.Month, date.Day, date.Year);
  return text;
}

std::string StandardNumber(long long value) {
  const std::string digits =
      std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string EncodeRecordBlock(const DrillRecord& record) {
  std::string block = record.Date + kLineEnd;
  std::string kind = StandardNumber(record.Kind);
  if (record.Review && kind.front() == ' ') kind.front() = '+';  // the review mark; the number stays the kind
  block += kind + kLineEnd;
  block += StandardNumber(record.CorrectCount) + kLineEnd;
  for (const auto& question : record.Questions)
    block += PadToNextZone(StandardNumber(question.EntryIndex)) + StandardNumber(question.Result) + kLineEnd;
  return block;
}

RecordFile ParseRecordFile(std::string_view content, const RecordProgress& progress) {
  return RecordFileParser(content, progress).Parse();
}

RecordFile ReadRecordFile(const std::string& path, const RecordProgress& progress) {
  RecordFile file;
  const RecordFileAccess access = InspectRecordFile(path);
  if (!access.error.empty()) {
    file.error = access.error;
    return file;
  }
  if (!access.exists) {
    file.error = "学習記録ファイル「" + path + "」を読めません（ファイルがありません）";
    return file;
  }
  if (!access.regular || access.size > kMaxRecordFileBytes) {
    file.error = access.regular ? TooLargeMessage(path) : NotRegularMessage(path);
    return file;
  }
  std::string content;
  if (std::string error = ReadRecordFileContent(access.target, content); !error.empty()) {
    file.error = error;
    return file;
  }
  return ParseRecordFile(content, progress);
}

std::string RecordFilePathFor(const std::string& chosenName) {
  const std::string extension = std::filesystem::path(chosenName).extension().string();
  const bool isRecordFile = extension.size() == 4 &&
                            std::equal(extension.begin(), extension.end(), kRecordExtension,
                                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return isRecordFile ? chosenName : chosenName + kRecordExtension;
}

LearnerFileCheck CheckLearnerFile(const std::string& chosenName, int recordMode) {
  if (std::string refusal = CheckLearnerName(chosenName); !refusal.empty()) return {refusal, {}};
  const std::string path = RecordFilePathFor(chosenName);
  const RecordFileAccess access = InspectRecordFile(path);
  if (std::string refusal = WriteRefusal(path, access); !refusal.empty()) return {refusal, {}};
  if (recordMode != kRecordAfresh || !access.exists || access.size == 0) return {};
  std::string content;
  if (std::string error = ReadRecordFileContent(access.target, content); !error.empty()) return {error, {}};
  const RecordFile file = ParseRecordFile(content);
  std::string question = "「" + path + "」には";
  if (!file.problems.empty() || file.bytesAfterEndMark > 0)
    question +=
        "読める学習記録が" + std::to_string(file.blocks.size()) + "回分あり、読めない部分（" +
        (file.problems.empty() ? "ファイル終端記号の後" : "第" + StandardNumber(file.problems[0].block) + "件目") +
        "）もあります。";
  else if (!file.blocks.empty())
    question += std::to_string(file.blocks.size()) + "回分の学習記録があります。";
  else
    question += "学習記録として読めない内容があります。";
  return {{}, question + "記録を消して新しく始めますか？"};
}

RecordWriteResult WriteDrillRecord(std::string& exerciseFileName, int& recordMode, const DrillRecord& record) {
  if (recordMode != kRecordAfresh && recordMode != kRecordAppend) return {};
  if (std::filesystem::path(exerciseFileName).filename().empty()) {
    // With no name (the chooser was cancelled) the file would be called only
    // ".scr": store nothing and leave record mode instead.
    recordMode = kRecordOff;
    return {false, "学習者名が登録されていないため、今回の結果は記録されませんでした（記録モードを終了します）"};
  }
  if (std::string refusal = CheckLearnerName(exerciseFileName); !refusal.empty()) {
    recordMode = kRecordOff;  // no drill could be stored under this name
    return {false, refusal};
  }
  exerciseFileName = RecordFilePathFor(exerciseFileName);
  const std::string block = EncodeRecordBlock(record);
  const std::string& path = exerciseFileName;
  const RecordFileAccess access = InspectRecordFile(path);
  if (std::string refusal = WriteRefusal(path, access); !refusal.empty()) return {false, refusal};
  const std::string notWritten = "学習記録ファイル「" + path + "」に書き込めませんでした";

  if (recordMode == kRecordAfresh) {
    if (!ReplaceRecordFile(access, block)) return {false, notWritten};
    recordMode = kRecordAppend;
    return {true, {}};
  }

  if (!access.exists || access.size == 0) {
    if (!AppendToRecordFile(access.target, block)) return {false, notWritten};
    return {true, {}};
  }
  std::string content;
  if (std::string error = ReadRecordFileContent(access.target, content); !error.empty())
    return {false, error + "。記録を追加しませんでした"};
  const RecordFile file = ParseRecordFile(content);
  if (!file.problems.empty())
    return {false, "学習記録ファイル「" + path + "」が壊れているため、記録を追加しませんでした（" +
                       file.problems[0].message + "）"};
  if (content.size() + block.size() + 2 > kMaxRecordFileBytes)
    return {false, "学習記録ファイル「" + path + "」が大きくなりすぎるため（" +
                       std::to_string(kMaxRecordFileBytes >> 20) + " MB まで）、記録を追加しませんでした"};
  // The new block goes where the reader sees the end: before a Ctrl+Z end
  // mark (the bytes after it stay as they are), on lines of its own also
  // when the last line has lost its line end (edited by hand).
  const std::size_t end = content.size() - file.bytesAfterEndMark;
  const bool needsLineEnd = end > 0 && content[end - 1] != '\n' && content[end - 1] != '\r';
  const std::string added = needsLineEnd ? kLineEnd + block : block;
  if (file.bytesAfterEndMark == 0) {
    if (!AppendToRecordFile(access.target, added)) return {false, notWritten};
    return {true, {}};
  }
  content.insert(end, added);
  if (!ReplaceRecordFile(access, content)) return {false, notWritten};
  return {true, {}};
}

void DrawRecordHeader(DrawingSurface& surface, const RecordLayoutMetrics& metrics, const DrillRecord& record) {
  PrintCursor cursor(surface, metrics);
  cursor.Print("学習日：" + record.Date);
  cursor.NextZone();
  cursor.Print(KindText(record.Kind));
  cursor.NextZone();
  cursor.Print(StandardNumber(record.CorrectCount) + "問正解です");
  cursor.EndLine();
}

void DrawDetailedRecord(DrawingSurface& surface, DrawTarget& target, const RecordLayoutMetrics& metrics,
                        const DrillRecord& record, const std::vector<ExerciseEntry>& exerciseList) {
  PrintCursor cursor(surface, metrics);
  target.DrawWindow = &surface;
  DrawRecordHeader(surface, metrics, record);
  cursor.MoveDown(kDetailedLineGap);
  for (int i = 1; i <= kQuestionsPerDrill; ++i) {
    const RecordedQuestion& question = record.Questions[static_cast<std::size_t>(i) - 1];
    std::string number = "(";  // appended, not "literal" + string&& (a false -Wrestrict of GCC 12)
    number += StandardNumber(i);
    number += ')';
    cursor.Print(number);
    const Point at = surface.PrintPosition();
    target.PenX = static_cast<int16_t>(at.x + kPenGap);
    target.PenY = static_cast<int16_t>(at.y);
    DrawRecordedEntry(surface, target, question.EntryIndex, exerciseList);
    surface.SetPrintPosition({target.PenX + kPenGap, target.PenY});
    cursor.Print(ResultMark(question.Result));
    cursor.EndLine();
    cursor.MoveDown(kDetailedLineGap);
  }
}

void ShowRecords(RecordDisplayHost& host, const std::string& fileName, int displayMode,
                 const std::vector<ExerciseEntry>& exerciseList) {
  const RecordFile file =
      ReadRecordFile(fileName, [&host](std::size_t done, std::size_t total) { host.ShowProgress(done, total); });
  if (!file.readable) {
    host.Beep();
    host.ShowMessage(file.error);
    return;
  }
  if (file.blocks.empty() && file.problems.empty() && file.bytesAfterEndMark == 0) {
    host.Beep();
    host.ShowMessage(kNoRecordsMessage);
    return;
  }
  // What could not be shown is named once the blocks have been.
  const auto showProblems = [&] {
    for (const auto& problem : file.problems) host.ShowMessage(problem.message);
    if (file.bytesAfterEndMark > 0)
      host.ShowMessage("学習記録ファイル「" + fileName + "」のファイル終端記号（Ctrl+Z）の後の " +
                       std::to_string(file.bytesAfterEndMark) + " バイトは読みません");
  };
  const RecordLayoutMetrics metrics = host.Metrics();
  if (displayMode == kDisplaySimple) {
    for (const auto& record : file.blocks) {
      // A full window: the next page after the learner's Yes.
      const int y = host.Surface().PrintPosition().y;
      if (metrics.pageHeight > 0 && y > 0 && y + metrics.lineHeight > metrics.pageHeight) {
        if (!host.AskYesNo(kContinueQuestion)) return;
        host.Clear();
      }
      DrawRecordHeader(host.Surface(), metrics, record);
    }
    showProblems();
    host.ShowMessage(kSimpleDoneMessage);
    return;
  }
  if (displayMode == kDisplayDetailed) {
    for (const auto& record : file.blocks) {
      DrawDetailedRecord(host.Surface(), host.Target(), metrics, record, exerciseList);
      if (!host.AskYesNo(kContinueQuestion)) return;
      host.Clear();
    }
    showProblems();
    host.ShowMessage(kDetailedDoneMessage);
  }
}

std::string DescribeExerciseFileProblems(const std::string& fileName, const ExerciseFile& file) {
  if (file.problems.empty()) return {};
  constexpr std::size_t kShown = 5;
  std::string message = "練習問題ファイル「" + fileName + "」に問題があります：";
  for (std::size_t i = 0; i < file.problems.size() && i < kShown; ++i) {
    const auto& problem = file.problems[i];
    message +=
        "\n第" + StandardNumber(problem.entry) + "問（" + std::to_string(problem.line) + " 行目）：" + problem.message;
  }
  if (file.problems.size() > kShown)
    message += "\nほか" + StandardNumber(static_cast<long long>(file.problems.size() - kShown)) + "件";
  return message;
}

std::string LoadExerciseList(const std::string& fileName, std::vector<ExerciseEntry>& list) {
  if (fileName.empty()) return {};
  ExerciseFile file = LoadExerciseFile(fileName);
  if (!file.readable) return file.error;
  list = std::move(file.entries);
  return DescribeExerciseFileProblems(fileName, file);
}

}  // namespace mestul
