// The Qt fonts made from the program's font values: each face name asks for
// the installed face that Qt's substitution would have found for it, and
// equal values share one font.
#include "toolkit/qt_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <string>

#include "ports/faces.h"

namespace sovaki::toolkit {
namespace {

TEST(QtFontTest, EachFaceDrawsWithTheFaceItsNameWouldFind) {
  const struct {
    std::string_view face;
    std::string_view asked;  // the name Qt is given without the '@'
    bool bold;
  } kCases[] = {
      {ports::kPropGothic, ports::kPropGothic, false},
      {ports::kPropGothic, ports::kPropGothic, true},
      {ports::kVerticalPropGothic, ports::kPropGothic, false},
      {ports::kGothic, ports::kGothic, true},
      {ports::kArial, ports::kArial, false},
      {"No Such Face", "No Such Face", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.face));
    const QFont font = ToQFont({std::string(c.face), 12, c.bold, false});
    QFont byName(QString::fromUtf8(c.asked.data(), static_cast<qsizetype>(c.asked.size())));
    byName.setPointSizeF(12);
    byName.setBold(c.bold);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(byName).family());
    EXPECT_EQ(QFontInfo(font).bold(), QFontInfo(byName).bold());
  }
}

TEST(QtFontTest, EachFontAsksForTheOneFaceItDrawsWith) {
  // More faces than one would make Qt ask fontconfig for the fallbacks of
  // every script a text has as soon as it is drawn.
  for (const std::string_view face : {ports::kPropGothic, ports::kGothic, ports::kArial}) {
    SCOPED_TRACE(std::string(face));
    const QFont font = ToQFont({std::string(face), 9, false, false});
    // Qt keeps the substitutes' names in lower case, and matches them so.
    ASSERT_EQ(font.families().size(), 1);
    EXPECT_EQ(font.families().first().toLower(), QFontInfo(font).family().toLower());
  }
}

TEST(QtFontTest, AFaceWithNoInstalledSubstituteIsAskedForByItsName) {
  EXPECT_EQ(ToQFont({"No Such Face", 9, false, false}).families(), QStringList{"No Such Face"});
}

TEST(QtFontTest, EqualValuesShareOneFontAndOthersDoNot) {
  const ports::Font value{std::string(ports::kArial), 11.25, false, false};
  EXPECT_TRUE(ToQFont(value).isCopyOf(ToQFont(value)));
  for (const ports::Font& other : {ports::Font{std::string(ports::kArial), 12, false, false},
                                   ports::Font{std::string(ports::kArial), 11.25, true, false},
                                   ports::Font{std::string(ports::kArial), 11.25, false, true},
                                   ports::Font{std::string(ports::kGothic), 11.25, false, false}}) {
    const QFont font = ToQFont(other);
    EXPECT_FALSE(font.isCopyOf(ToQFont(value)));
    EXPECT_EQ(font.pointSizeF(), other.Size);
    EXPECT_EQ(font.bold(), other.Bold);
    EXPECT_EQ(font.italic(), other.Italic);
  }
}

TEST(QtFontTest, ManySizesStillGiveTheFontOfEach) {
  // More sizes than are kept at once, as a long resize asks for.
  for (int step = 0; step < 200; ++step) {
    const double size = 6 + step * 0.25;
    EXPECT_EQ(ToQFont({std::string(ports::kPropGothic), size, false, false}).pointSizeF(), size);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
