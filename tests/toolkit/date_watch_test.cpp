// The date watch raises Changed once for each change of the clock's date,
// whenever it looks (midnight, or after a sleep), and never otherwise; it
// looks again within a minute at most.
#include "toolkit/date_watch.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace sovaki::toolkit {
namespace {

class SetClock final : public Clock {
 public:
  LocalDate Today() const override { return today; }
  LocalDate today{2026, 12, 20};
};

TEST(DateWatchTest, ChangedOncePerNewDate) {
  SetClock clock;
  QObject owner;
  DateWatch watch(clock, &owner);
  int changes = 0;
  watch.Changed = [&] { ++changes; };

  const struct {
    LocalDate today;
    int changes;  // so far
  } kSteps[] = {
      {{2026, 12, 20}, 0},                     // the day it started on
      {{2026, 12, 21}, 1},                     // midnight
      {{2026, 12, 21}, 1}, {{2027, 1, 5}, 2},  // woken after two weeks
      {{2027, 2, 5}, 3},                       // the same day of another month
      {{2028, 2, 5}, 4},                       // of another year
      {{2028, 2, 4}, 5},                       // the clock set back
  };
  for (const auto& s : kSteps) {
    clock.today = s.today;
    watch.Check();
    EXPECT_EQ(changes, s.changes) << s.today.Year << "-" << s.today.Month << "-" << s.today.Day;
  }
}

TEST(DateWatchTest, LooksAgainWithinAMinute) {
  SetClock clock;
  QObject owner;
  DateWatch watch(clock, &owner);
  const QTimer* timer = watch.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_LE(timer->interval(), 60 * 1000);
  watch.Check();
  EXPECT_TRUE(timer->isActive());
  EXPECT_LE(timer->interval(), 60 * 1000);
}

}  // namespace
}  // namespace sovaki::toolkit
