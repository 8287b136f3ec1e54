#include "cli/output.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "cli/quoted.h"

namespace sovaki::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kMostLinksFollowed = 40;  // as the kernel's own limit

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a redirection to `path` would write: symbolic links followed to
// the end, also to a name that does not exist yet. Empty, with errno set,
// for a loop.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return path;
    link.resize(static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
  }
  errno = ELOOP;
  return {};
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
  const std::string file = FollowLinks(path);
  if (file.empty()) Fail(errno);
  struct stat status {};
  const bool exists = stat(file.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && !S_ISREG(status.st_mode)) {
    fd_ = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    ownsFd_ = true;
    return;
  }
  // A file a shell redirection could not write is not replaced either,
  // although the folder would allow the rename.
  if (exists && access(file.c_str(), W_OK) != 0) Fail(errno);
  if (OpenTemporary(file, exists ? &status : nullptr)) return;
  fd_ = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  ownsFd_ = true;
}

bool Output::OpenTemporary(const std::string& file, const struct stat* old) {
  // Another name of the same file would keep the old text.
  if (old && old->st_nlink > 1) return false;
  fd_ = temporary_.Create(FolderOf(file));
  if (fd_ < 0) {
    // A writable file in a folder this user may not create in.
    if (old && (errno == EACCES || errno == EPERM)) return false;
    Fail(errno);
  }
  ownsFd_ = true;
  target_ = file;
  if (!old) {
    if (fchmod(fd_, NewFileMode()) != 0) Fail(errno);
    return true;
  }
  struct stat made {};
  if (fstat(fd_, &made) != 0) Fail(errno);
  // Only root may give a file to another user; a user who may not gets the
  // file written in place, which also covers a sticky folder's rule that
  // only a file's owner may replace it. The mode follows the owner, for
  // changing the owner clears the set-id bits.
  const bool ownerKept = (made.st_uid == old->st_uid && made.st_gid == old->st_gid) ||
                         fchown(fd_, old->st_uid, old->st_gid) == 0;
  if (!ownerKept) {
    close(fd_);
    ownsFd_ = false;
    temporary_.Remove();
    target_.clear();
    return false;
  }
  if (fchmod(fd_, old->st_mode & 07777) != 0) Fail(errno);
  return true;
}

Output::~Output() {
  if (ownsFd_) close(fd_);
}

bool Output::IsTerminal() const { return isatty(fd_) == 1; }

int Output::TerminalColumns() const {
  struct winsize size {};
  return ioctl(fd_, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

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
  if (!ownsFd_) return;
  ownsFd_ = false;
  // A file system that is full may say so only when the file is closed.
  if (close(fd_) != 0) Fail(errno);
  if (!target_.empty() && !temporary_.RenameTo(target_)) Fail(errno);
}

void Output::Fail(int error) {
  if (isStandardOutput_ && error == EPIPE) throw OutputGone();
  throw OutputError((isStandardOutput_ ? std::string("standard output") : Quoted(path_)) + ": " +
                    std::strerror(error));
}

}  // namespace sovaki::cli
