// A window's menus are filled when first opened, or all at once when
// assistive technology is active: either way they hold the same entries in
// the order they were added, and every item's shortcut acts from the start.
#include "toolkit/menu_contents.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include "toolkit/form.h"

namespace sovaki::toolkit {
namespace {

QStringList Entries(const QMenu& menu) {
  QStringList entries;
  for (const QAction* a : menu.actions()) entries << (a->isSeparator() ? "-" : a->text());
  return entries;
}

class MenuContentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QAccessible::isActive());
    file_ = form_.AddMenu("File");
    print_ = &form_.AddItem(file_, "Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    form_.AddSeparator(file_);
    mode_ = form_.AddSubmenu(file_, "Mode");
    form_.AddItem(mode_, "None");
    form_.AddItem(mode_, "English");
    form_.AddItem(file_, "Quit");
    view_ = form_.AddMenu("View");
    form_.AddItem(view_, "Holidays");
  }
  void TearDown() override { QAccessible::setActive(false); }

  void ExpectFilled() {
    EXPECT_EQ(Entries(*file_), (QStringList{"Print", "-", "Mode", "Quit"}));
    EXPECT_EQ(Entries(*mode_), (QStringList{"None", "English"}));
    EXPECT_EQ(Entries(*view_), QStringList{"Holidays"});
  }

  Form form_;
  QMenu* file_ = nullptr;
  MenuItem* print_ = nullptr;
  QMenu* mode_ = nullptr;
  QMenu* view_ = nullptr;
};

TEST_F(MenuContentsTest, AMenuIsFilledWhenItFirstOpensAndItsShortcutsActBefore) {
  form_.SetInnerSize(3000, 3000);
  form_.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  EXPECT_TRUE(file_->actions().isEmpty());
  EXPECT_TRUE(mode_->actions().isEmpty());

  int printed = 0;
  print_->Click = [&printed] { ++printed; };
  QTest::keyClick(&form_, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed, 1);

  file_->popup(form_.mapToGlobal(QPoint(0, 0)));
  file_->hide();
  EXPECT_EQ(Entries(*file_), (QStringList{"Print", "-", "Mode", "Quit"}));
  EXPECT_EQ(Entries(*mode_), (QStringList{"None", "English"}));
  EXPECT_TRUE(view_->actions().isEmpty());
  // Opened again, it holds each entry once; one added later goes in at once,
  // and so does what a submenu added later holds.
  file_->popup(form_.mapToGlobal(QPoint(0, 0)));
  file_->hide();
  form_.AddItem(file_, "Later");
  QMenu* size = form_.AddSubmenu(file_, "Size");
  form_.AddItem(size, "Large");
  EXPECT_EQ(Entries(*file_), (QStringList{"Print", "-", "Mode", "Quit", "Later", "Size"}));
  EXPECT_EQ(Entries(*size), QStringList{"Large"});

  QTest::keyClick(&form_, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed, 2);
}

TEST_F(MenuContentsTest, AssistiveTechnologyComingFillsEveryMenuAndThenEachEntryAsAdded) {
  EXPECT_TRUE(file_->actions().isEmpty());
  QAccessible::setActive(true);
  ExpectFilled();
  form_.AddItem(view_, "Saturdays");
  EXPECT_EQ(Entries(*view_), (QStringList{"Holidays", "Saturdays"}));
}

}  // namespace
}  // namespace sovaki::toolkit
