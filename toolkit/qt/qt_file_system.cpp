/*
 * Answers questions about files through Qt, with paths in the local 8-bit encoding both ways.
 */
#include "toolkit/qt/qt_file_system.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace sovaki::toolkit {

bool QtFileSystem::FileExists(const std::string& path) const {
  // False for a directory; a symbolic link is followed to its target.
  return QFileInfo(QString::fromLocal8Bit(path)).isFile();
}

std::string QtFileSystem::FindProgram(const std::string& name) const {
  return QStandardPaths::findExecutable(QString::fromLocal8Bit(name)).toLocal8Bit().toStdString();
}

}  // namespace sovaki::toolkit
