// Bold text that stays bold at every size. A face with no bold of its own
// (IPAPGothic, and the CJK fallback behind a Latin face) is emboldened by Qt
// only while it draws glyphs from its cache; larger glyphs it fills as plain
// outlines and the text comes out regular. There we widen the outlines of
// such a face ourselves, by as much as Qt's own emboldening does.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace sovaki::toolkit {

// Draws one line of `text` in the painter's font and pen colour, from the
// top of `area` with `alignment`'s horizontal part, like QPainter::drawText
// with Qt::AlignTop | Qt::TextDontClip.
void DrawTextLine(QPainter& painter, const QRect& area, int alignment, const QString& text);

}  // namespace sovaki::toolkit
