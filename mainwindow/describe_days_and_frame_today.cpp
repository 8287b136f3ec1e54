// What the window tells about each day beyond its number: the whole day in
// words, its almanac notes with it, in lines as the number cell's hover text
// and in one line as its accessible description, and the
// frame around today's cell. Nothing of it is printed.
#include <optional>
#include <string>

#include "calendar/almanac.h"
#include "calendar/day_description.h"
#include "calendar/grid_lookup.h"
#include "calendar/view_options.h"
#include "mainwindow/frm_sovaki.h"
#include "mainwindow/today_mark.h"
#include "toolkit/qt_color.h"

namespace sovaki {

void frmSovaki::DescribeDaysAndFrameToday() {
  DescribeDaysAndFrameToday(ComputeMonthGrid(state_.CurYear, state_.CurMonth, state_));
}

void frmSovaki::DescribeDaysAndFrameToday(const MonthGrid& grid) {
  const std::optional<std::size_t> today = CellIndexOf(grid, services_.Clock.Today());
  const uint32_t markColor = TodayMarkColor(toolkit::FromQColor(toolkit::ToQColor(BackColor())));
  const MonthNotes notes = NotesOfMonth(grid.Year, grid.Month);

  for (std::size_t c = 0; c < lblHN.size(); ++c) {
    const GridCell& cell = grid.Cells[c];
    const DayTexts texts =
        cell.Day == 0 ? DayTexts{}
                      : DescribeDay(grid, cell, notes.Days[static_cast<std::size_t>(cell.Day - 1)],
                                    today == c);
    toolkit::PaintedLabel& number = *lblHN[c];
    number.SetToolTipText(texts.ToolTip);
    number.SetAccessibleDescription(texts.Description);
  }
  todayCell_ = today;
  shpKyo->SetColor(markColor);
  PlaceTodayFrame();
}

void frmSovaki::PlaceTodayFrame() {
  if (!todayCell_) {
    shpKyo->hide();
    return;
  }
  // The name stands under the number and reaches below the number's cell:
  // the frame goes round both.
  const toolkit::Rect cell = lblHN[*todayCell_]->Bounds();
  const float lineWidth = TodayFrameLineWidth(cell);
  shpKyo->SetLineWidth(lineWidth);
  shpKyo->SetBounds(TodayFrameBounds(cell, lblSY[*todayCell_]->TextBounds(), lineWidth));
  shpKyo->show();
}

}  // namespace sovaki
