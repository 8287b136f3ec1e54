#include "toolkit/bold_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace sovaki::toolkit {
namespace {

// From this size in device pixels on, Qt's raster engine no longer caches
// glyphs and fills their outlines, without its synthetic emboldening.
constexpr double kFirstOutlineSize = 64;

// Qt's emboldening widens each glyph by a 24th of its size in all.
constexpr double kEmboldenShare = 1.0 / 24;

// Windows' font engines give a bold without a bold face of its own
// outlines that are emboldened already; FreeType's outlines are the
// regular ones, which the stroke below widens.
#ifdef Q_OS_WIN
constexpr bool kOutlinesCarrySyntheticBold = true;
#else
constexpr bool kOutlinesCarrySyntheticBold = false;
#endif

bool HasBoldStyle(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return true;
  }
  return false;
}

}  // namespace

void DrawTextLine(QPainter& painter, const QRect& area, int alignment, const QString& text) {
  const QFont& font = painter.font();
  const int flags = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
  if (font.weight() < QFont::DemiBold) {
    painter.drawText(area, flags, text);
    return;
  }
  const double devicePixels = QFontInfo(font).pixelSize() * painter.device()->devicePixelRatioF() *
                              painter.deviceTransform().m22();
  if (devicePixels < kFirstOutlineSize) {
    painter.drawText(area, flags, text);
    return;
  }

  QTextLayout layout(text, font, painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  double left = area.left();
  if (alignment & Qt::AlignHCenter) left += (area.width() - line.naturalTextWidth()) / 2;
  if (alignment & Qt::AlignRight) left += area.width() - line.naturalTextWidth();
  const QPointF origin(left, area.top());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor color = painter.pen().color();
  painter.setBrush(color);
  // A run is a stretch of text in one face: a Latin face may have a bold of
  // its own while its CJK fallback has none.
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    QPainterPath path;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      path.addPath(raw.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    }
    if (kOutlinesCarrySyntheticBold || HasBoldStyle(raw.familyName())) {
      painter.setPen(Qt::NoPen);
    } else {
      painter.setPen(QPen(color, raw.pixelSize() * kEmboldenShare, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
    }
    painter.drawPath(path);
  }
  painter.restore();
}

}  // namespace sovaki::toolkit
