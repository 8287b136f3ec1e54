// What screen readers learn about our own controls. Labels paint their
// caption themselves, so without an interface of their own they reach the
// accessibility bridge as unnamed fillers; forms shown as dialogs must say
// they are dialogs, whatever window class they are built on.
#pragma once

namespace sovaki::toolkit {

// Installs the interfaces for Label, PaintedLabels, Form, CellGrid, Notice
// and menu items (QAction) once; every constructor of those controls calls
// it, so no caller has to remember it.
void InstallAccessibleInterfaces();

}  // namespace sovaki::toolkit
