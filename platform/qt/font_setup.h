// The faces the windows and the sheet ask for are the Windows Japanese and
// Latin faces; this maps them to the free faces the package installs.
#pragma once

namespace sovaki::platform {

// Call before the first widget or printer is created.
void InstallFontSubstitutions();

}  // namespace sovaki::platform
