// The real file system.
#pragma once

#include <string>

#include "ports/file_system.h"

namespace sovaki::platform {

class QtFileSystem final : public ports::FileSystem {
 public:
  // Programs are looked for in the folders of `searchPath`, a value of PATH
  // (this process's own when none is given).
  explicit QtFileSystem(std::string searchPath = ProcessSearchPath());

  bool FileExists(const std::string& path) const override;
  // Only absolute folders of the search path are searched, and the path is
  // returned byte for byte as the folder's name and `name` give it.
  std::string FindProgram(const std::string& name) const override;

  static std::string ProcessSearchPath();

 private:
  std::string searchPath_;
};

}  // namespace sovaki::platform
