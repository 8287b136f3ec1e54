// What the window's program and the print helper set up alike on their
// application, so that a dialog looks the same from either: the program's
// name and icon, Qt's own dialogs in the desktop's language, and the
// window's face for menus and dialogs.
#pragma once

namespace sovaki::app {

// Call once the application object exists, before the first widget.
void SetUpApplicationLook();

}  // namespace sovaki::app
