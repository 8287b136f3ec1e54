#include "cli/temporary_file_windows.h"

#include <windows.h>

#include <mutex>

namespace sovaki::cli {
namespace {

constexpr int kMostNamesTried = 100;

// What the console's handler reads. It runs on a thread of its own, so the
// name and the file change together under the lock.
std::mutex temporaryLock;
std::wstring temporaryPath;
bool handlerInstalled = false;

BOOL WINAPI RemoveOnInterrupt(DWORD) {
  const std::lock_guard held(temporaryLock);
  // The handle may still be open: the file goes when the process ends it.
  if (!temporaryPath.empty()) DeleteFileW(temporaryPath.c_str());
  temporaryPath.clear();
  // The run ends as Windows' own handler ends it, and under Wine too,
  // whose own would end it with status 0.
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

// The part of `target` up to its file name: its folder with the separator,
// a drive such as "C:", or nothing for a name in the current folder.
std::wstring FolderPart(const std::wstring& target) {
  const std::size_t end = target.find_last_of(L"\\/:");
  return end == std::wstring::npos ? std::wstring() : target.substr(0, end + 1);
}

}  // namespace

TemporaryFile::~TemporaryFile() { Remove(); }

void* TemporaryFile::Create(const std::wstring& target) {
  const std::wstring folder = FolderPart(target);
  // Names from a counter that starts somewhere of this run's own.
  unsigned long number = GetCurrentProcessId() * 7919UL + GetTickCount();
  for (int attempt = 0; attempt < kMostNamesTried; ++attempt, ++number) {
    wchar_t name[32];
    swprintf(name, sizeof name / sizeof name[0], L".sovaki-cal-%06lx", number & 0xFFFFFFUL);
    const std::lock_guard held(temporaryLock);
    const std::wstring path = folder + name;
    // Shared for deleting, so that the handler can remove it while open.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      temporaryPath = path;
      exists_ = true;
      if (!handlerInstalled) handlerInstalled = SetConsoleCtrlHandler(RemoveOnInterrupt, TRUE);
      return file;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

bool TemporaryFile::RenameTo(const std::wstring& target) {
  const std::lock_guard held(temporaryLock);
  if (temporaryPath.empty()) {
    SetLastError(ERROR_OPERATION_ABORTED);
    return false;
  }
  if (!MoveFileExW(temporaryPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return false;
  }
  temporaryPath.clear();
  exists_ = false;
  return true;
}

void TemporaryFile::Remove() {
  if (!exists_) return;
  const std::lock_guard held(temporaryLock);
  const DWORD error = GetLastError();
  if (!temporaryPath.empty()) DeleteFileW(temporaryPath.c_str());
  SetLastError(error);
  temporaryPath.clear();
  exists_ = false;
}

}  // namespace sovaki::cli
