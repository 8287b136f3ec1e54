// The output of one run: standard output, or the file named by -o, written
// as a shell redirection would write it but whole or not at all.
//
// A regular file is written as a temporary file beside it and renamed over it
// at Commit, so that a failed run leaves no partial file and the old file
// stays as it was; the new file gets the old one's owner, group and mode. A
// symbolic link, also one that points nowhere yet, is followed to the file it
// names. Where a rename could not keep what a redirection keeps (a file with
// other hard links, an owner this user may not give a file to, a folder this
// user may not create in), the file is written in place as a redirection
// writes it. Anything else (a device such as /dev/full, a FIFO, a terminal,
// standard output whatever it is) is written directly. Writes are buffered
// and go out in large pieces.
#pragma once

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/sink.h"
#include "cli/temporary_file.h"

namespace sovaki::cli {

// A write, create or rename failed; what() is the one line to show: the
// file and the system's reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reader of standard output went away (`| head`): the run ends quietly,
// as other Unix tools do.
class OutputGone : public std::exception {};

class Output final : public Sink {
 public:
  // "-" is standard output. Throws OutputError.
  explicit Output(const std::string& path);
  ~Output() override;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  bool IsTerminal() const;
  // The terminal's width in columns; 0 when the output is no terminal.
  int TerminalColumns() const;
  void Write(std::string_view text) override;
  // Flushes and, for a regular file, puts the file in its place. Throws
  // OutputError or OutputGone.
  void Commit();

 private:
  // Starts the temporary file for `file`, which exists with `old` unless
  // `old` is null; false where it must be written in place instead.
  bool OpenTemporary(const std::string& file, const struct stat* old);
  void Flush();
  [[noreturn]] void Fail(int error);

  std::string path_;  // as the user named it, for messages
  int fd_ = -1;
  bool ownsFd_ = false;
  bool isStandardOutput_ = false;
  std::string target_;  // the regular file the temporary one replaces
  TemporaryFile temporary_;
  std::string buffer_;
};

}  // namespace sovaki::cli
