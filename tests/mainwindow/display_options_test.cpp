// The weekday-name mode, the faces of the two label groups and the
// background colour.
#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

using DisplayOptionsTest = WindowTest;

// The number of pixels in which two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  // Pictures of unequal size count as differing in all of a's pixels, so an expected 0 fails
  // instead of b being read out of bounds. An empty a would still give 0.
  if (a.size() != b.size()) return a.width() * a.height();
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

// What the window must show in one mode. The tooltip names the mode the next press brings, not the
// present one: in mode 0 no weekday name is shown and it offers Japanese, in mode 2 the names are
// English and it offers to hide them.
struct ModeView {
  int mode;
  bool nasi, niti, ei;
  const char* toolTip;
  const char* mondayName;  // under 1 January 2024
};

// Rows stand in mode order because ExpectMode uses the mode as the index.
constexpr ModeView kModeViews[] = {
    {0, true, false, false, "日本語表示", ""},
    {1, false, true, false, "英語表示", "月"},
    {2, false, false, true, "非表示", "MON"},
};

// Checks state, menu, button and label together, so a mode change that misses one of them fails.
// The mode must be 0 to 2, and the window must show January 2024, where cell 5 holds the 1st.
void ExpectMode(frmSovaki& w, int mode) {
  const ModeView& v = kModeViews[mode];
  EXPECT_EQ(w.State().WeekdayMode, v.mode);
  EXPECT_EQ(w.mnuNasi->Checked(), v.nasi);
  EXPECT_EQ(w.mnuNiti->Checked(), v.niti);
  EXPECT_EQ(w.mnuEi->Checked(), v.ei);
  EXPECT_EQ(w.cmdSitiyo->ToolTipText(), v.toolTip);
  EXPECT_EQ(w.lblSY[5]->Caption(), v.mondayName);
}

TEST_F(DisplayOptionsTest, ButtonCyclesThroughTheModes) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  ExpectMode(w, 0);
  // Six presses go round twice: press % 3 yields 1, 2, 0, 1, 2, 0, so the step from 2 back to 0 is
  // taken and the cycle is seen to repeat.
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE(press);
    w.cmdSitiyo->click();
    ExpectMode(w, press % 3);
  }
}

TEST_F(DisplayOptionsTest, ButtonContinuesFromTheModeAMenuItemSet) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  // Each row starts from the mode the previous press left: 0 to 2 and on to 0, then 1 and on to 2,
  // then 0 and on to 1. The first trigger of a row therefore changes the mode.
  const struct {
    toolkit::MenuItem* item;
    int set, afterPress;
  } kCases[] = {{w.mnuEi, 2, 0}, {w.mnuNiti, 1, 2}, {w.mnuNasi, 0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.set);
    c.item->Action().trigger();
    ExpectMode(w, c.set);
    c.item->Action().trigger();  // choosing the mode in force keeps it
    ExpectMode(w, c.set);
    w.cmdSitiyo->click();
    ExpectMode(w, c.afterPress);
  }
}

TEST_F(DisplayOptionsTest, NumberSizeFollowsTheMode) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  const struct {
    toolkit::MenuItem* item;
    int numberSize;
  } kCases[] = {{w.mnuNiti, 14}, {w.mnuEi, 14}, {w.mnuNasi, 17}};
  // The window opens in mode 0, so mnuNasi comes last to show that 17 returns after the two modes
  // with 14.
  for (const auto& c : kCases) {
    c.item->Action().trigger();
    EXPECT_EQ(w.lblHN[20]->Font().Size, c.numberSize);
    EXPECT_DOUBLE_EQ(w.lblSY[20]->Font().Size, c.numberSize * 0.6);
    // Six cells to a row put cell 20 in row 3, counted from 0 (20 / 6), hence 953 + 447 * 3 =
    // 2294.
    EXPECT_FLOAT_EQ(w.lblHN[20]->Top(), 953 + 447 * 3);  // places do not change
    EXPECT_EQ(w.lblRY[0]->Font().Size, 13);
  }
}

TEST_F(DisplayOptionsTest, NumberFontGoesToEveryNumberAndTheTitles) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  // Size 30 lies outside the limits asserted below, and the fake returns it unchanged. The 17 and
  // 14 expected afterwards show that the window takes face and style from the answer but not the
  // size.
  fontDialog_.answer = ports::Font{"IPAGothic", 30, true, true};
  w.mnuFS->Action().trigger();

  ASSERT_EQ(fontDialog_.calls.size(), 1u);
  const auto& call = fontDialog_.calls[0];
  EXPECT_EQ(call.Initial.Name, "Arial");
  EXPECT_EQ(call.Initial.Size, 17);
  EXPECT_FALSE(call.Initial.Bold);
  EXPECT_FALSE(call.Initial.Italic);
  EXPECT_EQ(call.MinSize, 17);
  EXPECT_EQ(call.MaxSize, 17);
  EXPECT_EQ(call.Flags, 467969u);

  std::vector<ports::Font> targets;
  for (const toolkit::PaintedLabel* number : w.lblHN) targets.push_back(number->Font());
  targets.push_back(w.lblNen->Font());
  targets.push_back(w.lblGetu->Font());
  for (const ports::Font& font : targets) {
    EXPECT_EQ(font.Name, "IPAGothic");
    EXPECT_TRUE(font.Bold);
    EXPECT_TRUE(font.Italic);
  }
  EXPECT_EQ(w.lblHN[0]->Font().Size, 17);
  EXPECT_EQ(w.lblNen->Font().Size, 14);
  for (toolkit::Label* heading : w.lblRY) {
    EXPECT_EQ(heading->Font().Name, "ＭＳ Ｐゴシック");
    EXPECT_TRUE(heading->Font().Bold);
  }
  for (const toolkit::PaintedLabel* weekday : w.lblSY)
    EXPECT_EQ(weekday->Font().Name, "ＭＳ Ｐゴシック");

  // The next layout pass sets sizes and keeps the chosen face.
  ResizeInner(6000, 6000);
  EXPECT_EQ(w.lblHN[0]->Font().Name, "IPAGothic");
  EXPECT_NE(w.lblHN[0]->Font().Size, 17);
}

