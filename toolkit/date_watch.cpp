#include "toolkit/date_watch.h"

#include <QDateTime>
#include <algorithm>

namespace sovaki::toolkit {
namespace {

constexpr qint64 kLongestWaitMs = 60 * 1000;
// Past midnight by a little, so that the clock already gives the new date.
constexpr qint64 kPastMidnightMs = 100;

}  // namespace

DateWatch::DateWatch(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), seen_(clock.Today()), timer_(this) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &DateWatch::Check);
  Arm();
}

void DateWatch::Check() {
  const LocalDate today = clock_.Today();
  const bool changed =
      today.Year != seen_.Year || today.Month != seen_.Month || today.Day != seen_.Day;
  seen_ = today;
  Arm();
  if (changed && Changed) Changed();
}

void DateWatch::Arm() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
  const qint64 wait =
      std::clamp(now.msecsTo(midnight) + kPastMidnightMs, qint64{0}, kLongestWaitMs);
  timer_.start(static_cast<int>(wait));
}

}  // namespace sovaki::toolkit
