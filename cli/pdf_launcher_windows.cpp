// On Windows no program replaces another: sovaki-cal-pdf.exe runs as a child
// on this run's standard handles, and this run ends with its status.
#include <windows.h>

#include <cstdlib>

#include "cli/pdf_launcher.h"
#include "cli/windows_text.h"

namespace sovaki::cli {
namespace {

std::wstring OwnFolder() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// `word` as the child's CommandLineToArgvW reads it back: in quotes, with
// the backslashes before a quote, or before the closing one, doubled.
std::wstring Quoted(const std::wstring& word) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

}  // namespace

std::string RunPdfProgram(int16_t year, const ViewOptions& options, const std::string& output) {
  const std::wstring program = OwnFolder() + L"\\sovaki-cal-pdf.exe";
  std::wstring line = Quoted(program) + L" " + std::to_wstring(year) + L" " +
                      std::to_wstring(options.WeekdayMode) +
                      (options.ShowHolidays ? L" 1 " : L" 0 ") + Quoted(Widen(output));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &child)) {
    return "cannot start sovaki-cal-pdf.exe: " + SystemMessage(GetLastError());
  }
  CloseHandle(child.hThread);
  // Ctrl+C reaches the child on the same console; this run waits for the
  // child's own end to pass its status on.
  SetConsoleCtrlHandler(nullptr, TRUE);
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = EXIT_FAILURE;
  GetExitCodeProcess(child.hProcess, &status);
  std::exit(static_cast<int>(status));
}

}  // namespace sovaki::cli
