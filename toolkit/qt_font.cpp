#include "toolkit/qt_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>

namespace sovaki::toolkit {

namespace {

using FontKey = std::tuple<std::string, double, bool, bool>;

// The window asks for a handful of fonts at a time, but new sizes with every
// resize: past this many the fonts are made anew.
constexpr size_t kMostFonts = 64;

// The faces resolved and the fonts made so far; released with the
// application, since the fonts hold engines that must not outlive it.
struct FontCache {
  std::map<std::string, QString> families;
  std::map<FontKey, QFont> fonts;
};
FontCache* cache = nullptr;

FontCache& Cache() {
  if (!cache) {
    cache = new FontCache;
    qAddPostRoutine([] {
      delete cache;
      cache = nullptr;
    });
  }
  return *cache;
}

// The first installed face among the face and its substitutes; the face
// itself when none is installed, so that Qt's own fallback still applies.
// Only the one face is asked for: given more, Qt would ask fontconfig at once
// for the fallbacks of every script a text has, which costs more than the
// rest of the start-up's font work together. A glyph the face lacks is still
// found, by Qt's fallback when it is first drawn.
QString InstalledFamily(const std::string& face) {
  const QString name = QString::fromStdString(face);
  for (const QString& family : QStringList{name} + QFont::substitutes(name)) {
    // A face is installed when it has a style; hasFamily would read the
    // styles of every installed face to answer.
    if (!QFontDatabase::styles(family).isEmpty()) return family;
  }
  return name;
}

QFont MakeQFont(const ports::Font& font, const QString& family) {
  QFont result;
  result.setFamilies({family});
  if (font.Size > 0) result.setPointSizeF(font.Size);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setHintingPreference(QFont::PreferNoHinting);
  return result;
}

}  // namespace

QFont ToQFont(const ports::Font& font) {
  const std::string face = ports::IsVerticalFace(font.Name) ? font.Name.substr(1) : font.Name;
  FontCache& fonts = Cache();
  const FontKey key{face, font.Size, font.Bold, font.Italic};
  if (const auto made = fonts.fonts.find(key); made != fonts.fonts.end()) return made->second;
  if (fonts.fonts.size() >= kMostFonts) fonts.fonts.clear();
  auto resolved = fonts.families.find(face);
  if (resolved == fonts.families.end()) {
    resolved = fonts.families.emplace(face, InstalledFamily(face)).first;
  }
  return fonts.fonts.emplace(key, MakeQFont(font, resolved->second)).first->second;
}

}  // namespace sovaki::toolkit
