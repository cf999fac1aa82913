// Exam, the exercise window: drills are printed and drawn on it, the
// learner's typing is assembled at the pen; its menus start drills, run the
// record operations, choose the keyboard mode and switch the answer sounds.
// And Next_Ex, the small dialog confirming the end of a drill.
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

#include "exercise/drill.h"
#include "ui/platform/program_window.h"
#include "ui/platform/speaker.h"
#include "ui/session/window_context.h"

namespace mestul {

class ExerciseWindowSet;
class FormChoiceDialog;

// Next_Ex: "確認" with one button "O K".
class NextExerciseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NextExerciseDialog(QWidget* parent = nullptr);
  QPushButton* OkButton() { return command1_; }  // Command1
  // At its designed place, or just below keepClear (screen coordinates) when it would cover it.
  void ShowDialog(const QRect& keepClear = {});

  // 間違えた問題をもう一度 from the dialog (the key of the menu item, F8).
  static inline const QKeySequence kReviewKey{Qt::Key_F8};

 signals:
  void Confirmed();
  void ReviewRequested();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // as its button
  void reject() override {}                      // Esc does not close it

 private:
  QPushButton* command1_;
  const QPoint designedPosition_{TwipsToPixels(4545), TwipsToPixels(6675)};
};

class ExamWindow : public ProgramWindow {
  Q_OBJECT

 public:
  ExamWindow(WindowContext& context, ExerciseWindowSet& windows);
  ~ExamWindow() override;

  // 苦手な問題の練習 and 間違えた問題をもう一度 (F1 to F6 start the drills).
  static inline const QKeySequence kWeakDrillKey{Qt::Key_F9};
  // 今日の復習: the learner's due (word, form) pairs, then new ones.
  static inline const QKeySequence kTodaysReviewKey{Qt::Key_F10};

  // 問題ファイルを開く…: Ctrl+O, the usual key for it, is 鳴らす's in this window.
  static inline const QKeySequence kOpenExerciseFileKey{Qt::CTRL | Qt::Key_L};

  // The instruction shown when no drill runs.
  static constexpr const char* kInstruction = "学習記録か練習モードをクリックしてください";

  QLabel* TitleLabel() { return label1_; }          // Label1
  QLabel* LearnerNameCaption() { return label2_; }  // Label2, "学習者名："
  QLabel* LearnerNameLabel() { return label4_; }    // Label4: the learner's record file
  NextExerciseDialog& NextDialog() { return *next_; }
  Drill& DrillEngine() { return *drill_; }
  // 発音を聞く: the last correct form shown after a wrong answer, as it is said; a beep without one.
  void SpeakLastCorrectForm();
  QAction* SpeakItem() const { return speak_; }
  QAction* Action(const char* name) const;  // a menu item by its name

  // The pause after each answer (one second; tests shorten it).
  void SetPauseMilliseconds(int milliseconds) { pauseMilliseconds_ = milliseconds; }
  // Waits for the pause without handling user input; the window keeps being painted.
  void PauseOneSecond();

  // The menu actions.
  void StartExercise(int kind);
  // 活用形を選んで練習…: the choice of forms (the learner's, or the settings'
  // without a learner), then the drill over the forms chosen.
  void ChooseForms();
  FormChoiceDialog& FormChoice();  // made on first use
  void StartChosenForms(const std::vector<int>& kinds);
  // The forms remembered: beside the learner's record file while one is
  // registered, in the program's settings otherwise (the six before any choice).
  std::vector<int> RememberedForms();
  void RememberForms(const std::vector<int>& kinds);
  static constexpr const char* kChosenFormsSetting = "exercise/chosenForms";
  void StartWeakExercise();  // 苦手な問題の練習: weighted by the registered learner's record file
  void StartReview();        // 間違えた問題をもう一度: the last drill's wrong questions
  void StartTodaysReview();  // 今日の復習: by the registered learner's review schedule
  // The count of the pairs due today, in the status bar left of the layout (hidden when empty).
  void ShowDueCount(const QString& text);
  QLabel* DueLine() { return dueLine_; }
  void OpenExerciseFile();  // 問題ファイルを開く…: the chooser loads another exercise file
  void QuitExam();
  void ChooseLearner();  // 学習者…: a learner of the program's own folder, by name
  void RegisterLearner();
  void AddToRecord();
  void ShowSimpleRecords();
  void ShowDetailedRecords();
  void ShowRecordChart();  // 学習記録のグラフ表示: the chooser, then the record window's chart
  void EndRecordMode();
  void SetSound(bool on);
  // F7: the conjugation table of the next word answered wrong in the last drill (a beep when none).
  void ShowWrongWordTable();

  // Added to the feedback of a wrong answer that is a dictionary word all the same.
  static constexpr const char* kRealWordNote = "（実在する別の形です）";

 protected:
  void Load() override;
  void Activate() override;
  void KeyPress(char32_t key) override;
  void CloseRequested() override;  // as 練習モード終了

 private:
  class DrillAdapter;
  void ClearForNewDrill();  // Next_Ex and the window's drawing go
  // Leaving the window (練習モード終了, its frame closed, a record display)
  // or loading another exercise file ends a drill under way: nothing is
  // stored for it, no question waits unseen, and the window shows the
  // instruction again.  (Naming a learner meanwhile keeps the drill going.)
  void EndDrill();
  void MakeRoomFor(int bottom);  // grows the window so that the drawing down to `bottom` shows
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut);
  QString WrongAnswerNote();  // with 辞書チェック: kRealWordNote, the missing notice (once) or ""

  WindowContext& context_;
  ExerciseWindowSet& windows_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label4_;
  QLabel* dueLine_;
  QAction* soundOn_ = nullptr;
  QAction* soundOff_ = nullptr;
  QAction* keepGoing_ = nullptr;  // 間違えても止まらない: the one-second flow after every answer
  NextExerciseDialog* next_;
  std::unique_ptr<DrillAdapter> adapter_;
  FormChoiceDialog* formChoice_ = nullptr;  // a child of this window
  ClockRandomSource random_;
  std::unique_ptr<Drill> drill_;
  QAction* speak_ = nullptr;  // 発音を聞く (Ctrl+P)
  KoreanSpeaker speaker_;
  int pauseMilliseconds_ = 1000;
  bool pausing_ = false;
  bool leaveAfterPause_ = false;  // the frame was closed during the pause
  int lastWrongTable_ = 0;        // the question whose word F7 showed last
  // F8 in Next_Ex: the review starts once the window is back (and cleared).
  static constexpr int kActivationWaitMilliseconds = 300;
  bool reviewAfterActivation_ = false;
};

}  // namespace mestul
