#include "ui/session/keyboard_modes.h"

#include <QGuiApplication>
#include <QWindow>

#include "ui/session/keymap_window.h"

namespace mestul {

namespace {
KeyboardMode ModeOf(int mode) {
  return mode == 2 ? KeyboardMode::KOA2 : mode == 3 ? KeyboardMode::Korean : KeyboardMode::Roman;
}
constexpr Qt::Key kShortcutKeys[3] = {Qt::Key_R, Qt::Key_H, Qt::Key_K};
}  // namespace

KeyboardModeSwitch::KeyboardModeSwitch(TypingState& typing) : typing_(typing) {}
KeyboardModeSwitch::~KeyboardModeSwitch() = default;

ModeMenuItems KeyboardModeSwitch::AddModeMenu(QMenuBar& menuBar, const char* menuName, const QString& title,
                                              const std::array<ModeItemDesign, 3>& items) {
  QMenu* menu = menuBar.addMenu(title);
  menu->setObjectName(QString::fromLatin1(menuName));
  std::array<QAction*, 3> actions{};
  for (int k = 0; k < 3; ++k) {
    QAction* action = menu->addAction(items[static_cast<std::size_t>(k)].caption);
    action->setObjectName(QString::fromLatin1(items[static_cast<std::size_t>(k)].name));
    action->setShortcut(QKeySequence(Qt::CTRL | kShortcutKeys[k]));
    action->setCheckable(true);
    actions[static_cast<std::size_t>(k)] = action;
  }
  menu->addSeparator();
  QAction* keymap = menu->addAction(QStringLiteral("キー配列(&M)"));
  keymap->setObjectName(QStringLiteral("KeyMapItem"));
  keymap->setShortcut(QKeySequence(Qt::Key_F12));
  QPointer<QWidget> window = menuBar.window();
  QObject::connect(keymap, &QAction::triggered, menu, [this, window] {
    if (window) ToggleKeymap(*window);
  });
  ModeMenuItems added{actions[0], actions[1], actions[2], keymap};
  Check(added, CurrentMode());
  menus_.push_back(added);
  menuWindows_.push_back(window);
  for (int k = 0; k < 3; ++k) {
    int mode = k + 1;
    QObject::connect(actions[static_cast<std::size_t>(k)], &QAction::triggered, menu,
                     [this, added, mode] { SelectKeyboardMode(mode, &added); });
  }
  return added;
}

void KeyboardModeSwitch::SelectKeyboardMode(int mode, const ModeMenuItems* caller) {
  if (mode < 1 || mode > 3) return;
  typing_.CurrentInitialKeys = std::string(InitialKeysOf(ModeOf(mode)));
  typing_.CurrentVowelKeys = std::string(VowelKeysOf(ModeOf(mode)));
  if (caller) Check(*caller, mode);
  for (const ModeMenuItems& items : menus_) Check(items, mode);
  if (keymap_) keymap_->ShowMode(ModeOf(mode));
}

void KeyboardModeSwitch::ToggleKeymap(QWidget& window) {
  if (!keymap_) {
    keymap_ = std::make_unique<KeymapWindow>();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, keymap_.get(), [this] { FollowActiveWindow(); });
  }
  if (keymap_->isVisible()) {
    keymap_->hide();
    return;
  }
  keymap_->ShowMode(ModeOf(CurrentMode()));
  keymap_->PlaceBeside(window);
  keymap_->show();
}

void KeyboardModeSwitch::FollowActiveWindow() {
  const QWindow* active = QGuiApplication::focusWindow();
  if (!keymap_ || !keymap_->isVisible() || !active) return;
  for (const QPointer<QWidget>& window : menuWindows_)
    if (window && window->windowHandle() == active && window != keymap_->Beside()) keymap_->PlaceBeside(*window);
}

int KeyboardModeSwitch::CurrentMode() const {
  for (int mode = 1; mode <= 3; ++mode)
    if (typing_.CurrentInitialKeys == InitialKeysOf(ModeOf(mode)) &&
        typing_.CurrentVowelKeys == VowelKeysOf(ModeOf(mode)))
      return mode;
  return 1;
}

void KeyboardModeSwitch::Check(const ModeMenuItems& items, int mode) {
  for (int k = 1; k <= 3; ++k)
    if (QAction* action = items.Item(k)) action->setChecked(k == mode);
}

}  // namespace mestul
