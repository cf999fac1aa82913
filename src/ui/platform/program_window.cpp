#include "ui/platform/program_window.h"

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "hangul/typed_text.h"
#include "ui/platform/fonts.h"
#include "ui/platform/zoom.h"

namespace mestul {

namespace {
QPointer<const QWidget>& LastActiveWindow() {
  static QPointer<const QWidget> window;
  return window;
}

// The designed size includes the frame and the caption bar; Qt sizes what is
// inside them (for a main window: the menu bar and the drawing).
// A drawing surface on an image of its own: the cells of the syllable an
// input method is composing, drawn by the same glyph code as the input line.
class CellImage : public DrawingSurface {
 public:
  CellImage(int cells, QColor back) : image(cells * kCellSize, kCellSize + 2, QImage::Format_RGB32) {
    image.fill(back);
  }
  void PlotPixel(int x, int y, int color) override {
    if (image.rect().contains(x, y)) image.setPixel(x, y, PaletteColor(color).rgb());
    position_ = {x, y};
  }
  void FillRect(int x1, int y1, int x2, int y2, int color) override {
    QPainter(&image).fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), PaletteColor(color));
    position_ = {x2, y2};
  }
  Point PrintPosition() const override { return position_; }
  void SetPrintPosition(Point p) override { position_ = p; }
  void PrintText(std::string_view) override {}

  QImage image;

 private:
  Point position_;
};

QSize InnerSize(TwipsRect design) {
  return {TwipsToPixels(design.width) - 2 * kWindowFramePixels,
          TwipsToPixels(design.height) - 2 * kWindowFramePixels - kWindowCaptionPixels};
}
}  // namespace

void RaiseAndActivate(QWidget& window) {
  // Offscreen there is no stacking order to raise in.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window.raise();
  window.activateWindow();
}

bool NoteProgramWindowActivated(const QWidget* window) {
  if (LastActiveWindow() == window) return false;
  LastActiveWindow() = window;
  return true;
}

void ResetProgramWindowActivation() { LastActiveWindow() = nullptr; }

QFont ProgramWindow::JapaneseFont(double points) {
  QFont font;
  font.setFamilies(JapaneseFontFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(points));
  return font;
}

QFont ProgramWindow::LabelFont() { return JapaneseFont(9); }

ProgramWindow::ProgramWindow(const QString& name, const QString& caption, TwipsRect design, QWidget* parent)
    : QMainWindow(parent), surface_(new SurfaceWidget(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setCentralWidget(surface_);
  surface_->SetWindowFont(JapaneseFont(9));
  move(TwipsToPixels(design.left), TwipsToPixels(design.top));
  resize(InnerSize(design));
  ZoomTo(WindowZoom());
  connect(&mestul::Zoom(), &ZoomNotifier::ZoomChanged, this, &ProgramWindow::ZoomTo);
}

void ProgramWindow::ZoomTo(int zoom) {
  ApplyZoom(*this, zoom);
  if (zoom == zoom_) return;
  // The designed top left stays; the size, grown or not, is zoom times the size at zoom 1.
  resize(width() / zoom_ * zoom, height() / zoom_ * zoom);
  zoom_ = zoom;
}

QMenu& ProgramWindow::ViewMenu() {
  if (auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"), Qt::FindDirectChildrenOnly)) return *menu;
  QMenu* menu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  menu->setObjectName(QStringLiteral("ViewMenu"));
  return *menu;
}

void ProgramWindow::AddZoomMenuItem() {
  // A window designed without a menu bar does not get one for this.
  auto* bar = qobject_cast<QMenuBar*>(menuWidget());
  if (!bar || bar->actions().isEmpty()) return;
  QAction* item = AddZoomItem(ViewMenu());
  connect(item, &QAction::triggered, this, [this](bool large) {
    if (!SetWindowZoom(large ? kLargeZoom : 1))
      statusBar()->showMessage(QStringLiteral("拡大の設定を保存できませんでした（今回だけ拡大します）"),
                               kRefusalMilliseconds);
  });
}

QLabel* ProgramWindow::AddLabel(const LabelDesign& design) {
  auto* label = new QLabel(design.caption, surface_);
  label->setObjectName(QString::fromLatin1(design.name));
  label->setFont(LabelFont());
  label->setAlignment(design.alignment);
  label->setAutoFillBackground(true);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, design.backColor);
  palette.setColor(QPalette::WindowText, design.textColor);
  label->setPalette(palette);
  PlaceDesigned(*label, QRect(TwipsToPixels(design.rect.left), TwipsToPixels(design.rect.top),
                              TwipsToPixels(design.rect.width), TwipsToPixels(design.rect.height)));
  if (zoom_ != 1) ApplyZoom(*this, zoom_);
  return label;
}

void ProgramWindow::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  Load();
  AddZoomMenuItem();
  ApplyZoom(*this, zoom_);  // the controls Load made
}

