// Dates and months as people type them, by the Gregorian calendar and by
// era, and the entries that must be refused with what is wrong named.
#include "calendar/date_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar.h"
#include "calendar/wareki.h"

namespace sovaki {
namespace {

// Era years count from 1, so an era's first year plus the number less one gives the Gregorian
// year: H31 is 1989 + 30 = 2019 and S39 is 1926 + 38 = 1964. 元 stands for 1. The cases on era
// borders take the last day of one era or the first of the next.
TEST(ReadDateEntry, ReadsDatesAndMonthsInEveryForm) {
  const struct {
    const char* text;
    int year, month, day;  // day 0: a month
  } kCases[] = {
      {"2026-12-20", 2026, 12, 20},
      {"2026/12/20", 2026, 12, 20},
      {"2026.12.20", 2026, 12, 20},
      {"2026年12月20日", 2026, 12, 20},
      {"2026-12", 2026, 12, 0},
      {"2026/12", 2026, 12, 0},
      {"2026.1", 2026, 1, 0},
      {"2026年12月", 2026, 12, 0},
      {"2026/01/05", 2026, 1, 5},
      {"令和8年12月20日", 2026, 12, 20},
      {"R8.12.20", 2026, 12, 20},
      {"r8/12/20", 2026, 12, 20},
      {"H31-4-30", 2019, 4, 30},
      {"昭和39年10月", 1964, 10, 0},
      {"S39.10", 1964, 10, 0},
      {"令和元年5月1日", 2019, 5, 1},
      {"令和元.5", 2019, 5, 0},
      {"大正元年7月30日", 1912, 7, 30},
      {"明治6年1月1日", 1873, 1, 1},
      {"M45.7.29", 1912, 7, 29},
      // A month shared by two eras belongs to both.
      {"昭和64年1月", 1989, 1, 0},
      {"平成元年1月", 1989, 1, 0},
      {"平成31年4月", 2019, 4, 0},
      {"令和元年5月", 2019, 5, 0},
      // Full width, as an input method types it, and spaces.
      {"２０２６／１２／２０", 2026, 12, 20},
      {"Ｒ８．１２", 2026, 12, 0},
      {"  令和 8 年 12 月　", 2026, 12, 0},
      {" 2026 - 12 - 20 ", 2026, 12, 20},
      // The ends of the range.
      {"1860-01-01", 1860, 1, 1},
      {"1860/1", 1860, 1, 0},
      {"2099-12-31", 2099, 12, 31},
      {"令和81年12月31日", 2099, 12, 31},
      {"2024-2-29", 2024, 2, 29},
  };
  for (const auto& c : kCases) {
    const DateEntry entry = ReadDateEntry(c.text);
    // The entry's own error text goes into the failure output, which shows why a form was refused.
    // EXPECT rather than ASSERT lets the remaining forms still be tried.
    EXPECT_TRUE(entry.Ok()) << c.text << ": " << entry.Error;
    EXPECT_EQ(entry.Year, c.year) << c.text;
    EXPECT_EQ(entry.Month, c.month) << c.text;
    EXPECT_EQ(entry.Day, c.day) << c.text;
  }
}

// Two separators in one entry must match, so 2026-12/20 is unreadable although both signs are
// accepted alone. An era year is converted before the range check: 令和82年 is 2019 + 81 = 2100, one
// past the end. A month or day outside its era is refused even when it exists in the calendar, as
// with 昭和64年1月8日, one day after that era's last.
TEST(ReadDateEntry, NamesWhatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"", "日付か年月を入力してください。"},
      {"   ", "日付か年月を入力してください。"},
      {"あした", "「あした」は日付としても年月としても読めません。"},
      {"2026 12 20", "「2026 12 20」は日付としても年月としても読めません。"},
      {"2026-12/20", "「2026-12/20」は日付としても年月としても読めません。"},
      {"2026年12", "「2026年12」は日付としても年月としても読めません。"},
      {"20261220", "「20261220」は日付としても年月としても読めません。"},
      {"2026-12-20-1", "「2026-12-20-1」は日付としても年月としても読めません。"},
      {"元年5月", "「元年5月」は日付としても年月としても読めません。"},
      {"X8.1.1", "「X」は元号の略号ではありません（M 明治、T 大正、S 昭和、H 平成、R 令和）。"},
      {"1859-12-31", "1859年は範囲外です（1860年から2099年まで）。"},
      {"2100/1", "2100年は範囲外です（1860年から2099年まで）。"},
      {"令和82年1月", "令和82年（2100年）は範囲外です（1860年から2099年まで）。"},
      {"2026-13", "13月はありません（1月から12月まで）。"},
      {"2026-0-1", "0月はありません（1月から12月まで）。"},
      {"2026-2-29", "2026年2月に29日はありません（2月は28日まで）。"},
      {"2026-12-0", "2026年12月に0日はありません（12月は31日まで）。"},
      {"R8.4.31", "令和8年（2026年）4月に31日はありません（4月は30日まで）。"},
      {"令和0年1月", "令和0年はありません（元号の年は元年から）。"},
      {"平成31年5月", "平成31年5月はありません（平成は1989年1月8日から2019年4月30日まで）。"},
      {"令和元年4月30日", "令和元年4月30日はありません（令和は2019年5月1日から）。"},
      {"昭和64年1月8日",
       "昭和64年1月8日はありません（昭和は1926年12月25日から1989年1月7日まで）。"},
      {"大正15年12月25日",
       "大正15年12月25日はありません（大正は1912年7月30日から1926年12月24日まで）。"},
      // Era dates before 1873 are lunar dates.
      {"明治5年12月2日",
       "明治5年は旧暦の和暦です。西暦で入力してください（和暦で入力できるのは明治6年1月1日 = "
       "1873年1月1日から）。"},
      {"慶応3年1月",
       "慶応3年は旧暦の和暦です。西暦で入力してください（和暦で入力できるのは明治6年1月1日 = "
       "1873年1月1日から）。"},
  };
  for (const auto& c : kCases) {
    const DateEntry entry = ReadDateEntry(c.text);
    EXPECT_FALSE(entry.Ok()) << c.text;
    // Only the beginning is compared, because unreadable entries carry a list of example forms
    // after this text. The next test checks that ending.
    EXPECT_TRUE(entry.Error.starts_with(c.error)) << c.text << ": " << entry.Error;
    // A refused entry must leave all three fields at 0, even where the year and month were
    // readable, as in 2026-2-29. Day 0 alone would otherwise look like a valid month entry.
    EXPECT_EQ(entry.Year, 0) << c.text;
    EXPECT_EQ(entry.Month, 0) << c.text;
    EXPECT_EQ(entry.Day, 0) << c.text;
  }
}

