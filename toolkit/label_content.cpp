/*
 * Keeps a label's texts, colour and font, and draws the caption as one line. Setters store a value
 * and report whether the label has to redraw or tell readers; they never repaint by themselves.
 * Two members are derived and must follow their source: text_ is converted from caption_, and
 * qfont_ from font_ through FontChanged. Draw and TextBounds both work from these, and have to
 * place the line alike.
 */
#include "toolkit/label_content.h"

#include <QFontMetricsF>
#include <QPainter>

#include "toolkit/bold_text.h"
#include "toolkit/qt_color.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {

LabelContent::LabelContent() { FontChanged(); }

bool LabelContent::SetCaption(const std::string& caption) {
  if (caption_ == caption) return false;
  caption_ = caption;
  text_ = QString::fromStdString(caption);
  return true;
}

bool LabelContent::SetForeColor(uint32_t color) {
  if (foreColor_ == color) return false;
  foreColor_ = color;
  return true;
}

// Reports a change without comparing, so setting an equal font still makes the label redraw.
bool LabelContent::SetFont(const ports::Font& font) {
  font_ = font;
  FontChanged();
  return true;
}

bool LabelContent::SetFontName(const std::string& name) {
  if (font_.Name == name) return false;
  font_.Name = name;
  FontChanged();
  return true;
}

// A size of zero or less is stored as given; Shows() is then false, and the label's painting stops
// before Draw.
bool LabelContent::SetFontSize(double points) {
  if (font_.Size == points) return false;
  font_.Size = points;
  FontChanged();
  return true;
}

bool LabelContent::SetFontBold(bool bold) {
  if (font_.Bold == bold) return false;
  font_.Bold = bold;
  FontChanged();
  return true;
}

bool LabelContent::SetFontItalic(bool italic) {
  if (font_.Italic == italic) return false;
  font_.Italic = italic;
  FontChanged();
  return true;
}

bool LabelContent::SetAccessibleName(const std::string& name) {
  if (name_ == name) return false;
  name_ = name;
  return true;
}

bool LabelContent::SetAccessibleDescription(const std::string& text) {
  if (description_ == text) return false;
  description_ = text;
  return true;
}

void LabelContent::Draw(QPainter& painter, const QRect& area) const {
  painter.setFont(qfont_);
  painter.setPen(ToQColor(foreColor_));
  DrawTextLine(painter, area, centred_ ? Qt::AlignHCenter : Qt::AlignLeft, text_);
}

Rect LabelContent::TextBounds(const QRect& area, const Rect& bounds) const {
  if (!Shows()) return {bounds.Left, bounds.Top, 0, 0};
  // As DrawTextLine places the line: its baseline one ascent below the top,
  // centred or from the left edge.
  const QFontMetricsF metrics(qfont_);
  // In an area 100 pixels wide a caption of 60 starts at 20; one of 140 starts at -20 and reaches
  // out equally on both sides.
  const double left = centred_ ? (area.width() - metrics.horizontalAdvance(text_)) / 2 : 0;
  // The tight rectangle is measured from the baseline, so its top is usually negative: with an
  // ascent of 12 and a top of -9, the ink starts 3 pixels below the area's top.
  const QRectF ink = metrics.tightBoundingRect(text_).translated(QPointF(area.topLeft()) +
                                                                 QPointF(left, metrics.ascent()));
  const double x = ScreenTwipsPerPixelX();
  const double y = ScreenTwipsPerPixelY();
  return {static_cast<float>(ink.left() * x), static_cast<float>(ink.top() * y),
          static_cast<float>(ink.width() * x), static_cast<float>(ink.height() * y)};
}

void LabelContent::FontChanged() { qfont_ = ToQFont(font_); }

}  // namespace sovaki::toolkit