void ProgramWindow::ShowWindow() {
  EnsureLoaded();
  show();
  RaiseAndActivate(*this);
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
  QString text = event->text();
  if (text.isEmpty()) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: text = QString(QChar(char16_t{kEnterKey})); break;
      case Qt::Key_Escape: text = QString(QChar(char16_t{kEscKey})); break;
      case Qt::Key_Backspace: text = QString(QChar(char16_t{kBackspaceKey})); break;
      default: QMainWindow::keyPressEvent(event); return;
    }
  }
  // Hangul that arrives as the text of a key press (an input method over XIM
  // sends its commits so) is typed like a commit; no key of a keyboard mode
  // is beyond ASCII.
  if (typedTextState_ && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; })) {
    TypeText(text);
    event->accept();
    return;
  }
  // Delete is no typed character for the windows: only its text 127 arrives, and it is dropped.
  for (char32_t code : text.toUcs4())
    if (code != 127) KeyPress(code);
  event->accept();
}

void ProgramWindow::AcceptTypedText(const TypingState& typing, const DrawTarget& pen, Beeper& beeper, QMenu& menu) {
  typedTextState_ = &typing;
  typedTextPen_ = &pen;
  typedTextBeeper_ = &beeper;
  surface_->setAttribute(Qt::WA_InputMethodEnabled);
  surface_->installEventFilter(this);
  // Every menu of the bar, those added later too, is watched for Esc (see eventFilter).
  menuBar()->installEventFilter(this);
  for (QMenu* barMenu : menuBar()->findChildren<QMenu*>()) barMenu->installEventFilter(this);
  menu.addSeparator();
  QAction* paste = menu.addAction(QStringLiteral("クリップボードから入力(&P)"));
  paste->setObjectName(QStringLiteral("PasteHangul"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  connect(paste, &QAction::triggered, this, &ProgramWindow::PasteClipboard);
}

static QString TypedTextRefusalText(const TypedTextKeys& typed) {
  switch (typed.refusal) {
    case TypedTextRefusal::None: return {};
    case TypedTextRefusal::NoHangul: return QStringLiteral("入力できません：ハングルがありません");
    case TypedTextRefusal::NotHangul: {
      const char32_t c = typed.offending;
      const QString shown = QChar::isPrint(c) && !QChar::isSpace(c)
                                ? QStringLiteral("「%1」").arg(QString::fromUcs4(&c, 1))
                                : QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
      return QStringLiteral("入力できません：ハングルでない字%1があります").arg(shown);
    }
    case TypedTextRefusal::TooLong:
      return QStringLiteral("入力できません：%1字は入力欄に収まりません（残り%2字分）")
          .arg(typed.characters)
          .arg(typed.room);
    case TypedTextRefusal::CannotType: return QStringLiteral("入力できません：今の入力に続けては打てない字があります");
  }
  return {};
}

void ProgramWindow::TypeText(const QString& text) {
  if (!typedTextState_) return;
  const TypedTextKeys typed = KeysForTypedText(*typedTextState_, typedTextPen_, text.toStdString());
  if (typed.refusal != TypedTextRefusal::None) {
    typedTextBeeper_->Beep();
    statusBar()->showMessage(TypedTextRefusalText(typed), kRefusalMilliseconds);
    return;
  }
  statusBar()->clearMessage();
  for (char32_t key : typed.keys) KeyPress(key);
}

void ProgramWindow::PasteClipboard() { TypeText(QGuiApplication::clipboard()->text()); }

void ProgramWindow::GiveKeysBackToTheDrawing() {
  // Once no menu is open any more (Esc in a menu opened from another one
  // only goes back to that one), the menu bar lets go of the keyboard.
  if (QApplication::activePopupWidget() || !isActiveWindow()) return;
  if (QWidget* focus = QApplication::focusWidget(); focus && focus != menuBar()) return;
  surface_->setFocus(Qt::PopupFocusReason);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
  // A menu closed with Esc leaves the menu bar holding the keyboard, ready to
  // open the next menu by its letter: the letters typed next would be taken
  // as menu keys.  The keyboard goes back to the drawing instead.
  if (watched == menuBar() && event->type() == QEvent::ChildAdded)
    static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      qobject_cast<QMenu*>(watched))
    QTimer::singleShot(0, this, &ProgramWindow::GiveKeysBackToTheDrawing);
  if (watched != surface_ || !typedTextState_) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::InputMethod) {
    // Only committed text is typed (a commit without text only ends a preedit).
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (!input->commitString().isEmpty()) TypeText(input->commitString());
    ShowComposing(input->preeditString());
    input->accept();
    return true;
  }
  if (event->type() == QEvent::InputMethodQuery) {
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    for (unsigned bit = 0; bit < 32; ++bit)
      if (const auto q = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & (1 << bit)))
        query->setValue(q, TypedTextQuery(q));
    query->accept();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void ProgramWindow::ShowComposing(const QString& preedit) {
  const std::optional<JamoString> jamo = JamoFromKorean(preedit.toStdString());
  if (!jamo || jamo->empty()) return surface_->SetOverlay({}, {});
  // The cell after the input: at the pen when its cell is empty, else one cell on.
  DrawTarget cell = *typedTextPen_;
  if (typedTextState_->InputState != CellState::Empty) NewCellStep(cell);
  CellImage cells(static_cast<int>(jamo->size()), surface_->BackColor());
  DrawTarget onImage{&cells, 0, 0, cell.GlyphColor};
  DrawJamoText(onImage, *jamo);
  const int width = std::max<int>(kCellSize, onImage.PenX);
  // Underlined in the gap below the cells, as composing text is.
  cells.FillRect(0, kCellSize + 1, width - 1, kCellSize + 1, cell.GlyphColor);
  surface_->SetOverlay({cell.PenX, cell.PenY}, cells.image.copy(0, 0, width, kCellSize + 2));
}

QVariant ProgramWindow::TypedTextQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    // The cell at the pen (surface coordinates): the input method puts its windows beside it.
    case Qt::ImCursorRectangle:
      return QRect(typedTextPen_->PenX * zoom_, typedTextPen_->PenY * zoom_, kCellSize * zoom_, kCellSize * zoom_);
    case Qt::ImHints: return static_cast<int>(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection: return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    default: return surface_->inputMethodQuery(query);
  }
}

void ProgramWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && NoteProgramWindowActivated(this)) {
    EnsureLoaded();
    Activate();
    emit Activated();
  }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) CloseRequested();
}

TwoButtonDialog::TwoButtonDialog(const QString& name, const QString& caption, TwipsRect design,
                                 const ButtonDesign& first, const ButtonDesign& second, QWidget* parent)
    : QDialog(parent),
      command1_(new QPushButton(first.caption, this)),
      command2_(new QPushButton(second.caption, this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  move(TwipsToPixels(design.left), TwipsToPixels(design.top));
  if (parent) offsetFromOwner_ = pos() - parent->window()->pos();
  // A dialog this small was designed with a thin caption: keep at least
  // room for the buttons and their top margin below them.
  int buttonsBottom = TwipsToPixels(std::max(first.rect.top + first.rect.height, second.rect.top + second.rect.height));
  int margin = TwipsToPixels(std::min(first.rect.top, second.rect.top));
  QSize inner = InnerSize(design);
  designedSize_ = QSize(inner.width(), std::max(inner.height(), buttonsBottom + margin));
  for (auto [button, d] : {std::pair{command1_, &first}, std::pair{command2_, &second}}) {
    button->setObjectName(QString::fromLatin1(d->name));
    button->setFont(ProgramWindow::LabelFont());
    PlaceDesigned(*button, QRect(TwipsToPixels(d->rect.left), TwipsToPixels(d->rect.top), TwipsToPixels(d->rect.width),
                                 TwipsToPixels(d->rect.height)));
    button->setAutoDefault(true);
  }
  zoom_ = 0;  // laid out for the first time
  ZoomTo(WindowZoom());
  connect(&mestul::Zoom(), &ZoomNotifier::ZoomChanged, this, &TwoButtonDialog::ZoomTo);
  setTabOrder(command1_, command2_);
  connect(command1_, &QPushButton::clicked, this, &TwoButtonDialog::FirstClicked);
  connect(command2_, &QPushButton::clicked, this, &TwoButtonDialog::SecondClicked);
}

void TwoButtonDialog::ZoomTo(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  ApplyZoom(*this, zoom);
  setFixedSize(designedSize_ * zoom);
}

void TwoButtonDialog::ShowWithFocusOnFirst() {
  // Where it was designed on its window, at the window's zoom, wherever the window is now.
  if (parentWidget()) move(parentWidget()->window()->pos() + offsetFromOwner_ * zoom_);
  show();
  RaiseAndActivate(*this);
  command1_->setDefault(true);
  command1_->setFocus(Qt::OtherFocusReason);
}

void TwoButtonDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoteProgramWindowActivated(this);
}

}  // namespace mestul
