#include "platform/qt/font_setup.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/face_substitutes.h"

namespace sovaki::platform {

void InstallFontSubstitutions() {
  for (const FaceSubstitutes& face : SystemFaceSubstitutes()) {
    QStringList substitutes;
    for (const std::string& name : face.Substitutes) substitutes << QString::fromStdString(name);
    // The list's order is the order Qt tries.
    QFont::insertSubstitutions(QString::fromStdString(face.Face), substitutes);
  }
}

}  // namespace sovaki::platform
