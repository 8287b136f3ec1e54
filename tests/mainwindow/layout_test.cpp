// Where the controls of the shown window stand after a layout pass, read
// back from the controls themselves.
#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

// Opens the real window through the fixture, resizes it and compares the controls' places, in
// twips, and their font sizes with fixed figures. Each test calls Open before it touches Window()
// or ResizeInner. Where a size also appears in the layout metrics tests the figures are the same,
// so a failure here alone points at how the metrics reach the controls, not at the arithmetic.
struct Place {
  float left, top, width, height;
};

void ExpectPlace(const toolkit::Control& control, const Place& p) {
  EXPECT_FLOAT_EQ(control.Left(), p.left);
  EXPECT_FLOAT_EQ(control.Top(), p.top);
  EXPECT_FLOAT_EQ(control.Width(), p.width);
  EXPECT_FLOAT_EQ(control.Height(), p.height);
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, CreatedSizeLaysOutEveryControl) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  const struct {
    const char* name;
    toolkit::CommandButton* button;
    Place place;
  } kButtons[] = {
      {"cmdKongetu", w.cmdKongetu, {0, 0, 596, 596}},
      {"cmdZennen", w.cmdZennen, {596, 0, 596, 298}},
      {"cmdZengetu", w.cmdZengetu, {596, 298, 596, 298}},
      {"cmdYokunen", w.cmdYokunen, {2588, 0, 596, 298}},
      {"cmdYokugetu", w.cmdYokugetu, {2588, 298, 596, 298}},
      {"cmdSitiyo", w.cmdSitiyo, {3184, 0, 596, 596}},
  };
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.name);
    ExpectPlace(*b.button, b.place);
    EXPECT_EQ(b.button->Font().Size, 10);
  }

  ExpectPlace(*w.shpNengetu, {0, 0, 3780, 611});
  ExpectPlace(*w.lblNen, {0, 0, 3780, 298});
  ExpectPlace(*w.lblGetu, {0, 268.2f, 3780, 298});
  EXPECT_EQ(w.lblNen->Font().Size, 14);
  EXPECT_EQ(w.lblGetu->Font().Size, 14);

  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ExpectPlace(*w.lblRY[i], {630.0f * i, 685.4f, 630, 298});
    EXPECT_EQ(w.lblRY[i]->Font().Size, 13);
  }

  const float rowTops[7] = {953, 1400, 1847, 2294, 2741, 3188, 3635};
  for (int i = 0; i < 42; ++i) {
    SCOPED_TRACE(i);
    // Cells run left to right and then down, six to a row: label 41 is column 5, row 6.
    ExpectPlace(*w.lblHN[i], {630.0f * (i % 6), rowTops[i / 6], 630, 447});
    // The name label is as large as the cell but starts 0.98 of a row height lower, so it reaches
    // past the cell's bottom.
    ExpectPlace(*w.lblSY[i],
                {630.0f * (i % 6), static_cast<float>(rowTops[i / 6] + 298 * 0.98), 630, 447});
    EXPECT_EQ(w.lblHN[i]->Font().Size, 17);
    EXPECT_DOUBLE_EQ(w.lblSY[i]->Font().Size, 17 * 0.6);
  }
  EXPECT_FLOAT_EQ(w.lblSY[0]->Top(), 1245.04f);
}

TEST_F(LayoutTest, WidgetsFollowTheTwipsInPixels) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  // 15 twips to the pixel at 96 dpi: 3184 twips start at pixel 212.
  EXPECT_EQ(w.cmdSitiyo->geometry(), QRect(212, 0, 40, 40));
  // Label 7 is column 1, row 1: 630 / 15 = 42, 1400 / 15 = 93.3 and 447 / 15 = 29.8 land on pixels
  // 42, 93 and 30.
  EXPECT_EQ(w.lblHN[7]->PixelBounds(), QRect(42, 93, 42, 30));
}

TEST_F(LayoutTest, ShortWindowIsMadeTallEnough) {
  Open({2024, 5, 15});
  // The height is raised to 1500 and the width kept, so the places match the metrics for 6000 x
  // 1500.
  ResizeInner(6000, 1005);
  frmSovaki& w = Window();
  EXPECT_FLOAT_EQ(w.ScaleHeight(), 1500);
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 6000);
  ExpectPlace(*w.cmdYokunen, {5572, 0, 214, 107});
  ExpectPlace(*w.shpNengetu, {0, 0, 6000, 229});
  EXPECT_EQ(w.lblHN[0]->Font().Size, 6);
}

TEST_F(LayoutTest, NarrowWindowIsWidenedToAFifthOfItsHeight) {
  Open({2024, 5, 15});
  ResizeInner(2010, 12000);
  frmSovaki& w = Window();
  // 12000 / 5 = 2400. At 2010 the button width would be negative, (2010 - 2057) / 4; at 2400 it is
  // 85.
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 2400);
  EXPECT_FLOAT_EQ(w.ScaleHeight(), 12000);
  ExpectPlace(*w.cmdKongetu, {0, 0, 85, 1714});
  ExpectPlace(*w.cmdSitiyo, {2315, 0, 85, 1714});
  EXPECT_EQ(w.cmdKongetu->Font().Size, 1);
  EXPECT_EQ(w.lblHN[0]->Font().Size, 14);
  EXPECT_EQ(w.lblRY[0]->Font().Size, 8);
  EXPECT_EQ(w.lblNen->Font().Size, 42);
}

TEST_F(LayoutTest, WindowLargerThan16BitsOfTwips) {
  Open({2024, 5, 15});
  ResizeInner(40005, 19995);
  frmSovaki& w = Window();
  ExpectPlace(*w.cmdSitiyo, {37149, 0, 2856, 2856});
  ExpectPlace(*w.lblHN[41], {33340, 17422, 6668, 2142});
  ExpectPlace(*w.shpNengetu, {0, 0, 40005, 2871});
}

TEST_F(LayoutTest, MinimisedWindowIsLeftAloneAndLaidOutOnRestore) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  ResizeInner(4500, 6000);
  // Taken before minimising, as the reference that the label must still match after the resize
  // below.
  const QRect before = w.lblHN[41]->PixelBounds();
  const float beforeTop = w.lblHN[41]->Top();

  w.showMinimized();
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 0);
  EXPECT_FLOAT_EQ(w.ScaleHeight(), 0);
  ResizeInner(9000, 9000);
  EXPECT_EQ(w.lblHN[41]->PixelBounds(), before);
  EXPECT_FLOAT_EQ(w.lblHN[41]->Top(), beforeTop);

  w.showNormal();
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 9000);
  // 9000 / 6 = 1500 to a column, so label 41, in column 5, shows that the size set while minimised
  // was laid out on restore.
  EXPECT_FLOAT_EQ(w.lblHN[41]->Left(), 1500 * 5);
}

}  // namespace
}  // namespace sovaki::testing
