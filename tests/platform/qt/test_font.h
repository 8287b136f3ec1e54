// A TrueType font made in memory for tests: one empty glyph for each of the
// given characters, under a family name of the test's choosing, so that a
// test can offer the font database a face that covers exactly what it asks.
#pragma once

#include <QByteArray>
#include <QString>

namespace sovaki::testing {

// Characters of the Basic Multilingual Plane only.
QByteArray MakeTrueTypeFont(const QString& family, const QString& characters);

}  // namespace sovaki::testing
