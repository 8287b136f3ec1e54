// Stands in for sovaki-cal-pdf.exe in the Windows process tests: prints the
// arguments it was given, one to a line, and ends with status 3, so that the
// test sees what sovaki-cal.exe handed over and that the status came back.
#include <cstdio>
#include <string>

#include "cli/process.h"

int main(int argc, char** argv) {
  for (const std::string& argument : sovaki::cli::StartRun(argc, argv)) {
    std::printf("%s\n", argument.c_str());
  }
  return 3;
}
