// The file a regular output is written into before it replaces the old one,
// on Windows: beside the target under a short name of its own, and removed
// again however the run ends without putting it in place, by Ctrl+C,
// Ctrl+Break or the console window's closing as well.
#pragma once

#include <string>

namespace sovaki::cli {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes the file in the folder of `target`: its HANDLE, or
  // INVALID_HANDLE_VALUE with GetLastError set. One temporary file at a
  // time, for the console's handler knows only one name.
  void* Create(const std::wstring& target);
  // Puts the file, closed, in the place of `target`; false with
  // GetLastError set.
  bool RenameTo(const std::wstring& target);
  // Removes the file, if there is one; it must be closed.
  void Remove();

 private:
  bool exists_ = false;
};

}  // namespace sovaki::cli
