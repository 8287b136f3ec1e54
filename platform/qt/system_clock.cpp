/*
 * Gives today's date in the system's local time, read anew each call.
 */
#include "platform/qt/system_clock.h"

#include <QDate>

namespace sovaki::platform {

CivilDate SystemClock::Today() const {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace sovaki::platform
