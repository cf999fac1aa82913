#include "exercise/records.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "exercise/answers.h"
#include "exercise/field_reader.h"
#include "exercise/text_file.h"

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

class RecordFileParser {
 public:
  explicit RecordFileParser(std::string_view content) : reader_(content) {}

  RecordFile Parse() {
    file_.readable = true;
    while (!reader_.AtEnd()) {
      DrillRecord record;
      const int blockNumber = static_cast<int>(file_.blocks.size()) + 1;
      if (!ReadBlock(record, blockNumber)) break;
      file_.blocks.push_back(record);
    }
    return std::move(file_);
  }

 private:
  bool ReadBlock(DrillRecord& record, int blockNumber) {
    auto date = reader_.ReadWord();  // blanks separate the date from what follows, too
    if (!date || date->unterminatedQuote) return CutOff(blockNumber);
    record.Date = date->text;
    if (!ReadNumber(record.Kind, blockNumber) || !ReadNumber(record.CorrectCount, blockNumber)) return false;
    for (auto& question : record.Questions)
      if (!ReadNumber(question.EntryIndex, blockNumber) || !ReadNumber(question.Result, blockNumber)) return false;
    return true;
  }

  bool ReadNumber(int& target, int blockNumber) {
    auto field = reader_.ReadInteger();
    if (!field) return CutOff(blockNumber);
    if (!field->value || *field->value < std::numeric_limits<int>::min() ||
        *field->value > std::numeric_limits<int>::max()) {
      file_.problems.push_back({blockNumber, "学習記録の第" + StandardNumber(blockNumber) +
                                                 "件目が壊れています（" + std::to_string(reader_.Line()) +
                                                 " 行目付近）。それ以降の記録は表示できません"});
      return false;
    }
    target = static_cast<int>(*field->value);
    return true;
  }

  bool CutOff(int blockNumber) {
    file_.problems.push_back(
        {blockNumber, "学習記録の第" + StandardNumber(blockNumber) + "件目が途中で終わっています"});
    return false;
  }

  FieldReader reader_;
  RecordFile file_;
};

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
  const std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                      : static_cast<unsigned long long>(value));
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string EncodeRecordBlock(const DrillRecord& record) {
  std::string block = record.Date + kLineEnd;
  block += StandardNumber(record.Kind) + kLineEnd;
  block += StandardNumber(record.CorrectCount) + kLineEnd;
  for (const auto& question : record.Questions)
    block += PadToNextZone(StandardNumber(question.EntryIndex)) + StandardNumber(question.Result) + kLineEnd;
  return block;
}

RecordFile ParseRecordFile(std::string_view content) { return RecordFileParser(content).Parse(); }

RecordFile ReadRecordFile(const std::string& path) {
  auto content = ReadWholeFile(path);
  if (!content) {
    RecordFile file;
    file.error = "学習記録ファイル「" + path + "」を読めません";
    return file;
  }
  return ParseRecordFile(*content);
}

std::string RecordFilePathFor(const std::string& chosenName) {
  return chosenName.find(kRecordExtension) == std::string::npos ? chosenName + kRecordExtension : chosenName;
}

int RecordedDrillCount(const std::string& chosenName) {
  const std::string path = RecordFilePathFor(chosenName);
  if (!std::filesystem::is_regular_file(path)) return 0;
  return static_cast<int>(ReadRecordFile(path).blocks.size());
}

std::string EmptyRecordFileQuestion(const std::string& chosenName, int drills) {
  return "「" + RecordFilePathFor(chosenName) + "」には" + std::to_string(drills) +
         "回分の学習記録があります。記録を消して新しく始めますか？";
}

RecordWriteResult WriteDrillRecord(std::string& exerciseFileName, int& recordMode, const DrillRecord& record) {
  if (recordMode != kRecordAfresh && recordMode != kRecordAppend) return {};
  if (exerciseFileName.find(kRecordExtension) == std::string::npos) {
    // With no name (the chooser was cancelled) the file would be called only
    // ".scr": store nothing and leave record mode instead.
    if (std::filesystem::path(exerciseFileName).filename().empty()) {
      recordMode = kRecordOff;
      return {false, "学習者名が登録されていないため、今回の結果は記録されませんでした（記録モードを終了します）"};
    }
    exerciseFileName += kRecordExtension;
  }
  const std::string block = EncodeRecordBlock(record);
  const std::string& path = exerciseFileName;

  if (recordMode == kRecordAfresh) {
    if (!ReplaceFile(path, block)) return {false, "学習記録ファイル「" + path + "」に書き込めませんでした"};
    recordMode = kRecordAppend;
    return {true, {}};
  }

  std::string appended = block;
  if (std::filesystem::exists(path)) {
    const auto content = ReadWholeFile(path);
    if (!content) return {false, "学習記録ファイル「" + path + "」を読めないため、記録を追加しませんでした"};
    if (!ParseRecordFile(*content).problems.empty())
      return {false, "学習記録ファイル「" + path + "」の記録が壊れているため、記録を追加しませんでした"};
    // A file whose last line has lost its line end (edited by hand) still gets
    // the new block on lines of its own.
    if (!content->empty() && content->back() != '\n' && content->back() != '\r') appended = kLineEnd + block;
  }
  if (!AppendToFile(path, appended)) return {false, "学習記録ファイル「" + path + "」に書き込めませんでした"};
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
  const RecordFile file = ReadRecordFile(fileName);
  if (!file.readable) {
    host.Beep();
    host.ShowMessage(file.error);
    return;
  }
  if (file.blocks.empty() && file.problems.empty()) {
    host.Beep();
    host.ShowMessage(kNoRecordsMessage);
    return;
  }
  const RecordLayoutMetrics metrics = host.Metrics();
  if (displayMode == kDisplaySimple) {
    for (const auto& record : file.blocks) DrawRecordHeader(host.Surface(), metrics, record);
    for (const auto& problem : file.problems) host.ShowMessage(problem.message);
    host.ShowMessage(kSimpleDoneMessage);
    return;
  }
  if (displayMode == kDisplayDetailed) {
    for (const auto& record : file.blocks) {
      DrawDetailedRecord(host.Surface(), host.Target(), metrics, record, exerciseList);
      if (!host.AskYesNo(kContinueQuestion)) return;
      host.Clear();
    }
    for (const auto& problem : file.problems) host.ShowMessage(problem.message);
    host.ShowMessage(kDetailedDoneMessage);
  }
}

std::string DescribeExerciseFileProblems(const std::string& fileName, const ExerciseFile& file) {
  if (file.problems.empty()) return {};
  constexpr std::size_t kShown = 5;
  std::string message = "練習問題ファイル「" + fileName + "」に問題があります：";
  for (std::size_t i = 0; i < file.problems.size() && i < kShown; ++i) {
    const auto& problem = file.problems[i];
    message += "\n第" + StandardNumber(problem.entry) + "問（" + std::to_string(problem.line) +
               " 行目）：" + problem.message;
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
