// The exercise drill on the page: the engines' Drill over a surface of the
// page, the exercise list and the learner's files in the module's file
// system (the learner's folder kept in the browser's IndexedDB by page.js),
// written by the very code that writes them on the desktop.
//
// The desktop pauses a second after an answer with its window still drawn;
// a page cannot stop in the middle of a call, so each pause keeps a copy of
// the surface as it is then (a frame), which page.js shows for the second
// before the surface as the call left it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise/drill.h"
#include "exercise/schedule_store.h"
#include "hangul/typing.h"
#include "pixel_surface.h"

namespace mestul::web {

class DrillView : public DrillWindow {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;
  static constexpr int kQuestionAreaTop = 24;
  static constexpr int kColumnWidth = 8;

  DrillView();

  // The exercise list of a file of the module's file system (.stm or .tsv);
  // what is wrong with it, or "".
  std::string LoadList(const std::string& path);
  int ListSize() const { return static_cast<int>(list_.size()); }
  // The learner whose record file (BASE.scr) and review schedule
  // (BASE.review) the drills write; "" for none (nothing is recorded).
  void SetLearner(const std::string& base);
  // After a wrong answer: wait for Enter (true) or go on after a second.
  void SetWaitAfterWrongAnswer(bool wait) { waitAfterWrong_ = wait; }

  // A drill of kind 1..6, or 今日の復習; false when refused (Message says why).
  bool Start(int kind);
  bool StartTodaysReview();
  // 間違えた問題をもう一度 (the last drill's mistakes) and 苦手な問題の練習 (by the learner's record).
  bool StartReview();
  bool StartWeakExercise();
  void SetMode(const std::string& name);
  // A key typed into the answer (Backspace 8); ignored with no question open.
  void Key(int code);
  // Enter: the answer judged, or the drill going on after a wrong answer.
  void Enter();
  // The O K of the summary: the surface cleared for the next drill.
  void Confirm();

  const std::string& Title() const { return title_; }
  // What a message box would say ("" for none); taken once.
  std::string TakeMessage();
  bool NextShown() const { return nextShown_; }
  bool QuestionOpen() const { return state_.QuestionOpen(); }
  bool Waiting() const { return drill_->WaitingToGoOn(); }
  // The question asked: {"number", "stem", "category", "kind"} as JSON, "null" with none open.
  std::string Question() const;
  // How the last correct form shown after a wrong answer is said.
  const std::string& LastSaid() const { return state_.LastSaid; }
  // Today's due pairs of the list, as the status line says it ("" without a learner).
  std::string DueText() const;

  PixelSurface* Screen() { return &surface_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  PixelSurface* Frame(int i) { return &frames_[static_cast<std::size_t>(i)]; }
  void DropFrames() { frames_.clear(); }

  // DrillWindow
  DrawingSurface& Surface() override { return surface_; }
  int QuestionAreaTop() const override { return kQuestionAreaTop; }
  void PrintInline(std::string_view utf8) override { surface_.PrintText(utf8); }
  void EndLine() override;
  void TabTo(int column) override;
  void Clear() override { surface_.Clear(); }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool SoundEnabled() const override { return false; }
  void PlaySound(const std::string&) override {}
  void PauseOneSecond() override { frames_.push_back(surface_); }
  void StoreDrillResult(const DrillRecord& record) override;
  void ShowNextDialog() override { nextShown_ = true; }
  void ShowMessage(const std::string& text) override { message_ = text; }
  void AnswerJudged(const ReviewKey& key, bool right) override;
  bool WaitsAfterWrongAnswer() const override { return waitAfterWrong_; }
  std::string WrongAnswerDiagnosis(const DrillQuestion& question, int kind) override;

 private:
  PixelSurface surface_;
  std::vector<PixelSurface> frames_;
  DrillState state_;
  DrawTarget draw_;
  TypingState typing_;
  KeyboardMode mode_ = KeyboardMode::Romaja;
  ClockRandomSource random_;
  std::vector<ExerciseEntry> list_;
  std::unique_ptr<Drill> drill_;
  std::string learner_;  // the record file's path without ".scr"
  ScheduleStore schedule_;
  std::string title_, message_;
  bool nextShown_ = false;
  bool waitAfterWrong_ = true;
};

}  // namespace mestul::web
