#include "platform/qt/print_server_gate.h"

#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "platform/qt/cups_client.h"

namespace sovaki::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A server that has not answered by then is taken for one that never will.
constexpr auto kServerDeadline = 3s;
// The probe keeps its own deadline; a host name's look-up may not, so the
// window stops waiting a little later whatever the probe does.
constexpr auto kWaitLimit = kServerDeadline + 500ms;
constexpr auto kPollInterval = 20ms;
// A server that cannot exist: the CUPS client fails at once and the print
// dialog offers printing to a file only.
constexpr char kNoServer[] = "/nonexistent/sovaki-print-server-bypassed";

}  // namespace

void PrintServerGate::Ask(std::function<void(PrintServerAnswer)> open) {
  if (waiting_) return;
  waiting_ = true;

  // The probe's answer as its thread leaves it: -1 until there is one.
  auto answer = std::make_shared<std::atomic<int>>(-1);
  // Detached: a probe stuck in a host name's look-up must not hold up the
  // window or the end of the run; it only ever touches its own answer.
  std::thread([answer] {
    answer->store(static_cast<int>(ProbeDefaultPrintServer(kServerDeadline)));
  }).detach();

  // The event loop runs on while the timer looks for the answer.
  const Clock::time_point start = Clock::now();
  auto* timer = new QTimer(&timers_);
  QObject::connect(timer, &QTimer::timeout, timer, [=, this, open = std::move(open)] {
    const int value = answer->load();
    if (value < 0 && Clock::now() - start < kWaitLimit) return;
    timer->stop();
    timer->deleteLater();
    waiting_ = false;
    const auto known =
        value < 0 ? PrintServerAnswer::Silent : static_cast<PrintServerAnswer>(value);
    PointClientAt(known);
    open(known);
  });
  timer->start(kPollInterval);
}

void PrintServerGate::PointClientAt(PrintServerAnswer answer) {
  if (answer == PrintServerAnswer::Silent) {
    cups::UseServer(kNoServer);
    serverBypassed_ = true;
  } else if (serverBypassed_) {
    cups::UseServer(nullptr);
    serverBypassed_ = false;
  }
}

}  // namespace sovaki::platform
