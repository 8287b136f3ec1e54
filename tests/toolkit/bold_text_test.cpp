// Bold headings stay bold at every size: a face with no bold of its own
// (IPAPGothic, for ＭＳ Ｐゴシック) is emboldened by Qt only for small glyphs,
// so the large sizes of a maximised window are the ones to compare. The
// emboldened text must also stand where the regular text stands.
#include "toolkit/bold_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "toolkit/form.h"
#include "toolkit/label.h"

namespace sovaki::toolkit {
namespace {

struct Ink {
  double Total = 0;  // darkness summed over the pixels, 0..255 each
  QRect Box;         // of the pixels with any ink
};

Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int dark = 255 - qGray(image.pixel(x, y));
      if (dark == 0) continue;
      ink.Total += dark;
      ink.Box |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

class BoldTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetBackColor(0x00FFFFFF);
    form_.SetInnerSize(15000, 6000);
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  Ink Render(const std::string& face, double points, bool bold, const char* caption) {
    auto* label = new Label(form_.Client());
    label->SetCentred(true);
    label->SetFont({face, points, bold, false});
    label->SetBounds(0, 0, 15000, 6000);
    label->SetCaption(caption);
    label->show();
    // Grabbed through the inner area, which paints the background the
    // transparent label is drawn on.
    const Ink ink = InkOf(form_.Client()->grab(label->geometry()).toImage());
    delete label;
    return ink;
  }

  Form form_;
};

#ifdef Q_OS_WIN
constexpr double kLeastBoldRatio = 1.2;
#else
constexpr double kLeastBoldRatio = 1.3;
#endif

TEST_F(BoldTextTest, BoldCarriesMoreInkAtEverySizeInTheSamePlace) {
  const struct {
    const char* face;
    double points;
    const char* caption;
  } kCases[] = {
      {"ＭＳ Ｐゴシック", 12, "仏滅"},   // the start size: Qt's own emboldening
      {"ＭＳ Ｐゴシック", 47, "仏滅"},   // 63 px, the largest glyph Qt still caches
      {"ＭＳ Ｐゴシック", 48, "仏滅"},   // 64 px, drawn as outlines
      {"ＭＳ Ｐゴシック", 72, "仏滅"},   // a maximised window
      {"ＭＳ Ｐゴシック", 150, "大安"},  // 2560 x 1600 and beyond
      {"Arial", 72, "2026"},             // a face with a bold of its own
      {"Arial", 72, "仏滅"},             // its CJK fallback, without
      {"Arial", 72, "12月"},             // both in one line
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.face << " " << c.points << " " << c.caption);
    const Ink regular = Render(c.face, c.points, false, c.caption);
    const Ink bold = Render(c.face, c.points, true, c.caption);
    ASSERT_GT(regular.Total, 0);
    // About 1.45 for a real bold face, 1.6 for one Qt emboldens; Windows'
    // own emboldening of the outlines, which its programs all show, is
    // lighter (1.23 to 1.28 from 64 px on). Twice emboldened would be well
    // above.
    EXPECT_GT(bold.Total / regular.Total, kLeastBoldRatio);
    EXPECT_LT(bold.Total / regular.Total, 1.8);
    // Wider strokes grow the text by a few pixels on each side, no more.
    const int slack = 2 + static_cast<int>(c.points * 96 / 72 / 12);
    EXPECT_LE((bold.Box.center() - regular.Box.center()).manhattanLength(), slack);
    EXPECT_LE(bold.Box.width() - regular.Box.width(), 2 * slack);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
