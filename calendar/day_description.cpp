/*
 * Writes one day of the month grid as text in two forms that differ only in what separates the
 * lines, a newline or a space. Each line is gathered word by word and empty words are dropped, so
 * a note that does not apply leaves no stray space.
 */
#include "calendar/day_description.h"

#include <array>
#include <string_view>
#include <vector>

#include "calendar/holidays.h"

namespace sovaki {
namespace {

void AddWord(std::string& line, std::string_view word) {
  if (word.empty()) return;
  if (!line.empty()) line += ' ';
  line += word;
}

std::string JoinLines(const std::vector<std::string>& lines, char separator) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += separator;
    text += line;
  }
  return text;
}

}  // namespace

DayTexts DescribeDay(const MonthGrid& grid, const GridCell& cell, const AlmanacNotes& notes,
                     bool isToday) {
  // An empty cell stands for no day, so both texts stay empty.
  if (cell.Day == 0) return {};
  std::string date;
  if (isToday) AddWord(date, kTodayWord);
  AddWord(date, std::to_string(grid.Year) + "年" + std::to_string(grid.Month) + "月" +
                    std::to_string(cell.Day) + "日");
  AddWord(date, notes.WarekiText);
  // WeekdayIndex counts from Friday, so the names have to be in that order.
  AddWord(date, kFullWeekdayNames[static_cast<std::size_t>(cell.WeekdayIndex)]);

  std::string label(DayLabelNames[static_cast<std::size_t>(cell.DayLabel)]);
  AddWord(label, LunarDateText(cell.LunarDate));

  std::string kanshi(notes.DayKanshiName());
  for (const Senjitsu note : notes.Senjitsu) AddWord(kanshi, NameOf(note));

  std::string seasons(notes.SolarTermName());
  for (const Zassetsu note : notes.Zassetsu) AddWord(seasons, NameOf(note));
  // Named whether or not the window colours holidays: the name is part of
  // the day, the colour only a display choice.
  AddWord(seasons, HolidayOf(grid.Year, grid.Month, cell.Day));

  std::vector<std::string> lines = {date, label, kanshi};
  // Added only for a day with a solar term, a 雑節 or a holiday; other days have three lines.
  if (!seasons.empty()) lines.push_back(seasons);
  return {JoinLines(lines, '\n'), JoinLines(lines, ' ')};
}

}  // namespace sovaki
