// The builders both windows make their controls with: each control named,
// with its caption, font and twips exactly as given, and nothing more, so
// that each window's own settings (centring, tooltips, focus) stay its own.
#include "toolkit/new_controls.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace sovaki::toolkit {
namespace {

const ports::Font kFace{"ＭＳ Ｐゴシック", 11.25, true, false};

void ExpectFont(const ports::Font& font) {
  EXPECT_EQ(font.Name, kFace.Name);
  EXPECT_EQ(font.Size, kFace.Size);
  EXPECT_EQ(font.Bold, kFace.Bold);
  EXPECT_EQ(font.Italic, kFace.Italic);
}

void ExpectPlace(const Control& control, float left, float top, float width, float height) {
  EXPECT_FLOAT_EQ(control.Left(), left);
  EXPECT_FLOAT_EQ(control.Top(), top);
  EXPECT_FLOAT_EQ(control.Width(), width);
  EXPECT_FLOAT_EQ(control.Height(), height);
}

TEST(NewControlsTest, LabelNamedCaptionedAndPlaced) {
  QWidget parent;
  Label* label = NewLabel(&parent, "lblHN_5", "大安", kFace, 630.5f, 268.2f, 615, 495);
  EXPECT_EQ(label->parentWidget(), &parent);
  EXPECT_EQ(label->objectName(), "lblHN_5");
  EXPECT_EQ(label->Caption(), "大安");
  ExpectFont(label->Font());
  ExpectPlace(*label, 630.5f, 268.2f, 615, 495);
  EXPECT_EQ(label->ForeColor(), 0u);
  EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(NewControlsTest, ButtonNamedCaptionedAndPlacedTakingTheFocusFromTabOnly) {
  QWidget parent;
  CommandButton* button = NewButton(&parent, "cmdOK", "OK", kFace, 3240, 1455, 1590, 315);
  EXPECT_EQ(button->parentWidget(), &parent);
  EXPECT_EQ(button->objectName(), "cmdOK");
  EXPECT_EQ(button->text(), "OK");
  ExpectFont(button->Font());
  ExpectPlace(*button, 3240, 1455, 1590, 315);
  EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
  EXPECT_TRUE(button->ToolTipText().empty());
}

}  // namespace
}  // namespace sovaki::toolkit
