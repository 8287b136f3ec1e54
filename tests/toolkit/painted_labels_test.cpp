// Labels without widgets, drawn by one widget: the same pixels as labels
// with widgets of their own (centred or not, large bold, clipped to their
// bounds, later over earlier), redrawn only where one changes, the tooltip
// of the topmost label with one under the pointer, and static text to
// screen readers as a Label is.
#include "toolkit/painted_labels.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {
namespace {

// One label, built once as a widget and once painted. The bounds are left, top, width and height
// in twips, and the colour keeps red in its low byte, so 0x000000FF is red and 0x00FF0000 blue.
struct LabelCase {
  const char* caption;
  ports::Font font;
  bool centred;
  Rect bounds;
  uint32_t color;
};

// DrawChildren alone leaves out the parent's own background, so the white fill stays wherever no
// label paints and only the labels can make two images differ.
QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

TEST(PaintedLabelsTest, DrawExactlyWhatLabelsWithWidgetsDraw) {
  const ports::Font kNumber{"Arial", 17, false, false};
  const ports::Font kName{"ＭＳ Ｐゴシック", 10.2, false, false};
  // At 96 dots per inch 60 points are 80 pixels, past the 64 from which DrawTextLine fills
  // outlines instead of leaving the text to Qt.
  const ports::Font kLargeBold{"ＭＳ Ｐゴシック", 60, true, false};
  const struct {
    const char* name;
    std::vector<LabelCase> labels;
  } kCases[] = {
      {"a centred number with its name over it",
       {{"20", kNumber, true, {630, 953, 630, 447}, 0x000000FF},
        {"日", kName, true, {630, 1245.04f, 630, 447}, 0x000000FF}}},
      {"left-aligned, at fractional twips",
       {{"MON", kName, false, {17.3f, 22.9f, 900, 300}, 0x00FF0000}}},
      {"a caption wider than its label, clipped at its edges",
       {{"2026年12月20日", kNumber, true, {300, 300, 600, 200}, 0}}},
      {"large bold glyphs, drawn as outlines",
       {{"仏滅", kLargeBold, true, {0, 0, 3000, 1500}, 0x00008000}}},
      {"overlapping labels, the later over the earlier",
       {{"88", kNumber, false, {100, 100, 900, 447}, 0x000000FF},
        {"88", kNumber, false, {160, 130, 900, 447}, 0x00FF0000}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget withWidgets;
    QWidget painted;
    // Both parents need one size, since images of different sizes never compare equal.
    for (QWidget* parent : {&withWidgets, &painted}) parent->resize(220, 120);
    auto* canvas = new PaintedLabels(&painted);
    // At 15 twips to the pixel, 3300 by 1800 is the parent's 220 by 120, so the canvas itself cuts
    // nothing off that the widgets would show.
    canvas->SetBounds(0, 0, 3300, 1800);
    for (const LabelCase& l : c.labels) {
      // Sibling widgets stack in the order they are made, which gives the overlapping case its
      // expected picture: the second label over the first.
      auto* label = new Label(&withWidgets);
      label->SetCaption(l.caption);
      label->SetFont(l.font);
      label->SetCentred(l.centred);
      label->SetForeColor(l.color);
      label->SetBounds(l.bounds);
      PaintedLabel* same = canvas->NewLabel("same", l.caption, l.font, l.bounds.Left, l.bounds.Top,
                                            l.bounds.Width, l.bounds.Height);
      same->SetCentred(l.centred);
      same->SetForeColor(l.color);
    }
    const QImage expected = Render(withWidgets);
    // Of the same size and format as the rendered image, so that only the pixels decide. Without
    // this check two empty pictures would match and the test would pass with nothing drawn.
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    ASSERT_NE(expected, blank);
    EXPECT_EQ(Render(painted), expected);
  }
}

// A shown canvas of three labels, the first two showing text.
class ShownLabelsTest : public ::testing::Test {
 protected:
  // The recorder is installed only after the window is exposed, and what is still waiting to be
  // painted is flushed and forgotten, so each test starts from an empty region.
  void SetUp() override {
    form_.SetInnerSize(3000, 3000);
    canvas_ = new PaintedLabels(form_.Client());
    canvas_->SetBounds(0, 0, 3000, 3000);
    const ports::Font font{"Arial", 12, false, false};
    // At 15 twips to the pixel the first label covers 100 by 40 pixels from the corner and the
    // second as much from (50, 20), so they share 50 by 20 pixels. The empty one starts at pixel
    // row 100, clear of both.
    first_ = canvas_->NewLabel("first", "1", font, 0, 0, 1500, 600);
    second_ = canvas_->NewLabel("second", "2", font, 750, 300, 1500, 600);
    empty_ = canvas_->NewLabel("empty", "", font, 0, 1500, 1500, 600);
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    canvas_->installEventFilter(&paints_);
    QApplication::processEvents();
    paints_.region = {};
  }

  // The region the canvas was last asked to draw.
  QRegion Drawn() {
    // Cleared before the events run, so the result holds only what is painted during this call. A
    // change therefore has to leave its repaint to the event loop; one painted at once would be
    // lost here.
    paints_.region = {};
    QApplication::processEvents();
    return paints_.region;
  }

  // Adds up the regions of the paint events, as one round of events may bring several. It returns
  // false so that the canvas still gets each event and paints. Declared before the form, it is
  // destroyed after it.
  struct PaintRecorder : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } paints_;
  Form form_;
  PaintedLabels* canvas_;
  PaintedLabel* first_;
  PaintedLabel* second_;
  PaintedLabel* empty_;
};

// Compares exact regions, so both a missing redraw and one that is too large fail. The steps build
// on each other: each starts from the places and captions the last one left.
TEST_F(ShownLabelsTest, RedrawOnlyWhereALabelShowsOrShowed) {
  second_->SetCaption("3");
  EXPECT_EQ(Drawn(), QRegion(second_->PixelBounds()));
  // Taken before the move, because PixelBounds follows the label.
  const QRect before = first_->PixelBounds();
  // Moves the label from pixels 0 to 100 across to 100 to 200. The old place must be redrawn to
  // clear it and the new one to show it.
  first_->SetLeft(1500);
  EXPECT_EQ(Drawn(), QRegion(before) + first_->PixelBounds());
  first_->SetForeColor(0x000000FF);
  EXPECT_EQ(Drawn(), QRegion(first_->PixelBounds()));
  // Nothing to see of an empty label, wherever it goes.
  empty_->SetBounds(300, 300, 900, 900);
  EXPECT_EQ(Drawn(), QRegion());
  // The text just removed is still on the screen, so losing the caption costs one last redraw of
  // the bounds; the move after it costs none.
  const QRect shown = second_->PixelBounds();
  second_->SetCaption("");
  EXPECT_EQ(Drawn(), QRegion(shown));
  second_->SetTop(0);
  EXPECT_EQ(Drawn(), QRegion());
}

TEST_F(ShownLabelsTest, TooltipOfTheTopmostLabelWithOne) {
  first_->SetToolTipText("one");
  // Two pixels inside the second label's corner, at (52, 22), which the first label covers too.
  const QPoint overlap = second_->PixelBounds().topLeft() + QPoint(2, 2);
  // The label above has none: the one beneath shows its own.
  EXPECT_EQ(canvas_->ToolTipLabelAt(overlap), first_);
  second_->SetToolTipText("two");
  EXPECT_EQ(canvas_->ToolTipLabelAt(overlap), second_);
  // The empty label does lie under this point, but a label without a tooltip counts as none.
  EXPECT_EQ(canvas_->ToolTipLabelAt(empty_->PixelBounds().center()), nullptr);

  // Carries the point in the canvas's own coordinates, as ToolTipLabelAt takes it, and again on
  // the screen. sendEvent delivers at once, so the outcome can be read on the next line.
  QHelpEvent help(QEvent::ToolTip, overlap, canvas_->mapToGlobal(overlap));
  QApplication::sendEvent(canvas_, &help);
  EXPECT_TRUE(help.isAccepted());
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "two");
  // The tooltip is shared by the whole application, so it is taken down here and not left to the
  // next step.
  QToolTip::hideText();
  // Where no label has one, the event goes on to the parent.
  const QPoint nowhere = empty_->PixelBounds().center();
  QHelpEvent none(QEvent::ToolTip, nowhere, canvas_->mapToGlobal(nowhere));
  QApplication::sendEvent(canvas_, &none);
  EXPECT_FALSE(none.isAccepted());
}

TEST_F(ShownLabelsTest, ReadersFindEachLabelAsStaticText) {
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(canvas_);
  ASSERT_NE(canvas, nullptr);
  // The empty label counts as a child as well.
  ASSERT_EQ(canvas->childCount(), 3);
  first_->SetAccessibleName("the first");
  first_->SetAccessibleDescription("told at length");
  second_->SetToolTipText("hover");
  // Three sources of text: the first label has a name and description of its own, the second falls
  // back on its caption and tooltip, and the empty one has nothing to give.
  const struct {
    PaintedLabel* label;
    const char* name;
    const char* description;
  } kLabels[] = {
      {first_, "the first", "told at length"}, {second_, "2", "hover"}, {empty_, "", ""}};
  for (const auto& l : kLabels) {
    SCOPED_TRACE(l.label->Name());
    QAccessibleInterface* label = l.label->Accessible();
    ASSERT_NE(label, nullptr);
    // Index is the label's position among the canvas's children, and the lookup has to agree in
    // both directions.
    EXPECT_EQ(label, canvas->child(l.label->Index()));
    EXPECT_EQ(canvas->indexOfChild(label), l.label->Index());
    EXPECT_EQ(label->parent(), canvas);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name).toStdString(), l.name);
    EXPECT_EQ(label->text(QAccessible::Description).toStdString(), l.description);
    // The canvas sits at the client's corner, so moving the bounds by the client's place on the
    // screen is enough.
    const QRect onScreen = l.label->PixelBounds().translated(form_.Client()->mapToGlobal(QPoint()));
    EXPECT_EQ(label->rect(), onScreen);
    EXPECT_FALSE(label->state().invisible);
  }
  // The caption names the label once it has no name of its own.
  first_->SetAccessibleName("");
  EXPECT_EQ(first_->Accessible()->text(QAccessible::Name), "1");
  // Where labels overlap, the later.
  EXPECT_EQ(canvas->childAt(second_->Accessible()->rect().topLeft().x() + 1,
                            second_->Accessible()->rect().topLeft().y() + 1),
            second_->Accessible());
}

}  // namespace
}  // namespace sovaki::toolkit
