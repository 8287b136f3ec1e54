/*
 * Takes year, month and day from one reading of the local date, so they agree even at midnight.
 */
#include "toolkit/qt/system_clock.h"

#include <QDate>

namespace sovaki::toolkit {

LocalDate SystemClock::Today() const {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace sovaki::toolkit
