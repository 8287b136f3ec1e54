// The About box's platform line: the system the program runs on, in the
// system's own words.
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace sovaki {

// "For " followed by `systemName`: the line as a whole.
std::string PlatformText(const QString& systemName);

// The whole line, cut short with an ellipsis where it would not fit
// `widthPixels` in `font`.
std::string PlatformLine(const QString& systemName, const QFont& font, int widthPixels);

}  // namespace sovaki
