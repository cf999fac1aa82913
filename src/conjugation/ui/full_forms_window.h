// The 全活用表 window: every form of the predicate the conjugation table
// window has just built, grouped, each word in the program's glyphs with the
// change its stem went through and, with 辞書チェック, the dictionary's "?".
// Keyboard only: PageDown, Space and → page on, PageUp, Backspace and ← back,
// Home and End to the first and last page, Esc or Enter back to the table.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "conjugation/full_forms_layout.h"
#include "platform/program_window.h"
#include "session/window_context.h"

namespace mestul {

class FullFormsWindow : public ProgramWindow {
  Q_OBJECT

 public:
  // `back` is called when the learner leaves the window (Esc, Enter, the frame's close).
  FullFormsWindow(WindowContext& context, std::function<void()> back);

  // Builds every form of base as part and shows the first page.
  void ShowForms(const JamoString& base, PartOfSpeech part);

  std::size_t PageCount() const { return pages_.size(); }
  std::size_t Page() const { return page_; }
  const std::vector<BuiltForm>& Forms() const { return forms_; }

  static inline const QString kMarkLegend = QStringLiteral("?：辞書にない形");

 protected:
  void KeyPress(char32_t code) override;
  void keyPressEvent(QKeyEvent* event) override;
  void CloseRequested() override { Leave(); }

 private:
  void GoTo(std::size_t page);
  void DrawPage();
  void PrintPendingMarks();
  void Leave();
  SheetSize Size() const;

  WindowContext& context_;
  std::function<void()> back_;
  JamoString base_;
  PartOfSpeech part_ = PartOfSpeech::Verb;
  std::vector<BuiltForm> forms_;
  std::vector<SheetPage> pages_;
  std::size_t page_ = 0;
  DrawTarget pen_;  // the window's own pen: the shared one stays with the typing windows
  std::optional<PendingMarks> pendingMarks_;
};

}  // namespace mestul
