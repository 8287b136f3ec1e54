// The output of one run: standard output, or the file named by -o.
//
// A regular file is written as a temporary file beside it and renamed over it
// at Commit, so that a failed run leaves no partial file and the old file
// stays as it was. Anything else (a device such as /dev/full, a FIFO, a
// terminal, standard output whatever it is) is written directly and never
// replaced. Writes are buffered and go out in large pieces.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/sink.h"

namespace sovaki::cli {

// A write, create or rename failed; what() is the one line to show: the
// file and the system's reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard output was closed or its reader went away (`| head`): the run
// ends quietly, as other Unix tools do.
class OutputGone : public std::exception {};

class Output final : public Sink {
 public:
  // "-" is standard output. Throws OutputError.
  explicit Output(const std::string& path);
  ~Output() override;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  bool IsTerminal() const;
  void Write(std::string_view text) override;
  // Flushes and, for a regular file, puts the file in its place. Throws
  // OutputError or OutputGone.
  void Commit();

 private:
  void Flush();
  [[noreturn]] void Fail(int error);

  std::string path_;  // as the user named it, for messages
  int fd_ = -1;
  bool ownsFd_ = false;
  bool isStandardOutput_ = false;
  std::string target_;     // the regular file renamed over at Commit
  std::string temporary_;  // its temporary sibling while writing
  std::string buffer_;
};

}  // namespace sovaki::cli
