// The few calls of the CUPS client library that Qt does not make for us: the
// outcome of the job it hands to CUPS (Qt ignores it), and where the print
// server is. The library is loaded at the first call, not at start-up, as Qt
// loads it only for the first print; without it (no CUPS, or Windows) there
// is no print server and no error to tell.
#pragma once

#include <optional>
#include <string>

namespace sovaki::platform::cups {

// CUPS's own words for the last request of this thread if it failed, such as
// "Destination "Office" is not accepting jobs."; empty if it succeeded.
std::string LastError();

// The print server this thread's requests go to, as the library finds it
// (CUPS_SERVER, client.conf, the local socket): a socket path or a host
// name, and the port for a host.
struct Server {
  std::string Host;
  int Port = 0;
};
std::optional<Server> DefaultServer();

// Sends this thread's later requests to `server`, or back to the default
// server with nullptr. The library keeps its server per thread.
void UseServer(const char* server);

}  // namespace sovaki::platform::cups
