#include "about/sys_info.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string_view>

#include "ports/error.h"

namespace sovaki {
namespace {

// Room for a value of 1023 bytes and the zero byte that ends it.
constexpr std::uint32_t kValueBufferSize = 1024;

// The number of an invalid argument to a run-time operation, here cutting a
// text before a zero byte it does not contain.
constexpr int kInvalidProcedureCall = 5;

constexpr char kToolPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kToolPathValue[] = "PATH";
constexpr char kToolFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kToolFolderValue[] = "MSINFO";
constexpr char kToolFileName[] = "\\MSINFO32.EXE";

// A system-information program, and the desktop it belongs to (nullptr:
// any desktop).
struct FallbackProgram {
  const char* name;
  const char* desktop;
};

#ifdef _WIN32
// Windows names its tool in the registry; nothing else is tried there.
constexpr std::array<FallbackProgram, 0> kFallbackPrograms{};
#else
// Systems without a registry: programs that show a system overview in a
// window of their own when started without arguments, in order of
// preference; first the desktop's own information centre where it has one
// (GNOME's settings open on no such page without arguments).
constexpr std::array kFallbackPrograms{
    FallbackProgram{"kinfocenter", "KDE"}, FallbackProgram{"hardinfo2", nullptr},
    FallbackProgram{"hardinfo", nullptr},  FallbackProgram{"cpu-x", nullptr},
    FallbackProgram{"lshw-gtk", nullptr},
};
#endif

constexpr char kUnavailableText[] = "現時点ではｼｽﾃﾑ情報を使用できません";
constexpr char kTitle[] = "Sovaki";

// Closes an opened key on every way out of the function that opened it.
class OpenedKey {
 public:
  OpenedKey(ports::Registry& registry, ports::RegistryKey key) : registry_(registry), key_(key) {}
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;
  ~OpenedKey() { registry_.CloseKey(key_); }

  ports::RegistryKey Get() const { return key_; }

 private:
  ports::Registry& registry_;
  ports::RegistryKey key_;
};

// Whether the colon-separated desktop names (XDG_CURRENT_DESKTOP) name
// `desktop`.
bool RunsUnder(std::string_view desktops, std::string_view desktop) {
  while (!desktops.empty()) {
    const std::size_t end = std::min(desktops.find(':'), desktops.size());
    if (desktops.substr(0, end) == desktop) return true;
    desktops.remove_prefix(std::min(end + 1, desktops.size()));
  }
  return false;
}

// The first well-known system-information program of this desktop on the
// search path, or "".
std::string FindFallbackProgram(const SysInfoServices& services) {
  for (const FallbackProgram& program : kFallbackPrograms) {
    if (program.desktop != nullptr && !RunsUnder(services.Desktop, program.desktop)) continue;
    std::string path = services.FileSystem.FindProgram(program.name);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace

bool GetKeyValue(ports::Registry& registry, ports::RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
  ports::RegistryKey key = 0;
  if (registry.OpenKeyForQuery(KeyRoot, KeyName, key) != ports::kRegistrySuccess) {
    KeyVal.clear();
    return false;
  }
  const OpenedKey opened(registry, key);

  std::array<unsigned char, kValueBufferSize> buffer{};
  std::uint32_t size = kValueBufferSize;
  std::uint32_t type = 0;
  if (registry.QueryValue(opened.Get(), SubKeyRef, type, buffer.data(), size) !=
      ports::kRegistrySuccess) {
    KeyVal.clear();
    return false;
  }

  // The bytes stay in the system's 8-bit code page (the ANSI code page on
  // Windows, the locale's encoding elsewhere); whoever shows or opens the
  // text converts it from there.
  const auto end = std::find(buffer.begin(), buffer.end(), 0);
  if (end == buffer.end()) {
    throw ports::Error(kInvalidProcedureCall, "registry value '" + SubKeyRef + "' has no end");
  }
  const std::string text(buffer.begin(), end);

  switch (type) {
    case ports::kRegSz:
      KeyVal = text;
      break;
    case ports::kRegDword:
      KeyVal = std::to_string(std::uint32_t{buffer[0]} | std::uint32_t{buffer[1]} << 8 |
                              std::uint32_t{buffer[2]} << 16 | std::uint32_t{buffer[3]} << 24);
      break;
    default:
      // A value of another type holds no path the launcher could start:
      // counted as not found, so that the next look-up is tried.
      return false;
  }
  return true;
}

void StartSysInfo(const SysInfoServices& services) {
  try {
    std::string path;
    if (GetKeyValue(services.Registry, ports::kHkeyLocalMachine, kToolPathKey, kToolPathValue,
                    path)) {
      services.Starter.Start(path);
      return;
    }
    if (GetKeyValue(services.Registry, ports::kHkeyLocalMachine, kToolFolderKey, kToolFolderValue,
                    path)) {
      path += kToolFileName;
      if (services.FileSystem.FileExists(path)) {
        services.Starter.Start(path);
        return;
      }
    } else if (const std::string fallback = FindFallbackProgram(services); !fallback.empty()) {
      services.Starter.Start(fallback);
      return;
    }
  } catch (const std::exception&) {
    // Whatever failed, the user learns only that the tool is not available.
  }
  services.MessageBox.Show(kUnavailableText, kTitle);
}

}  // namespace sovaki
