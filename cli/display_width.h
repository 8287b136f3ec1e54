// Terminal columns of UTF-8 text: East Asian wide and fullwidth characters
// (the day labels, the Japanese weekday names, 年 and 月) take two columns,
// everything else one, and ANSI escape sequences none.
#pragma once

#include <string>
#include <string_view>

namespace sovaki::cli {

int DisplayWidth(std::string_view utf8);

// `text` with blanks after it up to `width` columns.
std::string PadRight(std::string_view text, int width);
// `text` with blanks on both sides up to `width` columns, the odd blank on
// the right.
std::string Centre(std::string_view text, int width);

}  // namespace sovaki::cli
