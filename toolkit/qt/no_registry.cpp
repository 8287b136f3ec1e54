#include "toolkit/qt/no_registry.h"

namespace sovaki::toolkit {

long NoRegistry::OpenKeyForQuery(RegistryRoot, const std::string&, RegistryKey&) {
  return kRegistryNotFound;
}

// No key is ever opened, so every key handed in is foreign.
long NoRegistry::QueryValue(RegistryKey, const std::string&, std::uint32_t&, unsigned char*,
                            std::uint32_t&) {
  return kRegistryInvalidHandle;
}

long NoRegistry::CloseKey(RegistryKey) { return kRegistryInvalidHandle; }

std::unique_ptr<Registry> CreateSystemRegistry() { return std::make_unique<NoRegistry>(); }

}  // namespace sovaki::toolkit
