// The conjugation table window and its continue dialog keizoku: the learner
// types a base form after "原形：", Enter asks its part of speech and draws
// the six rows of its conjugation table.
#pragma once

#include <QLabel>
#include <memory>
#include <optional>

#include "conjugation/stem.h"
#include "platform/program_window.h"
#include "session/window_context.h"

namespace mestul {

class FullFormsWindow;

class ConjugationWindow : public ProgramWindow {
  Q_OBJECT

 public:
  explicit ConjugationWindow(WindowContext& context);
  ~ConjugationWindow() override;

  // The window's font size in points (TableFontSize is read from it on loading).
  static constexpr int kFontPoints = 14;

  // PenX := Label2's left + its width + 10; PenY := Label2's top.
  void PlacePenAtInput();
  // Builds and draws the whole table for base, then shows keizoku.
  void ShowConjugationTable(const JamoString& base);
  // The table of base with its part of speech known (no question asked), for
  // a word another window names; 終了 then closes the window and goes nowhere.
  void ShowTableOf(const JamoString& base, PartOfSpeech part);

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  TwoButtonDialog& keizoku() { return *continueDialog_; }
  ModeMenuItems KeyMode2;            // Roman2, KOA2, Korean2
  QAction* DictCheck2 = nullptr;     // 辞書チェック
  QAction* FullFormsItem = nullptr;  // 全活用表 (F6): every form of the predicate just built
  static inline const QKeySequence kFullFormsKey{Qt::Key_F6};
  // Opens the 全活用表 of the table shown; a beep when no table is shown.
  void OpenFullForms();
  FullFormsWindow* FullForms() const { return fullForms_.get(); }

  // The legend printed below a table with a "?" (a form the dictionary does not know).
  static inline const QString kMarkLegend = QStringLiteral("?：辞書にない形");

 protected:
  void Load() override;
  void Activate() override;
  void KeyPress(char32_t code) override;
  void CloseRequested() override { LeaveTable(); }  // as keizoku's 終了

 private:
  void ResetInput();
  void NoteStemFacts(const JamoString& base);  // the shared stem facts of base
  void DrawTable(const JamoString& base, const QString& partAnswer);
  void ContinueWithNextWord();  // 続ける
  void LeaveTable();            // 終了
  void PrintPendingMarks();     // the "?" of the table shown, once the dictionary is loaded

  WindowContext& context_;
  QLabel* label1_;
  QLabel* label2_;
  TwoButtonDialog* continueDialog_;
  std::optional<PendingMarks> pendingMarks_;  // none once printed, or when the table is cleared
  bool shownForOtherWindow_ = false;          // ShowTableOf: 終了 does not go back to Home
  struct PendingTable {
    JamoString base;
    PartOfSpeech part;
  };
  std::optional<PendingTable> pendingTable_;  // ShowTableOf's, drawn on activation
  std::optional<PendingTable> shownTable_;    // the predicate of the table on the window, for the 全活用表
  std::unique_ptr<FullFormsWindow> fullForms_;
  bool backFromFullForms_ = false;  // the activation that follows keeps the table
};

}  // namespace mestul
