/*
 * Names the sixty steps of the cycle and gives the index of a checked date or year. The names are
 * joined at compile time into static storage, so the views handed out stay valid for the whole
 * run.
 */
#include "calendar/kanshi.h"

#include <array>
#include <cstddef>

#include "calendar/almanac_core.h"
#include "calendar/checks.h"

namespace sovaki {
namespace {

// Each stem and branch is one character of three bytes in UTF-8.
constexpr std::size_t kNameBytes = 6;

constexpr std::array<std::array<char, kNameBytes>, 60> kKanshiNames = [] {
  std::array<std::array<char, kNameBytes>, 60> names{};
  for (std::size_t k = 0; k < 60; ++k) {
    // Index 54 takes stem 4 (戊) and branch 6 (午), giving 戊午.
    const std::string_view stem = StemNames[k % 10];
    const std::string_view branch = BranchNames[k % 12];
    for (std::size_t i = 0; i < 3; ++i) {
      names[k][i] = stem[i];
      names[k][3 + i] = branch[i];
    }
  }
  return names;
}();

// The joining loop copies exactly three bytes per character, so a longer one would be cut.
static_assert([] {
  for (std::string_view s : StemNames) {
    if (s.size() != 3) return false;
  }
  for (std::string_view s : BranchNames) {
    if (s.size() != 3) return false;
  }
  return true;
}());
static_assert(KanshiIndex(4, 6) == 54 && KanshiIndex(9, 11) == 59 && KanshiIndex(2, 6) == 42);
// 2000-01-01 is 戊午.
static_assert(detail::KanshiOfDays(detail::DaysSinceEpoch(2000, 1, 1)) == 54);

}  // namespace

std::string_view KanshiName(int kanshi) {
  detail::CheckRange("kanshi", kanshi, 0, 59);
  const auto& name = kKanshiNames[static_cast<std::size_t>(kanshi)];
  // The array holds no terminating zero, so the view needs its length.
  return {name.data(), name.size()};
}

int16_t DayKanshiOf(const CivilDate& date) { return detail::CheckedAlmanacDay(date).Kanshi; }

int16_t YearKanshiOf(int year) {
  detail::CheckYear(year);
  return detail::KanshiOfYear(year);
}

}  // namespace sovaki
