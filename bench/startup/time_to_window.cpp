// Starts a program and reports how long it takes until its first top-level
// window is mapped, how long until the first frame is painted into it, and
// its memory once it has settled: resident, and private dirty. The map alone
// says little: a window is mapped before a single pixel of it is drawn, and
// programs differ in what they do between the two. The first paint is seen
// through the X DAMAGE extension on the root window, which reports every
// drawing into any window of the screen. Resident memory counts every
// library page the program touched, so it moves with what else runs; the
// private dirty pages are what the program wrote of its own (heap, stacks,
// data, relocations), which no other process shares and which stays the
// same whatever else runs. Run inside an X server:
//   time_to_window SETTLE_MS PROGRAM [ARGS...]
// Prints: "<ms to the map> <ms to the first painted frame> <resident kB>
// <private dirty kB>".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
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

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

bool Overlaps(const Box& window, const XRectangle& area) {
  return area.x < window.x + window.width && window.x < area.x + area.width &&
         area.y < window.y + window.height && window.y < area.y + area.height;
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
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "time_to_window: the X server has no DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  // Map notifications of the root's children: every new top-level window.
  XSelectInput(display, root, SubstructureNotifyMask);
  // Every drawing anywhere on the screen, one rectangle at a time, so that
  // the one into the new window can be told from the rest.
  XDamageCreate(display, root, XDamageReportRawRectangles);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const auto since = [start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
    std::fprintf(stderr, "time_to_window: cannot start %s\n", argv[2]);
    return 2;
  }

  double mappedMs = -1;
  double paintedMs = -1;
  Box window;
  while (paintedMs < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (mappedMs < 0 && event.type == MapNotify && !event.xmap.override_redirect) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 1 &&
          attributes.height > 1) {
        mappedMs = since();
        window = {attributes.x, attributes.y, attributes.width, attributes.height};
      }
    } else if (mappedMs >= 0 && event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (Overlaps(window, damage.area)) paintedMs = since();
    }
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long rss = KilobytesOf(pid, "status", "VmRSS");
  // The sum over all mappings, which smaps_rollup adds up for us.
  const long privateDirty = KilobytesOf(pid, "smaps_rollup", "Private_Dirty");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %.1f %ld %ld\n", mappedMs, paintedMs, rss, privateDirty);
  return 0;
}
