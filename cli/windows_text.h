// Text between sovaki-cal's UTF-8 and the UTF-16 of Windows' wide-character
// calls, and the system's own words for an error.
#pragma once

#include <string>
#include <string_view>

namespace sovaki::cli {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The system's message for `error` (a GetLastError number) in the user's
// language, on one line.
std::string SystemMessage(unsigned long error);

// Writes `utf8` to `console` (a console's HANDLE) as its characters, which
// a console shows whatever its code page; false, with GetLastError set,
// when a write fails. `utf8` must end on a whole character.
bool WriteToConsole(void* console, std::string_view utf8);

}  // namespace sovaki::cli
