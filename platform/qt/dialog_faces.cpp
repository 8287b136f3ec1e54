#include "platform/qt/dialog_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>
#include <QtEndian>

namespace sovaki::platform {
namespace {

// A few letters of each kind of text a face may write: a text face has
// them all, a symbol or dingbat face none or only some.
const QString kLatinSample = QStringLiteral("AEMZaemz");
const QString kKanaSample = QStringLiteral("あいかアイカ");

// "C059 [urw]" -> "C059".
QString FamilyName(const QString& listed) {
  const qsizetype foundry = listed.indexOf(QStringLiteral(" ["));
  return foundry < 0 ? listed : listed.left(foundry);
}

// TrueType outlines are what version 1.0 of the font's 'maxp' table
// describes; CFF outlines have version 0.5, Type 1 faces no such table.
bool HasTrueTypeOutlines(const QRawFont& face) {
  const QByteArray maxp = face.fontTable("maxp");
  return maxp.size() >= 4 && qFromBigEndian<quint32>(maxp.constData()) == 0x00010000;
}

bool CoversAll(const QRawFont& face, const QString& sample) {
  for (const QChar c : sample) {
    if (!face.supportsCharacter(c)) return false;
  }
  return true;
}

// A generic name ("Sans Serif", "Monospace") is no family of its own: its
// face answers to the name of the family it stands for.
bool IsTextOutlineFace(const QString& listed) {
  const QRawFont face = QRawFont::fromFont(QFont(listed));
  return face.isValid() && face.familyName() == listed && HasTrueTypeOutlines(face) &&
         (CoversAll(face, kLatinSample) || CoversAll(face, kKanaSample));
}

}  // namespace

QStringList DialogFaces() {
  QStringList faces;
  for (const QString& listed : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(listed) || !QFontDatabase::isScalable(listed)) continue;
    const QString family = FamilyName(listed);
    if (!faces.contains(family) && IsTextOutlineFace(listed)) faces << family;
  }
  return faces;
}

}  // namespace sovaki::platform
