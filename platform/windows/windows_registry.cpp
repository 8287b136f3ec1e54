/*
 * Forwards the registry port's calls to advapi32, turning its integer roots and keys into HKEYs
 * and back. Windows result codes pass through unchanged, and the caller carries the key from open
 * through query to close.
 */
#include "platform/windows/windows_registry.h"

#include "platform/system_registry.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace sovaki::platform {
namespace {

// A root is a 32-bit handle that Windows sign-extends to pointer width, as the
// HKEY_* macros do.
HKEY RootHandle(ports::RegistryRoot root) {
  // The cast to signed LONG makes 0x80000002 widen to 0xFFFFFFFF80000002 in a 64-bit build.
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(ports::RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

long WindowsRegistry::OpenKeyForQuery(ports::RegistryRoot root, const std::string& subKey,
                                      ports::RegistryKey& key) {
  HKEY opened = nullptr;
  const LONG result = RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, KEY_QUERY_VALUE, &opened);
  // On failure the caller's key keeps its old value.
  if (result == ERROR_SUCCESS) key = reinterpret_cast<ports::RegistryKey>(opened);
  return result;
}

long WindowsRegistry::QueryValue(ports::RegistryKey key, const std::string& valueName,
                                 std::uint32_t& type, unsigned char* data, std::uint32_t& size) {
  DWORD valueType = 0;
  DWORD dataSize = size;
  const LONG result =
      RegQueryValueExA(KeyHandle(key), valueName.c_str(), nullptr, &valueType, data, &dataSize);
  // Both are written even on failure: with ERROR_MORE_DATA, size becomes the byte count needed.
  type = valueType;
  size = dataSize;
  return result;
}

long WindowsRegistry::CloseKey(ports::RegistryKey key) { return RegCloseKey(KeyHandle(key)); }

std::unique_ptr<ports::Registry> CreateSystemRegistry() {
  return std::make_unique<WindowsRegistry>();
}

}  // namespace sovaki::platform
