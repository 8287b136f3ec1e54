// The screen readers' view of PaintedLabels: a plain container, like the
// window's client area, whose children are its labels as static text, each
// named by its caption (or its own name) and described by its longer text
// or else its tooltip, as a Label is.
#pragma once

class QAccessibleInterface;

namespace sovaki::toolkit {

class PaintedLabels;

QAccessibleInterface* NewPaintedLabelsAccessible(PaintedLabels* canvas);

}  // namespace sovaki::toolkit
