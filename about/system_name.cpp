#include "about/system_name.h"

#include <QSysInfo>
#include <exception>
#include <string>

#include "about/sys_info.h"

namespace sovaki {
namespace {

constexpr char kVersionKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr char kWindows10[] = "Windows 10";
// The first build of Windows 11, which still calls itself Windows 10 in
// its product name.
constexpr int kFirstWindows11Build = 22000;

std::string Value(ports::Registry& registry, const char* name) {
  std::string value;
  try {
    if (!GetKeyValue(registry, ports::kHkeyLocalMachine, kVersionKey, name, value)) return {};
  } catch (const std::exception&) {
    return {};  // a value with no end names nothing
  }
  return value;
}

}  // namespace

QString SystemName(ports::Registry& registry) {
  std::string product = Value(registry, "ProductName");
  if (product.empty()) return QSysInfo::prettyProductName();
  if (product.starts_with(kWindows10)) {
    const QString build = QString::fromStdString(Value(registry, "CurrentBuildNumber"));
    if (build.toInt() >= kFirstWindows11Build)
      product.replace(0, sizeof kWindows10 - 1, "Windows 11");
  }
  return QString::fromLocal8Bit(product);
}

}  // namespace sovaki
