// The output of one run: standard output, or the file named by -o, written
// as a shell redirection would write it but whole or not at all.
//
// A regular file is written as a temporary file beside it and renamed over it
// at Commit, so that a failed run leaves no partial file and the old file
// stays as it was. On POSIX systems the new file gets the old one's owner,
// group and mode; a symbolic link, also one that points nowhere yet, is
// followed to the file it names; and where a rename could not keep what a
// redirection keeps (a file with other hard links, an owner this user may
// not give a file to, a folder this user may not create in), the file is
// written in place as a redirection writes it. Anything else (a device such
// as /dev/full or NUL, a FIFO or pipe, a terminal or console, standard output
// whatever it is) is written directly. Writes are buffered and go out in
// large pieces, as the same bytes on every system: "\n" stays "\n".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/output_target.h"
#include "cli/sink.h"

namespace sovaki::cli {

class Output final : public Sink {
 public:
  // "-" is standard output. Throws OutputError.
  explicit Output(const std::string& path);
  ~Output() override;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // A terminal that shows colour escapes (OutputTarget::TakesColor).
  bool TakesColor() const;
  // The terminal's width in columns; 0 when the output is no terminal.
  int TerminalColumns() const;
  void Write(std::string_view text) override;
  // Flushes and, for a regular file, puts the file in its place. Throws
  // OutputError or OutputGone.
  void Commit();

 private:
  void Flush();

  std::unique_ptr<OutputTarget> target_;
  std::string buffer_;
};

}  // namespace sovaki::cli
