#include "platform/qt/cups_client.h"

#include <type_traits>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace sovaki::platform::cups {
namespace {

// The library's C interface (libcups.so.2), as far as it is used here.
struct Library {
  int (*LastError)() = nullptr;  // ipp_status_t
  const char* (*LastErrorString)() = nullptr;
  void (*SetServer)(const char*) = nullptr;
};

const Library& Cups() {
  static const Library library = [] {
    Library l;
#ifndef _WIN32
    // Never closed: Qt's print support holds the same library for the run.
    if (void* handle = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL)) {
      const auto resolve = [handle](const char* name, auto& function) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      };
      resolve("cupsLastError", l.LastError);
      resolve("cupsLastErrorString", l.LastErrorString);
      resolve("cupsSetServer", l.SetServer);
    }
#endif
    return l;
  }();
  return library;
}

// IPP's successful statuses are 0x0000..0x00FF; anything above it
// (informational, redirection, error) leaves the job unprinted for us.
constexpr int kFirstFailure = 0x0100;

}  // namespace

std::string LastError() {
  const Library& cups = Cups();
  if (!cups.LastError || !cups.LastErrorString || cups.LastError() < kFirstFailure) return {};
  const char* text = cups.LastErrorString();
  return text && *text ? text : "CUPS error " + std::to_string(cups.LastError());
}

void UseNoServer() {
  const Library& cups = Cups();
  if (cups.SetServer) cups.SetServer("/nonexistent/sovaki-print-server-bypassed");
}

}  // namespace sovaki::platform::cups
