// Prints every holiday of 1948..2099, one "YYYY-MM-DD name" line each, for
// the cross-check against an independent list.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "calendar/holidays.h"

int main() {
  using namespace std::chrono;
  for (sys_days d = 1948y / January / 1; d <= sys_days{2099y / December / 31}; d += days{1}) {
    const year_month_day date{d};
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month());
    const auto dd = static_cast<unsigned>(date.day());
    const std::string_view name = sovaki::HolidayOf(y, static_cast<int>(m), static_cast<int>(dd));
    if (!name.empty()) {
      std::printf("%04d-%02u-%02u %.*s\n", y, m, dd, static_cast<int>(name.size()), name.data());
    }
  }
}
