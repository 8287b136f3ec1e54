// The one writer of the month into the window: captions and text colours,
// then the texts and the mark of show_days.cpp.
#include <string>

#include "calendar/view_options.h"
#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::ShowMonth() {
  lblNen->SetCaption(std::to_string(state_.CurYear));
  lblGetu->SetCaption(std::to_string(state_.CurMonth));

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
  ShowDays(grid);
}

}  // namespace sovaki
