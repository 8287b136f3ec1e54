// One day of a month grid together with its place in the grid, and the
// date as ISO 8601 writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/calendar.h"

namespace sovaki::cli {

struct GridDay {
  const GridCell* Cell;
  int Row;     // 0..6
  int Column;  // 0..5, the day label
};

// The cell that holds `day` of the grid's month (1..DaysInMonth).
GridDay FindDay(const MonthGrid& grid, int day);

// The grid of the month last asked for, made again only when the month
// changes: for walks that write some days of many months.
class MonthGridCache {
 public:
  explicit MonthGridCache(int16_t weekdayMode) : weekdayMode_(weekdayMode) {}
  const MonthGrid& Of(int year, int month);

 private:
  int16_t weekdayMode_;
  std::optional<MonthGrid> grid_;
};

// ISO 8601's extended form, "2026-12-20", for people and JSON; its basic
// form, "20261220", for iCalendar's DATE values.
enum class IsoForm { kExtended, kBasic };
std::string IsoDate(int year, int month, int day, IsoForm form = IsoForm::kExtended);

}  // namespace sovaki::cli
