/*
 * Draws the map of the keyboard mode in force and keeps its window beside the typing window
 * without taking the keyboard from it. ShowMode fetches the mode's map and Draw paints it, as a
 * keyboard with its key sequences or, for the romaja mode, as letter tables; positions are in
 * designed pixels and FitDrawing alone applies the zoom. PlaceBeside picks the side of the typing
 * window and watches that window through an event filter, so the map moves, hides and returns with
 * it. Callers set the mode before placing, since the mode decides the size.
 */
#include "ui/session/keymap_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <array>
#include <bit>
#include <span>
#include <string_view>

#include "hangul/draw.h"
#include "hangul/romaja.h"
#include "ui/platform/program_window.h"
#include "ui/platform/zoom.h"
#include "ui/session/keyboard_modes.h"

namespace mestul {

namespace {

// The keyboard Japanese learners have: the three letter rows of the JIS
// layout, each key with its unshifted and its shifted character.
struct KeyboardRow {
  // Both strings of a row need the same length: DrawKeyboard walks base and takes the shifted
  // character at the same index.
  std::string_view base, shifted;
  int indent;  // pixels right of the top row, as the rows stand staggered
};
// clang-format off
constexpr KeyboardRow kRows[] = {
    {"qwertyuiop@[", "QWERTYUIOP`{", 0},
    {"asdfghjkl;:]", "ASDFGHJKL+*}", 11},
    {"zxcvbnm,./\\", "ZXCVBNM<>?_",  33},
};
// clang-format on

constexpr int kMargin = 8;
constexpr int kKeyboardTop = 30;
constexpr int kKeySize = 40;
// From one key's left edge to the next, which leaves a gap of 44 - 40 = 4 pixels between keys.
constexpr int kKeyPitch = 44;
constexpr int kLetterX = 5;  // the letter in a key, left of its jamo
constexpr int kJamoX = 20;
// The layers start 18 pixels apart, so 16-pixel jamo do not meet: the upper takes rows 3 to 18 of
// the key, the lower 21 to 36.
constexpr int kUpperY = 3;   // the shifted layer
constexpr int kLowerY = 21;  // the unshifted layer
constexpr int kSequenceWidth = 78;
constexpr int kSequencesPerRow = 7;
constexpr int kSequenceRowHeight = 24;

constexpr int kShiftColor = kCyan;       // the Shift layer, letters and jamo alike
const QColor kLightCyan{192, 255, 255};  // the program's label colour

// 発音ローマ字: its letters in three tables, each entry the letters and the jamo.
constexpr int kRomajaEntryWidth = 56;
constexpr int kRomajaPerRow = 10;
constexpr int kRomajaRowHeight = 20;
constexpr int kRomajaTitleHeight = 20;
constexpr int kRomajaTableGap = 8;
constexpr int kNoteHeight = 18;
// units is called once for the height and again for the drawing, so it has to give the same units
// both times.
struct RomajaTable {
  const char* title;
  std::span<const RomajaUnit> (*units)();
};
constexpr RomajaTable kRomajaTables[] = {
    {"音節のはじめの子音", RomajaInitials},
    {"母音（前に子音がなければ無音の子音が付きます）", RomajaVowels},
    {"パッチム（音節の終わりの子音）", RomajaFinals},
};
constexpr const char* kRomajaNotes[] = {
    "母音の間の子音は次の音節のはじめに読みます（hangugeo）。",
    "綴りが発音と違う切れ目は - か ' で示します（han-gug-eo）。",
};
// Rounded up, so a part-filled row counts: 19 units give (19 + 9) / 10 = 2 rows, none give 0.
int RomajaRows(std::span<const RomajaUnit> units) {
  return (static_cast<int>(units.size()) + kRomajaPerRow - 1) / kRomajaPerRow;
}

// The widest row with its indent, less the gap after its last key. The middle row decides it: 11 +
// 12 × 44 - 4 = 535, against 524 for the top row and 513 for the bottom one.
int KeyboardWidth() {
  int width = 0;
  for (const KeyboardRow& row : kRows)
    width = std::max(width, row.indent + static_cast<int>(row.base.size()) * kKeyPitch - (kKeyPitch - kKeySize));
  return width;
}
int SequencesTop() { return kKeyboardTop + 3 * kKeyPitch + 26; }

// The glyph of a lone jamo, moved to the middle of its cell.
CellRows CentredGlyph(char32_t jamo) {
  // A byte with an initial index of zero is composed as a vowel.
  const char byte = static_cast<char>(JamoByteFromCompat(jamo));
  const CellRows composed =
      InitialIndex(byte) ? ComposeLoneConsonant(InitialIndex(byte)) : ComposeLoneVowel(VowelIndex(byte));
  uint32_t columns = 0;
  int top = kCellSize, bottom = -1;
  for (int r = 0; r < kCellSize; ++r)
    if (const uint32_t bits = composed.row[r] & 0xFFFFu) {
      // The rows are merged into one mask, so the glyph is shifted as a whole and its rows keep
      // their places relative to each other.
      columns |= bits;
      top = std::min(top, r);
      bottom = r;
    }
  if (bottom < 0) return composed;
  // Bit 15 is the leftmost pixel, and the 16 upper bits of the word are discounted. Merged columns
  // 0x3FC0 give left 2 and right 9, 8 pixels wide; in a 16-pixel cell dx is 4 - 2 = 2, and the
  // columns become 0x0FF0.
  const int left = std::countl_zero(columns) - 16, right = 15 - std::countr_zero(columns);
  const int dx = (kCellSize - (right - left + 1)) / 2 - left;
  const int dy = (kCellSize - (bottom - top + 1)) / 2 - top;
  CellRows centred{};
  for (int r = top; r <= bottom; ++r) {
    const uint32_t bits = composed.row[r] & 0xFFFFu;
    // A negative dx moves the row left; the mask drops what that pushes beyond bit 15.
    centred.row[r + dy] = (dx >= 0 ? bits >> dx : bits << -dx) & 0xFFFFu;
  }
  return centred;
}

}  // namespace

// The two window flags and WA_ShowWithoutActivating leave the focus with the typing window when
// the map appears. The surface is a child, so Qt deletes it with this window. The first Draw gives
// the window a size before anyone places it.
KeymapWindow::KeymapWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      map_(KeymapOf(KeyboardMode::Roman)),
      surface_(new SurfaceWidget(this)) {
  setObjectName(QStringLiteral("KeyMap"));
  setWindowTitle(QStringLiteral("キー配列"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  surface_->setFocusPolicy(Qt::NoFocus);
  surface_->SetWindowFont(ProgramWindow::LabelFont());
  Draw();
  connect(&Zoom(), &ZoomNotifier::ZoomChanged, this, &KeymapWindow::Draw);
}

void KeymapWindow::FitDrawing(int width, int height) {
  // Drawn in designed pixels, shown at the zoom of every window.
  const int zoom = WindowZoom();
  surface_->SetZoom(zoom);
  setFixedSize(width * zoom, height * zoom);
  surface_->setGeometry(0, 0, width * zoom, height * zoom);
}

void KeymapWindow::ShowMode(KeyboardMode mode) {
  // An unchanged mode needs no redrawing, except when the map held has no consonants: then it is
  // fetched and drawn again.
  if (mode == map_.mode && !map_.consonants.empty()) return;
  map_ = KeymapOf(mode);
  Draw();
}

// Looks the key up by character, so the case picks the layer. 's' is column 1 of the second row: x
// = 8 + 11 + 44 + 20 = 83, y = 30 + 44 + 21 = 95; 'A' is on the upper layer at (39, 77). The
// result is in designed pixels of the keyboard drawing, whatever mode is shown and whether or not
// the key has a jamo; a character in none of the rows gives nullopt.
std::optional<Point> KeymapWindow::JamoCell(char key) const {
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    const KeyboardRow& row = kRows[r];
    for (const std::string_view layer : {row.base, row.shifted})
      if (const auto column = layer.find(key); column != std::string_view::npos)
        return Point{kMargin + row.indent + static_cast<int>(column) * kKeyPitch + kJamoX,
                     kKeyboardTop + static_cast<int>(r) * kKeyPitch + (layer == row.base ? kLowerY : kUpperY)};
  }
  return std::nullopt;
}

void KeymapWindow::DrawJamo(Point at, char32_t jamo, int color) {
  const CellRows glyph = CentredGlyph(jamo);
  surface_->PlotGlyphRows(at.x, at.y, glyph.row, color);
}

void KeymapWindow::Draw() {
  if (map_.mode == KeyboardMode::Romaja) return DrawRomaja();
  const int rows = (static_cast<int>(map_.sequences.size()) + kSequencesPerRow - 1) / kSequencesPerRow;
  // Seven sequences need 7 × 78 = 546 pixels, more than the keyboard's 535, so with both margins
  // the width is 562.
  const int width = std::max(KeyboardWidth(), kSequencesPerRow * kSequenceWidth) + 2 * kMargin;
  // The 22 is the heading's height and has to match the offset in DrawSequences. One row is
  // reserved even without sequences; 11 of them make two rows and a height of 188 + 22 + 48 + 8 =
  // 266.
  const int height = SequencesTop() + 22 + std::max(rows, 1) * kSequenceRowHeight + kMargin;
  FitDrawing(width, height);
  surface_->SetBackColor(PaletteColor(kDarkBlue));  // clears the drawing
  surface_->Cls();
  surface_->FillRect(0, 0, width - 1, height - 1, kDarkBlue);

  surface_->SetForeColor(kLightCyan);
  surface_->SetPrintPosition({kMargin, 8});
  PrintTitle();
  DrawKeyboard();
  surface_->SetForeColor(PaletteColor(kShiftColor));
  surface_->SetPrintPosition({kMargin, kKeyboardTop + 3 * kKeyPitch + 2});
  surface_->PrintInline(QStringLiteral("水色の字母はShiftキーを押しながら打ちます"));
  DrawSequences(SequencesTop());
  surface_->update();
}

void KeymapWindow::PrintTitle() {
  surface_->SetForeColor(kLightCyan);
  surface_->SetPrintPosition({kMargin, 8});
  surface_->PrintInline(QStringLiteral("入力方式：") + ModeCaption(map_.mode));
}

void KeymapWindow::DrawRomaja() {
  // The height is summed before drawing because FitDrawing needs it first. The steps added here
  // have to stay equal to those by which top advances below, or the notes would run past the
  // bottom edge; a table of 19 units takes 20 + 40 + 8 = 68 pixels in both.
  int height = kKeyboardTop + kMargin + static_cast<int>(std::size(kRomajaNotes)) * kNoteHeight;
  for (const RomajaTable& table : kRomajaTables)
    height += kRomajaTitleHeight + RomajaRows(table.units()) * kRomajaRowHeight + kRomajaTableGap;
  const int width = kRomajaPerRow * kRomajaEntryWidth + 2 * kMargin;
  FitDrawing(width, height);
  surface_->SetBackColor(PaletteColor(kDarkBlue));
  surface_->Cls();
  surface_->FillRect(0, 0, width - 1, height - 1, kDarkBlue);
  PrintTitle();
  int top = kKeyboardTop;
  for (const RomajaTable& table : kRomajaTables) {
    surface_->SetForeColor(kLightCyan);
    surface_->SetPrintPosition({kMargin, top});
    surface_->PrintInline(QString::fromUtf8(table.title));
    top += kRomajaTitleHeight;
    const std::span<const RomajaUnit> units = table.units();
    for (std::size_t i = 0; i < units.size(); ++i) {
      // Entries fill a row before going down: entry 12 is in column 2 of the second row, at x = 8
      // + 2 × 56 = 120.
      const int x = kMargin + static_cast<int>(i % kRomajaPerRow) * kRomajaEntryWidth;
      const int y = top + static_cast<int>(i / kRomajaPerRow) * kRomajaRowHeight;
      surface_->SetForeColor(PaletteColor(kYellow));
      surface_->SetPrintPosition({x, y + 1});
      surface_->PrintInline(
          QString::fromLatin1(units[i].letters.data(), static_cast<qsizetype>(units[i].letters.size())));
      DrawJamo({x + 28, y}, units[i].jamo, kWhite);
    }
    top += RomajaRows(units) * kRomajaRowHeight + kRomajaTableGap;
  }
  surface_->SetForeColor(kLightCyan);
  for (const char* note : kRomajaNotes) {
    surface_->SetPrintPosition({kMargin, top});
    surface_->PrintInline(QString::fromUtf8(note));
    top += kNoteHeight;
  }
  surface_->update();
}

void KeymapWindow::DrawKeyboard() {
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    const KeyboardRow& row = kRows[r];
    for (std::size_t k = 0; k < row.base.size(); ++k) {
      const int x = kMargin + row.indent + static_cast<int>(k) * kKeyPitch;
      const int y = kKeyboardTop + static_cast<int>(r) * kKeyPitch;
      // Zero means that the key types no jamo on that layer in this mode.
      const char32_t base = JamoOfKey(map_, row.base[k]), shifted = JamoOfKey(map_, row.shifted[k]);
      const bool used = base || shifted;
      surface_->FillRect(x, y, x + kKeySize - 1, y + kKeySize - 1, used ? kLightGray : kDarkGray);
      // Filled one pixel in from the first rectangle, which is left showing as the border: light
      // when either layer is used, dark otherwise.
      surface_->FillRect(x + 1, y + 1, x + kKeySize - 2, y + kKeySize - 2, kDarkBlue);
      // The unshifted character is printed even on an unused key, in gray, so that the keyboard
      // stays recognisable; the shifted one appears just where it types a jamo.
      surface_->SetForeColor(PaletteColor(base ? kYellow : kDarkGray));
      surface_->SetPrintPosition({x + kLetterX, y + kLowerY + 1});
      surface_->PrintInline(QString(QChar::fromLatin1(row.base[k])));
      if (base) DrawJamo({x + kJamoX, y + kLowerY}, base, kWhite);
      if (shifted) {
        surface_->SetForeColor(PaletteColor(kShiftColor));
        surface_->SetPrintPosition({x + kLetterX, y + kUpperY + 1});
        surface_->PrintInline(QString(QChar::fromLatin1(row.shifted[k])));
        DrawJamo({x + kJamoX, y + kUpperY}, shifted, kShiftColor);
      }
    }
  }
}

void KeymapWindow::DrawSequences(int top) {
  surface_->SetForeColor(kLightCyan);
  surface_->SetPrintPosition({kMargin, top});
  surface_->PrintInline(QStringLiteral("複数のキーで打つ母音（子音に続けて打ちます）"));
  for (std::size_t i = 0; i < map_.sequences.size(); ++i) {
    const KeySequence& sequence = map_.sequences[i];
    const int x = kMargin + static_cast<int>(i % kSequencesPerRow) * kSequenceWidth;
    const int y = top + 22 + static_cast<int>(i / kSequencesPerRow) * kSequenceRowHeight;
    DrawJamo({x, y}, sequence.jamo, kWhite);
    QString keys;
    // The keys are set apart by spaces in typing order: 'h' then 'k' reads "h k".
    for (char key : sequence.keys) keys += (keys.isEmpty() ? QString() : QStringLiteral(" ")) + QChar::fromLatin1(key);
    surface_->SetForeColor(PaletteColor(kYellow));
    surface_->SetPrintPosition({x + 22, y + 1});
    surface_->PrintInline(keys);
  }
}

void KeymapWindow::PlaceBeside(QWidget& typing) {
  // The filter moves along with the map, so a window left behind no longer moves or hides it.
  if (beside_ != &typing) {
    if (beside_) beside_->removeEventFilter(this);
    typing.installEventFilter(this);
    beside_ = &typing;
  }
  const QRect owner = typing.frameGeometry();
  const QScreen* screen = typing.screen() ? typing.screen() : QGuiApplication::primaryScreen();
  // With no screen known, a square of 16384 pixels stands in, so the reckoning below still works.
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
  // The frame this window will get, as the typing windows have it.
  const QSize size(width() + 2 * kWindowFramePixels, height() + kWindowCaptionPixels + 2 * kWindowFramePixels);
  // Tried in this order: right, below, left, above. QRect's right() and bottom() are the last
  // pixels inside, hence the + 1.
  const QPoint candidates[] = {
      {owner.right() + 1, owner.top()},
      {owner.left(), owner.bottom() + 1},
      {owner.left() - size.width(), owner.top()},
      {owner.left(), owner.top() - size.height()},
  };
  QPoint at = candidates[0];
  // If no side fits, the right-hand place is pushed into the screen and may cover the typing
  // window: with a room of 0 to 1023 and a width of 600, x = 800 becomes 424. The inner max keeps
  // clamp's upper bound from falling below its lower one when the map is larger than the room; it
  // then starts at the left or top edge.
  bool placed = false;
  for (const QPoint& candidate : candidates)
    if (room.contains(QRect(candidate, size))) {
      at = candidate;
      placed = true;
      break;
    }
  if (!placed)  // no side has room: inside the screen, as near to the right side as it goes
    at = {std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
          std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()))};
  move(at);
  winId();  // makes the native window, so that it can stand above the typing window
  if (QWindow* own = windowHandle()) own->setTransientParent(typing.windowHandle());
}

void KeymapWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Where the window system hands the keyboard to the map all the same (a
  // click on it), it goes straight back to the typing window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && beside_ && beside_->isVisible())
    beside_->activateWindow();
}

// Watches without consuming: the result is the base class's, so the typing window still gets its
// events. A map that was already hidden does not set hiddenWithWindow_ and so does not come back
// with the window.
bool KeymapWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == beside_ && isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    PlaceBeside(*beside_);
  // It goes and comes back with its window (closed or minimised by the
  // window manager, or left by its menu).
  if (watched == beside_ && event->type() == QEvent::Hide && isVisible()) {
    hide();
    hiddenWithWindow_ = true;
  } else if (watched == beside_ && event->type() == QEvent::Show && hiddenWithWindow_) {
    PlaceBeside(*beside_);
    show();
  }
  return QWidget::eventFilter(watched, event);
}

void KeymapWindow::showEvent(QShowEvent* event) {
  // Cleared on any showing, also by the F12 item, so an earlier hiding along with a window has no
  // later effect.
  hiddenWithWindow_ = false;
  QWidget::showEvent(event);
}

// Closing just hides the map, and ToggleKeymap can show the same window again. hiddenWithWindow_
// stays false, so the typing window's next showing does not bring it back.
void KeymapWindow::closeEvent(QCloseEvent* event) {
  hide();
  event->ignore();
}

}  // namespace mestul
