/*
 * Puts the cell's own facts into a fixed order, then appends the description's words that are not
 * in the list of those facts.
 */
#include "mainwindow/spoken_day.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "calendar/day_description.h"

namespace sovaki {
namespace {

// Runs of spaces give no empty words; after the last space find returns npos, which min turns into
// the text's end.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

std::string SpokenDay(const MonthGrid& grid, const GridCell& cell, bool isToday, bool withMonth,
                      const std::string& description) {
  if (cell.Day == 0) return {};
  const std::string month = std::to_string(grid.Year) + "年" + std::to_string(grid.Month) + "月";
  const std::string day = std::to_string(cell.Day) + "日";
  // Each entry filters the description only if it is spelled identically there and holds no space.
  std::vector<std::string> said = {
      withMonth ? month + day : day,
      std::string(kFullWeekdayNames[static_cast<std::size_t>(cell.WeekdayIndex)]),
      std::string(DayLabelNames[static_cast<std::size_t>(cell.DayLabel)]),
      LunarDateText(cell.LunarDate)};
  if (isToday) said.emplace_back(kTodayWord);
  std::string text;
  // Joined before the full date enters the list: without the month, "20日" is spoken and
  // "2027年1月20日" is still skipped below.
  for (const std::string& word : said) text += (text.empty() ? "" : " ") + word;
  // The description writes the whole date as one word.
  said.push_back(month + day);
  for (const std::string& word : Words(description)) {
    if (std::find(said.begin(), said.end(), word) == said.end()) text += " " + word;
  }
  return text;
}

}  // namespace sovaki
