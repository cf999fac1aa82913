// The windows of the program: each a top-level window placed from its
// designed twips, with a menu bar, labels and a
// persistent drawing surface; loaded once on first use, with events for
// activation and for each typed character.
//
// "Activation" means becoming the active window of this program coming from
// another of its windows (or for the first time): switching to another
// program and back, or closing a message box or the input box, is not an
// activation.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "hangul/typing.h"
#include "ui/platform/surface_widget.h"
#include "ui/platform/twips.h"

namespace mestul {

// Notes that a window of the program became active; true when it is a
// different window from the one active before (an activation).
bool NoteProgramWindowActivated(const QWidget* window);
// Brings a window to the front and makes it the active window.
void RaiseAndActivate(QWidget& window);
// Forgets the window that was active (for tests that start afresh).
void ResetProgramWindowActivation();

// A label control: caption, colours, alignment, designed geometry.
struct LabelDesign {
  const char* name;
  QString caption;
  TwipsRect rect;
  QColor textColor;
  QColor backColor;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

class ProgramWindow : public QMainWindow {
  Q_OBJECT

 public:
  ProgramWindow(const QString& name, const QString& caption, TwipsRect design, QWidget* parent = nullptr);

  SurfaceWidget& Surface() { return *surface_; }
  const SurfaceWidget& Surface() const { return *surface_; }

  // A label on the drawing surface, in the window's label font.
  QLabel* AddLabel(const LabelDesign& design);
  // The font labels get unless told otherwise.
  static QFont LabelFont();
  // The program's Japanese font at a point size (drawn at 96 dpi).
  static QFont JapaneseFont(double points);

  // Loads the window if it has not been loaded yet (once for the run).
  void EnsureLoaded();
  bool IsLoaded() const { return loaded_; }
  // Shows the window (not modal), in front, and makes it the active window.
  void ShowWindow();
  void HideWindow() { hide(); }

  // Makes this a typing window for text that does not come key by key: text
  // committed by the desktop's input method and text pasted from the
  // clipboard (Ctrl+V, or the クリップボードから入力 item added at the end of `menu`) are
  // typed as the key presses of the current keyboard mode that give their
  // jamo, each through KeyPress as if typed (KeysForTypedText).  A text that
  // cannot be typed whole, or does not fit on the input line, is refused with
  // one beep and its reason, and types nothing.  The
  // Hangul the input method is composing (its preedit) is shown, underlined,
  // in the cell after the input over the drawing, not drawn into it: it is
  // not typed until the input method commits it.
  void AcceptTypedText(const TypingState& typing, const DrawTarget& pen, Beeper& beeper, QMenu& menu);
  // Types a text whole, as a commit or a paste does; a text refused beeps
  // and says why on the window's status line for a while.
  void TypeText(const QString& text);
  static constexpr int kRefusalMilliseconds = 10000;
  void PasteClipboard();

  // The 表示(&V) menu of the menu bar, made the first time it is asked for.
  QMenu& ViewMenu();
  // The zoom the window is laid out at (see platform/zoom.h).
  int Zoom() const { return zoom_; }

 signals:
  void Activated();

 protected:
  virtual void Load() {}
  virtual void Activate() {}
  // One typed character: kBackspaceKey, kEnterKey, kEscKey, else the character.
  virtual void KeyPress(char32_t) {}
  // The close button of the window's frame (or the window manager's close).
  // The window never closes by it: the program ends only through the
  // commands that end it, so each window does what its own leave command
  // does instead (nothing, unless it says otherwise).
  virtual void CloseRequested() {}

  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The drawing surface has the keyboard focus, so the input method talks to
  // it: its input-method events and queries are answered here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SurfaceWidget* surface_;
  bool loaded_ = false;
  int zoom_ = 1;
  // Lays the window out at a new zoom: its size (as it has grown), fonts and controls.
  void ZoomTo(int zoom);
  // The 拡大 item in the 表示 menu of a window that has a menu bar.
  void AddZoomMenuItem();
  QVariant TypedTextQuery(Qt::InputMethodQuery query) const;
  void GiveKeysBackToTheDrawing();
  void ShowComposing(const QString& preedit);
  // Set by AcceptTypedText: the typing state the keys are worked out from,
  // the pen (where the input method places its own windows), the beep.
  const TypingState* typedTextState_ = nullptr;
  const DrawTarget* typedTextPen_ = nullptr;
  Beeper* typedTextBeeper_ = nullptr;
};

// A small dialog with two command buttons (the continue dialogs).
struct ButtonDesign {
  const char* name;
  QString caption;
  TwipsRect rect;
};

class TwoButtonDialog : public QDialog {
  Q_OBJECT

 public:
  TwoButtonDialog(const QString& name, const QString& caption, TwipsRect design, const ButtonDesign& first,
                  const ButtonDesign& second, QWidget* parent);
  QPushButton* FirstButton() { return command1_; }   // Command1 (続ける in the continue dialogs)
  QPushButton* SecondButton() { return command2_; }  // Command2 (終了)
  // Shows the dialog (not modal) and puts the focus on the first button.
  void ShowWithFocusOnFirst();

 signals:
  void FirstClicked();
  void SecondClicked();

 protected:
  int zoom_ = 1;
  QSize designedSize_;
  QPoint offsetFromOwner_;  // its designed top left from its window's
  void ZoomTo(int zoom);
  void changeEvent(QEvent* event) override;
  void reject() override {}  // Esc does not close it: only its buttons do

 private:
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace mestul
