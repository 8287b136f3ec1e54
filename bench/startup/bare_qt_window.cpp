// The yardstick for start-up: the least a Qt 6 program with a main window,
// a menu bar and one label can cost. With --japanese the menu and the label
// are Japanese, drawn in IPAPGothic, the face the calendar's Japanese texts
// are drawn with: what showing Japanese text at all costs, beside what the
// calendar adds to it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool japanese = argc > 1 && std::strcmp(argv[1], "--japanese") == 0;
  if (japanese) QApplication::setFont(QFont("IPAPGothic", 9));
  QMainWindow window;
  window.menuBar()->addMenu(japanese ? "ファイル(&F)" : "File");
  window.setCentralWidget(new QLabel(japanese ? "2024年 先勝" : "2024"));
  window.show();
  return QApplication::exec();
}
