// The output on a POSIX system: a file descriptor, and a regular file
// written as a temporary file that is renamed over it.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "cli/output_target.h"
#include "cli/quoted.h"
#include "cli/temporary_file_posix.h"

namespace sovaki::cli {
namespace {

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

class PosixTarget final : public OutputTarget {
 public:
  explicit PosixTarget(const std::string& path);
  ~PosixTarget() override;
  PosixTarget(const PosixTarget&) = delete;
  PosixTarget& operator=(const PosixTarget&) = delete;

  bool TakesColor() const override;
  int TerminalColumns() const override;
  void Write(std::string_view bytes) override;
  void Commit() override;

 private:
  // Starts the temporary file for `file`, which exists with `old` unless
  // `old` is null; false where it must be written in place instead.
  bool OpenTemporary(const std::string& file, const struct stat* old);
  [[noreturn]] void Fail(int error);

  std::string path_;  // as the user named it, for messages
  int fd_ = -1;
  bool ownsFd_ = false;
  bool isStandardOutput_ = false;
  std::string target_;  // the regular file the temporary one replaces
  TemporaryFile temporary_;
};

PosixTarget::PosixTarget(const std::string& path) : path_(path) {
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

bool PosixTarget::OpenTemporary(const std::string& file, const struct stat* old) {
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

PosixTarget::~PosixTarget() {
  if (ownsFd_) close(fd_);
}

bool PosixTarget::TakesColor() const {
  // A terminal that names no kind, or the dumb one, shows escapes as text.
  const char* term = std::getenv("TERM");
  const bool termShowsColor = term && *term && std::string_view(term) != "dumb";
  return isatty(fd_) == 1 && termShowsColor;
}

int PosixTarget::TerminalColumns() const {
  struct winsize size {};
  return ioctl(fd_, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

void PosixTarget::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(written);
  }
}

void PosixTarget::Commit() {
  if (!ownsFd_) return;
  ownsFd_ = false;
  // A file system that is full may say so only when the file is closed.
  if (close(fd_) != 0) Fail(errno);
  if (!target_.empty() && !temporary_.RenameTo(target_)) Fail(errno);
}

void PosixTarget::Fail(int error) {
  if (isStandardOutput_ && error == EPIPE) throw OutputGone();
  throw OutputError((isStandardOutput_ ? std::string("standard output") : Quoted(path_)) + ": " +
                    std::strerror(error));
}

}  // namespace

std::unique_ptr<OutputTarget> OpenOutputTarget(const std::string& path) {
  return std::make_unique<PosixTarget>(path);
}

}  // namespace sovaki::cli
