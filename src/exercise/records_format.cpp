/*
 * Turns drill records into the text blocks of a record file and back, and words what could not be
 * read. Parsing cuts the content at the first Ctrl+Z, then takes fields in turn from one reader: a
 * date and 22 numbers per block. Whole blocks are kept with their places, damaged or cut-off ones
 * become problems, and after damage reading moves on to a line that looks like a date. Encoding
 * writes the fields in the same order, so a change on one side has to be matched on the other.
 */
#include "exercise/records_format.h"

#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>

#include "exercise/answers.h"
#include "exercise/field_reader.h"

namespace mestul {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kZoneColumns = 14;  // the column the result of a question line starts at

std::string PadToNextZone(std::string text) {
  // A text that already fills a zone gets a further one, so at least one blank follows: 5
  // characters grow to 14, and 14 grow to 28.
  const std::size_t zoneEnd = (text.size() / kZoneColumns + 1) * kZoneColumns;
  text.resize(zoneEnd, ' ');
  return text;
}

constexpr char kEndMark = '\x1A';                // Ctrl+Z: the end of an old DOS text file
constexpr std::size_t kProgressStep = 1u << 20;  // bytes between progress reports

// The first field of a block in the form the program writes it: digits, "-",
// digits, "-", digits (12-19-1995).  Reading resumes at such a line after damage.
bool LooksLikeDate(std::string_view field) {
  int groups = 0;
  std::size_t digits = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '-' && digits > 0 && groups < 2) {
      // A dash needs digits before it and only two are taken, so "-12-1995" and "1-2-3-4" both
      // fail.
      ++groups;
      digits = 0;
    } else {
      return false;
    }
  }
  return groups == 2 && digits > 0;
}

std::optional<int> AsInteger(std::string_view field) {
  const DecimalNumber number = ParseDecimal(field);
  if (!number.value || *number.value < INT_MIN || *number.value > INT_MAX) return std::nullopt;
  return static_cast<int>(*number.value);
}

class RecordFileParser {
 public:
  RecordFileParser(std::string_view content, const RecordProgress& progress) : progress_(progress) {
    const std::size_t mark = content.find(kEndMark);
    if (mark != std::string_view::npos) {
      // The mark itself is not counted: with the mark at offset 2 of 6 bytes, 6 - 2 - 1 = 3 bytes
      // follow it.
      file_.bytesAfterEndMark = content.size() - mark - 1;
      content = content.substr(0, mark);
      file_.endMarkLine = LineAt(content, content.size());
    }
    // Built only after the cut, so the reader never sees the mark or what follows it.
    fields_.emplace(content);
    total_ = content.size();
  }

