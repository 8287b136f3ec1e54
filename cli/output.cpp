#include "cli/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace sovaki::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file gets the mode a shell redirection would give it.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

Output::Output(const std::string& path) : path_(path) {
  buffer_.reserve(kBufferSize);
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    isStandardOutput_ = true;
    return;
  }
  struct stat status {};
  const bool exists = stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    fd_ = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    ownsFd_ = true;
    return;
  }
  // A file a shell redirection could not write is not replaced either,
  // although the folder would allow the rename.
  if (exists && access(path.c_str(), W_OK) != 0) Fail(errno);
  // Through a symbolic link the file itself is replaced, not the link.
  target_ = path;
  if (exists) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) target_ = resolved;
  }
  std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  ownsFd_ = true;
  temporary_ = pattern;
  const mode_t mode = exists ? (status.st_mode & 07777) : NewFileMode();
  if (fchmod(fd_, mode) != 0) Fail(errno);
}

Output::~Output() {
  if (ownsFd_) close(fd_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool Output::IsTerminal() const { return isatty(fd_) == 1; }

void Output::Write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferSize) Flush();
  if (text.size() >= kBufferSize) {
    buffer_ = text;
    Flush();
    return;
  }
  buffer_ += text;
}

void Output::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t written = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

void Output::Commit() {
  Flush();
  if (temporary_.empty()) return;
  const int fd = fd_;
  ownsFd_ = false;
  // A file system that is full may say so only when the file is closed.
  if (close(fd) != 0) Fail(errno);
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  temporary_.clear();
}

void Output::Fail(int error) {
  if (isStandardOutput_ && (error == EPIPE || error == EBADF)) throw OutputGone();
  throw OutputError((isStandardOutput_ ? std::string("standard output") : path_) + ": " +
                    std::strerror(error));
}

}  // namespace sovaki::cli
