// The Windows registry through advapi32's ANSI calls.
#pragma once

#include "ports/registry.h"

namespace sovaki::platform {

// Holds no state: an open key lives only in the caller's RegistryKey, so each successful
// OpenKeyForQuery needs one CloseKey, after the last QueryValue on that key.
class WindowsRegistry final : public ports::Registry {
 public:
  long OpenKeyForQuery(ports::RegistryRoot root, const std::string& subKey,
                       ports::RegistryKey& key) override;
  long QueryValue(ports::RegistryKey key, const std::string& valueName, std::uint32_t& type,
                  unsigned char* data, std::uint32_t& size) override;
  long CloseKey(ports::RegistryKey key) override;
};

}  // namespace sovaki::platform
