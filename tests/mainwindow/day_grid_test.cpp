// The day grid from the keyboard: Tab lands on today or the first day, the
// arrows move by day and by day label across month ends (not out of
// 1860-01-01..2099-12-31), the month commands keep the day of the month,
// Home goes to today, Enter shows the day's tooltip, and each day cell reads
// as a person says the day, with the month where the listener is yet to
// hear it.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <string>

#include "calendar/grid_lookup.h"
#include "mainwindow/day_steps.h"
#include "mainwindow/spoken_day.h"
#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

class DayGridTest : public KeyboardWindowTest {
 protected:
  void TabIntoGrid() {
    Window().cmdSitiyo->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().grdHi);
  }

  // The focused day as year-month-day.
  std::string Focused() {
    const frmSovaki& w = Window();
    const int cell = w.grdHi->Current();
    if (cell < 0) return "none";
    return std::to_string(w.State().CurYear) + "-" + std::to_string(w.State().CurMonth) + "-" +
           w.lblHN[static_cast<std::size_t>(cell)]->Caption();
  }

  std::string FocusedName() {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Window().grdHi);
    return table->focusChild()->text(QAccessible::Name).toStdString();
  }
};

TEST_F(DayGridTest, ArrowsWalkDaysAndDayLabelsAcrossMonthEnds) {
  Open({2026, 12, 20});
  TabIntoGrid();
  EXPECT_EQ(Focused(), "2026-12-20");
  const struct {
    Qt::Key key;
    const char* focused;
  } kWalk[] = {
      {Qt::Key_Right, "2026-12-21"},
      {Qt::Key_Left, "2026-12-20"},
      // The cell above; over the empty cell of the row above to the day
      // with the same label; back down.
      {Qt::Key_Up, "2026-12-14"},
      {Qt::Key_Up, "2026-12-3"},
      {Qt::Key_Down, "2026-12-14"},
      {Qt::Key_Down, "2026-12-20"},
      // Across the month's ends into the neighbouring months.
      {Qt::Key_Down, "2026-12-26"},
      {Qt::Key_Right, "2026-12-27"},
      {Qt::Key_Down, "2027-1-2"},
      {Qt::Key_Left, "2027-1-1"},
      {Qt::Key_Left, "2026-12-31"},
      {Qt::Key_Up, "2026-12-25"},
  };
  for (const auto& step : kWalk) {
    Key(step.key);
    EXPECT_EQ(Focused(), step.focused) << "key " << step.key;
  }
  // The focus stays in the grid whatever month it brought.
  EXPECT_EQ(QApplication::focusWidget(), Window().grdHi);
}

TEST_F(DayGridTest, MonthCommandsKeepTheDayOfTheMonthAndHomeGoesToToday) {
  Open({2027, 1, 31});
  TabIntoGrid();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focused;
  } kKeys[] = {
      {Qt::Key_PageDown, Qt::NoModifier, "2027-2-28"},
      {Qt::Key_PageDown, Qt::NoModifier, "2027-3-28"},
      {Qt::Key_PageDown, Qt::ControlModifier, "2028-3-28"},
      {Qt::Key_PageUp, Qt::AltModifier, "2027-3-28"},
      {Qt::Key_F3, Qt::ControlModifier, "2027-2-28"},
      {Qt::Key_Home, Qt::NoModifier, "2027-1-31"},
  };
  for (const auto& k : kKeys) {
    Key(k.key, k.modifiers);
    EXPECT_EQ(Focused(), k.focused) << "key " << k.key;
  }
  Window().cmdYokugetu->click();
  EXPECT_EQ(Focused(), "2027-2-28");
}

TEST_F(DayGridTest, TabLandsOnTodayElseOnTheFirstDay) {
  Open({2026, 12, 20});
  Window().cmdYokugetu->click();
  TabIntoGrid();
  EXPECT_EQ(Focused(), "2027-1-1");
  Key(Qt::Key_Right);
  Key(Qt::Key_Home);
  Window().cmdSitiyo->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "2026-12-20");
}

