// Opening the window system without Qt's abort: Qt ends the process with
// SIGABRT (and a core dump) when no platform it has can open a display. While
// a PlatformStartGuard lives, that failure instead prints the program's
// one-line no-display message and ends the run with status 1; Qt's other
// messages of the moment are held back and passed on once the guard goes.
#pragma once

namespace sovaki {

class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace sovaki
