// Controls keep their twips exactly as assigned and refuse negative sizes
// with error 380; a label accepts a font size of 0 or less and draws
// nothing; a vertical-writing face turns its caption a quarter turn.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "ports/error.h"
#include "toolkit/command_button.h"
#include "toolkit/label.h"

namespace sovaki::toolkit {
namespace {

TEST(ControlTest, KeepsFractionalTwipsAndRefusesNegativeSizes) {
  QWidget parent;
  Label label(&parent);
  label.SetBounds(630.5f, 268.2f, 630, 447);
  EXPECT_FLOAT_EQ(label.Left(), 630.5f);
  EXPECT_FLOAT_EQ(label.Top(), 268.2f);
  // 15 twips to the pixel: edges rounded, 42 and 18 pixels in.
  EXPECT_EQ(label.geometry(), QRect(42, 18, 42, 30));

  const struct {
    const char* property;
    void (Control::*assign)(float);
  } kSizes[] = {{"Width", &Control::SetWidth}, {"Height", &Control::SetHeight}};
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.property);
    try {
      (label.*c.assign)(-1);
      ADD_FAILURE() << "a negative size was taken";
    } catch (const ports::Error& e) {
      EXPECT_EQ(e.Number(), ports::kInvalidPropertyValue);
    }
    (label.*c.assign)(0);  // zero is a size
  }
  EXPECT_FLOAT_EQ(label.Width(), 0);
  EXPECT_FLOAT_EQ(label.Height(), 0);
}

QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

bool IsBlank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

TEST(ControlTest, LabelWithFontSizeZeroOrLessDrawsNothing) {
  QWidget parent;
  Label label(&parent);
  label.SetBounds(0, 0, 900, 450);
  label.SetCaption("31");
  label.SetFont({"Arial", 12, false, false});
  EXPECT_FALSE(IsBlank(Render(label)));
  for (const double size : {0.0, -3.0}) {
    label.SetFontSize(size);
    EXPECT_EQ(label.Font().Size, size);
    EXPECT_TRUE(IsBlank(Render(label))) << size;
  }
}

// Where the ink of a caption lies: the bounding box of its dark pixels.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 80) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST(ControlTest, VerticalFaceTurnsTheTriangle) {
  QWidget parent;
  const struct {
    const char* face;
    bool pointsSideways;
  } kCases[] = {{"ＭＳ Ｐゴシック", false}, {"@ＭＳ Ｐゴシック", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.face);
    CommandButton button(&parent, "▲", {c.face, 20, false, false});
    button.SetBounds(0, 0, 900, 900);
    const QImage image = Render(button);
    // An upward triangle has its base, a full run of ink, in its bottom
    // row; turned a quarter turn anticlockwise it points left, with its base
    // in its right-hand column.
    const QRect ink = InkOf(image);
    ASSERT_FALSE(ink.isEmpty());
    int bottomRow = 0;
    int rightColumn = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
      bottomRow += qGray(image.pixel(x, ink.bottom())) < 80;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      rightColumn += qGray(image.pixel(ink.right(), y)) < 80;
    const bool baseAtRight = rightColumn > ink.height() * 3 / 4;
    const bool baseAtBottom = bottomRow > ink.width() * 3 / 4;
    EXPECT_EQ(baseAtRight, c.pointsSideways);
    EXPECT_EQ(baseAtBottom, !c.pointsSideways);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
