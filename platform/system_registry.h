// The running system's registry, from whichever platform the program is
// built for.
#pragma once

#include <memory>

#include "ports/registry.h"

namespace sovaki::platform {

// On a system without a registry, a registry in which no key exists.
std::unique_ptr<ports::Registry> CreateSystemRegistry();

}  // namespace sovaki::platform
