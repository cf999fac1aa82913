/*
 * Builds the mode menus and mode lines of the typing windows and keeps them, and the keymap
 * window, in step with the keys in force. The mode is not stored here: CurrentMode works it out
 * from the typing state, which SelectKeyboardMode changes before it refreshes the lists filled by
 * AddModeMenu and AddModeLine. Those lists hold weak pointers, so entries of destroyed windows
 * stay in them as nulls and are skipped.
 */
#include "ui/session/keyboard_modes.h"

#include <QGuiApplication>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "ui/platform/program_window.h"
#include "ui/session/keymap_window.h"

namespace mestul {

namespace {
// The modes in menu order: the item's caption (with its access key) and its Ctrl shortcut.
struct ModeItem {
  KeyboardMode mode;
  const char* name;
  char accessKey;
  Qt::Key shortcut;
};
constexpr ModeItem kModeItems[kModeCount] = {
    {KeyboardMode::Roman, "ローマ字", 'R', Qt::Key_R},
    {KeyboardMode::KOA2, "変則2ﾎﾞﾙ", 'H', Qt::Key_H},
    {KeyboardMode::Korean, "韓国2ﾎﾞﾙ", 'K', Qt::Key_K},
    {KeyboardMode::Romaja, "発音ローマ字", 'Y', Qt::Key_Y},
};
// Numbers out of range are clamped, not refused: 0 gives the first item, 9 the fourth.
const ModeItem& ItemOf(int mode) { return kModeItems[static_cast<std::size_t>(std::clamp(mode, 1, kModeCount) - 1)]; }
}  // namespace

KeyboardMode KeyboardModeOf(int mode) { return ItemOf(mode).mode; }
QString ModeCaption(KeyboardMode mode) {
  for (const ModeItem& item : kModeItems)
    if (item.mode == mode) return QString::fromUtf8(item.name);
  return {};
}

KeyboardModeSwitch::KeyboardModeSwitch(TypingState& typing) : typing_(typing) {}
// Defined here, where KeymapWindow is a complete type, because the unique_ptr has to be able to
// delete it.
KeyboardModeSwitch::~KeyboardModeSwitch() = default;

ModeMenuItems KeyboardModeSwitch::AddModeMenu(QMenuBar& menuBar, const ModeMenuNames& names) {
  QMenu* menu = menuBar.addMenu(QStringLiteral("入力方式(&K)"));
  menu->setObjectName(QString::fromLatin1(names.menu));
  ModeMenuItems added;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const ModeItem& item = ItemOf(mode);
    QAction* action =
        menu->addAction(ModeCaption(item.mode) + QStringLiteral("(&%1)").arg(QChar::fromLatin1(item.accessKey)));
    action->setObjectName(QString::fromLatin1(names.items[static_cast<std::size_t>(mode - 1)]));
    action->setShortcut(QKeySequence(Qt::CTRL | item.shortcut));
    action->setCheckable(true);
    added.modes[static_cast<std::size_t>(mode - 1)] = action;
  }
  menu->addSeparator();
  QAction* keymap = menu->addAction(QStringLiteral("キー配列(&M)"));
  keymap->setObjectName(QStringLiteral("KeyMapItem"));
  keymap->setShortcut(QKeySequence(Qt::Key_F12));
  added.keymap = keymap;
  QPointer<QWidget> window = menuBar.window();
  QObject::connect(keymap, &QAction::triggered, menu, [this, window] {
    if (window) ToggleKeymap(*window);
  });
  Check(added, CurrentMode());
  menus_.push_back(added);
  menuWindows_.push_back(window);
  // The lambdas hold this switch by plain pointer and are dropped with the menu, so the switch has
  // to outlive its menus. added is copied into them, as the local one ends with this call.
  for (int mode = 1; mode <= kModeCount; ++mode)
    QObject::connect(added.Item(mode), &QAction::triggered, menu,
                     [this, added, mode] { SelectKeyboardMode(mode, &added); });
  return added;
}

// The keys change first, then what shows them. Triggering the item of the mode already in force
// makes Qt uncheck it; Check sets it again, so a menu is not left without a checked mode.
void KeyboardModeSwitch::SelectKeyboardMode(int mode, const ModeMenuItems* caller) {
  if (mode < 1 || mode > kModeCount) return;
  UseKeyboardMode(typing_, KeyboardModeOf(mode));
  if (caller) Check(*caller, mode);
  for (const ModeMenuItems& items : menus_) Check(items, mode);
  for (const QPointer<QLabel>& line : modeLines_)
    if (line) line->setText(ModeLineText(KeyboardModeOf(mode)));
  if (keymap_) keymap_->ShowMode(KeyboardModeOf(mode));
}

QString KeyboardModeSwitch::ModeLineText(KeyboardMode mode) {
  return QStringLiteral("入力：") + ModeCaption(mode) + QStringLiteral("　F12 キー配列");
}

QLabel* KeyboardModeSwitch::AddModeLine(QMainWindow& window) {
  auto* line = new QLabel(ModeLineText(KeyboardModeOf(CurrentMode())));
  line->setObjectName(QStringLiteral("ModeLine"));
  line->setFont(ProgramWindow::LabelFont());
  QStatusBar* bar = window.statusBar();
  bar->setSizeGripEnabled(false);
  bar->addPermanentWidget(line);  // messages go left of it
  // Without this growth the status bar would take its height from the drawing.
  window.resize(window.width(), window.height() + bar->sizeHint().height());
  modeLines_.push_back(line);
  return line;
}

// The map is made on first use and kept when hidden. ShowMode comes before PlaceBeside because the
// mode decides the map's size, which the placing reckons with.
void KeyboardModeSwitch::ToggleKeymap(QWidget& window) {
  if (!keymap_) {
    keymap_ = std::make_unique<KeymapWindow>();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, keymap_.get(), [this] { FollowActiveWindow(); });
  }
  if (keymap_->isVisible()) {
    keymap_->hide();
    return;
  }
  keymap_->ShowMode(KeyboardModeOf(CurrentMode()));
  keymap_->PlaceBeside(window);
  keymap_->show();
}

// The focus window is null while no window of the program has the focus; the map then stays where
// it is. A window the map already stands beside is passed over.
void KeyboardModeSwitch::FollowActiveWindow() {
  const QWindow* active = QGuiApplication::focusWindow();
  if (!keymap_ || !keymap_->isVisible() || !active) return;
  for (const QPointer<QWidget>& window : menuWindows_)
    if (window && window->windowHandle() == active && window != keymap_->Beside()) keymap_->PlaceBeside(*window);
}

// A mode matches when the romaja switch, the initial keys and the vowel keys agree with it; the
// first match counts, and a state matching none is reported as mode 1.
int KeyboardModeSwitch::CurrentMode() const {
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const KeyboardMode keys = KeyboardModeOf(mode);
    if (typing_.Romaja.on == (keys == KeyboardMode::Romaja) && typing_.CurrentInitialKeys == InitialKeysOf(keys) &&
        typing_.CurrentVowelKeys == VowelKeysOf(keys))
      return mode;
  }
  return 1;
}

void KeyboardModeSwitch::Check(const ModeMenuItems& items, int mode) {
  for (int k = 1; k <= kModeCount; ++k)
    if (QAction* action = items.Item(k)) action->setChecked(k == mode);
}

}  // namespace mestul
