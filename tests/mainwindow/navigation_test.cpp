// Start-up and stepping through 1860-01..2099-12, through each of the ways
// a user gives a command: the button, the menu item and its shortcut, Page
// Up/Down and Home, and the mouse wheel.
#include <QApplication>
#include <QMenuBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

// Runs the same navigation scenarios through five input channels and expects the same outcome from
// each. A Command says what is wanted and the Channel, the test parameter, says how it is given;
// Give joins the two by looking up the button, menu item or key and sending it to the window.
// ExpectShown and ExpectEnabled then read the result back from the state, the labels and the
// controls. Open has to come before Give, because it sets today's date and waits until the window
// is active. The start-up tests use the plain fixture and run once.
enum class Command { PreviousYear, NextYear, PreviousMonth, NextMonth, CurrentMonth };
// A new channel needs a case in Give, an entry in the Values list and a name in the lambda at the
// instantiation. Without the case, Give would do nothing and the tests would fail on the month
// shown.
enum class Channel { Button, MenuItem, Shortcut, PageKey, Wheel };

toolkit::CommandButton* ButtonOf(frmSovaki& w, Command c) {
  switch (c) {
    case Command::PreviousYear:
      return w.cmdZennen;
    case Command::NextYear:
      return w.cmdYokunen;
    case Command::PreviousMonth:
      return w.cmdZengetu;
    case Command::NextMonth:
      return w.cmdYokugetu;
    case Command::CurrentMonth:
      return w.cmdKongetu;
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler
  // that warns about unhandled enumerators can point out a missing case.
  return nullptr;
}

toolkit::MenuItem* MenuItemOf(frmSovaki& w, Command c) {
  switch (c) {
    case Command::PreviousYear:
      return w.mnuZennen;
    case Command::NextYear:
      return w.mnuYokunen;
    case Command::PreviousMonth:
      return w.mnuZengetu;
    case Command::NextMonth:
      return w.mnuYokugetu;
    case Command::CurrentMonth:
      return w.mnuKongetu;
  }
  return nullptr;
}

// The bare function key; Give adds Ctrl when it sends it. The pairs have to agree with the
// shortcuts that MenuBarAsCreated expects, Ctrl+F1 for the previous year to Ctrl+F5 for the
// current month.
Qt::Key KeyOf(Command c) {
  switch (c) {
    case Command::PreviousYear:
      return Qt::Key_F1;
    case Command::NextYear:
      return Qt::Key_F2;
    case Command::PreviousMonth:
      return Qt::Key_F3;
    case Command::NextMonth:
      return Qt::Key_F4;
    case Command::CurrentMonth:
      return Qt::Key_F5;
  }
  return Qt::Key_unknown;
}

// Page Down / Page Up by month, with Ctrl by year; Home for this month.
QKeyCombination PageKeyOf(Command c) {
  switch (c) {
    case Command::PreviousYear:
      return Qt::ControlModifier | Qt::Key_PageUp;
    case Command::NextYear:
      return Qt::ControlModifier | Qt::Key_PageDown;
    case Command::PreviousMonth:
      return QKeyCombination(Qt::Key_PageUp);
    case Command::NextMonth:
      return QKeyCombination(Qt::Key_PageDown);
    case Command::CurrentMonth:
      return QKeyCombination(Qt::Key_Home);
  }
  return QKeyCombination(Qt::Key_unknown);
}

// The tables fill this by position, and the order differs from that of Command: both previous
// flags come first, then next year, then next month. For 2099-05, {true, true, false, true} means
// that just the next year is out of reach.
struct Enabled {
  bool previousYear, previousMonth, nextYear, nextMonth;
};

class NavigationTest : public WindowTest, public ::testing::WithParamInterface<Channel> {
 protected:
  // Commands are also given while their controls are disabled, and the tables expect no change
  // then, so each channel has to respect the disabled state and not just the button.
  void Give(Command c) {
    switch (GetParam()) {
      case Channel::Button:
        ButtonOf(Window(), c)->click();
        break;
      case Channel::MenuItem:
        MenuItemOf(Window(), c)->Action().trigger();
        break;
      case Channel::Shortcut:
        QTest::keyClick(&Window(), KeyOf(c), Qt::ControlModifier);
        break;
      case Channel::PageKey:
        // keyClick takes the key and the modifiers as separate arguments, so the combination is
        // split again.
        QTest::keyClick(&Window(), PageKeyOf(c).key(), PageKeyOf(c).keyboardModifiers());
        break;
      case Channel::Wheel:
        // The wheel has no current month; Home stands in for it.
        if (c == Command::CurrentMonth) {
          QTest::keyClick(&Window(), Qt::Key_Home);
        } else {
          const bool forward = c == Command::NextMonth || c == Command::NextYear;
          const bool year = c == Command::NextYear || c == Command::PreviousYear;
          // One notch is 120, in eighths of a degree. Turning towards the user is negative and
          // steps forward in time; Ctrl makes the step a year.
          TurnWheel(forward ? -120 : 120, year ? Qt::ControlModifier : Qt::NoModifier);
        }
        break;
    }
  }

  // A notch of the wheel over the middle of the day grid, delivered as the
  // window system delivers it: to the widget under the pointer, and on to
  // its parents while none takes it.
  void TurnWheel(int delta, Qt::KeyboardModifiers modifiers) {
    QWidget* client = Window().Client();
    // The grid starts at 8/35 of the height, so a point two thirds down the middle lies well
    // inside it: at 4170 twips, 2780 against a grid top of 953.
    const QPoint global =
        client->mapToGlobal(QPoint(client->width() / 2, client->height() * 2 / 3));
    QWidget* target = QApplication::widgetAt(global);
    // A fatal assertion leaves just this helper. The failure is recorded, but the calling test
    // carries on with no wheel event sent.
    ASSERT_NE(target, nullptr);
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // An event built by hand does not count as coming from the window system until it is marked
    // spontaneous.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify is called directly because sendEvent would clear the spontaneous mark set above.
    QApplication::instance()->notify(target, &event);
  }

  // Hides the fixture's Open so that tests of this class also wait for activation. Key presses and
  // shortcuts need an active window to be delivered reliably.
  void Open(CivilDate today) {
    WindowTest::Open(today);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  // The button and the menu item of a command must agree, so each flag is checked on both. The
  // current month has no flag, as it stays enabled even at the ends of the range.
  void ExpectEnabled(const Enabled& e) {
    frmSovaki& w = Window();
    EXPECT_EQ(w.cmdZennen->Enabled(), e.previousYear);
    EXPECT_EQ(w.mnuZennen->Enabled(), e.previousYear);
    EXPECT_EQ(w.cmdZengetu->Enabled(), e.previousMonth);
    EXPECT_EQ(w.mnuZengetu->Enabled(), e.previousMonth);
    EXPECT_EQ(w.cmdYokunen->Enabled(), e.nextYear);
    EXPECT_EQ(w.mnuYokunen->Enabled(), e.nextYear);
    EXPECT_EQ(w.cmdYokugetu->Enabled(), e.nextMonth);
    EXPECT_EQ(w.mnuYokugetu->Enabled(), e.nextMonth);
    EXPECT_TRUE(w.cmdKongetu->Enabled());
    EXPECT_TRUE(w.mnuKongetu->Enabled());
  }

  // Checks the state and the labels separately, since a step could change one without the other.
  // The month is shown without a leading zero.
  void ExpectShown(int year, int month) {
    EXPECT_EQ(Window().State().CurYear, year);
    EXPECT_EQ(Window().State().CurMonth, month);
    EXPECT_EQ(Window().lblNen->Caption(), std::to_string(year));
    EXPECT_EQ(Window().lblGetu->Caption(), std::to_string(month));
  }
};

std::vector<Command> Repeat(Command c, int times) { return std::vector<Command>(times, c); }

// Takes the first list by value and appends to that copy, so calls can be nested: 164 years back,
// then 4 months back, then the current month.
std::vector<Command> Then(std::vector<Command> first, const std::vector<Command>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

TEST_P(NavigationTest, StepsWithinTheTableRangeAndDisablesAtItsEnds) {
  using C = Command;
  const struct {
    const char* name;
    CivilDate today;
    std::vector<Command> commands;
    int year, month;
    // A year command is enabled when the same month a year away is still in the range. In 1860-02
    // the previous month is reachable but the previous year is not, and 2098-12 may still step to
    // 2099-12.
    Enabled enabled;
  } kCases[] = {
      {"start in 2024", {2024, 5, 15}, {}, 2024, 5, {true, true, true, true}},
      {"start in 1861-01", {1861, 1, 1}, {}, 1861, 1, {true, true, true, true}},
      {"start in 2098-12", {2098, 12, 31}, {}, 2098, 12, {true, true, true, true}},
      {"2099-05", {2099, 5, 1}, {}, 2099, 5, {true, true, false, true}},
      {"2099-05 to 2099-12",
       {2099, 5, 1},
       Repeat(C::NextMonth, 7),
       2099,
       12,
       {true, true, false, false}},
      {"disabled next month does nothing",
       {2099, 5, 1},
       Repeat(C::NextMonth, 9),
       2099,
       12,
       {true, true, false, false}},
      {"back from 2099-12",
       {2099, 5, 1},
       Then(Repeat(C::NextMonth, 7), {C::PreviousMonth}),
       2099,
       11,
       {true, true, false, true}},
      {"1860-01", {1860, 1, 10}, {}, 1860, 1, {false, false, true, true}},
      {"disabled previous commands do nothing",
       {1860, 1, 10},
       {C::PreviousMonth, C::PreviousYear},
       1860,
       1,
       {false, false, true, true}},
      {"1860-02", {1860, 1, 10}, {C::NextMonth}, 1860, 2, {false, true, true, true}},
      {"1999-12 to 2000-01", {1999, 12, 5}, {C::NextMonth}, 2000, 1, {true, true, true, true}},
      {"2000-01 to 1999-12", {2000, 1, 5}, {C::PreviousMonth}, 1999, 12, {true, true, true, true}},
      {"2098-12 next year", {2098, 12, 5}, {C::NextYear}, 2099, 12, {true, true, false, false}},
      {"previous year keeps the month",
       {2024, 5, 5},
       {C::PreviousYear},
       2023,
       5,
       {true, true, true, true}},
      {"current month after a long trip",
       {2024, 5, 5},
       Then(Then(Repeat(C::PreviousYear, 164), Repeat(C::PreviousMonth, 4)), {C::CurrentMonth}),
       2024,
       5,
       {true, true, true, true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.today);
    // Nine steps forward from 2099-05 end where seven do, in 2099-12, because the last two meet a
    // disabled command.
    for (Command command : c.commands) Give(command);
    ExpectShown(c.year, c.month);
    ExpectEnabled(c.enabled);
  }
}

TEST_P(NavigationTest, LongTripReachesTheFirstMonthOnTheWay) {
  Open({2024, 5, 5});
  // 2024 - 164 = 1860, the first year of the range, with the month still May. Four months back
  // from there reach January.
  for (int i = 0; i < 164; ++i) Give(Command::PreviousYear);
  ExpectShown(1860, 5);
  ExpectEnabled({false, true, true, true});
  for (int i = 0; i < 4; ++i) Give(Command::PreviousMonth);
  ExpectShown(1860, 1);
  ExpectEnabled({false, false, true, true});
}

TEST_P(NavigationTest, CurrentMonthKeepsTheWeekdayMode) {
  Open({2024, 5, 5});
  // Sets the mode to 2 before moving, so that a reset to the start-up mode 0 by the current month
  // command would be noticed.
  Window().mnuEi->Action().trigger();
  Give(Command::NextYear);
  Give(Command::CurrentMonth);
  ExpectShown(2024, 5);
  EXPECT_EQ(Window().State().WeekdayMode, 2);
  EXPECT_TRUE(Window().mnuEi->Checked());
}

TEST_P(NavigationTest, CurrentMonthFollowsTheClock) {
  Open({2024, 5, 5});
  // The date changes after the window is open, so the command must read the clock when it is given
  // and not reuse the date from start-up.
  clock_->Set({2031, 2, 1});
  Give(Command::CurrentMonth);
  ExpectShown(2031, 2);
}

INSTANTIATE_TEST_SUITE_P(Channels, NavigationTest,
                         ::testing::Values(Channel::Button, Channel::MenuItem, Channel::Shortcut,
                                           Channel::PageKey, Channel::Wheel),
                         [](const auto& info) {
                           // The returned text becomes part of the test's name, so each must be
                           // unique and made of letters, digits or underscores.
                           switch (info.param) {
                             case Channel::Button:
                               return "Button";
                             case Channel::MenuItem:
                               return "MenuItem";
                             case Channel::Shortcut:
                               return "Shortcut";
                             case Channel::PageKey:
                               return "PageKey";
                             case Channel::Wheel:
                               return "Wheel";
                           }
                           return "";
                         });

using StartUpTest = WindowTest;

TEST_F(StartUpTest, StartsOnTodaysMonthWithNamesHidden) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  EXPECT_EQ(w.windowTitle().toStdString(), "Sovaki");
  EXPECT_EQ(w.State().WeekdayMode, 0);
  EXPECT_TRUE(w.mnuNasi->Checked());
  EXPECT_FALSE(w.mnuNiti->Checked());
  EXPECT_FALSE(w.mnuEi->Checked());
  EXPECT_EQ(w.cmdSitiyo->ToolTipText(), "日本語表示");
  EXPECT_EQ(w.BackColor(), 0x00D4F4FFu);
  EXPECT_FLOAT_EQ(w.ScaleWidth(), 3780);
  EXPECT_FLOAT_EQ(w.ScaleHeight(), 4170);
}

TEST_F(StartUpTest, TodayOutsideTheTableStartsOnTheNearestEnd) {
  const struct {
    CivilDate today;
    // Both parts are taken from the end of the range, not just the year: 1700-06 starts on 1860-01
    // and 3000-07 on 2099-12.
    int year, month;
    // One flag serves the year and the month button of a direction, as both are disabled at the
    // very first and very last month.
    bool previousEnabled, nextEnabled;
  } kCases[] = {
      {{1859, 12, 31}, 1860, 1, false, true},
      {{1700, 6, 1}, 1860, 1, false, true},
      {{2100, 1, 1}, 2099, 12, true, false},
      {{3000, 7, 7}, 2099, 12, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.today.Year);
    Open(c.today);
    EXPECT_EQ(Window().State().CurYear, c.year);
    EXPECT_EQ(Window().State().CurMonth, c.month);
    EXPECT_EQ(Window().cmdZennen->Enabled(), c.previousEnabled);
    EXPECT_EQ(Window().cmdZengetu->Enabled(), c.previousEnabled);
    EXPECT_EQ(Window().cmdYokunen->Enabled(), c.nextEnabled);
    EXPECT_EQ(Window().cmdYokugetu->Enabled(), c.nextEnabled);
  }
}

TEST_F(StartUpTest, MenuBarAsCreated) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  const struct {
    toolkit::MenuItem* item;
    const char* caption;
    // An empty sequence means that the item must have no shortcut, and it is compared like the
    // others.
    QKeySequence shortcut;
  } kItems[] = {
      {w.mnuPrintItem, "印刷(&P)...", QKeySequence("Ctrl+P")},
      {w.mnuVerItem, "バージョン情報(&A)...", QKeySequence("Ctrl+V")},
      {w.mnuQuit, "終了(&X)", QKeySequence("Ctrl+Q")},
      {w.mnuZennen, "前年(&Z)", QKeySequence("Ctrl+F1")},
      {w.mnuYokunen, "翌年(&X)", QKeySequence("Ctrl+F2")},
      {w.mnuZengetu, "前月(&C)", QKeySequence("Ctrl+F3")},
      {w.mnuYokugetu, "翌月(&V)", QKeySequence("Ctrl+F4")},
      {w.mnuKongetu, "今月(&B)", QKeySequence("Ctrl+F5")},
      {w.mnuSagasu, "日を探す(&F)...", QKeySequence("Ctrl+F")},
      {w.mnuHiduke, "日付を指定(&G)...", QKeySequence("Ctrl+G")},
      {w.mnuNasi, "非表示(&N)", QKeySequence("Ctrl+N")},
      {w.mnuNiti, "日本語(&J)", QKeySequence("Ctrl+J")},
      {w.mnuEi, "英語(&E)", QKeySequence("Ctrl+E")},
      {w.mnuFR, "六曜(&R)...", QKeySequence("Ctrl+R")},
      {w.mnuFS, "数字(&S)...", QKeySequence("Ctrl+S")},
      {w.mnuBColor, "背景色(&C)...", QKeySequence("Ctrl+C")},
      {w.mnuSyukuzitu, "祝日を表示(&H)", QKeySequence("Ctrl+H")},
      {w.mnuDoyo, "土曜日を青で表示(&B)", QKeySequence()},
  };
  for (const auto& c : kItems) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.item->Action().text().toStdString(), c.caption);
    EXPECT_EQ(c.item->Action().shortcut(), c.shortcut);
    // May 2024 is far from both ends of the range, so the navigation items are enabled too.
    EXPECT_TRUE(c.item->Enabled());
  }

  QStringList menus;
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  // Compares the whole list, so an added, missing or reordered menu fails as well as a changed
  // caption.
  EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "カレンダー(&C)", "表示(&V)"}));
}

}  // namespace
}  // namespace sovaki::testing
