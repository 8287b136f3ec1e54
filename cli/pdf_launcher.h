// The year sheet is drawn by Qt, which the text forms never load: --pdf
// hands the run to the small program sovaki-cal-pdf, installed beside
// sovaki-cal or in its libexec folder (pdf_launcher_posix.cpp), on Windows
// sovaki-cal-pdf.exe beside sovaki-cal.exe (pdf_launcher_windows.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "calendar/view_options.h"

namespace sovaki::cli {

// Replaces this process with sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT, the
// sheet of `year` drawn with `options` (on Windows runs it and ends with its
// status); returns only when it cannot, with the reason.
std::string RunPdfProgram(int16_t year, const ViewOptions& options, const std::string& output);

}  // namespace sovaki::cli
