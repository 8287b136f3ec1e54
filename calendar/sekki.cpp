// The solar terms and months from the table the build computed (see
// calendar/generate/solar_events_generate.cpp), turned into JST days once, at
// compile time.
#include "calendar/sekki.h"

#include <chrono>
#include <cstddef>

#include "calendar/almanac_core.h"
#include "calendar/checks.h"
#include "calendar/solar_event_table.h"

namespace sovaki {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kJstOffsetSeconds = 9 * 3600;

constexpr int32_t JstDayOf(int64_t utcSeconds) {
  const int64_t local = utcSeconds + kJstOffsetSeconds;
  // Rounded towards minus infinity: moments before 1970 are negative.
  return static_cast<int32_t>(local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0));
}

constexpr std::array<detail::SolarYear, kYearCount> kSolarDays = [] {
  std::array<detail::SolarYear, kYearCount> days{};
  for (std::size_t y = 0; y < days.size(); ++y) {
    for (std::size_t k = 0; k < detail::kSolarEventCount; ++k) {
      days[y][k] = JstDayOf(detail::kSolarEventMoments[y][k]);
    }
  }
  return days;
}();

// Where a wrong table would show first: 2026's 立春 (05:02 JST) and 春分.
static_assert(kSolarDays[2026 - kFirstYear][kRisshun] == detail::DaysSinceEpoch(2026, 2, 4));
static_assert(kSolarDays[2026 - kFirstYear][kShunbun] == detail::DaysSinceEpoch(2026, 3, 20));

// The 節 that begins solar month m (0 寅月 = 立春 .. 11 丑月 = 小寒).
constexpr std::size_t FirstTermOfMonth(int m) {
  return static_cast<std::size_t>((21 + 2 * m) % 24);
}

}  // namespace

namespace detail {

const SolarYear& SolarYearOf(int16_t year) {
  return kSolarDays[static_cast<std::size_t>(year - kFirstYear)];
}

int16_t SolarTermOn(const AlmanacDay& day) {
  for (std::size_t k = 0; k < kSolarTermCount; ++k) {
    if ((*day.Solar)[k] == day.Days) return static_cast<int16_t>(k);
  }
  return kNoSolarTerm;
}

int16_t SolarMonthOn(const AlmanacDay& day) {
  const SolarYear& solar = *day.Solar;
  // The year's 節 in their order are 小寒 (丑月), then 立春 (寅月) .. 大雪
  // (子月); before 小寒 the 子月 of last December's 大雪 still runs.
  if (day.Days < solar[FirstTermOfMonth(11)]) return 10;
  int16_t month = 11;
  for (int m = 0; m <= 10 && solar[FirstTermOfMonth(m)] <= day.Days; ++m) {
    month = static_cast<int16_t>(m);
  }
  return month;
}

}  // namespace detail

int16_t SolarTermOf(const CivilDate& date) {
  return detail::SolarTermOn(detail::CheckedAlmanacDay(date));
}

CivilDate SolarTermDay(int year, int term) {
  detail::CheckYear(year);
  detail::CheckRange("term", term, 0, 23);
  const int32_t days =
      detail::SolarYearOf(static_cast<int16_t>(year))[static_cast<std::size_t>(term)];
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

int64_t SolarTermMoment(int year, int term) {
  detail::CheckYear(year);
  detail::CheckRange("term", term, 0, 23);
  return detail::kSolarEventMoments[static_cast<std::size_t>(year - kFirstYear)]
                                   [static_cast<std::size_t>(term)];
}

int16_t SolarMonthOf(const CivilDate& date) {
  return detail::SolarMonthOn(detail::CheckedAlmanacDay(date));
}

}  // namespace sovaki
