// The columns of a found day: the date, the weekday, the day label and the
// notes in their order (holiday, 二十四節気, 雑節, 選日), or none.
#include "finder/found_day_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace sovaki {
namespace {

TEST(FoundDayText, EveryColumn) {
  const struct {
    CivilDate date;
    const char* text;
    const char* weekday;
    const char* label;
    const char* notes;
  } kCases[] = {
      // The 啓蟄 of 2026 and both of the luckiest 選日 at once.
      {{2026, 3, 5}, "2026年3月5日", "木", "大安", "啓蟄、一粒万倍日、天赦日、三隣亡、寅の日"},
      // A holiday, a term and a 雑節 on one day.
      {{2026, 3, 20},
       "2026年3月20日",
       "金",
       "先負",
       "春分の日、春分、彼岸の中日、不成就日、巳の日"},
      {{2026, 2, 3}, "2026年2月3日", "火", "先負", "節分"},
      {{2027, 1, 1}, "2027年1月1日", "金", "仏滅", "元日"},
      {{2026, 12, 20}, "2026年12月20日", "日", "仏滅", ""},  // no note at all
      {{1860, 1, 1}, "1860年1月1日", "日", "友引", ""},      // the table's ends
      {{2099, 12, 31}, "2099年12月31日", "木", "赤口", "三隣亡、寅の日"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FoundDayText(c.date, FoundDayColumn::Date), c.text);
    EXPECT_EQ(FoundDayText(c.date, FoundDayColumn::Weekday), c.weekday);
    EXPECT_EQ(FoundDayText(c.date, FoundDayColumn::DayLabel), c.label);
    EXPECT_EQ(FoundDayText(c.date, FoundDayColumn::Notes), c.notes);
  }
}

TEST(FoundDayText, OutsideTheTable) {
  EXPECT_THROW(FoundDayText({2100, 1, 1}, FoundDayColumn::Notes), std::out_of_range);
  EXPECT_THROW(FoundDayText({1859, 12, 31}, FoundDayColumn::DayLabel), std::out_of_range);
}

}  // namespace
}  // namespace sovaki
