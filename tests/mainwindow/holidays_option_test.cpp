// The 祝日を表示 option: unchecked at start and invisible until checked; while
// checked, a holiday's number and weekday name are red like a Sunday's.
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <set>
#include <string>

#include "calendar/holidays.h"
#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

using HolidaysOptionTest = WindowTest;

// The days whose number is red, each checked to have its weekday name in
// the same colour.
std::set<int> RedDays(frmSovaki& w) {
  std::set<int> days;
  for (int c = 0; c < 42; ++c) {
    // Cells without a day have an empty caption, on which std::stoi would throw.
    if (w.lblHN[c]->Caption().empty()) continue;
    const int day = std::stoi(w.lblHN[c]->Caption());
    EXPECT_EQ(w.lblSY[c]->ForeColor(), w.lblHN[c]->ForeColor()) << "day " << day;
    if (w.lblHN[c]->ForeColor() == kRed) days.insert(day);
  }
  return days;
}

TEST_F(HolidaysOptionTest, ComesInTheViewMenuUncheckedWithItsOwnShortcut) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  QMenu* view = OpenedMenu("表示(&V)");
  ASSERT_NE(view, nullptr);
  QStringList items;
  for (QAction* a : view->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"七曜(&W)", "フォント(&F)", "背景色(&C)...", "-", "祝日を表示(&H)",
                                "土曜日を青で表示(&B)"}));

  QAction& item = w.mnuSyukuzitu->Action();
  EXPECT_TRUE(item.isCheckable());
  EXPECT_FALSE(item.isChecked());
  EXPECT_TRUE(item.isEnabled());
  EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+H"));
  EXPECT_FALSE(w.State().ShowHolidays);

  // No other command of the window answers to Ctrl+H.
  for (QAction* a : w.findChildren<QAction*>()) {
    if (a == &item) continue;
    // Actions without a shortcut have an empty key sequence, which differs from Ctrl+H, so they
    // pass.
    EXPECT_NE(a->shortcut(), item.shortcut()) << a->text().toStdString();
  }
}

TEST_F(HolidaysOptionTest, RedCellsWhileCheckedInEveryMode) {
  // Each set is the whole of a month's red days, so a day wrongly red fails too. September 2026
  // joins the Sundays 6, 13, 20 and 27 with the holidays 21 to 23.
  const struct {
    int year, month;
    std::set<int> red;  // Sundays and holidays
  } kCases[] = {
      {2019, 4, {7, 14, 21, 28, 29, 30}},
      {2019, 5, {1, 2, 3, 4, 5, 6, 12, 19, 26}},  // the ten days of rest end on the 6th
      {2026, 9, {6, 13, 20, 21, 22, 23, 27}},     // 22: 国民の休日
      {2026, 6, {7, 14, 21, 28}},                 // no holiday
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month);
    Open({c.year, c.month, 1});
    frmSovaki& w = Window();
    // The trigger toggles, so each pass relies on Open giving an unchecked option; the ASSERT
    // below stops the test if it was still checked from the pass before.
    w.mnuSyukuzitu->Action().trigger();
    ASSERT_TRUE(w.mnuSyukuzitu->Checked());
    for (toolkit::MenuItem* mode : {w.mnuNasi, w.mnuNiti, w.mnuEi}) {
      // Switching the mode must not lose the colours. RedDays compares the weekday labels' colour
      // even in mode 0, where their captions are empty.
      mode->Action().trigger();
      EXPECT_EQ(RedDays(w), c.red);
    }
  }
}

