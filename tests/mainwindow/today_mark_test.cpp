// Today's frame: on the one cell that shows today's number while today's
// month is shown, on no cell in any other month; moved by the date changing
// under a running window (midnight, or a wake from sleep) and by nothing
// else changing; coloured to stand out from the background in use.
#include "mainwindow/today_mark.h"

#include <QApplication>
#include <string>
#include <vector>

#include "tests/mainwindow/window_fixture.h"
#include "toolkit/date_watch.h"

namespace sovaki::testing {
namespace {

class TodayMarkTest : public WindowTest {
 protected:
  // The cells that carry a frame.
  std::vector<int> Marked() {
    std::vector<int> cells;
    for (int c = 0; c < 42; ++c) {
      if (Window().lblHN[c]->FrameColor()) cells.push_back(c);
      EXPECT_FALSE(Window().lblSY[c]->FrameColor()) << c;
    }
    return cells;
  }

  // What the mark must not change: every caption, colour, place and font.
  std::vector<std::string> Picture() {
    std::vector<std::string> items;
    for (const toolkit::Label* l : AllLabels(Window())) {
      items.push_back(l->Caption() + " " + std::to_string(l->ForeColor()) + " " +
                      std::to_string(l->Left()) + "," + std::to_string(l->Top()) + " " +
                      std::to_string(l->Width()) + "x" + std::to_string(l->Height()) + " " +
                      l->Font().Name + " " + std::to_string(l->Font().Size));
    }
    return items;
  }

  // What the timer does just after midnight, or at its first look after
  // the machine wakes.
  void DateChangesTo(CivilDate today) {
    clock_->Set(today);
    auto* watch = Window().findChild<toolkit::DateWatch*>();
    ASSERT_NE(watch, nullptr);
    watch->Check();
  }
};

TEST_F(TodayMarkTest, MarksTheCellShowingToday) {
  const struct {
    CivilDate today;
    int cell;
    const char* where;
  } kCases[] = {
      {{2024, 1, 1}, 5, "the last cell of the first row"},
      {{2024, 1, 2}, 6, "the first cell of a row"},
      {{2024, 1, 11}, 17, "the last cell of a middle row"},
      {{1889, 3, 31}, 38, "the seventh row"},
      {{2026, 12, 20}, 21, "a cell after an empty one"},
      {{1860, 1, 1}, -1, "the first day of the table"},
      {{2099, 12, 31}, -1, "the last day of the table"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    Open(c.today);
    const std::vector<int> marked = Marked();
    ASSERT_EQ(marked.size(), 1u);
    if (c.cell >= 0) {
      EXPECT_EQ(marked[0], c.cell);
    }
    EXPECT_EQ(Window().lblHN[marked[0]]->Caption(), std::to_string(c.today.Day));
  }
}

TEST_F(TodayMarkTest, NoMarkInAnotherMonth) {
  Open({2024, 1, 15});
  frmSovaki& w = Window();
  const struct {
    toolkit::CommandButton* button;
    int marks;
  } kSteps[] = {
      {w.cmdYokugetu, 0},  // 2024-02
      {w.cmdZengetu, 1},   // back to 2024-01
      {w.cmdYokunen, 0},   // 2025-01: the same month of another year
      {w.cmdZennen, 1},    // 2024-01
      {w.cmdZengetu, 0},   // 2023-12
      {w.cmdKongetu, 1},
  };
  for (const auto& s : kSteps) {
    s.button->click();
    EXPECT_EQ(Marked().size(), static_cast<std::size_t>(s.marks))
        << w.State().CurYear << "-" << w.State().CurMonth;
  }
}

TEST_F(TodayMarkTest, FollowsTheDateWithoutOtherChange) {
  const struct {
    const char* name;
    CivilDate start;
    int monthSteps;  // Page Down presses before the date changes
    CivilDate next;
    std::vector<int> marked;
  } kCases[] = {
      {"midnight within the month", {2024, 1, 1}, 0, {2024, 1, 2}, {6}},
      {"midnight into the next month, old month shown", {2024, 1, 31}, 0, {2024, 2, 1}, {}},
      {"midnight into the month shown", {2024, 1, 31}, 1, {2024, 2, 1}, {2}},
      {"woken in another month", {2024, 1, 15}, 0, {2024, 3, 2}, {}},
      {"a date with nothing to change", {2024, 1, 15}, 1, {2024, 1, 16}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.start);
    for (int i = 0; i < c.monthSteps; ++i) Window().cmdYokugetu->click();
    const CalendarState before = Window().State();
    const std::vector<std::string> picture = Picture();
    DateChangesTo(c.next);
    EXPECT_EQ(Marked(), c.marked);
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Window().State().CurYear, before.CurYear);
    EXPECT_EQ(Window().State().CurMonth, before.CurMonth);
  }
}

TEST_F(TodayMarkTest, ColourStandsOutFromTheBackground) {
  Open({2024, 1, 15});
  const struct {
    uint32_t back;
    uint32_t mark;
  } kCases[] = {
      {0x00D4F4FF, kTodayMarkDark},   // the window's own cream
      {0x00FFFFFF, kTodayMarkDark},   // white
      {0x00000000, kTodayMarkLight},  // black
      {0x00800000, kTodayMarkLight},  // navy, the dark mark's own colour
      {0x00404040, kTodayMarkLight},  // dark grey
  };
  for (const auto& c : kCases) {
    colorDialog_.answer = c.back;
    Window().mnuBColor->Action().trigger();
    const std::vector<int> marked = Marked();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(Window().lblHN[marked[0]]->FrameColor(), c.mark) << std::hex << c.back;
  }
}

TEST(TodayMarkColor, ReadableOnEveryBackground) {
  // Of two colours far apart in lightness one always keeps the 3:1
  // contrast that graphical marks need.
  for (uint32_t r = 0; r < 256; r += 17) {
    for (uint32_t g = 0; g < 256; g += 17) {
      for (uint32_t b = 0; b < 256; b += 17) {
        const uint32_t back = r | (g << 8) | (b << 16);
        EXPECT_GE(ContrastRatio(TodayMarkColor(back), back), 3.0) << std::hex << back;
      }
    }
  }
  EXPECT_NEAR(ContrastRatio(0x00000000, 0x00FFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x00123456, 0x00123456), 1.0, 1e-9);
}

}  // namespace
}  // namespace sovaki::testing
