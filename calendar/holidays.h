// Japan's national holidays: the days named by the holiday law (国民の祝日に
// 関する法律) and its amendments, with the days of rest the law adds
// (振替休日, 国民の休日) and those given by laws of their own, from
// 1948-07-20, when the law came into force, to 2099-12-31. The feast days
// before the law are not modelled: no earlier day is a holiday.
#pragma once

#include <string_view>

#include "calendar/calendar.h"

namespace sovaki {

// The holiday's name in Japanese (UTF-8), e.g. "元日", "春分の日", "振替休日",
// "国民の休日"; empty when the day is none. Throws std::out_of_range, naming
// the argument, for a year outside 1860..2099, a month outside 1..12 or a
// day outside the month.
std::string_view HolidayOf(int year, int month, int day);

// Colours the number and weekday name of every holiday in the grid red, as
// a Sunday's are; the grid's other fields stay as ComputeMonthGrid made them.
void MarkHolidays(MonthGrid& grid);

}  // namespace sovaki
