/*
 * Builds the platform text as UTF-8, and its shortened form by measuring that same text, prefix
 * included, in the given font.
 */
#include "about/platform_line.h"

#include <QFontMetrics>

namespace sovaki {

std::string PlatformText(const QString& systemName) {
  return (QStringLiteral("For ") + systemName).toStdString();
}

std::string PlatformLine(const QString& systemName, const QFont& font, int widthPixels) {
  const QString line = QString::fromStdString(PlatformText(systemName));
  return QFontMetrics(font).elidedText(line, Qt::ElideRight, widthPixels).toStdString();
}

}  // namespace sovaki
