// A registry held in memory, with keys under HKEY_LOCAL_MACHINE only, that
// answers like advapi32 and counts the keys left open.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "ports/registry.h"

namespace sovaki::fakes {

// SetValue fills keys_, OpenKeyForQuery hands out a number that open_ maps to that key's values,
// QueryValue reads through the number and CloseKey forgets it.
class FakeRegistry final : public ports::Registry {
 public:
  void AddKey(const std::string& key) { keys_[key]; }

  void SetValue(const std::string& key, const std::string& name, std::uint32_t type,
                std::string data) {
    // Makes the key if it is new and replaces a value of the same name, so a test need not call
    // AddKey first.
    keys_[key][name] = Value{type, std::move(data)};
  }

  int OpenKeyCount() const { return static_cast<int>(open_.size()); }

  long OpenKeyForQuery(ports::RegistryRoot root, const std::string& subKey,
                       ports::RegistryKey& key) override {
    const auto found = keys_.find(subKey);
    if (root != ports::kHkeyLocalMachine || found == keys_.end()) {
      return ports::kRegistryNotFound;
    }
    key = nextKey_++;
    // The pointer stays good when more keys are added later, because std::map does not move its
    // elements.
    open_[key] = &found->second;
    return ports::kRegistrySuccess;
  }

  long QueryValue(ports::RegistryKey key, const std::string& valueName, std::uint32_t& type,
                  unsigned char* data, std::uint32_t& size) override {
    const auto opened = open_.find(key);
    if (opened == open_.end()) return ports::kRegistryInvalidHandle;
    const auto found = opened->second->find(valueName);
    if (found == opened->second->end()) return ports::kRegistryNotFound;
    const Value& value = found->second;
    type = value.type;
    const auto needed = static_cast<std::uint32_t>(value.data.size());
    // A value of 1025 bytes for a buffer of 1024 sets type and puts 1025 in size, but leaves data
    // untouched.
    if (needed > size) {
      size = needed;
      return ports::kRegistryMoreData;
    }
    std::memcpy(data, value.data.data(), needed);
    size = needed;
    return ports::kRegistrySuccess;
  }

  long CloseKey(ports::RegistryKey key) override {
    // Closing a key a second time finds nothing to erase and gives the invalid handle error.
    return open_.erase(key) == 1 ? ports::kRegistrySuccess : ports::kRegistryInvalidHandle;
  }

 private:
  struct Value {
    std::uint32_t type;
    std::string data;
  };
  using Values = std::map<std::string, Value>;

  std::map<std::string, Values> keys_;
  std::map<ports::RegistryKey, Values*> open_;
  // Counts up and is not reused, so a closed handle cannot come to mean a key opened later.
  ports::RegistryKey nextKey_ = 0x100;
};

}  // namespace sovaki::fakes
