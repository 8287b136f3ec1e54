// What screen readers are told about our controls: labels as static text
// named by their current caption, with their place on screen; buttons with a
// symbol named by their tooltip, the others by their caption without the
// access-key mark and described by their tooltip; a form as a dialog once it
// is one.
#include "toolkit/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <string>

#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace sovaki::toolkit {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetInnerSize(3000, 3000);
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }
  Form form_;
};

TEST_F(AccessibilityTest, LabelIsStaticTextNamedByItsCurrentCaption) {
  auto* label = new Label(form_.Client());
  label->SetBounds(300, 450, 600, 300);
  label->show();
  QAccessibleInterface* iface = Accessible(label);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);

  for (const char* caption : {"", "2026", "仏滅", "", "31"}) {
    SCOPED_TRACE(caption);
    label->SetCaption(caption);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), caption);
  }
  EXPECT_EQ(iface->rect(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
}

TEST_F(AccessibilityTest, LabelDescriptionIsItsOwnTextOrElseItsTooltip) {
  auto* label = new Label(form_.Client());
  QAccessibleInterface* iface = Accessible(label);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->text(QAccessible::Description), "");
  label->SetToolTipText("年");
  EXPECT_EQ(iface->text(QAccessible::Description), "年");
  label->SetAccessibleDescription("2026年12月20日 日曜日");
  EXPECT_EQ(iface->text(QAccessible::Description), "2026年12月20日 日曜日");
}

TEST_F(AccessibilityTest, SymbolButtonIsNamedByItsTooltipElseByItsCaption) {
  const ports::Font face{"Arial", 9, false, false};
  const struct {
    const char* caption;
    const char* toolTip;
    const char* name;
  } kCases[] = {
      {"▲", "前年", "前年"},
      {"七曜", "日本語表示", "七曜"},
      {"OK", "", "OK"},
      {"システム情報(&S)...", "", "システム情報(S)..."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    auto* button = new CommandButton(form_.Client(), c.caption, face);
    if (*c.toolTip) button->SetToolTipText(c.toolTip);
    QAccessibleInterface* iface = Accessible(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.toolTip);
  }
}

TEST_F(AccessibilityTest, CyclingTooltipRedescribesTheButton) {
  auto* button = new CommandButton(form_.Client(), "七曜", {"Arial", 9, false, false});
  QAccessibleInterface* iface = Accessible(button);
  ASSERT_NE(iface, nullptr);
  for (const char* tip : {"日本語表示", "英語表示", "非表示", "日本語表示"}) {
    button->SetToolTipText(tip);
    EXPECT_EQ(iface->text(QAccessible::Name), "七曜");
    EXPECT_EQ(iface->text(QAccessible::Description), tip);
  }
}

TEST(FormAccessibilityTest, FormIsAWindowUntilItIsADialog) {
  Form form;
  form.SetCaption("Sovakiのバージョン情報");
  // The interface may exist before the form knows it is a dialog.
  QAccessibleInterface* iface = Accessible(&form);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Window);
  form.SetFixedDialogBorder();
  EXPECT_EQ(iface->role(), QAccessible::Dialog);
  EXPECT_EQ(iface->text(QAccessible::Name), "Sovakiのバージョン情報");
}

}  // namespace
}  // namespace sovaki::toolkit

namespace sovaki::toolkit {
namespace {

// Menu items are named without their access-key mark, which they give as
// their key with the shortcut; the items of a one-of set are radio buttons.
TEST_F(AccessibilityTest, MenuItemsAreNamedWithoutTheAccessKeyMark) {
  QMenu* view = form_.AddMenu("表示(&V)");
  QMenu* week = form_.AddSubmenu(view, "七曜(&W)");
  MenuItem& none = form_.AddItem(week, "非表示(&N)", QKeySequence(Qt::CTRL | Qt::Key_N));
  none.SetRadio();
  none.SetChecked(true);
  MenuItem& print = form_.AddItem(view, "印刷(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P));
  // A screen reader comes: the menus hold their items, closed.
  QAccessible::setActive(true);
  const struct {
    QAction* action;
    const char* name;
    QAccessible::Role role;
    QStringList keys;
  } kItems[] = {
      {view->menuAction(), "表示", QAccessible::MenuItem, {"Alt+V"}},
      {week->menuAction(), "七曜", QAccessible::MenuItem, {"Alt+W"}},
      {&none.Action(), "非表示", QAccessible::RadioButton, {"Alt+N", "Ctrl+N"}},
      {&print.Action(), "印刷...", QAccessible::MenuItem, {"Alt+P", "Ctrl+P"}},
  };
  for (const auto& item : kItems) {
    SCOPED_TRACE(item.name);
    QAccessibleInterface* iface = Accessible(item.action);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), item.name);
    EXPECT_EQ(iface->role(), item.role);
    ASSERT_NE(iface->actionInterface(), nullptr);
    const QStringList names = iface->actionInterface()->actionNames();
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(names[0]), item.keys);
  }
  EXPECT_TRUE(Accessible(&none.Action())->state().checked);
  // The submenu is the item's child, the item the submenu's parent's child.
  QAccessibleInterface* weekItem = Accessible(week->menuAction());
  EXPECT_EQ(weekItem->child(0), Accessible(week));
  EXPECT_EQ(weekItem->parent(), Accessible(view));
}

}  // namespace
}  // namespace sovaki::toolkit
