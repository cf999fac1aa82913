// The keyboard modes and their menus: every window that takes Hangul has a
// mode menu of one item per mode, built from one table; SelectKeyboardMode switches the key strings and
// leaves the chosen mode checked in all of those menus.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "hangul/typing.h"

namespace mestul {

class KeymapWindow;

// The keyboard modes as the menus number them (1..kModeCount) and name them.
inline constexpr int kModeCount = 4;
KeyboardMode KeyboardModeOf(int mode);   // 1 ローマ字, 2 変則2ﾎﾞﾙ, 3 韓国2ﾎﾞﾙ, 4 発音ローマ字
QString ModeCaption(KeyboardMode mode);  // the name without access key: "発音ローマ字"

// The items of one window's mode menu, in mode order 1..kModeCount, and the
// menu's キー配列 item.
struct ModeMenuItems {
  std::array<QPointer<QAction>, kModeCount> modes;
  QPointer<QAction> keymap;
  QAction* Item(int mode) const {
    return mode >= 1 && mode <= kModeCount ? modes[static_cast<std::size_t>(mode - 1)] : nullptr;
  }
};

// The control names of one window's mode menu and of its items in mode
// order (the captions, shortcuts and order are the same in every window).
struct ModeMenuNames {
  const char* menu;
  std::array<const char*, kModeCount> items;
};

class KeyboardModeSwitch {
 public:
  explicit KeyboardModeSwitch(TypingState& typing);
  ~KeyboardModeSwitch();

  // Adds the mode menu "入力方式(&K)" to a menu bar: one checkable item per
  // mode (ローマ字 Ctrl+R, 変則2ﾎﾞﾙ Ctrl+H, 韓国2ﾎﾞﾙ Ctrl+K, 発音ローマ字
  // Ctrl+Y) that calls SelectKeyboardMode, then "キー配列(&M)" with F12, which
  // shows the keyboard map beside the menu bar's window (and hides it when it
  // is shown).  The items start with the current mode checked.
  ModeMenuItems AddModeMenu(QMenuBar& menuBar, const ModeMenuNames& names);

  // Mode 1..kModeCount: puts the mode's keys in force (the syllable being
  // typed goes on with the new keys), then checks the mode's item and
  // unchecks the others in every mode menu, the caller's first.
  void SelectKeyboardMode(int mode, const ModeMenuItems* caller = nullptr);

  // The mode in force (1..kModeCount).
  int CurrentMode() const;

  // Gives a typing window its mode line: a bar below the drawing (the window
  // grows by its height, so the drawing keeps its size and nothing drawn
  // meets it) that names the mode in force, "入力：発音ローマ字　F12 キー配列",
  // and follows every change of mode.
  QLabel* AddModeLine(QMainWindow& window);
  static QString ModeLineText(KeyboardMode mode);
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
  std::vector<QPointer<QLabel>> modeLines_;
  std::unique_ptr<KeymapWindow> keymap_;
};

}  // namespace mestul
