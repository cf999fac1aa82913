// MESTUL: the program starts with its start window.
#include <QApplication>

#include "app/application.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/fonts.h"
#include "ui/platform/sound.h"
#include "ui/platform/zoom.h"

int main(int argc, char** argv) {
  // Whole scale factors only: the drawing is scaled by nearest neighbour and stays crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("MESTUL"));
  mestul::LoadProgramFonts();
  mestul::ReadZoomSetting();  // 表示 → 拡大 as it was left
  mestul::QtDialogs dialogs;
  mestul::QtBeeper beeper;
  mestul::QtSoundPlayer sound;
  mestul::Application program(dialogs, beeper, sound);
  program.Start();
  return app.exec();
}
