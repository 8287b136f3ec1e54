// The real file system.
#pragma once

#include "toolkit/file_system.h"

namespace sovaki::toolkit {

class QtFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override;
  std::string FindProgram(const std::string& name) const override;
};

}  // namespace sovaki::toolkit
