// Read-only access to the system registry, shaped like the three advapi32
// calls it stands for, so that code written against it reads like the calls
// and can be run against a fake.
#pragma once

#include <cstdint>
#include <string>

namespace sovaki::ports {

// A predefined root key; its value is the one Windows gives it (a 32-bit
// handle).
using RegistryRoot = std::uint32_t;
// A key opened under a root.
using RegistryKey = std::uintptr_t;

inline constexpr RegistryRoot kHkeyLocalMachine = 0x80000002;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;

// Results of the calls: 0 is success, anything else a failure.
inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryNotFound = 2;
inline constexpr long kRegistryInvalidHandle = 6;
// The value's data do not fit the buffer.
inline constexpr long kRegistryMoreData = 234;

class Registry {
 public:
  virtual ~Registry() = default;

  // Opens `subKey` under `root` with the right to query values and nothing
  // more. Names are in the system's 8-bit code page.
  virtual long OpenKeyForQuery(RegistryRoot root, const std::string& subKey, RegistryKey& key) = 0;

  // Copies the data of `valueName` into `data`, which holds `size` bytes, and
  // sets `type` and `size` to the value's type and data size.
  virtual long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                          unsigned char* data, std::uint32_t& size) = 0;

  virtual long CloseKey(RegistryKey key) = 0;
};

}  // namespace sovaki::ports
