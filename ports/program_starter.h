// Starting another program, behind an interface so that tests can see what
// would be started without starting it.
#pragma once

#include <string>

namespace sovaki::ports {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;

  // Starts the program at `path` (in the system's 8-bit code page) with no
  // arguments, in a normal window that takes the focus, and returns without
  // waiting for it. Throws Error when the program cannot be started.
  virtual void Start(const std::string& path) = 0;
};

}  // namespace sovaki::ports
