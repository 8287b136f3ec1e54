// The rules of Japan's holiday law as constexpr code (internal to the
// library): holidays.cpp runs them at compile time into one small table per
// year, and the benchmark runs them at run time.
//
// Where the rules come from, each with the day it took effect:
//   国民の祝日に関する法律 (昭和23年法律第178号), in force 1948-07-20: 元日,
//     成人の日 (1-15), 春分の日, 天皇誕生日 (4-29), 憲法記念日, こどもの日,
//     秋分の日, 文化の日, 勤労感謝の日.
//   昭和41年法律第86号, 1966-06-25: 敬老の日 (9-15) and 体育の日 (10-10)
//     from 1966; 建国記念の日, set to 2-11 by 昭和41年政令第376号, from 1967.
//   昭和48年法律第10号, 1973-04-12: a holiday on a Sunday gives the next day
//     as 振替休日.
//   昭和60年法律第103号, 1985-12-27: a day between two holidays is a day of
//     rest, 国民の休日 (unless it is a Sunday or a 振替休日).
//   平成元年法律第5号, 1989-02-17: 4-29 becomes みどりの日 and 天皇誕生日
//     moves to 12-23.
//   平成7年法律第22号, 1996-01-01: 海の日 (7-20).
//   平成10年法律第141号, 2000-01-01: 成人の日 on the second Monday of
//     January, 体育の日 on the second Monday of October.
//   平成13年法律第59号, 2003-01-01: 海の日 on the third Monday of July,
//     敬老の日 on the third Monday of September.
//   平成17年法律第43号, 2007-01-01: 4-29 becomes 昭和の日, みどりの日 moves to
//     5-4, and 振替休日 is the nearest later day that is no holiday.
//   平成26年法律第43号, 2016-01-01: 山の日 (8-11).
//   天皇の退位等に関する皇室典範特例法 (平成29年法律第63号), 2019-04-30:
//     天皇誕生日 moves to 2-23, so 2019 has none.
//   平成30年法律第57号, 2020-01-01: 体育の日 is renamed スポーツの日.
//   平成30年法律第55号 and 令和2年法律第68号 (the Olympic Games in Tokyo):
//     海の日, スポーツの日 and 山の日 moved in 2020 and 2021.
//   Days of rest of their own: 昭和34年法律第16号 (1959-04-10),
//     平成元年法律第4号 (1989-02-24), 平成2年法律第24号 (1990-11-12),
//     平成5年法律第32号 (1993-06-09), and 平成30年法律第99号 (2019-05-01 and
//     2019-10-22, which count as holidays for 振替休日 and 国民の休日; the
//     earlier four do not).
// Years after the latest amendment follow the law as it stands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/lunar_core.h"

