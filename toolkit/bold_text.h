// Bold text where the face has no bold of its own. Qt emboldens such a face
// only while it draws glyphs from its cache; larger glyphs it fills as plain
// outlines and the text comes out regular. There we widen the outlines
// ourselves, by as much as Qt's own emboldening does.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace sovaki::toolkit {

// Whether `font` asks for bold that only synthetic emboldening can give.
bool NeedsSyntheticBold(const QFont& font);

// Draws one line of `text` in the painter's font, from the top of `area`
// with `alignment`'s horizontal part, like QPainter::drawText with
// Qt::AlignTop | Qt::TextDontClip; `syntheticBold` from NeedsSyntheticBold.
void DrawTextLine(QPainter& painter, const QRect& area, int alignment, const QString& text,
                  bool syntheticBold);

}  // namespace sovaki::toolkit
