// GetKeyValue against a registry that answers whatever the input says: any
// result codes, any value type, data of any length with and without zero
// bytes, a reported size that need not be the truth, and a buffer scribbled
// on when the data do not fit. The registry fills every byte it is told the
// buffer holds, so the sanitizers catch a buffer smaller than claimed, as
// they catch any read outside it; the checks catch a key left open or closed
// twice and a value read otherwise than its type says.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "about/sys_info.h"
#include "ports/error.h"

namespace {

using namespace sovaki;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

constexpr ports::RegistryKey kOpenedKey = 0x1234;

long PickResult(FuzzedDataProvider& input) {
  constexpr long kResults[] = {ports::kRegistrySuccess, ports::kRegistryNotFound,
                               ports::kRegistryInvalidHandle, ports::kRegistryMoreData};
  const auto i = input.ConsumeIntegralInRange<size_t>(0, std::size(kResults));
  return i < std::size(kResults) ? kResults[i] : input.ConsumeIntegral<long>();
}

class FuzzedRegistry final : public ports::Registry {
 public:
  explicit FuzzedRegistry(FuzzedDataProvider& input) : input_(input) {}

  long OpenKeyForQuery(ports::RegistryRoot, const std::string&, ports::RegistryKey& key) override {
    Require(!opened_, "a key opened twice");
    opened_ = true;
    openResult_ = PickResult(input_);
    // On failure the key may hold anything.
    key = openResult_ == ports::kRegistrySuccess ? kOpenedKey
                                                 : input_.ConsumeIntegral<ports::RegistryKey>();
    return openResult_;
  }

  long QueryValue(ports::RegistryKey key, const std::string&, std::uint32_t& type,
                  unsigned char* data, std::uint32_t& size) override {
    Require(openResult_ == ports::kRegistrySuccess && key == kOpenedKey && closes_ == 0,
            "a value queried on a key not open");
    Require(!queried_, "a value queried twice");
    queried_ = true;

    const std::uint32_t capacity = size;
    Require(capacity == 1024, "a buffer other than room for 1023 bytes and a zero");
    // The input's bytes, then as many copies of one byte as the length asks
    // for: long values, such as one without any zero, come cheap.
    const auto length = input_.ConsumeIntegralInRange<size_t>(0, 2 * std::size_t{capacity} + 2);
    const auto fill = input_.ConsumeIntegral<unsigned char>();
    std::vector<unsigned char> value = input_.ConsumeBytes<unsigned char>(length);
    value.resize(length, fill);
    const bool fits = value.size() <= capacity;
    // A true registry reports data that do not fit; a false one may say
    // anything.
    queryResult_ = input_.ConsumeBool() && !fits ? ports::kRegistryMoreData : PickResult(input_);

    type = input_.ConsumeBool() ? input_.ConsumeIntegral<std::uint32_t>()
                                : input_.PickValueInArray({ports::kRegSz, ports::kRegDword});
    if (queryResult_ == ports::kRegistrySuccess || input_.ConsumeBool()) {
      std::copy_n(value.begin(), std::min<std::size_t>(value.size(), capacity), data);
    } else {
      std::memset(data, input_.ConsumeIntegral<unsigned char>(), capacity);
    }
    buffer_.assign(data, data + capacity);
    type_ = type;
    size = input_.ConsumeBool() ? static_cast<std::uint32_t>(value.size())
                                : input_.ConsumeIntegral<std::uint32_t>();
    return queryResult_;
  }

  long CloseKey(ports::RegistryKey key) override {
    Require(openResult_ == ports::kRegistrySuccess && key == kOpenedKey,
            "a key closed that was not opened");
    ++closes_;
    return ports::kRegistrySuccess;
  }

  bool Opened() const { return openResult_ == ports::kRegistrySuccess; }
  bool Queried() const { return queried_; }
  long QueryResult() const { return queryResult_; }
  int Closes() const { return closes_; }
  // The buffer as the query left it, and the type it reported.
  const std::vector<unsigned char>& Buffer() const { return buffer_; }
  std::uint32_t Type() const { return type_; }

 private:
  FuzzedDataProvider& input_;
  bool opened_ = false;
  long openResult_ = -1;
  bool queried_ = false;
  long queryResult_ = -1;
  int closes_ = 0;
  std::vector<unsigned char> buffer_;
  std::uint32_t type_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string before = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 8));
  FuzzedRegistry registry(input);
  std::string keyVal = before;

  bool result = false;
  bool threw = false;
  try {
    result = GetKeyValue(registry, ports::kHkeyLocalMachine, "SOFTWARE\\Sovaki", "Value", keyVal);
  } catch (const ports::Error&) {
    threw = true;
  }

  Require(registry.Closes() == (registry.Opened() ? 1 : 0), "an opened key not closed once");
  if (!registry.Opened() || registry.QueryResult() != ports::kRegistrySuccess) {
    Require(!threw && !result && keyVal.empty(), "a failed look-up not reported as failed");
    return 0;
  }

  // A value is read only after a successful query, up to its first zero.
  const std::vector<unsigned char>& buffer = registry.Buffer();
  const auto zero = std::find(buffer.begin(), buffer.end(), 0);
  if (zero == buffer.end()) {
    Require(threw && keyVal == before, "a value without an end not refused");
    return 0;
  }
  switch (registry.Type()) {
    case ports::kRegSz:
      Require(!threw && result, "a readable value refused");
      Require(keyVal == std::string(buffer.begin(), zero), "a string misread");
      break;
    case ports::kRegDword:
      Require(!threw && result, "a readable value refused");
      Require(keyVal == std::to_string(buffer[0] | buffer[1] << 8 | buffer[2] << 16 |
                                       std::uint32_t{buffer[3]} << 24),
              "a number misread");
      break;
    default:
      Require(!threw && !result, "a value of another type counted as found");
      Require(keyVal == before, "a value of another type changed the text");
      break;
  }
  return 0;
}