namespace sovaki::detail {

inline constexpr int16_t kFirstHolidayYear = 1948;
inline constexpr int16_t kLastHolidayYear = 2099;
// The day the law came into force; no earlier day is a holiday.
inline constexpr int16_t kLawMonth = 7;
inline constexpr int16_t kLawDay = 20;

enum class HolidayName : uint8_t {
  None,
  NewYear,
  ComingOfAge,
  Foundation,
  EmperorsBirthday,
  VernalEquinox,
  Greenery,
  Showa,
  Constitution,
  Children,
  Marine,
  Mountain,
  RespectForTheAged,
  AutumnalEquinox,
  HealthAndSports,
  Sports,
  Culture,
  LabourThanksgiving,
  Substitute,
  Citizens,
  CrownPrincesWedding1959,
  ShowaFuneral,
  EnthronementCeremony,
  CrownPrincesWedding1993,
  Accession,
  Count
};

// Indexed by HolidayName.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(HolidayName::Count)>
    kHolidayNames = {"",
                     "元日",
                     "成人の日",
                     "建国記念の日",
                     "天皇誕生日",
                     "春分の日",
                     "みどりの日",
                     "昭和の日",
                     "憲法記念日",
                     "こどもの日",
                     "海の日",
                     "山の日",
                     "敬老の日",
                     "秋分の日",
                     "体育の日",
                     "スポーツの日",
                     "文化の日",
                     "勤労感謝の日",
                     "振替休日",
                     "国民の休日",
                     "皇太子明仁親王の結婚の儀",
                     "昭和天皇の大喪の礼",
                     "即位礼正殿の儀",
                     "皇太子徳仁親王の結婚の儀",
                     "天皇の即位の日"};

enum class DateKind : uint8_t { Fixed, NthMonday, VernalEquinox, AutumnalEquinox };

struct HolidayRule {
  HolidayName Name;
  int16_t FirstYear;
  int16_t LastYear;
  DateKind Kind;
  int8_t Month;
  int8_t Day;  // the day for Fixed, n for NthMonday (the n-th Monday)
  // A day of rest by a law of its own, which 振替休日 and 国民の休日 do not see.
  bool RestDayOnly = false;
};

// The dates of the holidays, by the amendments listed above.
inline constexpr HolidayRule kHolidayRules[] = {
    {HolidayName::NewYear, 1948, 2099, DateKind::Fixed, 1, 1},
    {HolidayName::ComingOfAge, 1948, 1999, DateKind::Fixed, 1, 15},
    {HolidayName::ComingOfAge, 2000, 2099, DateKind::NthMonday, 1, 2},
    {HolidayName::Foundation, 1967, 2099, DateKind::Fixed, 2, 11},
    {HolidayName::EmperorsBirthday, 2020, 2099, DateKind::Fixed, 2, 23},
    {HolidayName::VernalEquinox, 1948, 2099, DateKind::VernalEquinox, 3, 0},
    {HolidayName::EmperorsBirthday, 1948, 1988, DateKind::Fixed, 4, 29},
    {HolidayName::Greenery, 1989, 2006, DateKind::Fixed, 4, 29},
    {HolidayName::Showa, 2007, 2099, DateKind::Fixed, 4, 29},
    {HolidayName::Constitution, 1948, 2099, DateKind::Fixed, 5, 3},
    {HolidayName::Greenery, 2007, 2099, DateKind::Fixed, 5, 4},
    {HolidayName::Children, 1948, 2099, DateKind::Fixed, 5, 5},
    {HolidayName::Marine, 1996, 2002, DateKind::Fixed, 7, 20},
    {HolidayName::Marine, 2003, 2019, DateKind::NthMonday, 7, 3},
    {HolidayName::Marine, 2020, 2020, DateKind::Fixed, 7, 23},
    {HolidayName::Marine, 2021, 2021, DateKind::Fixed, 7, 22},
    {HolidayName::Marine, 2022, 2099, DateKind::NthMonday, 7, 3},
    {HolidayName::Mountain, 2016, 2019, DateKind::Fixed, 8, 11},
    {HolidayName::Mountain, 2020, 2020, DateKind::Fixed, 8, 10},
    {HolidayName::Mountain, 2021, 2021, DateKind::Fixed, 8, 8},
    {HolidayName::Mountain, 2022, 2099, DateKind::Fixed, 8, 11},
    {HolidayName::RespectForTheAged, 1966, 2002, DateKind::Fixed, 9, 15},
    {HolidayName::RespectForTheAged, 2003, 2099, DateKind::NthMonday, 9, 3},
    {HolidayName::AutumnalEquinox, 1948, 2099, DateKind::AutumnalEquinox, 9, 0},
    {HolidayName::HealthAndSports, 1966, 1999, DateKind::Fixed, 10, 10},
    {HolidayName::HealthAndSports, 2000, 2019, DateKind::NthMonday, 10, 2},
    {HolidayName::Sports, 2020, 2020, DateKind::Fixed, 7, 24},
    {HolidayName::Sports, 2021, 2021, DateKind::Fixed, 7, 23},
    {HolidayName::Sports, 2022, 2099, DateKind::NthMonday, 10, 2},
    {HolidayName::Culture, 1948, 2099, DateKind::Fixed, 11, 3},
    {HolidayName::LabourThanksgiving, 1948, 2099, DateKind::Fixed, 11, 23},
    {HolidayName::EmperorsBirthday, 1989, 2018, DateKind::Fixed, 12, 23},
    {HolidayName::CrownPrincesWedding1959, 1959, 1959, DateKind::Fixed, 4, 10, true},
    {HolidayName::ShowaFuneral, 1989, 1989, DateKind::Fixed, 2, 24, true},
    {HolidayName::EnthronementCeremony, 1990, 1990, DateKind::Fixed, 11, 12, true},
    {HolidayName::CrownPrincesWedding1993, 1993, 1993, DateKind::Fixed, 6, 9, true},
    {HolidayName::Accession, 2019, 2019, DateKind::Fixed, 5, 1},
    {HolidayName::EnthronementCeremony, 2019, 2019, DateKind::Fixed, 10, 22},
};

// The first day on which a Sunday holiday gives a 振替休日, and the first on
// which a day between two holidays is a 国民の休日.
inline constexpr int16_t kSubstituteYear = 1973, kSubstituteMonth = 4, kSubstituteDay = 12;
inline constexpr int16_t kCitizensYear = 1985, kCitizensMonth = 12, kCitizensDay = 27;
// From this year a 振替休日 is the nearest later day that is no holiday,
// before it only the Monday.
inline constexpr int16_t kNearestSubstituteYear = 2007;

// The day of the equinox in March (vernal) or September (autumnal) by the
// standard approximation, valid 1900..2099:
//   day = int(base + 0.242194 (Y - 1980) - int((Y - shift) / 4)),
// base 20.8357 / 23.2588 and shift 1983 up to 1979, base 20.8431 / 23.2488
// and shift 1980 from 1980. In millionths, so that it is exact; C++ integer
// division truncates toward zero as int() does.
constexpr int16_t EquinoxDay(int16_t year, bool vernal) {
  const bool early = year <= 1979;
  const int32_t base = vernal ? (early ? 20835700 : 20843100) : (early ? 23258800 : 23248800);
  const int32_t shift = early ? 1983 : 1980;
  const int32_t micro = base + 242194 * (year - 1980) - 1000000 * ((year - shift) / 4);
  return static_cast<int16_t>(micro / 1000000);  // 19..24
}

struct HolidayEntry {
  int8_t Month = 0;
  int8_t Day = 0;
  HolidayName Name = HolidayName::None;
};

// One year's holidays in day order; month m's are Days[MonthBegin[m]] up to
// Days[MonthBegin[m + 1]].
struct YearHolidays {
  std::array<HolidayEntry, 24> Days{};
  std::array<uint8_t, 14> MonthBegin{};
};

// The holidays of a year 1948..2099.
constexpr YearHolidays ComputeYearHolidays(int16_t year) {
  const int16_t leap = IsGregorianLeapYear(year) ? 1 : 0;
  const int16_t daysInYear = static_cast<int16_t>(365 + leap);
  auto ordinal = [&](int m, int d) {  // 0..365
    return static_cast<int16_t>(MonthStart[m] + (m > 2 ? leap : 0) + d - 1);
  };
  // Weekday of 1 January, 1 Sunday .. 7 Saturday; day n of the year is a
  // Sunday when (firstWeekday - 1 + n) % 7 == 0.
  const int16_t firstWeekday = WeekdayOf(CivilDay(year, 1, 1));
  auto isSunday = [&](int n) { return (firstWeekday - 1 + n) % 7 == 0; };

  std::array<HolidayName, 366> names{};
  std::array<bool, 366> counts{};  // a holiday that 振替休日 and 国民の休日 see
  for (const HolidayRule& rule : kHolidayRules) {
    if (year < rule.FirstYear || year > rule.LastYear) continue;
    int16_t day = rule.Day;
    if (rule.Kind == DateKind::NthMonday) {
      const int16_t first = WeekdayOf(CivilDay(year, rule.Month, 1));
      day = static_cast<int16_t>(1 + (9 - first) % 7 + 7 * (rule.Day - 1));  // Monday is 2
    } else if (rule.Kind != DateKind::Fixed) {
      day = EquinoxDay(year, rule.Kind == DateKind::VernalEquinox);
    }
    const int16_t n = ordinal(rule.Month, day);
    names[n] = rule.Name;
    counts[n] = !rule.RestDayOnly;
  }
  if (year == kFirstHolidayYear) {
    for (int16_t n = 0; n < ordinal(kLawMonth, kLawDay); ++n) {
      names[n] = HolidayName::None;
      counts[n] = false;
    }
  }

  // A Sunday holiday's 振替休日 never leaves its year (12-23 is the last
  // that can fall on a Sunday).
  const int16_t firstSubstitute = year < kSubstituteYear ? daysInYear
                                  : year == kSubstituteYear
                                      ? ordinal(kSubstituteMonth, kSubstituteDay)
                                      : int16_t{0};
  for (int16_t n = firstSubstitute; n < daysInYear; ++n) {
    if (!counts[n] || !isSunday(n)) continue;
    int16_t next = static_cast<int16_t>(n + 1);
    if (year >= kNearestSubstituteYear) {
      while (counts[next]) ++next;
    }
    if (names[next] == HolidayName::None) names[next] = HolidayName::Substitute;
  }

  const int16_t firstCitizens = year < kCitizensYear    ? daysInYear
                                : year == kCitizensYear ? ordinal(kCitizensMonth, kCitizensDay)
                                                        : int16_t{1};
  for (int16_t n = firstCitizens; n + 1 < daysInYear; ++n) {
    if (names[n] == HolidayName::None && !isSunday(n) && counts[n - 1] && counts[n + 1]) {
      names[n] = HolidayName::Citizens;
    }
  }

  YearHolidays result;
  std::size_t count = 0;
  for (int16_t m = 1; m <= 12; ++m) {
    result.MonthBegin[m] = static_cast<uint8_t>(count);
    for (int16_t d = 1; d <= DaysInMonth(year, m); ++d) {
      const HolidayName name = names[ordinal(m, d)];
      if (name == HolidayName::None) continue;
      result.Days[count++] = {static_cast<int8_t>(m), static_cast<int8_t>(d), name};  // < 24
    }
  }
  result.MonthBegin[13] = static_cast<uint8_t>(count);
  return result;
}

}  // namespace sovaki::detail
