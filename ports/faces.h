// The faces the windows and the year sheet ask for, spelled here alone: the
// Japanese gothic of Windows in its proportional and fixed-pitch forms, the
// vertical-writing variant of the proportional one, and Arial. Where a
// system lacks them, the platform maps these names to free faces.
#pragma once

#include <string_view>

namespace sovaki::ports {

inline constexpr std::string_view kPropGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kVerticalPropGothic = "@ＭＳ Ｐゴシック";
inline constexpr std::string_view kGothic = "ＭＳ ゴシック";
inline constexpr std::string_view kArial = "Arial";

}  // namespace sovaki::ports
