/*
 * Converts text between UTF-8 and UTF-16, and builds error messages and console output on those
 * two conversions.
 */
#include "cli/windows_text.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace sovaki::cli {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The calls take an int length; every text here is far shorter.
  const int size = static_cast<int>(utf8.size());
  // The first call has no buffer and only returns the length needed; the second fills a string of
  // that size. With an explicit length no terminator is needed or counted.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string SystemMessage(unsigned long error) {
  wchar_t* text = nullptr;
  // No arguments are passed, so inserts such as %1 are left as they stand.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return "error " + std::to_string(error);
  std::wstring message(text, length);
  LocalFree(text);
  // The messages end in a line break, some have one inside.
  for (wchar_t& c : message) {
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  // "Denied.\r\n" has become "Denied." and two spaces, which are cut here. For a text of spaces
  // alone npos + 1 is 0, and all of it goes.
  message.erase(message.find_last_not_of(L' ') + 1);
  return Narrow(message);
}

bool WriteToConsole(void* console, std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    // A call takes at most INT_MAX units and may write fewer than asked, so the loop goes on from
    // the count it reports.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, INT_MAX));
    if (!WriteConsoleW(console, wide.data() + done, piece, &written, nullptr)) return false;
    done += written;
  }
  return true;
}

}  // namespace sovaki::cli
