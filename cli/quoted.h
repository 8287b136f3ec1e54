// An argument as a message shows it: as it is when it holds only letters,
// digits and signs a shell reads as themselves, else quoted ('a b', ''),
// and with control characters written as escapes ($'2026\n', $'\033[2J'),
// so that a message stays one line and never sends the terminal a control
// sequence.
#pragma once

#include <string>
#include <string_view>

namespace sovaki::cli {

std::string Quoted(std::string_view text);

}  // namespace sovaki::cli
