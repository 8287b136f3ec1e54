// Tells when the local date has changed while the program runs: just after
// each local midnight, and otherwise within a minute, which also catches a
// machine waking from sleep (timers do not run while it sleeps).
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

#include "ports/clock.h"

namespace sovaki::toolkit {

// How long to wait from `now` for the next look: just past the next day's
// first moment, at most a minute.
qint64 WaitForNextLook(const QDateTime& now);

class DateWatch final : public QObject {
  Q_OBJECT

 public:
  DateWatch(const ports::Clock& clock, QObject* parent);

  // Raised once for each change of the clock's date.
  std::function<void()> Changed;

  // Compares the clock's date with the one last seen; the timer calls it.
  void Check();

 private:
  void Arm();

  const ports::Clock& clock_;
  CivilDate seen_;
  QTimer timer_;
};

}  // namespace sovaki::toolkit
