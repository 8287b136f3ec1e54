#include "toolkit/bold_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace sovaki::toolkit {
namespace {

// Above this size in device pixels Qt's raster engine stops caching glyphs
// and draws their outlines, without its synthetic emboldening.
constexpr double kLargestCachedGlyph = 64;

// Qt's emboldening widens each glyph by a 24th of its size in all.
constexpr double kEmboldenShare = 1.0 / 24;

}  // namespace

bool NeedsSyntheticBold(const QFont& font) {
  if (font.weight() < QFont::DemiBold) return false;
  const QString family = QFontInfo(font).family();
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return false;
  }
  return true;
}

void DrawTextLine(QPainter& painter, const QRect& area, int alignment, const QString& text,
                  bool syntheticBold) {
  const QFont& font = painter.font();
  const double devicePixels = QFontInfo(font).pixelSize() * painter.device()->devicePixelRatioF() *
                              painter.deviceTransform().m22();
  if (!syntheticBold || devicePixels <= kLargestCachedGlyph) {
    painter.drawText(area, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip,
                     text);
    return;
  }
  const QFontMetricsF metrics(font, painter.device());
  double left = area.left();
  if (alignment & Qt::AlignHCenter) left += (area.width() - metrics.horizontalAdvance(text)) / 2;
  QPainterPath path;
  path.addText(QPointF(left, area.top() + metrics.ascent()), font, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor color = painter.pen().color();
  painter.setPen(QPen(color, QFontInfo(font).pixelSize() * kEmboldenShare, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(color);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace sovaki::toolkit
