// The texts of -h/--help and --version.
#pragma once

#include <string_view>

namespace sovaki::cli {

extern const std::string_view kHelpText;
extern const std::string_view kVersionText;
// The second line of every usage message.
extern const std::string_view kUsageHint;

}  // namespace sovaki::cli
