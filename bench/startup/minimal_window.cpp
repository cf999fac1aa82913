// The yardstick for start-up time and memory: a minimal Qt window with a menu
// bar, started and measured exactly as the program is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("minimal");
  QMenu* menu = window.menuBar()->addMenu("&File");
  menu->addAction("&Quit", &app, &QApplication::quit);
  window.resize(489, 275);
  window.show();
  return app.exec();
}
