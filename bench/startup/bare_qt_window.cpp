// The yardstick for start-up: the least a Qt 6 program with a main window,
// a menu bar and one label can cost.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("File");
  window.setCentralWidget(new QLabel("2024"));
  window.show();
  return QApplication::exec();
}