TEST(ReadDateEntry, UnreadableEntriesShowTheForms) {
  // Three ways to be unreadable: nothing typed, no digits at all, and a form broken off before its
  // last sign.
  for (const char* text : {"", "あした", "2026年12"}) {
    EXPECT_TRUE(ReadDateEntry(text).Error.ends_with(
        "例: 2026-12-20、2026/12、令和8年12月20日、R8.12.20、昭和39年10月"))
        << text;
  }
}

// Every day of every Gregorian era, typed by era, is the day it names.
TEST(ReadDateEntry, EveryEraDateReadsBackToItsDay) {
  int days = 0;
  // Starts at 1873 because era dates before that year are refused as lunar dates, as the table
  // above shows.
  for (int year = 1873; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const Wareki w = WarekiOf({year, month, day});
        // The era year is typed as a number, so an era's first year appears as 1 here, for example
        // 令和1年5月1日. The form with 元 is covered by the first table.
        const std::string typed = std::string(Eras[w.EraIndex].Name) + std::to_string(w.Year) +
                                  "年" + std::to_string(w.Month) + "月" + std::to_string(w.Day) +
                                  "日";
        const DateEntry entry = ReadDateEntry(typed);
        // ASSERT ends the whole test at the first bad day, which keeps one fault from printing
        // tens of thousands of failures.
        ASSERT_TRUE(entry.Ok()) << typed << ": " << entry.Error;
        ASSERT_EQ(entry.Year, year) << typed;
        ASSERT_EQ(entry.Month, month) << typed;
        ASSERT_EQ(entry.Day, day) << typed;
        ++days;
      }
    }
  }
  // 227 years of 365 days make 82855, and 55 leap days bring it to 82910; 1900 has none. The total
  // shows that the loops did not skip days.
  EXPECT_EQ(days, 82910);
}

}  // namespace
}  // namespace sovaki
