// The About box names the running system: Windows by the product name in
// its registry, mended for Windows 11; any other system as Qt names it.
#include "about/system_name.h"

#include <gtest/gtest.h>

#include <QSysInfo>
#include <string>

#include "tests/about/fake_registry.h"

namespace sovaki {
namespace {

constexpr char kVersionKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr std::uint32_t kRegBinary = 3;

TEST(SystemNameTest, WindowsIsNamedByItsRegistryAndQtNamesAnyOtherSystem) {
  // Asked of Qt at run time, so the expected name is right on whichever system runs the test.
  const std::string pretty = QSysInfo::prettyProductName().toStdString();
  // Build 19045 leaves "Windows 10 Pro" alone, while 22000 and 22631 turn the 10 into 11. With no
  // build number the name stays as stored, and names without "Windows 10" are kept. An empty or
  // missing product name, or one that is not a string, gives way to Qt's name.
  const struct {
    const char* product;  // nullptr: no such value
    std::uint32_t productType;
    const char* build;
    std::string expected;
  } kCases[] = {
      {"Windows 10 Pro", ports::kRegSz, "19045", "Windows 10 Pro"},
      {"Windows 10 Pro", ports::kRegSz, "22631", "Windows 11 Pro"},
      {"Windows 10 Home", ports::kRegSz, "22000", "Windows 11 Home"},
      {"Windows 10 Enterprise", ports::kRegSz, nullptr, "Windows 10 Enterprise"},
      {"Microsoft Windows 7", ports::kRegSz, "7601", "Microsoft Windows 7"},
      {"Windows Server 2022 Standard", ports::kRegSz, "20348", "Windows Server 2022 Standard"},
      {"", ports::kRegSz, "19045", pretty},
      {"Windows 10 Pro", kRegBinary, "19045", pretty},
      {nullptr, ports::kRegSz, "19045", pretty},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.product ? c.product : "(none)");
    fakes::FakeRegistry registry;
    registry.AddKey(kVersionKey);
    // Stored without a closing zero, which a value shorter than the buffer does not need.
    if (c.product) registry.SetValue(kVersionKey, "ProductName", c.productType, c.product);
    if (c.build) registry.SetValue(kVersionKey, "CurrentBuildNumber", ports::kRegSz, c.build);
    EXPECT_EQ(SystemName(registry).toStdString(), c.expected);
    EXPECT_EQ(registry.OpenKeyCount(), 0);
  }
}

TEST(SystemNameTest, WithoutTheKeyOrWithAValueThatHasNoEndQtNamesTheSystem) {
  const std::string pretty = QSysInfo::prettyProductName().toStdString();
  // Holds no keys at all, so opening the version key fails.
  fakes::FakeRegistry none;
  EXPECT_EQ(SystemName(none).toStdString(), pretty);

  fakes::FakeRegistry endless;
  // GetKeyValue throws for a value like this one. SystemName must still return a name and leave no
  // key open.
  endless.SetValue(kVersionKey, "ProductName", ports::kRegSz, std::string(1024, 'W'));
  EXPECT_EQ(SystemName(endless).toStdString(), pretty);
  EXPECT_EQ(endless.OpenKeyCount(), 0);
}

}  // namespace
}  // namespace sovaki
