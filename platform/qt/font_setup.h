// The faces the windows and the sheet ask for are the Windows Japanese and
// Latin faces; this maps them to the faces the system has in their place.
#pragma once

namespace sovaki::platform {

// Call before the first widget or printer is created.
void InstallFontSubstitutions();

}  // namespace sovaki::platform
