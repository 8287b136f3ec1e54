// The registry of a system that has none: no key can be opened.
#pragma once

#include "toolkit/registry.h"

namespace sovaki::toolkit {

class NoRegistry final : public Registry {
 public:
  long OpenKeyForQuery(RegistryRoot root, const std::string& subKey, RegistryKey& key) override;
  long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                  unsigned char* data, std::uint32_t& size) override;
  long CloseKey(RegistryKey key) override;
};

}  // namespace sovaki::toolkit