  RecordFile Parse() {
    file_.readable = true;
    for (int blockNumber = 1;; ++blockNumber) {
      const auto date = fields_->ReadSeparated();
      if (!date) break;
      ReportProgress();
      DrillRecord record;
      record.Date = std::string(date->text);
      std::optional<FieldReader::SeparatedField> bad;
      bool cutOff = false;
      std::string_view lastNumber;
      // Once a field is bad or missing, the later calls do nothing: the place of the first damage
      // is kept and no field beyond it is used up.
      const auto readNumber = [&](int& target) {
        if (bad || cutOff) return;
        const auto field = fields_->ReadSeparated();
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
      // Only the kind has been read so far, so lastNumber is its text. The mark has to come from
      // the text, because the integer read from "+6" is plain 6.
      record.Review = !bad && !cutOff && lastNumber.front() == '+';
      readNumber(record.CorrectCount);
      for (auto& question : record.Questions) {
        readNumber(question.EntryIndex);
        readNumber(question.Result);
      }
      // The content ran out inside the block: there is nothing to resume at, and the values read
      // so far are dropped.
      if (cutOff) {
        file_.problems.push_back({blockNumber, date->line,
                                  "学習記録の第" + StandardNumber(blockNumber) + "件目（" + std::to_string(date->line) +
                                      " 行目から）が途中で終わっています"});
        break;
      }
      if (!bad) {
        // Both lists grow together, which keeps their indexes matched; blockNumber also counts
        // damaged blocks and can run ahead of them.
        file_.blocks.push_back(std::move(record));
        file_.places.push_back({blockNumber, date->line});
        continue;
      }
      file_.problems.push_back({blockNumber, bad->line,
                                "学習記録の第" + StandardNumber(blockNumber) + "件目（" + std::to_string(date->line) +
                                    " 行目から）が壊れています（" + std::to_string(bad->line) + " 行目）"});
      // The damaged field may be the date of the next block (a short block):
      // resume at its line, but never before the line after this block's date.
      if (!fields_->ResumeAtLine(bad->lineStart, bad->line, bad->line == date->line, LooksLikeDate)) break;
    }
    if (progress_) progress_(total_, total_);
    // The result is moved out, so one parser serves one Parse call.
    return std::move(file_);
  }

 private:
  void ReportProgress() {
    if (!progress_) return;
    const std::size_t at = fields_->Position();
    // Tested once per block, after its date, so these reports come at least 1,048,576 bytes apart.
    if (at - lastReport_ < kProgressStep) return;
    lastReport_ = at;
    progress_(at, total_);
  }

  const RecordProgress& progress_;
  std::optional<FieldReader> fields_;
  std::size_t total_ = 0;
  std::size_t lastReport_ = 0;
  RecordFile file_;
};

}  // namespace

RecordDate TodayRecordDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 95 and 11 become 1995 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string FormatRecordDate(const RecordDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.Month, date.Day, date.Year);
  return text;
}

std::string StandardNumber(long long value) {
  // Negating as unsigned also works for the lowest long long, whose positive counterpart does not
  // fit the signed type.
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
  // " 123 " is padded to 14 characters, so the result's sign position is the 15th. An int takes at
  // most 12 characters here, so it always fits the first zone.
  for (const auto& question : record.Questions)
    block += PadToNextZone(StandardNumber(question.EntryIndex)) + StandardNumber(question.Result) + kLineEnd;
  return block;
}

RecordFile ParseRecordFile(std::string_view content, const RecordProgress& progress) {
  // The parser lives only for this call and the result holds its own strings, so content and
  // progress need not last longer.
  return RecordFileParser(content, progress).Parse();
}

std::string EndMarkProblem(const RecordFile& file) {
  if (file.bytesAfterEndMark == 0) return {};
  return "ファイル終端記号（Ctrl+Z）の後の " + std::to_string(file.bytesAfterEndMark) + " バイトは読みません";
}

std::string DescribeRecordFileProblems(const std::string& fileName, const RecordFile& file) {
  const std::string unread = EndMarkProblem(file);
  if (file.problems.empty() && unread.empty()) return {};
  constexpr std::size_t kShown = 5;
  std::string message = "学習記録ファイル「" + fileName + "」に読めない部分があります：";
  for (std::size_t i = 0; i < file.problems.size() && i < kShown; ++i) message += "\n" + file.problems[i].message;
  // With 7 problems, five are listed and this line reports 2 more out of 7.
  if (file.problems.size() > kShown)
    message += "\nほか " + std::to_string(file.problems.size() - kShown) + " 件（全部で " +
               std::to_string(file.problems.size()) + " 件）";
  if (!unread.empty()) message += "\n" + unread;
  return message;
}

bool HoldsNoRecords(const RecordFile& file) {
  // A RecordFile whose reading failed is empty in the same way, so readable has to be checked
  // separately.
  return file.blocks.empty() && file.problems.empty() && file.bytesAfterEndMark == 0;
}

std::string KindText(int kind) {
  if (IsStoredDrillKind(kind)) return KindName(kind);
  return "（練習の種類" + StandardNumber(kind) + "）";
}

}  // namespace mestul
