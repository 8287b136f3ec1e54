// The keyboard beside the menus: Tab walks the six buttons and the day grid,
// Space presses
// the focused one, a mouse click leaves the focus where it was, and the
// menu shortcuts and Page keys work whichever button has the focus. Alt
// with Page Up/Down steps by year as Ctrl does.
#include <QApplication>
#include <QTest>

#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

class KeysAndFocusTest : public KeyboardWindowTest {
 protected:
  std::string Shown() {
    return std::to_string(Window().State().CurYear) + "-" +
           std::to_string(Window().State().CurMonth);
  }
};

TEST_F(KeysAndFocusTest, TabWalksTheButtonsAndSpacePressesThem) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  // Wherever the window put the focus on its activation, Tab goes on from
  // the day grid, the last stop, to the first button.
  w.grdHi->setFocus(Qt::TabFocusReason);
  const struct {
    toolkit::CommandButton* button;
    const char* afterSpace;
  } kOrder[] = {
      {w.cmdKongetu, "2024-5"}, {w.cmdZennen, "2023-5"},   {w.cmdZengetu, "2023-4"},
      {w.cmdYokunen, "2024-4"}, {w.cmdYokugetu, "2024-5"}, {w.cmdSitiyo, "2024-5"},
  };
  for (const auto& b : kOrder) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b.button) << b.button->ToolTipText();
    Key(Qt::Key_Space);
    EXPECT_EQ(Shown(), b.afterSpace);
  }
  EXPECT_EQ(w.State().WeekdayMode, 1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.grdHi);
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.cmdKongetu);
}

TEST_F(KeysAndFocusTest, EveryKeyWorksWhicheverButtonHasTheFocus) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;
  } kKeys[] = {
      {Qt::Key_F4, Qt::ControlModifier, "2024-6"},   {Qt::Key_F2, Qt::ControlModifier, "2025-6"},
      {Qt::Key_PageUp, Qt::NoModifier, "2025-5"},    {Qt::Key_PageUp, Qt::AltModifier, "2024-5"},
      {Qt::Key_PageDown, Qt::AltModifier, "2025-5"}, {Qt::Key_PageDown, Qt::NoModifier, "2025-6"},
      {Qt::Key_Home, Qt::NoModifier, "2024-5"},
  };
  for (toolkit::CommandButton* focus :
       {w.cmdKongetu, w.cmdZennen, w.cmdZengetu, w.cmdYokunen, w.cmdYokugetu, w.cmdSitiyo}) {
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    for (const auto& k : kKeys) {
      Key(k.key, k.modifiers);
      EXPECT_EQ(Shown(), k.shown) << focus->ToolTipText() << " key " << k.key;
    }
  }
  EXPECT_EQ(w.State().WeekdayMode, 0);
}

TEST_F(KeysAndFocusTest, ClickLeavesTheFocusWhereItWas) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  const struct {
    toolkit::CommandButton* focus;
    toolkit::CommandButton* clicked;
    const char* shown;
  } kClicks[] = {
      {w.cmdZennen, w.cmdYokugetu, "2024-6"},
      {w.cmdSitiyo, w.cmdKongetu, "2024-5"},
      {w.cmdYokugetu, w.cmdSitiyo, "2024-5"},
  };
  for (const auto& c : kClicks) {
    c.focus->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(c.clicked, Qt::LeftButton);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.clicked->ToolTipText();
  }
}

TEST_F(KeysAndFocusTest, FocusedButtonShowsAFrame) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  w.cmdKongetu->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = w.cmdZennen->grab().toImage();
  // Reached with the keyboard, as a user reaches it.
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.cmdZennen);
  const QImage focused = w.cmdZennen->grab().toImage();
  EXPECT_NE(focused, unfocused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(w.cmdZennen->grab().toImage(), unfocused);
}

}  // namespace
}  // namespace sovaki::testing
