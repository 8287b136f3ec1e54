// Prints every solar event of 1860..2099 that the almanac reads, one
// "YYYY-MM-DD LONGITUDE UTC_SECONDS NAME" line each (the JST day, the
// Sun's longitude in degrees, the moment in seconds since 1970-01-01 00:00
// UTC), for the cross-check against an independent ephemeris.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "calendar/almanac_core.h"
#include "calendar/sekki.h"
#include "calendar/solar_event_table.h"
#include "calendar/zassetsu.h"

namespace {

std::string_view NameOf(std::size_t event) {
  using sovaki::Zassetsu;
  if (event < sovaki::detail::kSolarTermCount) return sovaki::SolarTermNames[event];
  if (event == sovaki::detail::kNyubai) return NameOf(Zassetsu::Nyubai);
  if (event == sovaki::detail::kHangesho) return NameOf(Zassetsu::Hangesho);
  return NameOf(Zassetsu::DoyoNoIri);
}

}  // namespace

int main() {
  using namespace std::chrono;
  using namespace sovaki::detail;
  for (int year = sovaki::kFirstYear; year <= sovaki::kLastYear; ++year) {
    const auto row = static_cast<std::size_t>(year - sovaki::kFirstYear);
    const SolarYear& days = SolarYearOf(static_cast<int16_t>(year));
    for (std::size_t k = 0; k < kSolarEventCount; ++k) {
      const year_month_day date{sys_days{std::chrono::days{days[k]}}};
      const std::string_view name = NameOf(k);
      std::printf("%04d-%02u-%02u %d %lld %.*s\n", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  kSolarEventLongitudes[k], static_cast<long long>(kSolarEventMoments[row][k]),
                  static_cast<int>(name.size()), name.data());
    }
  }
}
