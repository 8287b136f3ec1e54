// The texts of the year sheet and the faces, sizes and colours they are
// printed in. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/faces.h"

namespace sovaki::printing {

using ports::kArial;
using ports::kGothic;
using ports::kPropGothic;

inline constexpr uint32_t kHeadingColor = 0x00FF0000;      // blue
inline constexpr uint32_t kMonthNumberColor = 0x00008000;  // green 128

inline constexpr int16_t kHeadingSize = 40;
inline constexpr int16_t kMonthNumberSize = 14;
inline constexpr int16_t kDayLabelHeadingSize = 10;
inline constexpr int16_t kRuleSize = 21;
inline constexpr int16_t kWeekdayNameSize = 6;

// Seven U+2500 box-drawing lines under the headings.
inline constexpr std::string_view kRule = "───────";

// The year's digits and "年Sovaki": "2024年Sovaki".
std::string HeadingText(int year);
// Two characters, a blank standing in for a tens digit: " 5", "10".
std::string MonthNumberText(int month);
// The digits between two blanks, the first where a sign would stand: " 5 ".
std::string DayNumberText(int day);

}  // namespace sovaki::printing
