// Qt's standard dialogs remember things between runs: the colour dialog its
// custom colours, the file dialog its history, places and view, all in the
// user's "QtProject" settings file, read back on the next run. The program
// keeps no settings, so their memory must stay in the process.
#pragma once

namespace sovaki {

// Call before the first dialog is made. Custom colours still last for the
// run, since the colour dialog keeps them in the process as well.
void KeepDialogMemoryInProcess();

}  // namespace sovaki
