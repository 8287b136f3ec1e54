// The lookup of a year's row, and the table's invariants checked
// at compile time, so that a mistyped row cannot build.
#include <algorithm>
#include <cstddef>

#include "calendar/calendar.h"
#include "calendar/checks.h"
#include "calendar/lunar_core.h"

namespace sovaki {

const YearEntry& YearEntryOf(int year) {
  detail::CheckYear(year);
  return detail::EntryOf(static_cast<int16_t>(year));
}

namespace {

constexpr int DaysInYear(int year) { return detail::IsGregorianLeapYear(year) ? 366 : 365; }

constexpr int CodeLength(const YearEntry& entry) {
  return static_cast<int>(entry.MonthCode.size());
}

// "Well-formed rows".
constexpr bool RowIsWellFormed(const YearEntry& entry) {
  if (entry.StartOffset < 10 || entry.StartOffset > 39) return false;
  if (CodeLength(entry) != 13 && CodeLength(entry) != 14) return false;
  int leapMonths = 0;
  for (const char c : entry.MonthCode) {
    if (c < '0' || c > '3') return false;
    if (c >= '2') ++leapMonths;
  }
  return leapMonths <= 1;
}

constexpr bool AllRowsWellFormed() {
  return std::all_of(YearTable.begin(), YearTable.end(), RowIsWellFormed);
}

// Day number of 31 December, which "each row covers its year" asks the row to reach.
constexpr int LastDayNumber(int year) {
  return YearTable[static_cast<std::size_t>(year - kFirstYear)].StartOffset + DaysInYear(year);
}

constexpr int EntryEnd(const YearEntry& entry) {
  return detail::BuildMonthEnds(entry).LunarMonthEnds[static_cast<std::size_t>(CodeLength(entry))];
}

// "Each row covers its year", with the years in which the last listed month
// ends on 31 December itself: exactly 1899, 1910, 1956, 1975, 1994, 2013,
// 2032, 2070 and 2089.
constexpr bool EveryEntryCoversItsYear() {
  constexpr int kExactYears[] = {1899, 1910, 1956, 1975, 1994, 2013, 2032, 2070, 2089};
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const int end = EntryEnd(YearTable[static_cast<std::size_t>(year - kFirstYear)]);
    const bool exact =
        std::find(std::begin(kExactYears), std::end(kExactYears), year) != std::end(kExactYears);
    if (LastDayNumber(year) > end || (LastDayNumber(year) == end) != exact) return false;
  }
  return true;
}

// "New Year in the first or second month": the first in 156 rows, the second
// in 84.
constexpr bool NewYearInFirstOrSecondMonth() {
  int first = 0;
  int second = 0;
  for (const YearEntry& entry : YearTable) {
    const MonthEnds ends = detail::BuildMonthEnds(entry);
    const int newYear = entry.StartOffset + 1;
    if (newYear <= ends.LunarMonthEnds[1]) {
      ++first;
    } else if (newYear <= ends.LunarMonthEnds[2]) {
      ++second;
    }
  }
  return first == 156 && second == 84;
}

// "Leap months in their places": leap position 1 in 2034 only, 3 in 1890
// only, otherwise 5..14; and the four shapes of row, 89 of 14 digits with a
// leap month, 76 of 13 without, 74 of 14 without, and 2034 of 13 with.
constexpr bool LeapMonthsInTheirPlaces() {
  int leap14 = 0;
  int plain13 = 0;
  int plain14 = 0;
  int leap13 = 0;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const YearEntry& entry = YearTable[static_cast<std::size_t>(year - kFirstYear)];
    const int leap = detail::BuildMonthEnds(entry).LeapPosition;
    if (leap == 1 && year != 2034) return false;
    if (leap == 3 && year != 1890) return false;
    if (leap == 2 || leap == 4) return false;
    if (year == 2034 && leap != 1) return false;
    if (year == 1890 && leap != 3) return false;
    const bool hasLeap = leap != 15;
    const bool is14 = CodeLength(entry) == 14;
    if (hasLeap && is14) ++leap14;
    if (!hasLeap && !is14) ++plain13;
    if (!hasLeap && is14) ++plain14;
    if (hasLeap && !is14) ++leap13;
  }
  return leap14 == 89 && plain13 == 76 && plain14 == 74 && leap13 == 1;
}

