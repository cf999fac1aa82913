// The exercise windows' part of the shared state: the drill, the record and
// sound settings of the exercise window's menus, and the file chosen last.
#pragma once

#include <string>

#include "exercise/drill.h"
#include "exercise/record_statistics.h"
#include "exercise/records.h"

namespace mestul {

// What the end of a drill does to the learner's record file (学習記録).  The
// record files' functions take the numbers (RecordModeCode): Code() converts.
enum class RecordStep { Off = kRecordOff, Afresh = kRecordAfresh, Append = kRecordAppend };
// What the record window shows of the file chosen (学習記録の表示).
enum class RecordDisplay {
  Off = kDisplayNone,
  Simple = kDisplaySimple,
  Detailed = kDisplayDetailed,
  Chart = kDisplayChart,
};

constexpr int Code(RecordStep step) { return static_cast<int>(step); }
constexpr int Code(RecordDisplay display) { return static_cast<int>(display); }

struct ExerciseState {
  DrillState Drill;                                // ExerciseKind, QuestionNumber, CorrectCount, the ten questions
  bool SoundEnabled = false;                       // answer sounds; off whenever the exercise window loads
  RecordStep RecordMode = RecordStep::Off;         // a learner registered: afresh, then appended
  RecordDisplay DisplayMode = RecordDisplay::Off;  // the record display asked for last
  std::string ExerciseFileName;                    // the exercise or record file chosen last
  // 間違えても止まらない: the one-second flow after a wrong answer too (off:
  // the drill waits for Enter, the feedback on the window).
  bool KeepGoingAfterWrongAnswer = false;
};

}  // namespace mestul
