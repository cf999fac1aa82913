// A fresh program for each window test: the real windows with scripted
// dialogs, a counting beep, recorded sounds and an end-of-program that is
// only noted.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "app/application.h"
#include "app/home_window.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_window.h"
#include "ui/platform/sound.h"

namespace mestul::testing {

class ProgramTest : public ::testing::Test {
 protected:
  // The windows as designed, without the dictionary marks (辞書チェック off);
  // the tests of the marks give a dictionary and turn them on.
  explicit ProgramTest(std::string dictionaryPath = {}, bool dictionaryCheck = false) {
    ResetProgramWindowActivation();
    QSettings(QStringLiteral("MESTUL"), QStringLiteral("MESTUL")).clear();  // nothing remembered from another test
    program = std::make_unique<Application>(dialogs, beeper, sound, std::move(dictionaryPath));
    program->State().DictionaryCheck = dictionaryCheck;
    // The drills go on one second after every answer, as most tests were
    // written for; the tests of the stop after a wrong answer turn this off.
    program->State().Exercise.KeepGoingAfterWrongAnswer = true;
    program->SetEndProgramHandler([this] { ++programEnded; });
    program->Start();
    Settle();
  }
  ~ProgramTest() override {
    program.reset();
    Settle();
  }

  // Lets the window system deliver what is pending (showing, activation).
  static void Settle() {
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
  }

  // A shortcut (Ctrl+letter) sent to the active window of the program.
  static void Shortcut(QWidget& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
    Settle();
  }
  // Typed characters, one key event each (Latin keys only).
  static void Type(QWidget& window, const char* keys) {
    for (const char* k = keys; *k; ++k)
      QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString(QChar::fromLatin1(*k)), Qt::NoModifier);
  }
  static void Enter(QWidget& window) {
    QTest::keyClick(&window, Qt::Key_Return);
    Settle();
  }

  static QAction* Item(QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
  }
  static QMenu* Menu(QWidget& window, const char* name) { return window.findChild<QMenu*>(QString::fromLatin1(name)); }

  // The mode checked in each of the four mode menus (0: none or several);
  // the work windows not used yet are made first.
  std::vector<int> CheckedModes() {
    program->Conjugation();
    program->Analysis();
    program->Exercises();
    std::vector<int> modes;
    for (const ModeMenuItems& items : program->Modes().Menus()) {
      int checked = 0, count = 0;
      for (int mode = 1; mode <= kModeCount; ++mode)
        if (items.Item(mode)->isChecked()) checked = mode, ++count;
      modes.push_back(count == 1 ? checked : 0);
    }
    return modes;
  }

  ScriptedDialogs dialogs;
  CountingBeeper beeper;
  RecordingSoundPlayer sound;
  int programEnded = 0;
  std::unique_ptr<Application> program;
};

}  // namespace mestul::testing
