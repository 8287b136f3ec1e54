// The date watch raises Changed once for each change of the clock's date,
// whenever it looks (midnight, or after a sleep), and never otherwise; it
// looks again within a minute at most.
#include "toolkit/date_watch.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <QTimer>

namespace sovaki::toolkit {
namespace {

class SetClock final : public ports::Clock {
 public:
  CivilDate Today() const override { return today; }
  CivilDate today{2026, 12, 20};
};

TEST(DateWatchTest, ChangedOncePerNewDate) {
  SetClock clock;
  QObject owner;
  DateWatch watch(clock, &owner);
  int changes = 0;
  watch.Changed = [&] { ++changes; };

  const struct {
    CivilDate today;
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

TEST(DateWatchTest, WaitsForTheNextDaysFirstMomentAtMostAMinute) {
  // Santiago's clocks go from 24:00 on 5 September 2026 straight to 01:00:
  // that day has no midnight, yet its first moment must still be waited for.
  const QTimeZone santiago("America/Santiago");
  ASSERT_TRUE(santiago.isValid());
  const struct {
    QDateTime now;
    qint64 wait;
  } kCases[] = {
      {QDateTime({2026, 12, 20}, {23, 59, 59}, santiago), 1000 + 100},
      {QDateTime({2026, 9, 5}, {23, 59, 30}, santiago), 30 * 1000 + 100},
      {QDateTime({2026, 9, 5}, {23, 59, 59, 950}, santiago), 50 + 100},
      {QDateTime({2026, 12, 20}, {12, 0}, santiago), 60 * 1000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.now.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(WaitForNextLook(c.now), c.wait);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