// "Month 1 begins between 21 January and 20 February": month 1 (not leap)
// begins 20..50 days after 1 January.
constexpr bool MonthOneBeginsInWindow() {
  for (const YearEntry& entry : YearTable) {
    const MonthEnds ends = detail::BuildMonthEnds(entry);
    int position = 1;
    while (position == ends.LeapPosition ||
           detail::LunarMonthAt(static_cast<int16_t>(position), ends.LeapPosition) != 1) {
      ++position;
    }
    const int daysAfterNewYear =
        ends.LunarMonthEnds[static_cast<std::size_t>(position - 1)] - entry.StartOffset;
    if (daysAfterNewYear < 20 || daysAfterNewYear > 50) return false;
  }
  return true;
}

// One listed month: its first day counted from 1 January of a given year
// (0 = 1 January), its number, leap flag and length.
struct ListedMonth {
  int First;
  int Number;
  bool Leap;
  int Length;
  constexpr bool operator==(const ListedMonth&) const = default;
};

constexpr ListedMonth ListedMonthAt(const YearEntry& entry, const MonthEnds& ends, int position,
                                    int shift) {
  const auto k = static_cast<std::size_t>(position);
  return {ends.LunarMonthEnds[k - 1] - entry.StartOffset + shift,
          detail::LunarMonthAt(static_cast<int16_t>(position), ends.LeapPosition),
          position == ends.LeapPosition, ends.LunarMonthEnds[k] - ends.LunarMonthEnds[k - 1]};
}

// Every month of `from` that begins within the span listed by `in` is a month
// of `in` too. `shift` moves `from`'s day counts onto `in`'s 1 January.
constexpr bool ListedWithin(const YearEntry& from, int shift, const YearEntry& in) {
  const MonthEnds fromEnds = detail::BuildMonthEnds(from);
  const MonthEnds inEnds = detail::BuildMonthEnds(in);
  const int inFirst = -in.StartOffset;
  const int inEnd = EntryEnd(in) - in.StartOffset;
  for (int p = 1; p <= CodeLength(from); ++p) {
    const ListedMonth month = ListedMonthAt(from, fromEnds, p, shift);
    if (month.First < inFirst || month.First >= inEnd) continue;
    bool found = false;
    for (int q = 1; q <= CodeLength(in); ++q) {
      found = found || ListedMonthAt(in, inEnds, q, 0) == month;
    }
    if (!found) return false;
  }
  return true;
}

// "Consecutive rows agree on shared months", and they overlap, so that
// together they leave no gap.
constexpr bool ConsecutiveEntriesAgree() {
  for (int year = kFirstYear; year < kLastYear; ++year) {
    const YearEntry& entry = YearTable[static_cast<std::size_t>(year - kFirstYear)];
    const YearEntry& next = YearTable[static_cast<std::size_t>(year + 1 - kFirstYear)];
    const int length = DaysInYear(year);
    if (-next.StartOffset + length >= EntryEnd(entry) - entry.StartOffset) return false;
    if (!ListedWithin(next, length, entry) || !ListedWithin(entry, -length, next)) return false;
  }
  return true;
}

// DayNumber runs from 11 to 405 over the whole table.
constexpr bool DayNumbersInRange() {
  int lowest = 1000;
  int highest = 0;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    lowest =
        std::min(lowest, YearTable[static_cast<std::size_t>(year - kFirstYear)].StartOffset + 1);
    highest = std::max(highest, LastDayNumber(year));
  }
  return lowest == 11 && highest == 405;
}

static_assert(YearTable.size() == 240 && kYearCount == 240, "one row per year");
static_assert(AllRowsWellFormed(), "well-formed rows");
static_assert(EveryEntryCoversItsYear(), "each row covers its year");
static_assert(NewYearInFirstOrSecondMonth(), "New Year in the first or second month");
static_assert(ConsecutiveEntriesAgree(), "consecutive rows agree on shared months");
static_assert(LeapMonthsInTheirPlaces(), "leap months in their places");
static_assert(MonthOneBeginsInWindow(), "month 1 begins between 21 January and 20 February");
static_assert(DayNumbersInRange(), "DayNumber 11..405");

}  // namespace
}  // namespace sovaki