TEST_F(DisplayOptionsTest, HeadingFontGoesToTheSixHeadingsOnly) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  // The headings start bold, so an answer without bold shows a style being taken away as well as
  // one being set. Its size 8 must not replace 13.
  fontDialog_.answer = ports::Font{"Liberation Serif", 8, false, true};
  w.mnuFR->Action().trigger();

  ASSERT_EQ(fontDialog_.calls.size(), 1u);
  EXPECT_EQ(fontDialog_.calls[0].Initial.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(fontDialog_.calls[0].Initial.Size, 13);
  EXPECT_TRUE(fontDialog_.calls[0].Initial.Bold);
  EXPECT_EQ(fontDialog_.calls[0].MinSize, 13);
  for (toolkit::Label* heading : w.lblRY) {
    EXPECT_EQ(heading->Font().Name, "Liberation Serif");
    EXPECT_FALSE(heading->Font().Bold);
    EXPECT_TRUE(heading->Font().Italic);
    EXPECT_EQ(heading->Font().Size, 13);
  }
  EXPECT_EQ(w.lblHN[0]->Font().Name, "Arial");
  EXPECT_EQ(w.lblNen->Font().Name, "Arial");
}

TEST_F(DisplayOptionsTest, CancelledFontDialogAppliesNothing) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  // With no answer prepared the fake records the call and throws kCancelError. The window has to
  // absorb it, or the second dialog would not be reached.
  w.mnuFS->Action().trigger();
  w.mnuFR->Action().trigger();
  EXPECT_EQ(fontDialog_.calls.size(), 2u);
  EXPECT_EQ(w.lblHN[0]->Font().Name, "Arial");
  EXPECT_EQ(w.lblNen->Font().Name, "Arial");
  EXPECT_EQ(w.lblRY[0]->Font().Name, "ＭＳ Ｐゴシック");
  EXPECT_TRUE(w.lblRY[0]->Font().Bold);
}

TEST_F(DisplayOptionsTest, BackgroundColourGoesToTheWindow) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  w.mnuBColor->Action().trigger();  // cancelled
  EXPECT_EQ(w.BackColor(), 0x00D4F4FFu);

  colorDialog_.answer = 0x00336699;
  w.mnuBColor->Action().trigger();
  EXPECT_EQ(w.BackColor(), 0x00336699u);
  // Cancelling after a choice must keep that choice; a fall back to the created colour would go
  // unnoticed in the first cancel above.
  colorDialog_.answer.reset();
  w.mnuBColor->Action().trigger();  // cancelled again
  EXPECT_EQ(w.BackColor(), 0x00336699u);
  EXPECT_EQ(colorDialog_.flagsSeen, (std::vector<uint32_t>{2, 2, 2}));
  // The dialog opens on the colour in use: the created one, then the choice.
  EXPECT_EQ(colorDialog_.initialSeen, (std::vector<uint32_t>{0x00D4F4FF, 0x00D4F4FF, 0x00336699}));

  // The band keeps its green: a pixel of the band and one of the grid.
  const QImage image = w.grab().toImage();
  const QPoint inGrid = w.Client()->mapTo(&w, QPoint(5, 200));
  const QPoint inBand = w.Client()->mapTo(&w, QPoint(126, 38));
  // The colour value holds red in its lowest byte, while QColor takes red first: 0x00336699 is red
  // 0x99, green 0x66, blue 0x33.
  EXPECT_EQ(image.pixelColor(inGrid), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(image.pixelColor(inBand), QColor(0, 128, 0));
}

TEST_F(DisplayOptionsTest, ButtonsAndBandKeepTheirLookWhateverTheBackground) {
  Open({2024, 1, 9});
  frmSovaki& w = Window();
  // A button of the toolkit's default look, on a form of no colour of ours.
  QWidget plain;
  // Takes the real button's font, and below its size, since DifferingPixels needs equal sizes. The
  // parent is declared first so that it is destroyed last: a QWidget deletes the children it still
  // has, and this one is on the stack.
  toolkit::CommandButton reference(&plain, "●", w.cmdKongetu->Font());
  reference.resize(w.cmdKongetu->size());
  const QImage defaultLook = reference.grab().toImage();
  // Without the focus frame, which the reference, in a window that is not
  // active, cannot show (Windows draws it on the window's first button).
  w.cmdKongetu->clearFocus();

  // The created colour, then pure blue, black and white.
  const uint32_t kBackgrounds[] = {0x00D4F4FF, 0x00FF0000, 0x00000000, 0x00FFFFFF};
  for (const uint32_t background : kBackgrounds) {
    SCOPED_TRACE(background);
    colorDialog_.answer = background;
    w.mnuBColor->Action().trigger();
    EXPECT_EQ(DifferingPixels(w.cmdKongetu->grab().toImage(), defaultLook), 0);
    const QImage band = w.shpNengetu->grab().toImage();
    EXPECT_EQ(band.pixelColor(band.width() / 2, band.height() / 2), QColor(0, 128, 0));
  }
}

}  // namespace
}  // namespace sovaki::testing
