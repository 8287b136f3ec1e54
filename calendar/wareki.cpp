/*
 * Turns a Gregorian day into its era date, and an era date into text. The era is found by
 * comparing serial day numbers; month and day then come from the day's lunar or Gregorian fields,
 * depending on the side of 1873-01-01 it falls on. WarekiOf checks the date and builds the
 * AlmanacDay that WarekiOn reads.
 */
#include "calendar/wareki.h"

#include <array>
#include <cstddef>
#include <string>

#include "calendar/almanac_core.h"

namespace sovaki {
namespace {

constexpr std::array<int32_t, Eras.size()> kEraStartDays = [] {
  std::array<int32_t, Eras.size()> days{};
  for (std::size_t k = 0; k < Eras.size(); ++k) {
    days[k] = detail::DaysSinceEpoch(Eras[k].Start.Year, Eras[k].Start.Month, Eras[k].Start.Day);
  }
  return days;
}();

constexpr int32_t kFirstGregorianDay = detail::DaysSinceEpoch(
    kFirstGregorianWareki.Year, kFirstGregorianWareki.Month, kFirstGregorianWareki.Day);

}  // namespace

namespace detail {

Wareki WarekiOn(const AlmanacDay& day) {
  Wareki wareki;
  // The starts must ascend: the walk stops before the first one that lies after the day, and the
  // last era has no end.
  std::size_t era = 0;
  while (era + 1 < Eras.size() && kEraStartDays[era + 1] <= day.Days) ++era;
  wareki.EraIndex = static_cast<int16_t>(era);
  int year = day.Year;
  if (day.Days < kFirstGregorianDay) {
    wareki.IsLunar = true;
    wareki.Month = day.Lunar.LunarMonth;
    wareki.Day = day.Lunar.LunarDay;
    wareki.IsLeapMonth = day.Lunar.IsLeapMonth;
    // Early in a Gregorian year the 11th and 12th lunar months are those of
    // the lunar year before, which began late in the Gregorian year before.
    if (day.Month <= 3 && day.Lunar.LunarMonth >= 11) --year;
  } else {
    wareki.Month = day.Month;
    wareki.Day = day.Day;
  }
  // 1868-01-24 is lunar 12/30, so its year was set back to 1867, and 慶応 gives 1867 - 1865 + 1 = 3.
  wareki.Year = static_cast<int16_t>(year - Eras[era].FirstYear + 1);
  return wareki;
}

}  // namespace detail

Wareki WarekiOf(const CivilDate& date) { return detail::WarekiOn(detail::CheckedAlmanacDay(date)); }

std::string WarekiText(const Wareki& wareki) {
  // A negative index becomes huge in the cast, so at() throws for it too.
  std::string text(Eras.at(static_cast<std::size_t>(wareki.EraIndex)).Name);
  text += wareki.Year == 1 ? std::string("元") : std::to_string(wareki.Year);
  text += "年";
  if (wareki.IsLeapMonth) text += "閏";
  text += std::to_string(wareki.Month);
  text += "月";
  text += std::to_string(wareki.Day);
  text += "日";
  return text;
}

}  // namespace sovaki
