// The exercise subsystem's windows for the run: Exam, FileDialog, ExScore
// and Next_Ex, made once and shown and hidden, with the exercise list they
// share and the record step at the end of a drill.  Exam is made with the
// set; the file chooser and the record window when they are first shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"
#include "exercise/records.h"
#include "exercise/schedule_store.h"
#include "ui/session/exercise_windows.h"

namespace mestul {

class ExamWindow;
class FileDialogWindow;
class RecordWindow;
class LearnerDialog;

class ExerciseWindowSet : public ExerciseWindows {
 public:
  explicit ExerciseWindowSet(WindowContext& context);
  ~ExerciseWindowSet() override;

  // ExerciseWindows (the start window's 練習問題)
  void OpenExamWithFile(const std::string& fileName) override;
  void ShowFileChooser() override;
  void ShowExam() override;
  QWidget* ExamWindow() override;

  mestul::ExamWindow& Exam() { return *exam_; }
  FileDialogWindow& Chooser();  // made on first use
  RecordWindow& Records();      // made on first use

  // The exercise list (entry i at [i - 1]).
  std::vector<ExerciseEntry>& ExerciseList() { return exerciseList_; }
  // Loads the named exercise file into the list; a problem is shown in a message.
  void LoadExerciseList(const std::string& fileName);

  // The record operations' chooser (pattern "*.scr"; the first record file
  // selected when selectFirst, which the displays ask for: they propose the
  // registered learner's own record file instead, when there is one).
  void ShowFileChooserForRecords(bool selectFirst);
  // 学習者名の登録's chooser: "*.scr", the name box empty.
  void ShowFileChooserForNewLearner();
  // 学習者: the learners kept in LearnersFolder(), chosen or added by name;
  // the learner's results are added to their record file from then on.
  void ShowLearnerDialog();
  LearnerDialog& Learners();  // made on first use
  void UseLearner(const std::string& recordFile);
  void ShowRecordWindow();
  // The chooser for loading another exercise file ("*.stm"), whatever the
  // record and display modes are; they stay as they are.
  void ShowFileChooserForExerciseFile();
  // Loads the chosen exercise file; drill results keep going to the learner's file.
  void LoadChosenExerciseFile(const std::string& fileName);

  // The learner-name field of Exam while record mode is on: the learner's
  // name (the record file's name without its folder and ".scr"), the record
  // file's full name as its tooltip.
  void SetLearnerName(const std::string& fileName);
  void ClearLearnerName();
  const std::string& LearnerFile() const { return learnerFile_; }

  // The record step of a drill's end, by RecordMode; failures are shown.
  // The record step; words: what the block's questions asked, for the words file.
  void StoreDrillResult(const DrillRecord& record, const std::optional<DrillWords>& words);
  // After a record display: drill results keep going to the learner's own file.
  void RestoreLearnerFile();

  // The registered learner's review schedule (schedule_store.h): read when
  // the learner is named, every judged answer into it while one is.
  const ScheduleStore& Schedule() const { return schedule_; }
  bool HasLearner() const { return !learnerFile_.empty(); }
  void RecordAnswer(const ReviewKey& key, bool right);
  // Exam's count of the pairs due today (hidden without a learner).
  void ShowDueCount();
  // The learner's day (the local date; tests set their own clock).
  StudyDay Today() const { return clock_(); }
  void SetClock(std::function<StudyDay()> clock) { clock_ = std::move(clock); }

 private:
  WindowContext& context_;
  std::vector<ExerciseEntry> exerciseList_;
  std::string learnerFile_;
  std::string loadedExerciseFile_;  // the file the exercise list was last read from
  ScheduleStore schedule_;
  std::string lastScheduleFailure_;
  std::string lastWordsFailure_;
  std::function<StudyDay()> clock_ = LocalStudyDay;
  std::unique_ptr<mestul::ExamWindow> exam_;
  std::unique_ptr<FileDialogWindow> chooser_;
  std::unique_ptr<RecordWindow> records_;
  LearnerDialog* learners_ = nullptr;  // a child of Exam
};

}  // namespace mestul
