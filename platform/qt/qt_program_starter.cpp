#include "platform/qt/qt_program_starter.h"

#include "ports/error.h"

#ifdef _WIN32
#include <QProcess>
#include <QString>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace sovaki::platform {

// The program is executed directly, never through a shell, so nothing in the
// path is interpreted. A detached process is not our child: nothing waits for
// it and it outlives us. Its window and focus are the program's own and the
// window system's, as for any program started from the desktop.
#ifdef _WIN32
void QtProgramStarter::Start(const std::string& path) {
  if (path.empty() || !QProcess::startDetached(QString::fromLocal8Bit(path), {})) {
    throw ports::Error(ports::kFileNotFound, "cannot start program '" + path + "'");
  }
}
#else
// The path goes to the system as the bytes it is, so a program in a folder
// whose name is no valid text still starts. A first child starts the
// program in a session of its own and ends at once; the program, orphaned,
// belongs to the system. A failed exec reports its error through a pipe
// that a successful one closes.
void QtProgramStarter::Start(const std::string& path) {
  int report[2];
  if (path.empty() || pipe2(report, O_CLOEXEC) != 0) {
    throw ports::Error(ports::kFileNotFound, "cannot start program '" + path + "'");
  }
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    // Between fork and exec only async-signal-safe calls.
    setsid();
    const pid_t program = fork();
    if (program > 0) _exit(0);
    if (program == 0) execv(path.c_str(), argv);
    const int error = errno;  // the second fork or the exec failed
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  ssize_t got = -1;
  if (child > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    do {
      got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
  }
  close(report[0]);
  if (got != 0) throw ports::Error(ports::kFileNotFound, "cannot start program '" + path + "'");
}
#endif

}  // namespace sovaki::platform
