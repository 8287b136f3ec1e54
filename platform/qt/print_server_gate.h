// Qt asks the print server on the window's thread, through the CUPS client,
// which waits a minute for each reply of a server that accepts and then
// stays silent. The gate asks the server first, off that thread and with a
// deadline, and while the server is silent points the CUPS client at no
// server at all, so that the print dialog opens at once and still offers
// printing to a PDF file.
#pragma once

#include <QObject>
#include <functional>

#include "platform/qt/print_server_probe.h"

namespace sovaki::platform {

class PrintServerGate {
 public:
  // Calls `open` on this thread, with the server's answer, once the server
  // has answered or the deadline has passed; the CUPS client is then already
  // pointed at the server, or at none for a silent one. The event loop runs
  // on meanwhile. A request made while the server is still being asked is
  // dropped: the `open` it waits for is coming.
  void Ask(std::function<void(PrintServerAnswer)> open);

 private:
  void PointClientAt(PrintServerAnswer answer);

  bool waiting_ = false;
  bool serverBypassed_ = false;
  // Owns the wait's timer, which ends with the gate.
  QObject timers_;
};

}  // namespace sovaki::platform
