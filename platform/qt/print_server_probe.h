// Whether the print server answers, asked with a deadline of our own. The
// CUPS client library waits a minute for each reply, and Qt asks it on the
// window's thread whenever a printer is made or the print dialog opens, so a
// server that accepts connections and never replies would freeze the window
// for many minutes. One short request answers the question first.
#pragma once

#include <chrono>
#include <string>

namespace sovaki::platform {

enum class PrintServerAnswer {
  Answers,   // it replied, whatever it said
  NoServer,  // nothing there: CUPS fails at once too, and printing to a file remains
  Silent,    // no connection or no reply before the deadline
};

// Blocks for at most about `deadline` (a host name's look-up aside). `server`
// is a socket path (starting with '/') or a host name, as CUPS names it.
PrintServerAnswer ProbePrintServer(const std::string& server, int port,
                                   std::chrono::milliseconds deadline);

// The same for the print server the CUPS client library would use. Ask it
// off the window's thread: the library keeps its settings per thread, so a
// new thread sees the default server.
PrintServerAnswer ProbeDefaultPrintServer(std::chrono::milliseconds deadline);

}  // namespace sovaki::platform
