#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include "cli/process.h"
#include "cli/windows_text.h"

namespace sovaki::cli {

std::vector<std::string> StartRun(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (!words) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Narrow(words[i]));
  LocalFree(words);
  return arguments;
}

void WriteError(std::string_view text) {
  HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(errors, &mode)) {
    WriteToConsole(errors, text);
    return;
  }
  // A pipe or a file gets the UTF-8 bytes, as on any other system.
  DWORD written = 0;
  WriteFile(errors, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace sovaki::cli
