#include "toolkit/qt_font.h"

#include <QString>

namespace sovaki::toolkit {

QFont ToQFont(const ports::Font& font) {
  const std::string face = ports::IsVerticalFace(font.Name) ? font.Name.substr(1) : font.Name;
  QFont result(QString::fromStdString(face));
  if (font.Size > 0) result.setPointSizeF(font.Size);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setHintingPreference(QFont::PreferNoHinting);
  return result;
}

}  // namespace sovaki::toolkit
