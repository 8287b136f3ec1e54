/*
 * Checks how GetKeyValue turns a stored registry value into text, what it gives back when it
 * cannot, and that it leaves no key open. Each row of the table fills a fresh FakeRegistry, calls
 * GetKeyValue once and compares the result, the output string and the count of open keys. A value
 * that fills the buffer without a zero has its own test, since it throws instead of returning
 * false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "about/sys_info.h"
#include "ports/error.h"
#include "tests/about/fake_registry.h"

namespace sovaki {
namespace {

using namespace std::string_literals;

constexpr char kKey[] = "SOFTWARE\\Sovaki\\Test";
constexpr char kValue[] = "Value";
constexpr std::uint32_t kRegNone = 0;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;

struct Stored {
  std::uint32_t type;
  std::string data;
};

TEST(GetKeyValueTest, ReadsTheValueByItsTypeAndClosesTheKey) {
  // With the closing zero added these take 1024 and 1025 bytes: the first is read, the second is
  // refused.
  const std::string text1023(1023, 'a');
  const std::string text1024(1024, 'b');
  // Numbers are stored low byte first and read as unsigned: the bytes 78 56 34 12 are 0x12345678,
  // which gives 305419896.
  const struct {
    const char* name;
    bool keyExists;
    std::optional<Stored> stored;
    bool result;
    std::string keyVal;
  } kCases[] = {
      {"string", true, Stored{ports::kRegSz, "C:\\Tools\\msinfo32.exe\0"s}, true,
       "C:\\Tools\\msinfo32.exe"},
      {"string cut at its first zero", true, Stored{ports::kRegSz, "abc\0def\0"s}, true, "abc"},
      {"string stored without its zero", true, Stored{ports::kRegSz, "abc"}, true, "abc"},
      {"string of 1023 bytes", true, Stored{ports::kRegSz, text1023 + '\0'}, true, text1023},
      {"string of 1024 bytes", true, Stored{ports::kRegSz, text1024 + '\0'}, false, ""},
      {"number", true, Stored{ports::kRegDword, "\x78\x56\x34\x12"s}, true, "305419896"},
      {"number with the top bit set", true, Stored{ports::kRegDword, "\xff\xff\xff\xff"s}, true,
       "4294967295"},
      {"expandable string", true, Stored{kRegExpandSz, "%SystemRoot%\0"s}, false, "before"},
      {"binary", true, Stored{kRegBinary, "C:\\x.exe\0"s}, false, "before"},
      {"no type", true, Stored{kRegNone, ""}, false, "before"},
      {"missing value", true, std::nullopt, false, ""},
      {"missing key", false, std::nullopt, false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fakes::FakeRegistry registry;
    if (c.keyExists) registry.AddKey(kKey);
    if (c.stored) registry.SetValue(kKey, kValue, c.stored->type, c.stored->data);
    // A start text tells an output that was emptied (missing or too long) from one left alone
    // (another type).
    std::string keyVal = "before";

    EXPECT_EQ(GetKeyValue(registry, ports::kHkeyLocalMachine, kKey, kValue, keyVal), c.result);
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(registry.OpenKeyCount(), 0);
  }
}

TEST(GetKeyValueTest, ValueFillingTheBufferWithoutAZeroIsAnErrorAndClosesTheKey) {
  fakes::FakeRegistry registry;
  // Just fits the buffer, leaving no room for a zero.
  registry.SetValue(kKey, kValue, ports::kRegSz, std::string(1024, 'c'));
  std::string keyVal;

  EXPECT_THROW(GetKeyValue(registry, ports::kHkeyLocalMachine, kKey, kValue, keyVal), ports::Error);
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

}  // namespace
}  // namespace sovaki
