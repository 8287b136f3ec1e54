#include "about/platform_line.h"

#include <QFontMetrics>

namespace sovaki {

std::string PlatformLine(const QString& systemName, const QFont& font, int widthPixels) {
  const QString line = QStringLiteral("For ") + systemName;
  return QFontMetrics(font).elidedText(line, Qt::ElideRight, widthPixels).toStdString();
}

}  // namespace sovaki
