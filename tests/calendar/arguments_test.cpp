// Bad arguments to the public entry points throw std::out_of_range with a
// message that names the argument.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "calendar/calendar.h"

namespace sovaki {
namespace {

// The message of the std::out_of_range the call throws, or a note that it
// threw none.
std::string OutOfRangeMessage(const std::function<void()>& call) {
  // Only std::out_of_range is turned into text. Any other exception type leaves this function, so
  // a call that throws the wrong type fails its test instead of being compared.
  try {
    call();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  // This text equals none of the expected messages, so a call that returns normally fails the
  // comparison and says why.
  return "(no std::out_of_range)";
}

TEST(Arguments, OutOfRangeNamesTheArgument) {
  // Declared before the table because some lambdas hold it by reference and run later, in the loop
  // at the end of the test.
  const MonthEnds ends1899 = BuildMonthEnds(YearEntryOf(1899));
  const struct {
    const char* what;
    std::function<void()> call;
    // Compared whole, not as a part, so a change to the wording or to a printed limit in the
    // calendar code must be made here too.
    std::string message;
  } kCases[] = {
      {"grid year low", [] { ComputeMonthGrid(1859, 12, 0); }, "year 1859 outside 1860..2099"},
      {"grid year high", [] { ComputeMonthGrid(2100, 1, 0); }, "year 2100 outside 1860..2099"},
      {"grid month low", [] { ComputeMonthGrid(2024, 0, 0); }, "month 0 outside 1..12"},
      {"grid month high", [] { ComputeMonthGrid(2024, 13, 0); }, "month 13 outside 1..12"},
      {"grid mode low", [] { ComputeMonthGrid(2024, 1, -1); }, "weekdayMode -1 outside 0..2"},
      {"grid mode high", [] { ComputeMonthGrid(2024, 1, 3); }, "weekdayMode 3 outside 0..2"},
      {"entry low", [] { YearEntryOf(1859); }, "year 1859 outside 1860..2099"},
      {"entry high", [] { YearEntryOf(2100); }, "year 2100 outside 1860..2099"},
      {"entry far", [] { YearEntryOf(-32768); }, "year -32768 outside 1860..2099"},
      {"days year low", [] { DaysInMonth(1859, 2); }, "year 1859 outside 1860..2099"},
      {"days year high", [] { DaysInMonth(2100, 2); }, "year 2100 outside 1860..2099"},
      {"days month low", [] { DaysInMonth(2024, 0); }, "month 0 outside 1..12"},
      {"days month high", [] { DaysInMonth(2024, 13); }, "month 13 outside 1..12"},
      {"day number year", [] { DayNumberOf(2100, 1, 1); }, "year 2100 outside 1860..2099"},
      {"day number month", [] { DayNumberOf(2024, 13, 1); }, "month 13 outside 1..12"},
      {"day number day", [] { DayNumberOf(2000, 2, 30); }, "day 30 outside 1..29"},
      {"day number day 1900", [] { DayNumberOf(1900, 2, 29); }, "day 29 outside 1..28"},
      {"day number day 0", [] { DayNumberOf(2024, 4, 0); }, "day 0 outside 1..30"},
      {"lunar year", [&] { LunarDateOf(1859, 12, 31, ends1899); }, "year 1859 outside 1860..2099"},
      {"lunar ends", [&] { LunarDateOf(1865, 12, 31, ends1899); },
       "ends: day number 398 beyond the last month end 384"},
      {"lunar empty ends", [] { LunarDateOf(2024, 1, 1, MonthEnds{}); },
       "ends: day number 20 beyond the last month end 0"},
      {"step day",
       [&] {
         // The ends fit the year here, so the day is the only bad argument. The limit in the
         // message is December's own length, as it is 30 for April above.
         StepLunarDate({11, 29, false}, 1899, 12, 32, ends1899);
       },
       "day 32 outside 1..31"},
      {"step ends",
       [] {
         // An empty MonthEnds counts as a last end of 0. January 1 of 2024 has day number 20 in
         // the case above, so January 2 has 21 and lies beyond it.
         StepLunarDate({11, 29, false}, 2024, 1, 2, MonthEnds{});
       },
       "ends: day number 21 beyond the last month end 0"},
      {"code length",
       [] {
         // Three digits, each within 0..3, so that only the length can be refused.
         BuildMonthEnds({10, "101"});
       },
       "MonthCode length 3 outside 13..14"},
      {"code digit",
       [] {
         // Fourteen digits, so the length passes and the scan has to reach the last digit to find
         // the 9.
         BuildMonthEnds({10, "10101010101019"});
       },
       "MonthCode digit 9 outside 0..3"},
      {"weekday", [] { WeekdayOf(2023, 2, 29); }, "date 2023-2-29 is not a Gregorian date"},
      {"weekday year", [] { WeekdayOf(40000, 1, 1); }, "date 40000-1-1 is not a Gregorian date"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(OutOfRangeMessage(c.call), c.message) << c.what;
  }
}

// The accepting side of the limits above. A check that is off by one year, month or mode fails
// either here or in the table of refused values, for example 2099 here and 2100 there.
TEST(Arguments, RangeEndsAreAccepted) {
  EXPECT_NO_THROW(ComputeMonthGrid(1860, 1, 0));
  EXPECT_NO_THROW(ComputeMonthGrid(2099, 12, 2));
  EXPECT_NO_THROW(YearEntryOf(1860));
  EXPECT_NO_THROW(YearEntryOf(2099));
  EXPECT_NO_THROW(DayNumberOf(2099, 12, 31));
  EXPECT_NO_THROW(DayNumberOf(1860, 1, 1));
  EXPECT_NO_THROW(DaysInMonth(1860, 1));
  EXPECT_NO_THROW(DaysInMonth(2099, 12));
}

}  // namespace
}  // namespace sovaki
