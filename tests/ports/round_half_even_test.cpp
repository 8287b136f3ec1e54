/*
 * Checks RoundHalfEven on ties and plain fractions of both signs: 298.5 falls to 298, 299.5 rises
 * to 300 and -1.5 goes to -2.
 */
#include "ports/round_half_even.h"

#include <gtest/gtest.h>

namespace sovaki::ports {
namespace {

TEST(RoundHalfEvenTest, TiesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int32_t rounded;
  } kCases[] = {{298.5, 298}, {300.5, 300},   {299.5, 300}, {-3.8, -4}, {0.2, 0},
                {-56.8, -57}, {2413.8, 2414}, {357.6, 358}, {-0.5, 0},  {-1.5, -2}};
  for (const auto& c : kCases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace sovaki::ports
