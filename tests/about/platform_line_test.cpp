// The platform line names the running system and fits its label.
#include "about/platform_line.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "toolkit/qt_font.h"
#include "toolkit/twips.h"

namespace sovaki {
namespace {

TEST(PlatformLineTest, NamesTheSystemWholeOrShortenedToFitTheLabel) {
  const QFont font = toolkit::ToQFont({"Arial", 11.25, false, false});
  const int width = toolkit::TwipsToPixelsX(3045);
  // Whether a name fits depends on the face: these fit in Arial and in
  // Liberation Sans, its stand-in on Linux. In a face of other widths (a
  // Japanese face standing in for Arial under Wine) a line is whole where it
  // fits.
  const bool arialWidths =
      QFontInfo(font).family() == "Arial" || QFontInfo(font).family() == "Liberation Sans";
  const struct {
    const char* name;
    bool whole;
  } kCases[] = {
      {"Windows 11 Pro", true},
      {"Debian GNU/Linux 12", true},
      {"Ubuntu 24.04 LTS", true},
      {"Windows 10 Version 22H2", true},
      {"Debian GNU/Linux 12 (bookworm)", false},
      {"Fedora Linux 40 (Workstation Edition)", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString full = QStringLiteral("For ") + QString::fromUtf8(c.name);
    const QString line =
        QString::fromStdString(PlatformLine(QString::fromUtf8(c.name), font, width));
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), width);
    const bool fits = QFontMetrics(font).horizontalAdvance(full) <= width;
    if (arialWidths ? c.whole : fits) {
      EXPECT_EQ(line, full);
    } else {
      ASSERT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
      EXPECT_TRUE(full.startsWith(line.chopped(1))) << line.toStdString();
      EXPECT_GT(line.size(), full.size() / 2) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace sovaki
