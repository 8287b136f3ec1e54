// An independent reference for the calendar tests: Gregorian days found by
// counting one day after another, and lunar dates read from the year table
// the way the table's rows are defined, not by the library's conversion.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/calendar.h"

namespace sovaki::test {

struct Ymd {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  friend bool operator==(const Ymd&, const Ymd&) = default;
};

std::string ToString(const Ymd& date);  // "2024-01-31"

struct RefLunar {
  int Month = 0;  // 1..12; 0 where no entry lists the day
  int Day = 0;    // 1..30
  bool Leap = false;
  int MonthLength = 0;  // 29 or 30
  friend bool operator==(const RefLunar&, const RefLunar&) = default;
};

// One listed month of a row, as the table defines it.
struct ListedMonth {
  int Position = 0;    // 1..14
  int FirstIndex = 0;  // day index of its first day
  int Length = 0;      // 29 or 30
  int Number = 0;      // 1..12
  bool Leap = false;
};

class Reference {
 public:
  static const Reference& Get();

  // Day indexes count the days from 1859-11-01 (index 0) to 2100-01-31.
  int IndexOf(const Ymd& date) const;
  Ymd DateAt(int index) const { return days_[static_cast<std::size_t>(index)]; }
  int DayCount() const { return static_cast<int>(days_.size()); }
  // 1 Sunday .. 7 Saturday, counted from 2024-01-01, a Monday.
  int WeekdayAt(int index) const;

  const std::vector<ListedMonth>& MonthsOf(int year) const;
  // The lunar date of a day as every row listing it gives it.
  const RefLunar& LunarAt(int index) const { return lunar_[static_cast<std::size_t>(index)]; }
  // Days that two rows list with different lunar dates ("" when none).
  const std::string& Conflicts() const { return conflicts_; }

 private:
  Reference();

  std::vector<Ymd> days_;
  std::vector<int> monthFirstIndex_;              // by (year - 1859) * 12 + month - 1
  std::vector<std::vector<ListedMonth>> months_;  // by year - 1860
  std::vector<RefLunar> lunar_;
  std::string conflicts_;
};

// Gregorian month length: divisible by 4 and not by 100, or by 400.
int GregorianMonthLength(int year, int month);

}  // namespace sovaki::test
