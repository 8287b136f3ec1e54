// The year table's invariants (named in calendar/year_table.h) over all 240
// rows, read through the independent reference; the first row month by month;
// a few rows pinned to their values; and the other constant tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "tests/calendar/reference.h"

namespace sovaki {
namespace {

using test::Reference;
using test::ToString;
using test::Ymd;

// Comparing addresses shows that YearEntryOf hands back the table's own element at year - 1860 and
// not an equal row held elsewhere: 1860 is index 0 and 2099 is index 239.
TEST(YearTable, HasOneRowPerYearAndYearEntryOfReturnsIt) {  // "one row per year"
  // Fatal on purpose: the loop indexes the table up to 239 and would read past the end of a
  // shorter one.
  ASSERT_EQ(YearTable.size(), 240u);
  for (int year = 1860; year <= 2099; ++year) {
    EXPECT_EQ(&YearEntryOf(year), &YearTable[static_cast<std::size_t>(year - 1860)]) << year;
  }
}

TEST(YearTable, RowsAreWellFormed) {  // "well-formed rows"
  int withLeap = 0;
  for (int year = 1860; year <= 2099; ++year) {
    // StartOffset is the number of days from the first listed month's first day to 1 January: row
    // 1860 has 38, counted from 1859-11-24, and row 2034 has 10, counted from 2033-12-22. In
    // MonthCode each character is one month: 0 and 2 mean 29 days, 1 and 3 mean 30, and 2 and 3
    // also mark the month as leap.
    const YearEntry& entry = YearEntryOf(year);
    EXPECT_GE(entry.StartOffset, 10) << year;
    EXPECT_LE(entry.StartOffset, 39) << year;
    EXPECT_TRUE(entry.MonthCode.size() == 13 || entry.MonthCode.size() == 14) << year;
    EXPECT_EQ(std::string_view(entry.MonthCode).find_first_not_of("0123"), std::string_view::npos)
        << year;
    const auto leap = std::count_if(entry.MonthCode.begin(), entry.MonthCode.end(),
                                    [](char c) { return c == '2' || c == '3'; });
    EXPECT_LE(leap, 1) << year;
    withLeap += leap == 1;
  }
  // The 90 are the 89 leap rows of 14 months and the 13-month row of 2034, which
  // LeapPositionsAndShapes counts apart.
  EXPECT_EQ(withLeap, 90);
}

// "Each row covers its year" and "New Year in the first or second month".
TEST(YearTable, EveryEntryCoversItsWholeYear) {
  const Reference& ref = Reference::Get();
  std::vector<int> endsOnNewYearsEve;
  int newYearInFirst = 0;
  int newYearInSecond = 0;
  for (int year = 1860; year <= 2099; ++year) {
    const auto& months = ref.MonthsOf(year);
    const int first = months.front().FirstIndex;
    // The index of the last day itself, hence the minus 1; without it a row that stops on 30
    // December would pass as covering the year.
    const int last = months.back().FirstIndex + months.back().Length - 1;
    const int newYear = ref.IndexOf({year, 1, 1});
    const int newYearsEve = ref.IndexOf({year, 12, 31});
    EXPECT_LE(first, newYear) << year;
    EXPECT_GE(last, newYearsEve) << year;
    if (last == newYearsEve) endsOnNewYearsEve.push_back(year);
    // The strict comparison decides the boundary case. Row 1900 has offset 29 and a first month of
    // 29 days, so 1 January is the first day of its second month and is counted there.
    if (newYear < months[1].FirstIndex) {
      ++newYearInFirst;
    } else if (newYear < months[2].FirstIndex) {
      ++newYearInSecond;
    }
  }
  // These rows have no day to spare. In 1899 seven months of 30 days and six of 29 make 384; less
  // the 19 days before 1 January, 365 are left, which is exactly the year.
  EXPECT_EQ(endsOnNewYearsEve,
            (std::vector<int>{1899, 1910, 1956, 1975, 1994, 2013, 2032, 2070, 2089}));
  // A 1 January beyond the second month would raise neither counter, so the totals, 156 + 84 =
  // 240, also show that no year falls outside the two.
  EXPECT_EQ(newYearInFirst, 156);
  EXPECT_EQ(newYearInSecond, 84);
}

TEST(YearTable, ConsecutiveEntriesAgree) {  // "consecutive rows agree on shared months"
  const Reference& ref = Reference::Get();
  EXPECT_EQ(ref.Conflicts(), "");
  // Stops at 2098 because each pass also reads the row of year + 1.
  for (int year = 1860; year < 2099; ++year) {
    const auto& months = ref.MonthsOf(year);
    const auto& next = ref.MonthsOf(year + 1);
    // The first day index after the row, so a month of the next row that starts exactly here is
    // not shared and is left out below.
    const int end = months.back().FirstIndex + months.back().Length;
    EXPECT_LT(next.front().FirstIndex, end) << year << ": no overlap with the next row";
    for (const auto& month : next) {
      if (month.FirstIndex >= end) break;
      // Position is left out of the comparison because a shared month stands at different places:
      // the one from 2033-12-22 is position 14 in row 2033 and position 1 in row 2034.
      const auto same = std::find_if(months.begin(), months.end(), [&](const auto& m) {
        return m.FirstIndex == month.FirstIndex && m.Length == month.Length &&
               m.Number == month.Number && m.Leap == month.Leap;
      });
      EXPECT_NE(same, months.end())
          << year + 1 << " position " << month.Position << " is not listed alike in " << year;
    }
  }
}

// "Leap months in their places", with the four shapes of row.
TEST(YearTable, LeapPositionsAndShapes) {
  int leap14 = 0;
  int plain13 = 0;
  int plain14 = 0;
  for (int year = 1860; year <= 2099; ++year) {
    const YearEntry& entry = YearEntryOf(year);
    // A zero-based index, or npos for a row without a leap month; npos has to be dealt with before
    // the conversion to a position below.
    const auto at = std::string_view(entry.MonthCode).find_first_of("23");
    const bool is14 = entry.MonthCode.size() == 14;
    if (at == std::string_view::npos) {
      (is14 ? plain14 : plain13)++;
      continue;
    }
    const auto position = static_cast<int>(at) + 1;
    if (year == 2034) {
      EXPECT_EQ(position, 1);
      EXPECT_FALSE(is14);
    } else if (year == 1890) {
      EXPECT_EQ(position, 3);
    } else {
      EXPECT_GE(position, 5) << year;
    }
    // 2034 has its shape checked in its own branch and enters none of the three counters, so these
    // add up to 239 and not 240.
    if (year != 2034) {
      EXPECT_TRUE(is14) << year;
      ++leap14;
    }
  }
  EXPECT_EQ(leap14, 89);
  EXPECT_EQ(plain13, 76);
  EXPECT_EQ(plain14, 74);
}

TEST(YearTable, MonthOneBeginsBetween21JanuaryAnd20February) {
  const Reference& ref = Reference::Get();
  for (int year = 1860; year <= 2099; ++year) {
    const auto& months = ref.MonthsOf(year);
    // Searched by number because the position varies: month 1 is at position 3 in 1860 but at
    // position 4 in 1890, after the leap 12th month. A leap month carries the number of the month
    // before it, so the Leap test keeps a leap 1st month from being taken.
    const auto monthOne = std::find_if(months.begin(), months.end(),
                                       [](const auto& m) { return m.Number == 1 && !m.Leap; });
    // Fatal because the next lines dereference the iterator.
    ASSERT_NE(monthOne, months.end()) << year;
    EXPECT_GE(monthOne->FirstIndex, ref.IndexOf({year, 1, 21})) << year;
    EXPECT_LE(monthOne->FirstIndex, ref.IndexOf({year, 2, 20})) << year;
  }
  const struct {
    int year;
    Ymd first;
  } kCases[] = {{1860, {1860, 1, 23}}, {1900, {1900, 1, 31}}, {2000, {2000, 2, 5}},
                {2024, {2024, 2, 10}}, {2033, {2033, 1, 31}}, {2099, {2099, 1, 21}}};
  for (const auto& c : kCases) {
    const auto& months = ref.MonthsOf(c.year);
    const auto monthOne = std::find_if(months.begin(), months.end(),
                                       [](const auto& m) { return m.Number == 1 && !m.Leap; });
    EXPECT_EQ(ToString(ref.DateAt(monthOne->FirstIndex)), ToString(c.first)) << c.year;
  }
}

// Rows where the table turns (its two ends; the leap month at positions 3, 6,
// 14 and 1; an entry that ends on 31 December; 1900, 2000 and 2024), pinned to
// their values, so that an edit of the table that keeps every invariant still
// shows here.
TEST(YearTable, LandmarkRowsKeepTheirValues) {
  // The last 2 of row 2033 and the first 2 of row 2034 describe the same month, so an edit to one
  // of them needs the same edit in the other.
  const struct {
    int year;
    int startOffset;
    const char* monthCode;
  } kCases[] = {
      {1860, 38, "11101300100101"}, {1890, 39, "01210101101011"}, {1899, 19, "1010101011010"},
      {1900, 29, "01010010112110"}, {1947, 38, "01110210010101"}, {2000, 24, "10110010010110"},
      {2024, 19, "01010010110110"}, {2033, 29, "01010010101112"}, {2034, 10, "2101001010111"},
      {2099, 39, "10111210010010"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(YearEntryOf(c.year).StartOffset, c.startOffset) << c.year;
    EXPECT_EQ(YearEntryOf(c.year).MonthCode, c.monthCode) << c.year;
  }
}

// The first row, month by month: how its digits become lengths, numbers,
// the leap month and first days.
TEST(YearTable, Entry1860MonthByMonth) {
  const struct {
    int position;
    char character;
    int number;
    bool leap;
    int days;
    Ymd first;
  } kCases[] = {
      {1, '1', 11, false, 30, {1859, 11, 24}},  {2, '1', 12, false, 30, {1859, 12, 24}},
      {3, '1', 1, false, 30, {1860, 1, 23}},    {4, '0', 2, false, 29, {1860, 2, 22}},
      {5, '1', 3, false, 30, {1860, 3, 22}},    {6, '3', 3, true, 30, {1860, 4, 21}},
      {7, '0', 4, false, 29, {1860, 5, 21}},    {8, '0', 5, false, 29, {1860, 6, 19}},
      {9, '1', 6, false, 30, {1860, 7, 18}},    {10, '0', 7, false, 29, {1860, 8, 17}},
      {11, '0', 8, false, 29, {1860, 9, 15}},   {12, '1', 9, false, 30, {1860, 10, 14}},
      {13, '0', 10, false, 29, {1860, 11, 13}}, {14, '1', 11, false, 30, {1860, 12, 12}},
  };
  const Reference& ref = Reference::Get();
  const auto& months = ref.MonthsOf(1860);
  ASSERT_EQ(months.size(), 14u);
  // Two readings of the row are held against the same expected values: the reference's months and
  // the library's MonthEnds.
  const MonthEnds ends = BuildMonthEnds(YearEntryOf(1860));
  EXPECT_EQ(ends.LeapPosition, 6);
  for (const auto& c : kCases) {
    const auto& month = months[static_cast<std::size_t>(c.position - 1)];
    EXPECT_EQ(YearEntryOf(1860).MonthCode[static_cast<std::size_t>(c.position - 1)], c.character);
    EXPECT_EQ(month.Number, c.number) << c.position;
    EXPECT_EQ(month.Leap, c.leap) << c.position;
    EXPECT_EQ(month.Length, c.days) << c.position;
    EXPECT_EQ(ToString(ref.DateAt(month.FirstIndex)), ToString(c.first)) << c.position;
    const auto k = static_cast<std::size_t>(c.position);
    // LunarMonthEnds is a running total, so a month's length is the difference of neighbours, and
    // entry k - 1 must exist for position 1 too.
    EXPECT_EQ(ends.LunarMonthEnds[k] - ends.LunarMonthEnds[k - 1], c.days) << c.position;
    // The first two months begin in 1859, a year without a row, so the conversion is tried from
    // position 3 on, where each first day must come out as lunar day 1.
    if (c.first.Year == 1860) {
      const LunarDate date = LunarDateOf(1860, c.first.Month, c.first.Day, ends);
      EXPECT_EQ(date.LunarMonth, c.number) << c.position;
      EXPECT_EQ(date.LunarDay, 1) << c.position;
      EXPECT_EQ(date.IsLeapMonth, c.leap) << c.position;
    }
  }
}

// The ends of the table and the months that cross from one row to the next.
TEST(YearTable, EdgesAndStraddlingMonths) {
  const Reference& ref = Reference::Get();
  const auto& first = ref.MonthsOf(1860).front();
  EXPECT_EQ(ToString(ref.DateAt(first.FirstIndex)), "1859-11-24");
  const auto& last = ref.MonthsOf(2099).back();
  EXPECT_EQ(ToString(ref.DateAt(last.FirstIndex)), "2099-12-12");
  EXPECT_EQ(last.Length, 29);
  // 2099-12-12 plus 28 days: the table's last month runs nine days into 2100.
  EXPECT_EQ(ToString(ref.DateAt(last.FirstIndex + last.Length - 1)), "2100-01-09");

  // The leap 11th month from 2033-12-22, at the end of 2033 and the start of 2034.
  const auto& months2033 = ref.MonthsOf(2033);
  const auto& months2034 = ref.MonthsOf(2034);
  const auto& leap2033 = months2033.back();
  const auto& leap2034 = months2034.front();
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(2033)).LeapPosition, 14);
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(2034)).LeapPosition, 1);
  for (const auto* leap : {&leap2033, &leap2034}) {
    EXPECT_EQ(ToString(ref.DateAt(leap->FirstIndex)), "2033-12-22");
    EXPECT_EQ(leap->Length, 29);
    EXPECT_EQ(leap->Number, 11);
    EXPECT_TRUE(leap->Leap);
  }
  // Index 12 is position 13, the ordinary 11th month. Its 30 days from 2033-11-22 lead to
  // 2033-12-22, where the leap month repeats the number 11, and numbering goes on with 12 only
  // after that.
  const auto& month11 = months2033[12];
  EXPECT_EQ(ToString(ref.DateAt(month11.FirstIndex)), "2033-11-22");
  EXPECT_EQ(month11.Length, 30);
  EXPECT_EQ(month11.Number, 11);
  EXPECT_EQ(ToString(ref.DateAt(months2034[1].FirstIndex)), "2034-01-20");
  EXPECT_EQ(months2034[1].Length, 30);
  EXPECT_EQ(months2034[1].Number, 12);
  EXPECT_EQ(ToString(ref.DateAt(months2034[2].FirstIndex)), "2034-02-19");
  EXPECT_EQ(months2034[2].Number, 1);

  // 1890: the leap 12th month at position 3.
  const auto& months1890 = ref.MonthsOf(1890);
  // The first two months have 29 and 30 days, 59 from 1889-11-23, which gives 21 January.
  EXPECT_EQ(ToString(ref.DateAt(months1890[2].FirstIndex)), "1890-01-21");
  EXPECT_EQ(months1890[2].Number, 12);
  EXPECT_TRUE(months1890[2].Leap);
  EXPECT_EQ(ToString(ref.DateAt(months1890[3].FirstIndex)), "1890-02-19");
  EXPECT_EQ(months1890[3].Number, 1);

  // 1947: month 3 and the leap 3rd month, both of 29 days.
  const auto& months1947 = ref.MonthsOf(1947);
  EXPECT_EQ(BuildMonthEnds(YearEntryOf(1947)).LeapPosition, 6);
  EXPECT_EQ(ToString(ref.DateAt(months1947[4].FirstIndex)), "1947-03-23");
  EXPECT_EQ(months1947[4].Number, 3);
  EXPECT_FALSE(months1947[4].Leap);
  EXPECT_EQ(months1947[4].Length, 29);
  EXPECT_EQ(ToString(ref.DateAt(months1947[5].FirstIndex)), "1947-04-21");
  EXPECT_EQ(months1947[5].Number, 3);
  EXPECT_TRUE(months1947[5].Leap);
  EXPECT_EQ(months1947[5].Length, 29);
}

// Both month tables are indexed by month number from 1, so the expected list is read at month - 1.
// February has 28 days here, which makes MonthStart[3] 31 + 28 = 59; a leap day is not part of
// these tables.
TEST(ConstantTables, MonthDaysMonthStartAndWeekdayNames) {
  const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int before = 0;
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(MonthDays[static_cast<std::size_t>(month)], kDays[month - 1]) << month;
    EXPECT_EQ(MonthStart[static_cast<std::size_t>(month)], before) << month;
    before += kDays[month - 1];
  }
  // Both languages start with Friday, so Sunday is at index 2, and a weekday number counted from
  // Sunday cannot be used as the index unchanged.
  const std::array<std::array<std::string_view, 7>, 2> kNames = {{
      {"金", "土", "日", "月", "火", "水", "木"},
      {"FRI", "SAT", "SUN", "MON", "TUE", "WED", "THU"},
  }};
  EXPECT_EQ(WeekdayNames, kNames);
}

}  // namespace
}  // namespace sovaki
