/*
 * Draws a straight line in a widget just large enough to hold it. The constructor takes the end
 * points in either order and derives the geometry from them; paintEvent converts them again and
 * subtracts the widget's position.
 */
#include "toolkit/line.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/qt_color.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {

Line::Line(QWidget* parent, float x1, float y1, float x2, float y2, uint32_t color, int widthPixels)
    : QWidget(parent),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      color_(color),
      widthPixels_(widthPixels) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const int left = TwipsToPixelsX(std::min(x1, x2));
  const int top = TwipsToPixelsY(std::min(y1, y2));
  const int right = TwipsToPixelsX(std::max(x1, x2));
  const int bottom = TwipsToPixelsY(std::max(y1, y2));
  // The pen's width is added both ways, so that a level line keeps a height: from y 10 to y 10
  // with width 2, it is 2 pixels high.
  setGeometry(left, top, right - left + widthPixels, bottom - top + widthPixels);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPoint from(TwipsToPixelsX(x1_) - x(), TwipsToPixelsY(y1_) - y());
  const QPoint to(TwipsToPixelsX(x2_) - x(), TwipsToPixelsY(y2_) - y());
  const QColor color = ToQColor(color_);
  // Each pass draws the same line one pixel lower.
  for (int i = 0; i < widthPixels_; ++i) {
    painter.setPen(color);
    painter.drawLine(from + QPoint(0, i), to + QPoint(0, i));
  }
}

}  // namespace sovaki::toolkit
