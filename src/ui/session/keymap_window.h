// The キー配列 window: the keyboard of the keyboard mode in force, each key
// with its letter and the jamo it types drawn in the program's glyphs (the
// Shift layer in its own colour above), and the vowels typed with several
// keys; for 発音ローマ字 its letters for initials, vowels and finals.  It is a tool window that stands beside the
// typing window and never takes the keyboard from it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "hangul/keymap.h"
#include "ui/platform/surface_widget.h"

namespace mestul {

class KeymapWindow : public QWidget {
  Q_OBJECT

 public:
  KeymapWindow();

  // Draws the map of a mode (at once, whenever the mode changes).
  void ShowMode(KeyboardMode mode);
  KeyboardMode Mode() const { return map_.mode; }
  const Keymap& Map() const { return map_; }

  // Moves the window beside `typing` (right of it where the screen has room,
  // else below, left or above it) and keeps it above that window and beside
  // it when it is moved; it is hidden while that window is hidden.
  void PlaceBeside(QWidget& typing);
  QWidget* Beside() const { return beside_; }

  SurfaceWidget& Surface() { return *surface_; }
  // The 16x16 cell where a key's jamo is drawn: in the lower half of its key
  // for an unshifted key, in the upper half for a shifted one; none for a key
  // the drawn keyboard does not have.
  std::optional<Point> JamoCell(char key) const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Draw();
  // The window and its drawing sized for a drawing of width x height designed pixels.
  void FitDrawing(int width, int height);
  void PrintTitle();
  void DrawKeyboard();
  void DrawRomaja();
  void DrawSequences(int top);
  void DrawJamo(Point at, char32_t jamo, int color);

  Keymap map_;
  SurfaceWidget* surface_;
  QPointer<QWidget> beside_;       // the window may go before the map
  bool hiddenWithWindow_ = false;  // hidden because that window was: shown again with it
};

}  // namespace mestul
