// The program's icon, shown by both windows.
#pragma once

#include <QIcon>

namespace sovaki {

QIcon ProgramIcon();

}  // namespace sovaki
