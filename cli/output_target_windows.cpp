// The output on Windows: a HANDLE; a console gets the characters through
// WriteConsoleW, anything else the bytes as they are (no "\r\n" for "\n");
// a regular file is written as a temporary file that replaces it.
#include <windows.h>

#include <algorithm>

#include "cli/output_target.h"
#include "cli/quoted.h"
#include "cli/temporary_file_windows.h"
#include "cli/windows_text.h"

namespace sovaki::cli {
namespace {

// The length of `text` without a UTF-8 sequence left incomplete at its end,
// which the console gets with the next write.
std::size_t WholeCharacters(std::string_view text) {
  std::size_t start = text.size();
  // A sequence is at most four bytes: its lead is among the last four.
  for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    start = length > back ? text.size() - back : text.size();
    break;
  }
  return start;
}

class WindowsTarget final : public OutputTarget {
 public:
  explicit WindowsTarget(const std::string& path);
  ~WindowsTarget() override;
  WindowsTarget(const WindowsTarget&) = delete;
  WindowsTarget& operator=(const WindowsTarget&) = delete;

  bool TakesColor() const override { return takesColor_; }
  int TerminalColumns() const override;
  void Write(std::string_view bytes) override;
  void Commit() override;

 private:
  void UseConsole();
  // The console's mode as it was before the run, which the console keeps
  // for the programs after this one.
  void GiveBackConsoleMode();
  void OpenTemporary(const std::wstring& file, bool exists);
  void WriteBytes(std::string_view bytes);
  [[noreturn]] void Fail(DWORD error);

  std::string path_;  // as the user named it, for messages
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool ownsHandle_ = false;
  bool isStandardOutput_ = false;
  bool isConsole_ = false;
  DWORD consoleMode_ = 0;  // as it was, given back at the end
  bool modeChanged_ = false;
  bool takesColor_ = false;
  std::string pending_;  // the start of a character the console has not had
  std::wstring target_;  // the regular file the temporary one replaces
  TemporaryFile temporary_;
};

WindowsTarget::WindowsTarget(const std::string& path) : path_(path) {
  if (path == "-") {
    isStandardOutput_ = true;
    handle_ = GetStdHandle(STD_OUTPUT_HANDLE);
    // A process started without a standard output has none to write.
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) Fail(ERROR_INVALID_HANDLE);
    UseConsole();
    return;
  }
  const std::wstring file = Widen(path);
  // Opened as a redirection would open it, so that a file it could not
  // write (read-only, a folder) is not replaced either.
  HANDLE existing = CreateFileW(file.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (existing == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) Fail(error);
    OpenTemporary(file, false);
    return;
  }
  if (GetFileType(existing) != FILE_TYPE_DISK) {
    // NUL, CON, a named pipe: written directly. A console answers
    // GetConsoleMode only on a handle that may read it too.
    if (GetFileType(existing) == FILE_TYPE_CHAR) {
      HANDLE both = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (both != INVALID_HANDLE_VALUE) {
        CloseHandle(existing);
        existing = both;
      }
    }
    handle_ = existing;
    ownsHandle_ = true;
    UseConsole();
    return;
  }
  CloseHandle(existing);
  // A read-only file is kept, as a redirection keeps it. Asked of the
  // attribute, for Wine run by root opens such a file for writing.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    Fail(ERROR_ACCESS_DENIED);
  }
  OpenTemporary(file, true);
}

void WindowsTarget::UseConsole() {
  isConsole_ = GetConsoleMode(handle_, &consoleMode_) != 0;
  if (!isConsole_) return;
  // Colours are escapes, which a console shows as colours only with
  // virtual-terminal processing, which older ones refuse.
  takesColor_ = SetConsoleMode(handle_, consoleMode_ | ENABLE_PROCESSED_OUTPUT |
                                            ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
  modeChanged_ = takesColor_;
}

void WindowsTarget::GiveBackConsoleMode() {
  if (modeChanged_) SetConsoleMode(handle_, consoleMode_);
  modeChanged_ = false;
}

void WindowsTarget::OpenTemporary(const std::wstring& file, bool exists) {
  handle_ = temporary_.Create(file);
  if (handle_ == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A writable file in a folder this user may not create in is written
    // in place, as a redirection writes it.
    if (!exists || error != ERROR_ACCESS_DENIED) Fail(error);
    handle_ = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) Fail(GetLastError());
    ownsHandle_ = true;
    return;
  }
  ownsHandle_ = true;
  target_ = file;
}

WindowsTarget::~WindowsTarget() {
  GiveBackConsoleMode();
  if (ownsHandle_) CloseHandle(handle_);
}

int WindowsTarget::TerminalColumns() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!isConsole_ || !GetConsoleScreenBufferInfo(handle_, &info)) return 0;
  return info.srWindow.Right - info.srWindow.Left + 1;
}

void WindowsTarget::Write(std::string_view bytes) {
  if (!isConsole_) {
    WriteBytes(bytes);
    return;
  }
  pending_ += bytes;
  const std::size_t whole = WholeCharacters(pending_);
  if (!WriteToConsole(handle_, std::string_view(pending_).substr(0, whole))) Fail(GetLastError());
  pending_.erase(0, whole);
}

void WindowsTarget::WriteBytes(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data() + done, piece, &written, nullptr)) Fail(GetLastError());
    done += written;
  }
}

void WindowsTarget::Commit() {
  // A character cut short at the very end is shown as what it is.
  if (isConsole_ && !pending_.empty() && !WriteToConsole(handle_, pending_)) Fail(GetLastError());
  pending_.clear();
  GiveBackConsoleMode();
  if (!ownsHandle_) return;
  ownsHandle_ = false;
  if (!CloseHandle(handle_)) Fail(GetLastError());
  if (!target_.empty() && !temporary_.RenameTo(target_)) Fail(GetLastError());
}

void WindowsTarget::Fail(DWORD error) {
  // The reader of a pipe went away (Wine says it is not connected).
  if (isStandardOutput_ &&
      (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)) {
    throw OutputGone();
  }
  throw OutputError((isStandardOutput_ ? std::string("standard output") : Quoted(path_)) + ": " +
                    SystemMessage(error));
}

}  // namespace

std::unique_ptr<OutputTarget> OpenOutputTarget(const std::string& path) {
  return std::make_unique<WindowsTarget>(path);
}

}  // namespace sovaki::cli
