// The one writer of the month into the window: captions and text colours,
// then the texts and the mark of describe_days_and_frame_today.cpp and the
// day grid's focus.
#include <string>

#include "calendar/view_options.h"
#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::ShowMonth() {
  const std::string year = std::to_string(state_.CurYear);
  const std::string month = std::to_string(state_.CurMonth);
  lblNen->SetCaption(year);
  lblGetu->SetCaption(month);
  // Read as a person says them.
  lblNen->SetAccessibleName(year + "年");
  lblGetu->SetAccessibleName(month + "月");
  // A reader on a month button hears the month its press brought.
  const std::string shown = year + "年" + month + "月";
  for (toolkit::CommandButton* button :
       {cmdKongetu, cmdZennen, cmdZengetu, cmdYokunen, cmdYokugetu}) {
    button->SetAccessibleDescription(shown);
  }

  const MonthGrid grid = ComputeMonthGrid(state_.CurYear, state_.CurMonth, state_);

  for (int c = 0; c < 42; ++c) {
    lblHN[c]->SetCaption({});
    lblSY[c]->SetCaption({});
  }
  // Cells are visited in day order, which is ascending cell order.
  for (int c = 0; c < 42; ++c) {
    const GridCell& cell = grid.Cells[c];
    if (cell.Day == 0) continue;
    lblHN[c]->SetForeColor(cell.TextColor);
    lblSY[c]->SetForeColor(cell.TextColor);
    lblHN[c]->SetCaption(std::string(cell.DayText));
    if (state_.WeekdayMode > 0) lblSY[c]->SetCaption(std::string(cell.WeekdayText));
  }
  DescribeDaysAndFrameToday(grid);
  ShowMonthInDayGrid(grid);
}

}  // namespace sovaki
