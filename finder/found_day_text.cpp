/*
 * Makes the text of one list column for one date. FoundDayText picks the helper for the column,
 * and each helper works its text out from the date alone, with nothing kept between calls.
 */
#include "finder/found_day_text.h"

#include <cstddef>
#include <string_view>

#include "calendar/almanac.h"
#include "calendar/holidays.h"

namespace sovaki {
namespace {

std::string DateText(const CivilDate& date) {
  return std::to_string(date.Year) + "年" + std::to_string(date.Month) + "月" +
         std::to_string(date.Day) + "日";
}

std::string_view WeekdayText(const CivilDate& date) {
  // WeekdayNames counts from Friday, WeekdayOf from Sunday (1).
  const int weekday = WeekdayOf(date.Year, date.Month, date.Day);
  // Sunday, 1, takes entry 2, and Friday, 6, takes 7 % 7 = 0.
  return WeekdayNames[0][static_cast<std::size_t>((weekday + 1) % 7)];
}

std::string_view DayLabelText(const CivilDate& date) {
  // The label depends on the lunar date, which is found from the month ends of the date's year.
  const MonthEnds ends = BuildMonthEnds(YearEntryOf(date.Year));
  const int label = DayLabelOf(LunarDateOf(date.Year, date.Month, date.Day, ends));
  return DayLabelNames[static_cast<std::size_t>(label)];
}

std::string NotesText(const CivilDate& date) {
  const AlmanacNotes notes = NotesOf(date);
  std::string text;
  // Skips empty names, and puts the separator only before a second or later note, so none stands
  // at either end.
  const auto add = [&text](std::string_view note) {
    if (note.empty()) return;
    if (!text.empty()) text += "、";
    text += note;
  };
  add(HolidayOf(date.Year, date.Month, date.Day));
  add(notes.SolarTermName());
  for (Zassetsu note : notes.Zassetsu) add(NameOf(note));
  for (Senjitsu note : notes.Senjitsu) add(NameOf(note));
  return text;
}

}  // namespace

std::string FoundDayText(const CivilDate& date, FoundDayColumn column) {
  switch (column) {
    case FoundDayColumn::Date:
      return DateText(date);
    case FoundDayColumn::Weekday:
      return std::string(WeekdayText(date));
    case FoundDayColumn::DayLabel:
      return std::string(DayLabelText(date));
    case FoundDayColumn::Notes:
      // Leaves the switch for the return below, which gives every path a value.
      break;
  }
  return NotesText(date);
}

}  // namespace sovaki
