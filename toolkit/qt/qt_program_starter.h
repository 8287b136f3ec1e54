// Starts programs as detached processes.
#pragma once

#include "toolkit/program_starter.h"

namespace sovaki::toolkit {

class QtProgramStarter final : public ProgramStarter {
 public:
  void Start(const std::string& path) override;
};

}  // namespace sovaki::toolkit
