/*
 * Lays out the start window and turns its work menu into signals, leaving what a choice does to
 * whoever connects to them. The keyboard-mode menu is built by the KeyboardModeSwitch passed in,
 * and only the help is handled here. The constructor makes all labels and menus; the help dialog
 * waits for the first ShowHelp.
 */
#include "app/home_window.h"

#include <QMenuBar>

#include "app/help_window.h"

namespace mestul {

namespace {
const QColor kLabelBlue{0, 0, 192};
const QColor kLabelYellow{255, 255, 0};
const QColor kLabelCyan{192, 255, 255};

const QString kGuide = QStringLiteral(
    "はじめに：作業(J)で活用表・練習問題・語形分析を選びます。\n"
    "ハングルは発音ローマ字（Ctrl+Y）なら annyeonghaseyo と打てます。");

// The family list is tried in order, and the serif hint guides the substitute if none is
// installed. The size is set in pixels, so the title does not grow with the screen's DPI and keeps
// fitting its label.
QFont TitleFont() {
  // The title was designed in CenturyOldst 36 pt; any serif display face of that size will do.
  QFont font(QStringLiteral("Century Schoolbook L"));
  font.setFamilies({QStringLiteral("Century Schoolbook L"), QStringLiteral("C059"), QStringLiteral("DejaVu Serif"),
                    QStringLiteral("Noto Serif CJK JP")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(PointsToPixels(36));
  return font;
}
}  // namespace

HomeWindow::HomeWindow(KeyboardModeSwitch& modes)
    : ProgramWindow(QStringLiteral("Home"), QStringLiteral("*** MESTUL ***"), {2250, 1830, 7335, 4125}) {
  Surface().SetBackColor(QColor(192, 192, 192));
  // Home takes no typing, so its surface stays out of the focus order.
  Surface().setFocusPolicy(Qt::NoFocus);
  constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
  label1_ = AddLabel({"Label1", QStringLiteral("MESTUL"), {1800, 960, 3975, 1095}, kLabelYellow, kLabelBlue, kCentred});
  label1_->setFont(TitleFont());
  label3_ =
      AddLabel({"Label3", QStringLiteral("Ver.3.1"), {1800, 2040, 3975, 375}, kLabelYellow, kLabelBlue, kCentred});
  label3_->setFont(JapaneseFont(13.5));
  label2_ = AddLabel({"Label2",
                      QStringLiteral("作業か入力方式をクリックしてください"),
                      {1560, 2880, 4455, 255},
                      kLabelCyan,
                      kLabelBlue,
                      kCentred});

  guide_ = AddLabel({"Guide", kGuide, {120, 90, 7095, 690}, kLabelBlue, QColor(192, 192, 192)});

  QMenu* job = menuBar()->addMenu(QStringLiteral("作業(&J)"));
  job->setObjectName(QStringLiteral("JOBMENU"));
  // Makes one menu item: Qt::Key_C, for example, gives it Ctrl+C. The action is connected directly
  // to the given signal, and the checked flag of triggered is dropped because these signals take
  // no argument.
  auto add = [&](const char* name, const QString& caption, Qt::Key key, void (HomeWindow::*signal)()) {
    QAction* action = job->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    connect(action, &QAction::triggered, this, signal);
    return action;
  };
  katuyou = add("katuyou", QStringLiteral("活用表(&C)"), Qt::Key_C, &HomeWindow::ConjugationTableChosen);
  Exercises = add("Excercise", QStringLiteral("練習問題(&E)"), Qt::Key_E, &HomeWindow::ExercisesChosen);
  Analyze = add("Analyze", QStringLiteral("語形分析(&A)"), Qt::Key_A, &HomeWindow::AnalysisChosen);
  Quit = add("Quit", QStringLiteral("終了(&Q)"), Qt::Key_Q, &HomeWindow::QuitChosen);

  // The returned items are kept because the application hands them to SelectKeyboardMode at
  // start-up.
  ModeMenu = modes.AddModeMenu(*menuBar(), {"ModeMenu", {"Roman", "KOA2bol", "KoreanStyle", "Romaja"}});

  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  Help = help->addAction(QStringLiteral("使い方(&U)"));
  Help->setObjectName(QStringLiteral("Help"));
  Help->setShortcut(QKeySequence(Qt::Key_F1));
  connect(Help, &QAction::triggered, this, &HomeWindow::ShowHelp);
}

void HomeWindow::ShowHelp() {
  // Home is the parent and deletes the dialog; closing only hides it, so the pointer stays good
  // for the next call.
  if (!help_) help_ = new HelpDialog(this);
  help_->show();
  // show() does nothing for a dialog already open behind another window, so it is also raised and
  // activated. The focus is then put back on the text, as Tab may have left it on the button.
  help_->raise();
  help_->activateWindow();
  help_->Text()->setFocus();
}

}  // namespace mestul
