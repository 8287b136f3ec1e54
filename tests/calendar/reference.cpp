/*
 * Numbers the days from 1859-11-01 to 2100-01-31 and works out weekdays and lunar dates for them,
 * reading the month codes of YearTable directly. The constructor lists the days first, because its
 * second pass needs IndexOf to place each entry's months in lunar_. Reference::Get builds the one
 * shared table on first use and hands it out read-only.
 */
#include "tests/calendar/reference.h"

#include <cstdio>

namespace sovaki::test {
namespace {

// Must be the first of a month, since IndexOf counts whole months from here, and no later than the
// start of the 1860 entry.
constexpr Ymd kFirstDay = {1859, 11, 1};
constexpr Ymd kLastDay = {2100, 1, 31};

Ymd NextDay(Ymd date) {
  if (++date.Day > GregorianMonthLength(date.Year, date.Month)) {
    date.Day = 1;
    if (++date.Month > 12) {
      date.Month = 1;
      ++date.Year;
    }
  }
  return date;
}

// Numbering of the listed months: positions 1 and 2 are months 11
// and 12, position 3 month 1 and so on; the leap month bears the number of the
// month before it and lowers every later one by one, except a leap month at
// position 1, which is the leap 11th month and lowers nothing.
int NumberAt(int position, int leapPosition) {
  auto plain = [](int p) { return p == 1 ? 11 : p == 2 ? 12 : p - 2; };
  if (leapPosition <= 1 || position < leapPosition) return plain(position);
  // With the leap month at position 6, position 5 is month 3, position 6 leap month 3 and position
  // 7 month 4.
  if (position == leapPosition) return leapPosition == 1 ? 11 : plain(position - 1);
  return plain(position - 1);
}

}  // namespace

std::string ToString(const Ymd& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

int GregorianMonthLength(int year, int month) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leapYear ? 29 : kLengths[month - 1];
}

const Reference& Reference::Get() {
  static const Reference reference;
  return reference;
}

Reference::Reference() {
  for (Ymd date = kFirstDay;; date = NextDay(date)) {
    if (date.Day == 1) monthFirstIndex_.push_back(static_cast<int>(days_.size()));
    days_.push_back(date);
    if (date == kLastDay) break;
  }

  lunar_.resize(days_.size());
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const YearEntry& entry = YearTable[static_cast<std::size_t>(year - kFirstYear)];
    const std::string code(entry.MonthCode);
    int leapPosition = 0;
    for (std::size_t k = 0; k < code.size(); ++k) {
      if (code[k] == '2' || code[k] == '3') leapPosition = static_cast<int>(k) + 1;
    }
    std::vector<ListedMonth> months;
    int first = IndexOf({year, 1, 1}) - entry.StartOffset;
    for (std::size_t k = 0; k < code.size(); ++k) {
      ListedMonth month;
      month.Position = static_cast<int>(k) + 1;
      month.FirstIndex = first;
      month.Length = (code[k] == '1' || code[k] == '3') ? 30 : 29;
      month.Number = NumberAt(month.Position, leapPosition);
      month.Leap = month.Position == leapPosition;
      months.push_back(month);
      for (int day = 1; day <= month.Length; ++day) {
        RefLunar& slot = lunar_[static_cast<std::size_t>(first + day - 1)];
        const RefLunar value = {month.Number, day, month.Leap, month.Length};
        // Two entries can list the same month: the one from 2033-12-22 is position 14 for 2033 and
        // position 1 for 2034. A day on which they differ is noted in conflicts_, and the later
        // entry stands.
        if (slot.Month != 0 && !(slot == value)) {
          conflicts_ += ToString(DateAt(first + day - 1)) + " ";
        }
        slot = value;
      }
      first += month.Length;
    }
    months_.push_back(months);
  }
}

int Reference::IndexOf(const Ymd& date) const {
  // Months since November 1859: January 1860 gives 12 + 0 - 10 = 2, the third element.
  const int month = (date.Year - kFirstDay.Year) * 12 + date.Month - 1 - (kFirstDay.Month - 1);
  return monthFirstIndex_[static_cast<std::size_t>(month)] + date.Day - 1;
}

int Reference::WeekdayAt(int index) const {
  static const int monday = IndexOf({2024, 1, 1});
  // Before 2024 the remainder is negative, hence the added 7: the Sunday before gives (-1 + 7 + 1)
  // % 7 + 1 = 1.
  return ((index - monday) % 7 + 7 + 1) % 7 + 1;
}

const std::vector<ListedMonth>& Reference::MonthsOf(int year) const {
  return months_[static_cast<std::size_t>(year - kFirstYear)];
}

}  // namespace sovaki::test
