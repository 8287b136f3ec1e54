#include "platform/qt/no_registry.h"

#include "platform/system_registry.h"

namespace sovaki::platform {

long NoRegistry::OpenKeyForQuery(ports::RegistryRoot, const std::string&, ports::RegistryKey&) {
  return ports::kRegistryNotFound;
}

// No key is ever opened, so every key handed in is foreign.
long NoRegistry::QueryValue(ports::RegistryKey, const std::string&, std::uint32_t&, unsigned char*,
                            std::uint32_t&) {
  return ports::kRegistryInvalidHandle;
}

long NoRegistry::CloseKey(ports::RegistryKey) { return ports::kRegistryInvalidHandle; }

std::unique_ptr<ports::Registry> CreateSystemRegistry() { return std::make_unique<NoRegistry>(); }

}  // namespace sovaki::platform
