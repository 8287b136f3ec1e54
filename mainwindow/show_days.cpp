// What the window tells about each day beyond its number: the whole day in
// words as the number cell's hover text and accessible description, and the
// frame around today's cell. Nothing of it is printed.
#include <optional>
#include <string>

#include "calendar/day_description.h"
#include "calendar/grid_lookup.h"
#include "mainwindow/frm_sovaki.h"
#include "mainwindow/today_mark.h"
#include "toolkit/qt_color.h"

namespace sovaki {

void frmSovaki::ShowDays() {
  ShowDays(ComputeMonthGrid(state_.CurYear, state_.CurMonth, state_.WeekdayMode));
}

void frmSovaki::ShowDays(const MonthGrid& grid) {
  const std::optional<std::size_t> today = CellIndexOf(grid, services_.Clock.Today());
  const uint32_t markColor = TodayMarkColor(toolkit::FromQColor(toolkit::ToQColor(BackColor())));

  for (std::size_t c = 0; c < lblHN.size(); ++c) {
    const bool isToday = today == c;
    const std::string text = DayDescription(grid, grid.Cells[c], isToday);
    toolkit::Label& number = *lblHN[c];
    number.SetToolTipText(text);
    number.SetAccessibleDescription(text);
    number.SetFrameColor(isToday ? std::optional<uint32_t>(markColor) : std::nullopt);
  }
}

}  // namespace sovaki
