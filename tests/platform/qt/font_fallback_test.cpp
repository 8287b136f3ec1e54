// Every face the program asks for resolves to an installed face that holds
// the glyphs of its texts, also when one of the faces it prefers is missing
// (the suite runs this test once with each of them hidden from fontconfig).
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

namespace {

TEST(FontFallbackTest, EveryFaceHasTheGlyphsOfItsTexts) {
  const struct {
    const char* face;
    const char* texts;
  } kFaces[] = {
      {"ＭＳ Ｐゴシック", "先勝友引先負仏滅大安赤口七曜●▲▼日月火水木金土年"},
      {"ＭＳ ゴシック", "先勝友引先負仏滅大安赤口─年"},
      {"Arial", "0123456789 FRISATSUNMONTUEWEDTHUSovaki"},
  };
  for (const auto& f : kFaces) {
    const QFont font(QString::fromUtf8(f.face));
    const QFontMetrics metrics(font);
    SCOPED_TRACE(testing::Message()
                 << f.face << " resolved to " << QFontInfo(font).family().toStdString());
    for (const QChar c : QString::fromUtf8(f.texts)) {
      if (c == ' ') continue;
      EXPECT_TRUE(metrics.inFontUcs4(c.unicode())) << "U+" << std::hex << int{c.unicode()};
    }
  }
}

}  // namespace
