// The program's font value as a Qt font.
#pragma once

#include <QFont>

#include "ports/font.h"

namespace sovaki::toolkit {

// The Qt font for drawing; a size of 0 or less gives no usable font, and
// callers draw nothing then. The font asks for the first installed face
// among those the face's name stands for (the face itself and its
// substitutes, as the platform maps them, in that order), so that Qt need not
// first look for a face that is not there. Equal values give one shared font.
QFont ToQFont(const ports::Font& font);

}  // namespace sovaki::toolkit
