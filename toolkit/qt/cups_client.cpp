#include "toolkit/qt/cups_client.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace sovaki::toolkit::cups {
namespace {

// The library's C interface (libcups.so.2), as far as it is used here.
struct Library {
  int (*LastError)() = nullptr;  // ipp_status_t
  const char* (*LastErrorString)() = nullptr;
  const char* (*Server)() = nullptr;
  int (*Port)() = nullptr;
  void (*SetServer)(const char*) = nullptr;
};

template <typename Function>
void Resolve(void* handle, const char* name, Function& function) {
#ifndef _WIN32
  function = reinterpret_cast<Function>(dlsym(handle, name));
#endif
}

const Library& Cups() {
  static const Library library = [] {
    Library l;
#ifndef _WIN32
    // Never closed: Qt's print support holds the same library for the run.
    if (void* handle = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL)) {
      Resolve(handle, "cupsLastError", l.LastError);
      Resolve(handle, "cupsLastErrorString", l.LastErrorString);
      Resolve(handle, "cupsServer", l.Server);
      Resolve(handle, "ippPort", l.Port);
      Resolve(handle, "cupsSetServer", l.SetServer);
    }
#endif
    return l;
  }();
  return library;
}

// Status codes from 0x0100 on are redirections and errors.
constexpr int kFirstFailure = 0x0100;

}  // namespace

std::string LastError() {
  const Library& cups = Cups();
  if (!cups.LastError || !cups.LastErrorString || cups.LastError() < kFirstFailure) return {};
  const char* text = cups.LastErrorString();
  return text && *text ? text : "CUPS error " + std::to_string(cups.LastError());
}

std::optional<Server> DefaultServer() {
  const Library& cups = Cups();
  if (!cups.Server || !cups.Port) return std::nullopt;
  const char* host = cups.Server();
  if (!host || !*host) return std::nullopt;
  return Server{host, cups.Port()};
}

void UseServer(const char* server) {
  const Library& cups = Cups();
  if (cups.SetServer) cups.SetServer(server);
}

}  // namespace sovaki::toolkit::cups
