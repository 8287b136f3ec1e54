// The file a regular output is written into before it replaces the old one:
// beside the target under a short name of its own, so that a target name
// of any valid length still leaves room, and removed again however the run
// ends without putting it in place, by SIGINT, SIGTERM or SIGHUP as well.
#pragma once

#include <string>

namespace sovaki::cli {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes the file in `folder`: its descriptor, or -1 with errno set. One
  // temporary file at a time, for the signal handlers know only one name.
  int Create(const std::string& folder);
  // Puts the file in the place of `target`; false with errno set.
  bool RenameTo(const std::string& target);
  // Removes the file, if there is one.
  void Remove();

 private:
  bool exists_ = false;
};

}  // namespace sovaki::cli