TEST_F(DayGridTest, NoStepLeavesTheCalendarsRange) {
  const struct {
    CivilDate today;
    Qt::Key key;
  } kEnds[] = {
      {{1860, 1, 1}, Qt::Key_Left},
      {{2099, 12, 31}, Qt::Key_Right},
  };
  for (const auto& e : kEnds) {
    Open(e.today);
    TabIntoGrid();
    const std::string before = Focused();
    Key(e.key);
    EXPECT_EQ(Focused(), before);
  }
  EXPECT_EQ(StepDay({1860, 1, 3}, DayStep::PreviousSameLabel), std::nullopt);
  EXPECT_EQ(StepDay({2099, 12, 29}, DayStep::NextSameLabel), std::nullopt);
}

TEST_F(DayGridTest, FocusFrameShowsOnlyWhileTheGridHasTheFocus) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  // The cells, below the buttons, whose own focus frames show elsewhere.
  const auto cells = [&w] {
    const int top = w.cmdKongetu->height();
    return w.Client()
        ->grab(QRect(0, top, w.Client()->width(), w.Client()->height() - top))
        .toImage();
  };
  const QImage atStart = cells();
  // Moving the focused day without the focus changes nothing seen.
  w.cmdYokugetu->click();
  w.cmdZengetu->click();
  EXPECT_EQ(cells(), atStart);
  TabIntoGrid();
  const QImage focused = cells();
  EXPECT_NE(focused, atStart);
  Key(Qt::Key_Right);
  EXPECT_NE(cells(), focused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(cells(), atStart);
}

TEST_F(DayGridTest, EnterShowsTheDaysTooltipBesideIt) {
  Open({2026, 12, 20});
  TabIntoGrid();
  Key(Qt::Key_Return);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), Window().lblHN[21]->ToolTipText());
  QToolTip::hideText();
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(QToolTip::text().toStdString(), Window().lblHN[22]->ToolTipText());
  QToolTip::hideText();
}

TEST_F(DayGridTest, CellsSayTheDayWithTheMonthWhereItIsNew) {
  Open({2026, 12, 20});
  TabIntoGrid();
  // The day as it is said, then its almanac notes.
  EXPECT_EQ(FocusedName(), "2026年12月20日 日曜日 仏滅 旧暦11月12日 今日 令和8年12月20日 戊辰");
  Key(Qt::Key_Right);
  EXPECT_EQ(FocusedName(),
            "21日 月曜日 大安 旧暦11月13日 令和8年12月21日 己巳 不成就日 巳の日 己巳の日");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(FocusedName(),
            "2027年1月21日 木曜日 先勝 旧暦12月14日 令和9年1月21日 庚子 一粒万倍日 不成就日");
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(Focused(), "2027-1-13");
  Key(Qt::Key_Home);
  EXPECT_EQ(FocusedName(), "2026年12月20日 日曜日 仏滅 旧暦11月12日 今日 令和8年12月20日 戊辰");

  const MonthGrid january = ComputeMonthGrid(2027, 1, 0);
  const GridCell& newYear = january.Cells[*CellIndexOf(january, {2027, 1, 1})];
  EXPECT_EQ(SpokenDay(january, newYear, false, false,
                      "2027年1月1日 金曜日 仏滅 旧暦11月24日 元日 丙午 小寒"),
            "1日 金曜日 仏滅 旧暦11月24日 元日 丙午 小寒");
  EXPECT_EQ(SpokenDay(january, january.Cells[0], false, true, ""), "");
}

TEST_F(DayGridTest, GridIsATableOfDaysHeadedByTheDayLabels) {
  Open({2026, 12, 20});
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Window().grdHi);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "2026年12月");
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_NE(t, nullptr);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(t->columnDescription(c).toStdString(), DayLabelNames[c]);
  // December 2026 begins in the second column.
  EXPECT_FALSE(t->cellAt(0, 0)->state().focusable);
  EXPECT_TRUE(t->cellAt(0, 1)->state().focusable);
  EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Name).toStdString(),
            "1日 火曜日 友引 旧暦10月23日 令和8年12月1日 己酉 一粒万倍日");
  EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Description), "");
}

}  // namespace
}  // namespace sovaki::testing
