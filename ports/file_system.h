// Questions about files, behind an interface so that tests can decide which
// files exist.
#pragma once

#include <string>

namespace sovaki::ports {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether `path` names an existing file (a folder does not count). Paths
  // are in the system's 8-bit code page.
  virtual bool FileExists(const std::string& path) const = 0;

  // The full path of the executable `name` found on the search path (PATH),
  // or "" when there is none.
  virtual std::string FindProgram(const std::string& name) const = 0;
};

}  // namespace sovaki::ports
