// A second yardstick for start-up: the calendar's own texts in the
// calendar's fonts, in a plain Qt main window of the same size, with none of
// Sovaki's code. The six rokuyō headings and a month's 31 day numbers are
// painted by one widget; the year and the month are labels on a green band
// between six buttons; the menu bar has the window's three menus. Beside the
// bare window it shows what drawing those texts costs at all; beside Sovaki,
// what Sovaki adds to drawing them.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Face(const char* family, int pixels, bool bold = false) {
  QFont font;
  font.setFamilies({family});
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

class DayGrid final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xff, 0xf4, 0xd6));
    const int columnWidth = width() / 6;
    const char* headings[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
    painter.setFont(Face("IPAPGothic", 17, true));
    for (int column = 0; column < 6; ++column) {
      painter.drawText(QRect(column * columnWidth, 2, columnWidth, 24),
                       Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(headings[column]));
    }
    painter.setFont(Face("Liberation Sans", 23));
    for (int day = 1; day <= 31; ++day) {
      const int cell = day + 2;
      painter.setPen(day % 7 == 6 ? Qt::red : Qt::black);
      painter.drawText(QRect(cell % 6 * columnWidth, 28 + cell / 6 * 32, columnWidth, 30),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(day));
    }
  }
};

QLabel* BandLabel(const char* text, int top, QWidget* band) {
  auto* label = new QLabel(text, band);
  label->setFont(Face("Liberation Sans", 19));
  label->setGeometry(0, top, band->width(), 24);
  label->setAlignment(Qt::AlignHCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(Face("IPAPGothic", 12));
  QMainWindow window;
  for (const char* menu : {"ファイル(&F)", "カレンダー(&C)", "表示(&V)"}) {
    window.menuBar()->addMenu(QString::fromUtf8(menu));
  }
  auto* central = new QWidget;
  (new DayGrid(central))->setGeometry(0, 58, 252, 220);
  const struct {
    const char* caption;
    QRect place;
  } buttons[] = {{"●", {0, 0, 38, 58}},   {"◀", {38, 0, 38, 29}},   {"◀", {38, 29, 38, 29}},
                 {"▶", {176, 0, 38, 29}}, {"▶", {176, 29, 38, 29}}, {"七曜", {214, 0, 38, 58}}};
  for (const auto& button : buttons) {
    auto* widget = new QPushButton(QString::fromUtf8(button.caption), central);
    widget->setFont(Face("IPAPGothic", 13));
    widget->setGeometry(button.place);
  }
  auto* band = new QWidget(central);
  band->setGeometry(76, 0, 100, 58);
  band->setAutoFillBackground(true);
  QPalette green = band->palette();
  green.setColor(QPalette::Window, QColor(0, 0x80, 0));
  band->setPalette(green);
  BandLabel("2026", 4, band);
  BandLabel("12", 30, band);
  window.setCentralWidget(central);
  window.resize(252, 296);
  window.show();
  return QApplication::exec();
}
