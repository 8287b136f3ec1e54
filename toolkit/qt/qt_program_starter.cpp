#include "toolkit/qt/qt_program_starter.h"

#include <QProcess>
#include <QString>

#include "toolkit/error.h"

namespace sovaki::toolkit {

// The program is executed directly, never through a shell, so nothing in the
// path is interpreted. A detached process is not our child: nothing waits for
// it and it outlives us. Its window and focus are the program's own and the
// window system's, as for any program started from the desktop.
void QtProgramStarter::Start(const std::string& path) {
  if (path.empty() || !QProcess::startDetached(QString::fromLocal8Bit(path), {})) {
    throw Error(kFileNotFound, "cannot start program '" + path + "'");
  }
}

}  // namespace sovaki::toolkit
