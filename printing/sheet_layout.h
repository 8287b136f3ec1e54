// Where every item of the year sheet goes, in twips on the sheet's scale:
// x = 0 lies 720 twips right of the printable area's left edge, y = 0 lies
// 1400 twips below the paper's top edge, y grows downwards. All positions
// but the x of a day number are whole numbers within 0..13850.
#pragma once

#include <cstdint>

namespace sovaki::printing {

inline constexpr int16_t kScaleLeft = -720;
// Distance of y = 0 from the paper's top edge.
inline constexpr int16_t kSheetTop = 1400;

inline constexpr int16_t kHeadingX = 1288;
inline constexpr int16_t kHeadingY = 0;

// The top-left corner of a month's block: three across, four down, January
// at the top left.
struct BlockOrigin {
  int16_t X;  // 0, 3600, 7200
  int16_t Y;  // 0, 3200, 6400, 9600
};

constexpr BlockOrigin BlockOriginOf(int month) {
  return {static_cast<int16_t>((month - 1) % 3 * 3600),
          static_cast<int16_t>((month - 1) / 3 * 3200)};
}

// With its leading blank and the extra 60 twips, a one-digit month number
// ends about where a two-digit one does.
constexpr int16_t MonthNumberX(BlockOrigin block, int month) {
  return static_cast<int16_t>(block.X + 2610 + (month < 10 ? 60 : 0));
}
constexpr int16_t MonthNumberY(BlockOrigin block) { return static_cast<int16_t>(block.Y + 1300); }

// Day-label heading k (0..5) heads column k.
constexpr int16_t DayLabelHeadingX(BlockOrigin block, int k) {
  return static_cast<int16_t>(block.X + 510 * k);
}
constexpr int16_t DayLabelHeadingY(BlockOrigin block) {
  return static_cast<int16_t>(block.Y + 1660);
}

constexpr int16_t RuleX(BlockOrigin block) { return block.X; }
constexpr int16_t RuleY(BlockOrigin block) { return static_cast<int16_t>(block.Y + 1700); }

// Numbers are a point smaller when a weekday name goes under them.
constexpr int16_t DayNumberSize(int weekdayMode) { return weekdayMode > 0 ? 11 : 12; }

// Moving a number left by 5.5 twips per digit and point, about half its
// width, centres one- and two-digit numbers of a column on nearly the same
// point. Ends in .5 when the digits times the size is odd: -2 .. 9839.5.
constexpr double DayNumberX(BlockOrigin block, int column, int day, int weekdayMode) {
  const int x0 = block.X + 510 * column + 150 - (weekdayMode == 0 ? 20 : 0);
  const int n = (day < 10 ? 1 : 2) * DayNumberSize(weekdayMode);
  return x0 - n * 5.5;
}
constexpr int16_t DayNumberY(BlockOrigin block, int row) {
  return static_cast<int16_t>(block.Y + 340 * row + 2000);
}

// English names are wider than Japanese ones and start further left.
constexpr int16_t WeekdayNameX(BlockOrigin block, int column, int weekdayMode) {
  return static_cast<int16_t>(block.X + 510 * column + 150 - (weekdayMode == 2 ? 30 : 0));
}
constexpr int16_t WeekdayNameY(BlockOrigin block, int row) {
  return static_cast<int16_t>(block.Y + 340 * row + 2210);
}

// The scale's top edge that puts y = 0 kSheetTop twips below the paper's
// top edge on a printer whose printable area starts offsetPixels device
// pixels below it.
int16_t ScaleTopFor(double twipsPerPixelY, int32_t offsetPixels);

}  // namespace sovaki::printing
