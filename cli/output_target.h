// Where the bytes of an Output go, the part of it that differs between
// systems (output_target_posix.cpp, output_target_windows.cpp).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sovaki::cli {

// A write, create or rename failed; what() is the one line to show: the
// file and the system's reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reader of standard output went away (`| head`): the run ends quietly,
// as other command-line tools do.
class OutputGone : public std::exception {};

class OutputTarget {
 public:
  virtual ~OutputTarget() = default;

  // A terminal that shows colour escapes: on POSIX systems one whose TERM
  // names a kind other than dumb, on Windows a console that takes
  // virtual-terminal sequences.
  virtual bool TakesColor() const = 0;
  // The terminal's width in columns; 0 when the output is no terminal.
  virtual int TerminalColumns() const = 0;
  // Writes all of `bytes`. Throws OutputError or OutputGone.
  virtual void Write(std::string_view bytes) = 0;
  // Closes the output and, for a regular file, puts the file in its place.
  // Throws OutputError or OutputGone.
  virtual void Commit() = 0;
};

// "-" is standard output. Throws OutputError.
std::unique_ptr<OutputTarget> OpenOutputTarget(const std::string& path);

}  // namespace sovaki::cli