TEST_F(HolidaysOptionTest, StaysCheckedWhileSteppingAndMarksEachMonth) {
  Open({2019, 4, 10});
  frmSovaki& w = Window();
  w.activateWindow();
  // Qt runs a window's shortcut only while that window is active, so Ctrl+H must wait for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(w.mnuSyukuzitu->Checked());
  w.cmdYokugetu->click();
  EXPECT_EQ(RedDays(w), (std::set<int>{1, 2, 3, 4, 5, 6, 12, 19, 26}));
  w.cmdYokunen->click();  // 2020-05
  // 3 May 2020 is both a Sunday and a holiday; as the 4th and 5th are holidays too, its substitute
  // falls on the 6th.
  EXPECT_EQ(RedDays(w), (std::set<int>{3, 4, 5, 6, 10, 17, 24, 31}));

  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(w.mnuSyukuzitu->Checked());
  // The month on display is recoloured without a step to another one. The 3rd stays red as a
  // Sunday.
  EXPECT_EQ(RedDays(w), (std::set<int>{3, 10, 17, 24, 31}));
}

TEST_F(HolidaysOptionTest, UncheckingRestoresThePictureToThePixel) {
  Open({2019, 5, 15});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  const QImage before = w.grab().toImage();
  EXPECT_EQ(RedDays(w), (std::set<int>{5, 12, 19, 26}));

  w.mnuSyukuzitu->Action().trigger();
  // Without this check the comparison after the second trigger would also pass if the option drew
  // nothing.
  EXPECT_NE(w.grab().toImage(), before);
  w.mnuSyukuzitu->Action().trigger();
  EXPECT_FALSE(w.State().ShowHolidays);
  EXPECT_EQ(w.grab().toImage(), before);

  // June has no holiday: checked or not, the same picture.
  w.cmdYokugetu->click();
  const QImage june = w.grab().toImage();
  // The two triggers above left the option unchecked, so this one checks it.
  w.mnuSyukuzitu->Action().trigger();
  EXPECT_EQ(w.grab().toImage(), june);
}

TEST_F(HolidaysOptionTest, HoverTextAndDescriptionNameTheHolidayCheckedOrNot) {
  Open({2019, 5, 15});
  frmSovaki& w = Window();
  const struct {
    int day;
    const char* lastLine;  // the holiday last, after the day's 節気 and 雑節
  } kCases[] = {{1, "天皇の即位の日"},
                {2, "八十八夜 国民の休日"},
                {6, "立夏 振替休日"},
                {7, "甲辰 一粒万倍日"}};  // no holiday: the 干支 line ends the text
  for (bool checked : {false, true}) {
    // Keeps the loop variable and the window in step: the trigger that ends the first pass checks
    // the option for the second.
    ASSERT_EQ(w.State().ShowHolidays, checked);
    for (const auto& c : kCases) {
      SCOPED_TRACE(::testing::Message() << "day " << c.day << (checked ? " checked" : ""));
      // The search below has no upper bound, so c.day must be a day of the month shown.
      int cell = 0;
      while (w.lblHN[cell]->Caption() != std::to_string(c.day)) ++cell;
      const std::string tip = w.lblHN[cell]->ToolTipText();
      // The leading line break makes lastLine match the whole last line, not just its end. For the
      // 7th, a holiday name added before or after the expected text would fail.
      EXPECT_TRUE(tip.ends_with(std::string("\n") + c.lastLine)) << tip;
      std::string oneLine = tip;
      std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
      EXPECT_EQ(w.lblHN[cell]->AccessibleDescription(), oneLine);
    }
    w.mnuSyukuzitu->Action().trigger();
  }
}

TEST_F(HolidaysOptionTest, TheSheetIsPrintedWithTheOptionAsShown) {
  Open({2019, 5, 15});
  frmSovaki& w = Window();
  w.mnuPrintItem->Action().trigger();
  w.mnuSyukuzitu->Action().trigger();
  w.mnuEi->Action().trigger();
  w.mnuPrintItem->Action().trigger();
  // Year, weekday mode and holiday option of each printing, in order. The option and mode set
  // between the two appear only in the second entry, and changing them prints nothing by itself.
  const std::vector<std::tuple<int16_t, int16_t, bool>> expected = {{2019, 0, false},
                                                                    {2019, 2, true}};
  EXPECT_EQ(printed_, expected);
}

}  // namespace
}  // namespace sovaki::testing
