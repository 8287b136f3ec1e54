// The few calls of the CUPS client library that Qt does not make for us: the
// outcome of the job it hands to CUPS (Qt ignores it), and turning this
// thread away from the print server. The library is loaded at the first
// call, not at start-up, as Qt loads it only for the first print; without it
// (no CUPS, or Windows) there is no print server and no error to tell.
#pragma once

#include <string>

namespace sovaki::platform::cups {

// CUPS's own words for the last request of this thread if it failed, such as
// "Destination "Office" is not accepting jobs."; empty if it succeeded.
std::string LastError();

// Sends this thread's later requests to a server that cannot exist: each
// fails at once instead of waiting on the real one, and Qt's print dialog
// then offers printing to a PDF file only. The library keeps its server per
// thread.
void UseNoServer();

}  // namespace sovaki::platform::cups
