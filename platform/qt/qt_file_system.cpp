#include "platform/qt/qt_file_system.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sovaki::platform {
namespace {

#ifndef _WIN32
bool IsExecutableFile(const std::string& path) {
  // stat follows links, so a dangling link or a loop of links fails here.
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}
#endif

}  // namespace

QtFileSystem::QtFileSystem(std::string searchPath) : searchPath_(std::move(searchPath)) {}

std::string QtFileSystem::ProcessSearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

bool QtFileSystem::FileExists(const std::string& path) const {
  return QFileInfo(QString::fromLocal8Bit(path)).isFile();
}

#ifdef _WIN32
std::string QtFileSystem::FindProgram(const std::string& name) const {
  const QStringList folders =
      QString::fromLocal8Bit(searchPath_).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  return QStandardPaths::findExecutable(QString::fromLocal8Bit(name), folders)
      .toLocal8Bit()
      .toStdString();
}
#else
// The path stays in bytes from PATH to the program's start: a folder whose
// name is no valid text in the locale's encoding still finds its program.
std::string QtFileSystem::FindProgram(const std::string& name) const {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  std::string_view rest = searchPath_;
  while (true) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    const std::string_view folder = rest.substr(0, end);
    // An empty or relative entry names the current folder or one below it:
    // whatever program lies there would be started, so such entries count
    // for nothing.
    if (folder.starts_with('/')) {
      std::string candidate(folder);
      if (!candidate.ends_with('/')) candidate += '/';
      candidate += name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (end == rest.size()) return {};
    rest.remove_prefix(end + 1);
  }
}
#endif

}  // namespace sovaki::platform
