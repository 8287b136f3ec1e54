// Every day of 1860..2099 as ComputeMonthGrid places it, one tab-separated
// line a day, for the tests that check sovaki-cal's output with other
// programs' parsers:
// date, Japanese weekday, English weekday, label, label index, lunar month,
// lunar day, leap month (0 or 1), row, column, national holiday (or empty),
// and the almanac's notes: the day's 干支, 和暦, solar term (or empty), 雑節
// and 選日 (each list joined by commas, or empty)
#include <cstdio>
#include <string>

#include "calendar/almanac.h"
#include "calendar/calendar.h"
#include "calendar/holidays.h"

namespace {

template <typename Notes>
std::string Joined(const Notes& notes) {
  std::string text;
  for (const auto note : notes) {
    if (!text.empty()) text += ',';
    text += sovaki::NameOf(note);
  }
  return text;
}

}  // namespace

int main() {
  for (int year = sovaki::kFirstYear; year <= sovaki::kLastYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const sovaki::MonthGrid japanese = sovaki::ComputeMonthGrid(year, month, 1);
      const sovaki::MonthGrid english = sovaki::ComputeMonthGrid(year, month, 2);
      const sovaki::MonthNotes notes = sovaki::NotesOfMonth(year, month);
      for (int cell = 0; cell < 42; ++cell) {
        const sovaki::GridCell& c = japanese.Cells[static_cast<std::size_t>(cell)];
        if (c.Day == 0) continue;
        const std::string_view label = sovaki::DayLabelNames[static_cast<std::size_t>(c.DayLabel)];
        const std::string_view en = english.Cells[static_cast<std::size_t>(cell)].WeekdayText;
        const std::string_view holiday = sovaki::HolidayOf(year, month, c.Day);
        const sovaki::AlmanacNotes& day = notes.Days[static_cast<std::size_t>(c.Day - 1)];
        const std::string line = std::string(day.DayKanshiName()) + '\t' + day.WarekiText + '\t' +
                                 std::string(day.SolarTermName()) + '\t' + Joined(day.Zassetsu) +
                                 '\t' + Joined(day.Senjitsu);
        std::printf("%04d-%02d-%02d\t%.*s\t%.*s\t%.*s\t%d\t%d\t%d\t%d\t%d\t%d\t%.*s\t%s\n", year,
                    month, c.Day, static_cast<int>(c.WeekdayText.size()), c.WeekdayText.data(),
                    static_cast<int>(en.size()), en.data(), static_cast<int>(label.size()),
                    label.data(), c.DayLabel, c.LunarDate.LunarMonth, c.LunarDate.LunarDay,
                    c.LunarDate.IsLeapMonth ? 1 : 0, cell / 6, cell % 6,
                    static_cast<int>(holiday.size()), holiday.data(), line.c_str());
      }
    }
  }
}
