// The faces our font dialog offers, as the program's font flags ask: screen
// faces that are scalable TrueType outlines and write text, not symbols.
#pragma once

#include <QStringList>

namespace sovaki::platform {

// Each family once, by its family name (without the foundry Qt adds when two
// foundries make a family of one name), in the font database's order. A
// family is offered when one of its faces has TrueType outlines and covers
// Latin or Japanese text; Type 1, CFF and bitmap faces are left out, and so
// are symbol and dingbat faces whatever writing systems they claim, and the
// generic names that stand for another family.
QStringList DialogFaces();

}  // namespace sovaki::platform
