#include "exercise/records_display.h"

#include <algorithm>

#include "exercise/answers.h"
#include "exercise/record_words.h"
#include "exercise/records_store.h"

namespace mestul {
namespace {

constexpr int kZoneColumns = 14;  // a print zone, in average character widths
constexpr int kDetailedLineGap = 4;
constexpr int kPenGap = 10;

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
                        const DrillRecord& record, const std::vector<ExerciseEntry>& exerciseList,
                        const DrillWords* words) {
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
    // The word the drill asked when its line names it; the loaded list only for a block without one.
    if (words)
      DrawJamoText(target, (*words)[static_cast<std::size_t>(i) - 1].Stem + "ㄷㅏ"_jamo);
    else
      DrawRecordedEntry(surface, target, question.EntryIndex, exerciseList);
    surface.SetPrintPosition({target.PenX + kPenGap, target.PenY});
    cursor.Print(ResultMark(question.Result));
    // In a drill of several chosen forms, the form the question asked.
    if (words && IsDrillKind((*words)[static_cast<std::size_t>(i) - 1].Kind))
      cursor.Print("　" + KindName((*words)[static_cast<std::size_t>(i) - 1].Kind));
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
  if (HoldsNoRecords(file)) {
    host.Beep();
    host.ShowMessage(kNoRecordsMessage);
    return;
  }
  const RecordWords words = displayMode == kDisplayDetailed ? ReadRecordWords(fileName) : RecordWords{};
  const std::vector<const DrillWords*> blockWords = MatchRecordWords(file.blocks, words);
  // What could not be shown is named once the blocks have been, in one message however much it is.
  const auto showProblems = [&] {
    std::string problems = DescribeRecordFileProblems(fileName, file);
    if (std::string wordProblems = DescribeRecordWordsProblems(words); !wordProblems.empty())
      problems += (problems.empty() ? "" : "\n") + wordProblems;
    if (!problems.empty()) host.ShowMessage(problems);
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
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
      DrawDetailedRecord(host.Surface(), host.Target(), metrics, file.blocks[i], exerciseList, blockWords[i]);
      if (!host.AskYesNo(kContinueQuestion)) return;
      host.Clear();
    }
    showProblems();
    host.ShowMessage(kDetailedDoneMessage);
  }
}

}  // namespace mestul
