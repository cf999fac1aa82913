/*
 * Builds the main windows and small two-button dialogs from designs measured in twips, and routes
 * their keys, activation and closing. A window loads its contents once, on being shown or first
 * activated, and then hands typed characters, activation and close requests to its virtual
 * methods. Windows and dialogs share one record of which of them was active last, which decides
 * whether an activation counts as new.
 */
#include "platform/program_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "platform/fonts.h"

namespace mestul {

namespace {
// The guarded pointer turns null when the window is destroyed, so a later window at the same
// address is not mistaken for it.
QPointer<const QWidget>& LastActiveWindow() {
  static QPointer<const QWidget> window;
  return window;
}

// The designed size includes the frame and the caption bar; Qt sizes what is
// inside them (for a main window: the menu bar and the drawing).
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

// Coming back from another application to the same window returns false; coming from another
// window or dialog of the program returns true.
bool NoteProgramWindowActivated(const QWidget* window) {
  if (LastActiveWindow() == window) return false;
  LastActiveWindow() = window;
  return true;
}

// After this even the window that is already recorded counts as newly activated.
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
  // move() places the outer frame but resize() counts only the inside, so the position is used as
  // designed and the size is reduced first.
  move(TwipsToPixels(design.left), TwipsToPixels(design.top));
  resize(InnerSize(design));
}

QLabel* ProgramWindow::AddLabel(const LabelDesign& design) {
  auto* label = new QLabel(design.caption, surface_);
  label->setObjectName(QString::fromLatin1(design.name));
  label->setFont(LabelFont());
  label->setAlignment(design.alignment);
  label->setAutoFillBackground(true);
  // Clicks on a label reach the drawing surface beneath it.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, design.backColor);
  palette.setColor(QPalette::WindowText, design.textColor);
  label->setPalette(palette);
  label->setGeometry(TwipsToPixels(design.rect.left), TwipsToPixels(design.rect.top),
                     TwipsToPixels(design.rect.width), TwipsToPixels(design.rect.height));
  return label;
}

void ProgramWindow::EnsureLoaded() {
  if (loaded_) return;
  // Set before Load() so that a call arriving while Load() runs returns at once instead of loading
  // twice.
  loaded_ = true;
  Load();
}

void ProgramWindow::ShowWindow() {
  EnsureLoaded();
  show();
  RaiseAndActivate(*this);
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
  QString text = event->text();
  // Where a key event carries no text, these keys get the codes 13, 27 and 8 they would have
  // typed; other textless keys, such as the arrows, take Qt's default handling.
  if (text.isEmpty()) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: text = QStringLiteral("\r"); break;
      case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
      case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
      default: QMainWindow::keyPressEvent(event); return;
    }
  }
  // Delete is no typed character (as in the old key-press event): only its text 127 arrives.
  for (char32_t code : text.toUcs4())
    if (code != 127) KeyPress(code);
  event->accept();
}

void ProgramWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Losing activation sends this event too, so isActiveWindow() must be tested before the note,
  // which overwrites the shared record.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && NoteProgramWindowActivated(this)) {
    EnsureLoaded();
    Activate();
    emit Activated();
  }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window; what happens next is left to
  // CloseRequested().
  event->ignore();
  if (isVisible()) CloseRequested();
}

TwoButtonDialog::TwoButtonDialog(const QString& name, const QString& caption, TwipsRect design,
                                 const ButtonDesign& first, const ButtonDesign& second, QWidget* parent)
    : QDialog(parent), command1_(new QPushButton(first.caption, this)), command2_(new QPushButton(second.caption, this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  move(TwipsToPixels(design.left), TwipsToPixels(design.top));
  // A dialog this small was designed with a thin caption: keep at least
  // room for the buttons and their top margin below them.
  int buttonsBottom = TwipsToPixels(std::max(first.rect.top + first.rect.height, second.rect.top + second.rect.height));
  int margin = TwipsToPixels(std::min(first.rect.top, second.rect.top));
  QSize inner = InnerSize(design);
  // With the lower button ending at 60 px and the higher one starting at 8 px, the inside is at
  // least 68 px high.
  setFixedSize(inner.width(), std::max(inner.height(), buttonsBottom + margin));
  for (auto [button, d] : {std::pair{command1_, &first}, std::pair{command2_, &second}}) {
    button->setObjectName(QString::fromLatin1(d->name));
    button->setFont(ProgramWindow::LabelFont());
    button->setGeometry(TwipsToPixels(d->rect.left), TwipsToPixels(d->rect.top), TwipsToPixels(d->rect.width),
                        TwipsToPixels(d->rect.height));
    button->setAutoDefault(true);
  }
  setTabOrder(command1_, command2_);
  connect(command1_, &QPushButton::clicked, this, &TwoButtonDialog::FirstClicked);
  connect(command2_, &QPushButton::clicked, this, &TwoButtonDialog::SecondClicked);
}

void TwoButtonDialog::ShowWithFocusOnFirst() {
  show();
  RaiseAndActivate(*this);
  // The default moves with the focus among auto-default buttons, so each showing gives it back to
  // the first.
  command1_->setDefault(true);
  command1_->setFocus(Qt::OtherFocusReason);
}

void TwoButtonDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only noted: a dialog has nothing to load, but the window activated after it then counts as
  // new.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) NoteProgramWindowActivated(this);
}

}  // namespace mestul
