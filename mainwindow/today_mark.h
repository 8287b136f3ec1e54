// Today's frame: where it stands, how wide its line is, and its colour: of
// two, the one that stands out more from the background in use, so that
// the mark stays visible on any colour the user picks.
#pragma once

#include <cstdint>

#include "toolkit/control.h"

namespace sovaki {

// Colours 0x00BBGGRR.
inline constexpr uint32_t kTodayMarkDark = 0x00800000;   // navy
inline constexpr uint32_t kTodayMarkLight = 0x0000FFFF;  // yellow

uint32_t TodayMarkColor(uint32_t backColor);

// The contrast ratio of two colours, 1 (the same) .. 21 (black on white),
// from their relative luminance as readability guidelines define it.
double ContrastRatio(uint32_t a, uint32_t b);

// The width of the frame's line around the number cell `cell`, in twips.
float TodayFrameLineWidth(const toolkit::Rect& cell);

// The frame's rectangle, in twips: the number cell `cell`, widened where
// the weekday name's text `nameText` (empty when no name is shown) would
// otherwise meet a line `lineWidth` wide. The name is drawn in the cell's
// lower part and, at most sizes, below its bottom edge.
toolkit::Rect TodayFrameBounds(const toolkit::Rect& cell, const toolkit::Rect& nameText,
                               float lineWidth);

}  // namespace sovaki
