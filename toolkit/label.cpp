#include "toolkit/label.h"

#include <QPainter>

#include "toolkit/color.h"

namespace sovaki::toolkit {

Label::Label(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  // Clicks go to the window beneath, as on a label with no click handler.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  qfont_ = ToQFont(font_);
}

void Label::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  text_ = QString::fromStdString(caption);
  update();
}

void Label::SetForeColor(uint32_t color) {
  if (foreColor_ == color) return;
  foreColor_ = color;
  update();
}

void Label::SetFont(const toolkit::Font& font) {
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

void Label::SetToolTipText(const std::string& text) { setToolTip(QString::fromStdString(text)); }

void Label::SetCentred(bool centred) {
  centred_ = centred;
  update();
}

void Label::FontChanged() {
  qfont_ = ToQFont(font_);
  update();
}

void Label::paintEvent(QPaintEvent*) {
  if (text_.isEmpty() || font_.Size <= 0) return;
  QPainter painter(this);
  painter.setFont(qfont_);
  painter.setPen(ToQColor(foreColor_));
  const int alignment = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
  painter.drawText(rect(), alignment | Qt::AlignTop | Qt::TextDontClip, text_);
}

}  // namespace sovaki::toolkit
