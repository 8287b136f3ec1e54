// The running system's name for itself, for the About box's platform line.
#pragma once

#include <QString>

#include "ports/registry.h"

namespace sovaki {

// Windows's product name as its registry holds it ("Windows 10 Pro"), with
// the version Windows 11 leaves unchanged there mended by its build number;
// on a system without that value, Qt's name of the system ("Debian
// GNU/Linux 12 (bookworm)").
QString SystemName(ports::Registry& registry);

}  // namespace sovaki
