// 日を探す in the main window: its item ends the カレンダー menu with a
// shortcut of its own, the dialog comes up modally over the window on the
// month today is in, and a day chosen by Enter brings its month into the
// window; closing the dialog leaves the window as it was.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <QTreeView>

#include "calendar/calendar.h"
#include "calendar/grid_lookup.h"
#include "finder/find_days_dialog.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/only_child.h"

namespace sovaki::testing {
namespace {

using FindDaysTest = WindowTest;

TEST_F(FindDaysTest, FollowsTodayInTheCalendarMenuWithItsOwnShortcut) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  QMenu* calendar = OpenedMenu("カレンダー(&C)");
  ASSERT_NE(calendar, nullptr);
  QStringList items;
  for (QAction* a : calendar->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"前年(&Z)", "翌年(&X)", "前月(&C)", "翌月(&V)", "-", "今月(&B)",
                                "-", "日を探す(&F)...", "日付を指定(&G)..."}));

  QAction& item = w.mnuSagasu->Action();
  EXPECT_EQ(OnlyChild<QAction>(w, "mnuSagasu"), &item);
  EXPECT_TRUE(item.isEnabled());
  EXPECT_FALSE(item.isCheckable());
  EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+F"));
  for (QAction* a : w.findChildren<QAction*>()) {
    if (a == &item) continue;
    EXPECT_NE(a->shortcut(), item.shortcut()) << a->text().toStdString();
  }
}

TEST_F(FindDaysTest, EnterOnAFoundDayShowsItsMonth) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  WhileModal<FindDaysDialog>(
      [&] { QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier); },
      [&](FindDaysDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &w);
        EXPECT_EQ(dialog.FromYear->value(), 2026);
        EXPECT_EQ(dialog.FromMonth->value(), 12);
        // 一粒万倍日 and 天赦日 together over the year ahead: 2026-12-16,
        // 2027-07-14, 2027-09-26 and 2027-12-11.
        dialog.MustHoldBoxes[0]->setChecked(true);
        dialog.MustHoldBoxes[1]->setChecked(true);
        ASSERT_EQ(dialog.Results->model()->rowCount(), 4);
        dialog.Results->setFocus();
        dialog.Results->setCurrentIndex(dialog.Results->model()->index(1, 0));
        QTest::keyClick(dialog.Results, Qt::Key_Return);
      });
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(w.State().CurYear, 2027);
  EXPECT_EQ(w.State().CurMonth, 7);
  EXPECT_EQ(w.lblNen->Caption(), "2027");
  EXPECT_EQ(w.lblGetu->Caption(), "7");
  EXPECT_EQ(w.State().WeekdayMode, 1);  // the view stays as it was
  EXPECT_TRUE(w.cmdZennen->Enabled());
  EXPECT_TRUE(w.cmdYokunen->Enabled());
  // The day found has the keyboard's focus in the day grid.
  EXPECT_EQ(w.focusWidget(), w.grdHi);
  const MonthGrid july = ComputeMonthGrid(2027, 7, 1);
  EXPECT_EQ(w.grdHi->Current(), static_cast<int>(*CellIndexOf(july, {2027, 7, 14})));
}

TEST_F(FindDaysTest, AFoundDayAtTheTablesEndDisablesTheStepsBeyond) {
  Open({2099, 6, 1});
  frmSovaki& w = Window();
  WhileModal<FindDaysDialog>(
      [&] { w.mnuSagasu->Action().trigger(); },
      [&](FindDaysDialog& dialog) {
        const int last = dialog.Results->model()->rowCount() - 1;
        ASSERT_GE(last, 0);
        dialog.Results->setFocus();
        dialog.Results->setCurrentIndex(dialog.Results->model()->index(last, 0));
        QTest::keyClick(dialog.Results, Qt::Key_Enter);
      });
  EXPECT_EQ(w.State().CurYear, 2099);
  EXPECT_EQ(w.State().CurMonth, 12);
  EXPECT_FALSE(w.cmdYokugetu->Enabled());
  EXPECT_FALSE(w.mnuYokugetu->Enabled());
  EXPECT_FALSE(w.cmdYokunen->Enabled());
}

TEST_F(FindDaysTest, ClosingTheDialogLeavesTheWindowAsItWas) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  w.cmdZennen->click();
  WhileModal<FindDaysDialog>([&] { w.mnuSagasu->Action().trigger(); },
                             [&](FindDaysDialog& dialog) {
                               dialog.DayLabelBoxes[4]->setChecked(true);
                               QTest::keyClick(&dialog, Qt::Key_Escape);
                             });
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(w.State().CurYear, 2025);
  EXPECT_EQ(w.State().CurMonth, 12);
  EXPECT_EQ(w.lblNen->Caption(), "2025");
}

}  // namespace
}  // namespace sovaki::testing
