// 日付を指定 in the window: Ctrl+G and the menu open the dialog over the
// window; a date or month read there is shown as the navigation shows a
// month, the ends of the range with their buttons disabled; a cancelled or
// refused entry leaves the window as it was.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gotodate/go_to_date_dialog.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/modal.h"

namespace sovaki::testing {
namespace {

using GoToDateTest = WindowTest;

TEST_F(GoToDateTest, ShowsTheMonthOfTheEntryAsTheNavigationDoes) {
  const struct {
    const char* text;
    int year, month;
    bool previous, next;  // the stepping buttons enabled
  } kCases[] = {
      {"昭和39年10月", 1964, 10, true, true},
      {"R8.12.20", 2026, 12, true, true},
      {"1860-01-15", 1860, 1, false, true},
      {"2099/12", 2099, 12, true, false},
  };
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    WhileModal<GoToDateDialog>([&] { w.mnuHiduke->Action().trigger(); },
                               [&](GoToDateDialog& d) {
                                 EXPECT_EQ(d.parentWidget(), &w);
                                 d.txtDate->setText(QString::fromUtf8(c.text));
                                 d.cmdOK->click();
                               });
    EXPECT_EQ(w.State().CurYear, c.year);
    EXPECT_EQ(w.State().CurMonth, c.month);
    EXPECT_EQ(w.lblNen->Caption(), std::to_string(c.year));
    EXPECT_EQ(w.lblGetu->Caption(), std::to_string(c.month));
    EXPECT_EQ(w.cmdZengetu->Enabled(), c.previous);
    EXPECT_EQ(w.mnuZengetu->Enabled(), c.previous);
    EXPECT_EQ(w.cmdYokugetu->Enabled(), c.next);
    EXPECT_EQ(w.mnuYokugetu->Enabled(), c.next);
    // The month is drawn as the options say, its days described.
    EXPECT_EQ(w.State().WeekdayMode, 1);
    const MonthGrid grid = ComputeMonthGrid(c.year, c.month, 1);
    for (int q = 0; q < 42; ++q) {
      EXPECT_EQ(w.lblHN[q]->Caption(), std::string(grid.Cells[q].DayText)) << q;
      EXPECT_EQ(w.lblSY[q]->Caption(), std::string(grid.Cells[q].WeekdayText)) << q;
      EXPECT_EQ(w.lblHN[q]->AccessibleDescription().empty(), grid.Cells[q].Day == 0) << q;
    }
  }
}

TEST_F(GoToDateTest, CtrlGOpensItAndACancelOrARefusalChangesNothing) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  WhileModal<GoToDateDialog>([&] { QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier); },
                             [&](GoToDateDialog& d) {
                               d.txtDate->setText("平成31年5月");
                               d.cmdOK->click();
                               EXPECT_TRUE(d.isVisible());
                               EXPECT_EQ(d.lblError->text().toStdString(),
                                         "平成31年5月はありません（平成は1989年1月8日から2019年"
                                         "4月30日まで）。");
                               d.cmdCancel->click();
                             });
  EXPECT_EQ(w.State().CurYear, 2024);
  EXPECT_EQ(w.State().CurMonth, 5);
  EXPECT_EQ(w.lblNen->Caption(), "2024");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace sovaki::testing
