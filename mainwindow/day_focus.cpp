// The day grid's keyboard focus: which day it marks after every change of
// month, where the arrow keys and Tab take it, and what each day cell says
// to a screen reader. The frame and the reader's texts are worked out only
// when the grid draws or a reader asks.
#include <algorithm>

#include "calendar/grid_lookup.h"
#include "mainwindow/day_steps.h"
#include "mainwindow/frm_sovaki.h"
#include "mainwindow/spoken_day.h"
#include "mainwindow/today_mark.h"

namespace sovaki {
namespace {

DayStep DayStepOf(toolkit::CellGrid::Step step) {
  switch (step) {
    case toolkit::CellGrid::Step::Left:
      return DayStep::Previous;
    case toolkit::CellGrid::Step::Right:
      return DayStep::Next;
    case toolkit::CellGrid::Step::Up:
      return DayStep::PreviousSameLabel;
    case toolkit::CellGrid::Step::Down:
      break;
  }
  return DayStep::NextSameLabel;
}

}  // namespace

void frmSovaki::ConnectDayGrid() {
  for (int c = 0; c < 6; ++c) grdHi->SetColumnHeader(c, std::string(DayLabelNames[c]));
  grdHi->CellName = [this](int c) {
    const auto cell = static_cast<std::size_t>(c);
    const bool withMonth = monthToName_ && c == grdHi->Current();
    return SpokenDay(shownGrid_, shownGrid_.Cells[cell], todayCell_ == cell, withMonth,
                     lblHN[cell]->AccessibleDescription());
  };
  // The hover text of the day, in its lines.
  grdHi->CellToolTip = [this](int c) { return lblHN[static_cast<std::size_t>(c)]->ToolTipText(); };
  grdHi->CellFrame = [this](int c) {
    // Inside the place of today's frame, clear of its line, so that both
    // show when the focus is on today.
    const auto cell = static_cast<std::size_t>(c);
    const toolkit::Rect number = lblHN[cell]->Bounds();
    const float line = TodayFrameLineWidth(number);
    const toolkit::Rect around = TodayFrameBounds(number, lblSY[cell]->TextBounds(), line);
    const float inset = std::min({2 * line, around.Width / 4, around.Height / 4});
    return toolkit::Rect{around.Left + inset, around.Top + inset, around.Width - 2 * inset,
                         around.Height - 2 * inset};
  };
  grdHi->TabbedInto = [this] {
    focusDay_ = todayCell_ ? shownGrid_.Cells[*todayCell_].Day : 1;
    monthToName_ = true;
    MarkFocusedDay();
  };
  grdHi->Stepped = [this](toolkit::CellGrid::Step step) { StepFocusedDay(step); };
}

void frmSovaki::ShowMonthInDayGrid(const MonthGrid& grid) {
  const bool otherMonth = grid.Year != shownGrid_.Year || grid.Month != shownGrid_.Month;
  shownGrid_ = grid;
  // The same day of the month, or the last where the month is shorter.
  focusDay_ = std::min<int>(focusDay_, grid.DaysInMonth);
  MarkFocusedDay();
  if (otherMonth) {
    const std::string month = std::to_string(grid.Year) + "年" + std::to_string(grid.Month) + "月";
    // Entering the grid, a reader says the month before the rows it reads.
    grdHi->SetTableName(month);
    monthToName_ = true;
    grdHi->Renew();
    // Outside the grid no focused object changes with the month (and the
    // changes of names and descriptions Qt 6.4 reports, Orca 43 cannot
    // read): the new month is said as a notice.
    if (!grdHi->hasFocus() && isVisible()) {
      Announce(month);
    }
  } else if (grdHi->hasFocus()) {
    // The layout may have moved the frame.
    grdHi->update();
  }
}

void frmSovaki::MarkFocusedDay() {
  const std::optional<std::size_t> cell =
      CellIndexOf(shownGrid_, {shownGrid_.Year, shownGrid_.Month, focusDay_});
  grdHi->SetCurrent(cell ? static_cast<int>(*cell) : -1);
}

void frmSovaki::StepFocusedDay(toolkit::CellGrid::Step step) {
  const std::optional<CivilDate> to =
      StepDay({state_.CurYear, state_.CurMonth, focusDay_}, DayStepOf(step));
  if (!to) return;
  monthToName_ = false;
  focusDay_ = to->Day;
  if (to->Year == state_.CurYear && to->Month == state_.CurMonth) {
    MarkFocusedDay();
    return;
  }
  state_.CurYear = static_cast<int16_t>(to->Year);
  state_.CurMonth = static_cast<int16_t>(to->Month);
  UpdateNavigation();
  ShowMonth();
}

}  // namespace sovaki
