// The Windows registry through advapi32's ANSI calls.
#pragma once

#include "toolkit/registry.h"

namespace sovaki::toolkit {

// Text passes in the process's ANSI code page, so characters outside it cannot be represented.
class WindowsRegistry final : public Registry {
 public:
  long OpenKeyForQuery(RegistryRoot root, const std::string& subKey, RegistryKey& key) override;
  long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                  unsigned char* data, std::uint32_t& size) override;
  // Each key opened by OpenKeyForQuery needs this call once its values are read.
  long CloseKey(RegistryKey key) override;
};

}  // namespace sovaki::toolkit
