// A date or a month as a person types it, read into a Gregorian date or
// month of 1860..2099, or into a message that names what is wrong.
//
// Accepted, with digits and signs half- or full-width and spaces anywhere:
//   2026-12-20  2026/12/20  2026.12.20  2026年12月20日   a date
//   2026-12     2026/12     2026.12     2026年12月       a month
//   令和8年12月20日  令和元年5月  R8.12.20  r8/12  H31-4-30   by era
// An era is named by its name (Eras) or, for 明治 大正 昭和 平成 令和, by its
// letter M T S H R; its year is a number or 元. A date by era must lie in
// the era, and a month by era must share a day with it (昭和64年1月,
// 令和元年5月). Dates by era before 1873 (明治5年 and earlier) are lunar
// dates (wareki.h) and are refused: they are to be typed in the Gregorian
// calendar.
#pragma once

#include <string>
#include <string_view>

namespace sovaki {

struct DateEntry {
  int Year = 0;   // 1860..2099
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31, 0 for a whole month
  // Empty when the entry was read; otherwise what is wrong, in Japanese,
  // naming the part at fault, and Year, Month and Day are 0.
  std::string Error;

  bool Ok() const { return Error.empty(); }
};

DateEntry ReadDateEntry(std::string_view text);

}  // namespace sovaki
