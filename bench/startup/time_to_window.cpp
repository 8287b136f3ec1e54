// Starts a program and reports how long it takes until its first top-level
// window is mapped, and its memory once it has settled: resident, and
// private dirty. Resident memory counts every library page the program
// touched, so it moves with what else runs; the private dirty pages are what
// the program wrote of its own (heap, stacks, data, relocations), which no
// other process shares and which stays the same whatever else runs. Run
// inside an X server: time_to_window SETTLE_MS PROGRAM [ARGS...]
// Prints: "<milliseconds to the window> <resident kB> <private dirty kB>".
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

// The kB of the line "FIELD: N kB" in a file of /proc/PID, or -1.
long KilobytesOf(pid_t pid, const char* file, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  const std::string prefix = field + ":";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: time_to_window SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "time_to_window: no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  // Map notifications of the root's children: every new top-level window.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
    std::fprintf(stderr, "time_to_window: cannot start %s\n", argv[2]);
    return 2;
  }

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 1 &&
        attributes.height > 1) {
      break;
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long rss = KilobytesOf(pid, "status", "VmRSS");
  // The sum over all mappings, which smaps_rollup adds up for us.
  const long privateDirty = KilobytesOf(pid, "smaps_rollup", "Private_Dirty");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %ld %ld\n", ms, rss, privateDirty);
  return 0;
}
