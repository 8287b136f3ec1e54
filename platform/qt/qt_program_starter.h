// Starts programs as detached processes.
#pragma once

#include "ports/program_starter.h"

namespace sovaki::platform {

class QtProgramStarter final : public ports::ProgramStarter {
 public:
  void Start(const std::string& path) override;
};

}  // namespace sovaki::platform
