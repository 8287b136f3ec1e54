// What differs between systems at the start of a run and in its messages
// (process_posix.cpp, process_windows.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sovaki::cli {

// Readies the process for the run and returns the arguments after the
// program's name as UTF-8 text: on POSIX systems argv as it is, with SIGPIPE
// ignored so that a reader that goes away ends the run through EPIPE; on
// Windows the command line's own UTF-16 words, which argv has already turned
// into the code page and lost what it cannot hold.
std::vector<std::string> StartRun(int argc, char** argv);

// Writes `text`, UTF-8, to standard error; a Windows console gets the
// characters whatever its code page.
void WriteError(std::string_view text);

}  // namespace sovaki::cli
