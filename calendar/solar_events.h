// The longitudes of the Sun whose moments the almanac needs (internal to the
// library, and the generator's input): the 24 solar terms at 15°·k for term
// k (0 春分 at 0° .. 23 啓蟄 at 345°), then the six 雑節 that have longitudes
// of their own. Each is crossed once in every Gregorian year, the nearest to
// New Year's Day being 小寒 (285°, about 5 January) and 冬至 (270°, about 22
// December), so a year's row holds each event once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sovaki::detail {

inline constexpr std::size_t kSolarTermCount = 24;

// Event indexes beyond the solar terms.
enum SolarEvent : uint8_t {
  kSpringDoyo = 24,  // 土用の入り before 立夏, 27°
  kNyubai,           // 入梅, 80°
  kHangesho,         // 半夏生, 100°
  kSummerDoyo,       // 土用の入り before 立秋, 117°
  kAutumnDoyo,       // 土用の入り before 立冬, 207°
  kWinterDoyo,       // 土用の入り before 立春, 297°
  kSolarEventCount
};

// Degrees of apparent geocentric ecliptic longitude, by event index.
inline constexpr std::array<int16_t, kSolarEventCount> kSolarEventLongitudes = {
    0,   15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 165, 180, 195, 210,
    225, 240, 255, 270, 285, 300, 315, 330, 345, 27,  80,  100, 117, 207, 297};

static_assert([] {
  for (std::size_t k = 0; k < kSolarTermCount; ++k) {
    if (kSolarEventLongitudes[k] != static_cast<int16_t>(15 * k)) return false;
  }
  return true;
}());

}  // namespace sovaki::detail
