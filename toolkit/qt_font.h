// The program's font value as a Qt font.
#pragma once

#include <QFont>

#include "ports/font.h"

namespace sovaki::toolkit {

// The Qt font for drawing; a size of 0 or less gives no usable font, and
// callers draw nothing then.
QFont ToQFont(const ports::Font& font);

}  // namespace sovaki::toolkit
