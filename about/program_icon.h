// The program's icon, shown by both windows; made once, on first use.
#pragma once

#include <QIcon>

namespace sovaki {

QIcon ProgramIcon();

}  // namespace sovaki
