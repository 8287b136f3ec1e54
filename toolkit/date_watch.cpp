#include "toolkit/date_watch.h"

#include <QTimeZone>
#include <algorithm>

namespace sovaki::toolkit {
namespace {

constexpr qint64 kLongestWaitMs = 60 * 1000;
// Past midnight by a little, so that the clock already gives the new date.
constexpr qint64 kPastMidnightMs = 100;

}  // namespace

DateWatch::DateWatch(const ports::Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), seen_(clock.Today()), timer_(this) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &DateWatch::Check);
  Arm();
}

void DateWatch::Check() {
  const CivilDate today = clock_.Today();
  const bool changed = today != seen_;
  seen_ = today;
  Arm();
  if (changed && Changed) Changed();
}

qint64 WaitForNextLook(const QDateTime& now) {
  // The day's first moment, not 00:00: where a clock change skips midnight,
  // 00:00 does not exist and the wait would come out as nothing.
  const QDateTime nextDay = now.date().addDays(1).startOfDay(now.timeZone());
  return std::clamp(now.msecsTo(nextDay) + kPastMidnightMs, qint64{0}, kLongestWaitMs);
}

void DateWatch::Arm() {
  timer_.start(static_cast<int>(WaitForNextLook(QDateTime::currentDateTime())));
}

}  // namespace sovaki::toolkit
