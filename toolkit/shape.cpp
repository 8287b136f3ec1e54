/*
 * Fills the whole widget with one colour, converted at each paint, so that a system colour follows
 * the current palette.
 */
#include "toolkit/shape.h"

#include <QPainter>

#include "toolkit/qt_color.h"

namespace sovaki::toolkit {

Shape::Shape(QWidget* parent, uint32_t fillColor)
    : QWidget(parent), Control(static_cast<QWidget&>(*this)), fillColor_(fillColor) {
  // Mouse events pass through to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(fillColor_));
}

}  // namespace sovaki::toolkit
