#include "toolkit/painted_label.h"

#include <QPainter>
#include <utility>

namespace sovaki::toolkit {

PaintedLabel::PaintedLabel(QWidget& canvas, int index, std::string name)
    : canvas_(canvas), index_(index), name_(std::move(name)) {}

void PaintedLabel::SetCaption(const std::string& caption) {
  if (!content_.SetCaption(caption)) return;
  Redraw();
  Announce(QAccessible::NameChanged);
}

void PaintedLabel::SetForeColor(uint32_t color) {
  if (content_.SetForeColor(color)) Redraw();
}

void PaintedLabel::SetFont(const ports::Font& font) {
  if (content_.SetFont(font)) Redraw();
}

void PaintedLabel::SetFontName(const std::string& name) {
  if (content_.SetFontName(name)) Redraw();
}

void PaintedLabel::SetFontSize(double points) {
  if (content_.SetFontSize(points)) Redraw();
}

void PaintedLabel::SetFontBold(bool bold) {
  if (content_.SetFontBold(bold)) Redraw();
}

void PaintedLabel::SetFontItalic(bool italic) {
  if (content_.SetFontItalic(italic)) Redraw();
}

void PaintedLabel::SetCentred(bool centred) {
  content_.SetCentred(centred);
  Redraw();
}

void PaintedLabel::SetAccessibleName(const std::string& name) {
  if (content_.SetAccessibleName(name)) Announce(QAccessible::NameChanged);
}

void PaintedLabel::SetAccessibleDescription(const std::string& text) {
  if (content_.SetAccessibleDescription(text)) Announce(QAccessible::DescriptionChanged);
}

QAccessibleInterface* PaintedLabel::Accessible() const {
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&canvas_);
  return canvas != nullptr ? canvas->child(index_) : nullptr;
}

void PaintedLabel::Paint(QPainter& painter) const {
  if (!content_.Shows()) return;
  // As the label's own widget would: its pixels only.
  const QRect area = PixelBounds().translated(-canvas_.pos());
  painter.setClipRect(area);
  content_.Draw(painter, area);
}

void PaintedLabel::Place() {
  // Both the place left and the place taken are drawn anew.
  Redraw();
}

void PaintedLabel::Redraw() {
  // An empty label draws nothing: neither its place before nor its place
  // now needs drawing for it.
  const QRect now = content_.Shows() ? PixelBounds() : QRect();
  const QPoint origin = canvas_.pos();
  if (!drawn_.isEmpty()) canvas_.update(drawn_.translated(-origin));
  if (!now.isEmpty() && now != drawn_) canvas_.update(now.translated(-origin));
  drawn_ = now;
}

void PaintedLabel::Announce(QAccessible::Event change) {
  // As for a Label: no interface is made for a reader that does not listen.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* self = Accessible();
  if (self == nullptr) return;
  QAccessibleEvent event(self, change);
  QAccessible::updateAccessibility(&event);
}

}  // namespace sovaki::toolkit
