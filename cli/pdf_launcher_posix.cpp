/*
 * Tries to replace the running process with the sheet's program from two places in turn, both
 * found from this executable's own folder; control comes back here only when both tries fail.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/pdf_launcher.h"

namespace sovaki::cli {
namespace {

std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return ".";
  // readlink writes no terminating zero, so its count sets the length: "/usr/bin/sovaki-cal" then
  // gives "/usr/bin".
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string RunPdfProgram(int16_t year, const ViewOptions& options, const std::string& output) {
  const std::string folder = OwnFolder();
  // Beside this program in the build tree, in libexec once installed.
  const std::string candidates[] = {folder + "/sovaki-cal-pdf",
                                    folder + "/" SOVAKI_PDF_PROGRAM_FROM_BINDIR};
  const std::string yearText = std::to_string(year);
  const std::string modeText = std::to_string(options.WeekdayMode);
  int error = ENOENT;
  for (const std::string& program : candidates) {
    std::vector<char*> argv = {
        const_cast<char*>("sovaki-cal-pdf"), const_cast<char*>(yearText.c_str()),
        const_cast<char*>(modeText.c_str()), const_cast<char*>(options.ShowHolidays ? "1" : "0"),
        const_cast<char*>(output.c_str()),   nullptr};
    execv(program.c_str(), argv.data());
    // A missing candidate leaves the earlier reason standing, so EACCES from the first place is
    // not hidden by ENOENT from the second.
    if (errno != ENOENT) error = errno;
  }
  return std::string("cannot start sovaki-cal-pdf: ") + std::strerror(error);
}

}  // namespace sovaki::cli
