#include <csignal>
#include <cstdio>

#include "cli/process.h"

namespace sovaki::cli {

std::vector<std::string> StartRun(int argc, char** argv) {
  // Also for the sheet's program, which inherits the ignored signal.
  std::signal(SIGPIPE, SIG_IGN);
  return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace sovaki::cli
