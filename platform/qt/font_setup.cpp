#include "platform/qt/font_setup.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include "ports/faces.h"

namespace sovaki::platform {

void InstallFontSubstitutions() {
#ifndef _WIN32
  // Each face is followed by other Japanese faces, so that a machine
  // missing one of the IPA faces still draws the Japanese texts readably.
  const QStringList cjkFallbacks = {"Noto Sans CJK JP", "VL PGothic", "Droid Sans Fallback"};
  QFont::insertSubstitutions(QString::fromUtf8(ports::kPropGothic),
                             QStringList{"IPAPGothic", "IPAGothic"} + cjkFallbacks);
  QFont::insertSubstitutions(QString::fromUtf8(ports::kGothic),
                             QStringList{"IPAGothic", "IPAPGothic"} + cjkFallbacks);
  QFont::insertSubstitutions(QString::fromUtf8(ports::kArial),
                             QStringList{"Liberation Sans", "DejaVu Sans"} + cjkFallbacks);
#endif
}

}  // namespace sovaki::platform
