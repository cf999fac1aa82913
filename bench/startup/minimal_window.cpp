// The yardstick for start-up time and memory: a minimal Qt window with a menu
// bar, started and measured exactly as the program is.  With
// MESTUL_QUIT_WHEN_SHOWN set it quits as soon as its window has been shown.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("minimal");
  QMenu* menu = window.menuBar()->addMenu("&File");
  menu->addAction("&Quit", &app, &QApplication::quit);
  window.resize(489, 275);
  window.show();
  if (std::getenv("MESTUL_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
