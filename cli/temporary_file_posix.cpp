#include "cli/temporary_file_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

namespace sovaki::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::string_view kNamePattern = "/.sovaki-cal-XXXXXX";

// What the handlers read: plain storage, written only while the signals are
// blocked, so that a handler never sees a name half made.
char temporaryPath[PATH_MAX];
volatile std::sig_atomic_t temporaryExists = 0;
struct sigaction previousActions[std::size(kSignals)];

extern "C" void RemoveAndEnd(int signal) {
  if (temporaryExists) unlink(temporaryPath);
  // Ends the run as the signal would have, with its status.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

// Holds the three signals back while the name and the file change together.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

void InstallHandlers() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previousActions[i]);
    // A signal the caller ignores (nohup, a background job) stays ignored.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(kSignals[i], &action, nullptr);
  }
}

void RestoreHandlers() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previousActions[i], nullptr);
  }
}

}  // namespace

TemporaryFile::~TemporaryFile() { Remove(); }

int TemporaryFile::Create(const std::string& folder) {
  if (folder.size() + kNamePattern.size() >= sizeof temporaryPath) {
    errno = ENAMETOOLONG;
    return -1;
  }
  const SignalsHeld held;
  std::memcpy(temporaryPath, folder.data(), folder.size());
  std::memcpy(temporaryPath + folder.size(), kNamePattern.data(), kNamePattern.size());
  temporaryPath[folder.size() + kNamePattern.size()] = '\0';
  const int fd = mkostemp(temporaryPath, O_CLOEXEC);
  if (fd < 0) return -1;
  InstallHandlers();
  temporaryExists = 1;
  exists_ = true;
  return fd;
}

bool TemporaryFile::RenameTo(const std::string& target) {
  const SignalsHeld held;
  if (rename(temporaryPath, target.c_str()) != 0) return false;
  temporaryExists = 0;
  exists_ = false;
  RestoreHandlers();
  return true;
}

void TemporaryFile::Remove() {
  if (!exists_) return;
  const SignalsHeld held;
  const int error = errno;
  unlink(temporaryPath);
  errno = error;
  temporaryExists = 0;
  exists_ = false;
  RestoreHandlers();
}

}  // namespace sovaki::cli
