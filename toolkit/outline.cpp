/*
 * Paints an unfilled frame. The setters ask for a repaint only when a value differs, and the width
 * stays in twips until paintEvent converts it.
 */
#include "toolkit/outline.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/qt_color.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {

Outline::Outline(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::SetColor(uint32_t color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void Outline::SetLineWidth(float twips) {
  if (lineWidth_ == twips) return;
  lineWidth_ = twips;
  update();
}

void Outline::paintEvent(QPaintEvent*) {
  const int width = std::max(1, TwipsToPixelsX(lineWidth_));
  QPainter painter(this);
  // Mitred joins keep the corners square. With width 2 on 100 x 50 pixels the path runs from (1,
  // 1) to (99, 49), and the pen covers the outer 2 pixels.
  painter.setPen(QPen(ToQColor(color_), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path: half a line in from each edge.
  painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

}  // namespace sovaki::toolkit
