#include "toolkit/label.h"

#include <QAccessible>
#include <QPainter>

#include "toolkit/accessibility.h"

namespace sovaki::toolkit {

Label::Label(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  InstallAccessibleInterfaces();
  // Clicks go to the window beneath, as on a label with no click handler.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::SetCaption(const std::string& caption) {
  if (!content_.SetCaption(caption)) return;
  update();
  Announce(QAccessible::NameChanged);
}

void Label::SetForeColor(uint32_t color) {
  if (content_.SetForeColor(color)) update();
}

void Label::SetFont(const ports::Font& font) {
  if (content_.SetFont(font)) update();
}

void Label::SetFontName(const std::string& name) {
  if (content_.SetFontName(name)) update();
}

void Label::SetFontSize(double points) {
  if (content_.SetFontSize(points)) update();
}

void Label::SetFontBold(bool bold) {
  if (content_.SetFontBold(bold)) update();
}

void Label::SetFontItalic(bool italic) {
  if (content_.SetFontItalic(italic)) update();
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
  content_.SetCentred(centred);
  update();
}

void Label::SetAccessibleName(const std::string& name) {
  if (content_.SetAccessibleName(name)) Announce(QAccessible::NameChanged);
}

void Label::SetAccessibleDescription(const std::string& text) {
  if (content_.SetAccessibleDescription(text)) Announce(QAccessible::DescriptionChanged);
}

void Label::Announce(QAccessible::Event change) {
  // Telling Qt of a change makes and keeps the label's accessible interface,
  // with no screen reader to ask for it. A reader that comes later reads the
  // current texts anyway.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, change);
  QAccessible::updateAccessibility(&event);
}

void Label::paintEvent(QPaintEvent*) {
  // Most cells are empty: no painter for them.
  if (!content_.Shows()) return;
  QPainter painter(this);
  content_.Draw(painter, rect());
}

}  // namespace sovaki::toolkit
