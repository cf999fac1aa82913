// The analysis window AnalConj and its continue dialog A_Continue: the
// learner chooses the kind of form from the work menu, types the form, and
// Enter prints every base form it can come from below the input.
#pragma once

#include <QAction>
#include <QLabel>
#include <optional>

#include "analysis/analysis_output.h"
#include "ui/platform/program_window.h"
#include "ui/platform/speaker.h"
#include "ui/session/window_context.h"

namespace mestul {

class AnalysisWindow : public ProgramWindow {
  Q_OBJECT

 public:
  explicit AnalysisWindow(WindowContext& context);

  static inline const QString kStartTitle = QStringLiteral("《活用形を入力すると原形を表示します》");

  QLabel* TitleLabel() const { return label1_; }                  // Label1
  QLabel* PromptLabel() const { return label2_; }                 // Label2
  QLabel* FormLabel() const { return label3_; }                   // Label3, "活用形："
  TwoButtonDialog& ContinueDialog() { return *continueDialog_; }  // A_Continue
  int AnalysisKind() const { return analysisKind_; }

  QAction* Ending = nullptr;
  QAction* Attributive = nullptr;  // the item named PreNoninal
  QAction* Condition = nullptr;
  QAction* AnyEnding = nullptr;  // すべての語尾の分析
  QAction* AnalQuit = nullptr;
  QAction* Speak3 = nullptr;      // 発音を聞く: greyed, with what to install, without espeak-ng
  ModeMenuItems KeyMode3;         // Roman3, KOA3, Korean3
  QAction* DictCheck3 = nullptr;  // 辞書チェック

  // The pronunciation line printed under the typed form: the prefix, the
  // pronunciation in brackets and the rules that made it ("発音 [조타] 激音化").
  static inline const QString kPronunciationPrefix = QStringLiteral("発音 [");
  // The pronunciation of the form analysed last (Hangul), empty when none is shown.
  const QString& PronouncedForm() const { return pronouncedForm_; }

  // The legend printed below an analysis with a ★ (a base form the dictionary knows).
  static inline const QString kMarkLegend = QStringLiteral("★：辞書にある原形");

 protected:
  void Load() override;
  void Activate() override;
  void KeyPress(char32_t code) override;
  void CloseRequested() override;  // as 分析モード終了

 private:
  void ResetInput();  // InputJamo "", state 1, pen at the input start
  void ChooseKind(int kind, const QString& title);
  void Analyze();
  void ContinueWithNextForm();  // 続ける
  void BackToChooseAJob();      // 終了
  void Leave();                 // 分析モード終了
  void PrintPendingMarks();     // the ★ of the analysis shown, once the dictionary is loaded
  void PrintPronunciation(const AnalysisResult& result);  // under the typed form, when it is a word
  void UpdateSpeakItem();                                 // 発音を聞く enabled where espeak-ng is installed

  WindowContext& context_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  TwoButtonDialog* continueDialog_;
  int analysisKind_ = 0;
  std::optional<PendingMarks> pendingMarks_;  // none once printed, or when the analysis is cleared
  KoreanSpeaker speaker_;
  QString pronouncedForm_;
};

}  // namespace mestul
