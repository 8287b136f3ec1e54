#include "toolkit/label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include "toolkit/accessibility.h"
#include "toolkit/bold_text.h"
#include "toolkit/qt_color.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {

Label::Label(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  InstallAccessibleInterfaces();
  // Clicks go to the window beneath, as on a label with no click handler.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  FontChanged();
}

void Label::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  text_ = QString::fromStdString(caption);
  update();
  Announce(QAccessible::NameChanged);
}

void Label::SetForeColor(uint32_t color) {
  if (foreColor_ == color) return;
  foreColor_ = color;
  update();
}

void Label::SetFont(const ports::Font& font) {
  font_ = font;
  FontChanged();
}

void Label::SetFontName(const std::string& name) {
  if (font_.Name == name) return;
  font_.Name = name;
  FontChanged();
}

void Label::SetFontSize(double points) {
  if (font_.Size == points) return;
  font_.Size = points;
  FontChanged();
}

void Label::SetFontBold(bool bold) {
  if (font_.Bold == bold) return;
  font_.Bold = bold;
  FontChanged();
}

void Label::SetFontItalic(bool italic) {
  if (font_.Italic == italic) return;
  font_.Italic = italic;
  FontChanged();
}

void Label::SetToolTipText(const std::string& text) {
  const QString tip = QString::fromStdString(text);
  if (toolTip() == tip) return;
  setToolTip(tip);
  // Only a label with something to show takes the pointer. The events it
  // does not handle (all of them) go on to the widget beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents, tip.isEmpty());
}

void Label::SetCentred(bool centred) {
  centred_ = centred;
  update();
}

void Label::SetAccessibleName(const std::string& name) {
  if (name_ == name) return;
  name_ = name;
  Announce(QAccessible::NameChanged);
}

void Label::SetAccessibleDescription(const std::string& text) {
  if (description_ == text) return;
  description_ = text;
  Announce(QAccessible::DescriptionChanged);
}

void Label::Announce(QAccessible::Event change) {
  // Telling Qt of a change makes and keeps the label's accessible interface,
  // with no screen reader to ask for it: 92 of them at start-up. A reader
  // that comes later reads the current texts anyway.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, change);
  QAccessible::updateAccessibility(&event);
}

Rect Label::TextBounds() const {
  if (text_.isEmpty() || font_.Size <= 0) return {Left(), Top(), 0, 0};
  // As DrawTextLine places the line: its baseline one ascent below the top,
  // centred or from the left edge.
  const QFontMetricsF metrics(qfont_);
  const double left = centred_ ? (width() - metrics.horizontalAdvance(text_)) / 2 : 0;
  const QRectF ink =
      metrics.tightBoundingRect(text_).translated(QPointF(pos()) + QPointF(left, metrics.ascent()));
  const double x = ScreenTwipsPerPixelX();
  const double y = ScreenTwipsPerPixelY();
  return {static_cast<float>(ink.left() * x), static_cast<float>(ink.top() * y),
          static_cast<float>(ink.width() * x), static_cast<float>(ink.height() * y)};
}

void Label::FontChanged() {
  qfont_ = ToQFont(font_);
  update();
}

void Label::paintEvent(QPaintEvent*) {
  // Most cells are empty: no painter for them.
  if (text_.isEmpty() || font_.Size <= 0) return;
  QPainter painter(this);
  painter.setFont(qfont_);
  painter.setPen(ToQColor(foreColor_));
  DrawTextLine(painter, rect(), centred_ ? Qt::AlignHCenter : Qt::AlignLeft, text_);
}

}  // namespace sovaki::toolkit
