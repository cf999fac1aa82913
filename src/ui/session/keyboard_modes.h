// The keyboard modes and their menus: every window that takes Hangul has a
// mode menu of three items; SelectKeyboardMode switches the key strings and
// leaves the chosen mode checked in all of those menus.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "hangul/typing.h"

namespace mestul {

class KeymapWindow;

// The three items of one window's mode menu, in mode order 1..3, and the
// menu's キー配列 item.
struct ModeMenuItems {
  QPointer<QAction> roman, koa2, korean;
  QPointer<QAction> keymap;
  QAction* Item(int mode) const { return mode == 1 ? roman : mode == 2 ? koa2 : korean; }
};

// One mode item as a window designs it: control name and caption (the
// captions differ in their access keys from window to window).
struct ModeItemDesign {
  const char* name;
  QString caption;
};

class KeyboardModeSwitch {
 public:
  explicit KeyboardModeSwitch(TypingState& typing);
  ~KeyboardModeSwitch();

  // Adds a mode menu (title and name as the window designs them) to a menu
  // bar: checkable items with Ctrl+R, Ctrl+H and Ctrl+K that call
  // SelectKeyboardMode, then "キー配列(&M)" with F12, which shows the keyboard
  // map beside the menu bar's window (and hides it when it is shown).  The
  // items start with the current mode checked.
  ModeMenuItems AddModeMenu(QMenuBar& menuBar, const char* menuName, const QString& title,
                            const std::array<ModeItemDesign, 3>& items);

  // Mode 1 ローマ字, 2 変則2ﾎﾞﾙ, 3 韓国2ﾎﾞﾙ: copies the two key strings into
  // CurrentInitialKeys and CurrentVowelKeys (the syllable being typed goes on
  // with the new keys), then checks the mode's item and unchecks the other
  // two in every mode menu, the caller's first.
  void SelectKeyboardMode(int mode, const ModeMenuItems* caller = nullptr);

  // The mode whose key strings are in force (1..3).
  int CurrentMode() const;
  const std::vector<ModeMenuItems>& Menus() const { return menus_; }

  // The キー配列 window: shown beside `window` and drawn for the mode in
  // force, or hidden when it is shown.  While it is shown it follows the
  // mode at once and moves beside whichever window with a mode menu becomes
  // the active one.
  void ToggleKeymap(QWidget& window);
  // The window, once it has been shown (nullptr before).
  KeymapWindow* Keymap() const { return keymap_.get(); }

 private:
  static void Check(const ModeMenuItems& items, int mode);
  void FollowActiveWindow();
  TypingState& typing_;
  std::vector<ModeMenuItems> menus_;
  std::vector<QPointer<QWidget>> menuWindows_;  // the windows the mode menus are in
  std::unique_ptr<KeymapWindow> keymap_;
};

}  // namespace mestul
