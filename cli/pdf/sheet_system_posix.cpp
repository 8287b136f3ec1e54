#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>

#include "cli/pdf/sheet_system.h"

namespace sovaki::cli::sheet {
namespace {

// Where this program's own one-line messages go: standard error as it was
// given. The descriptor 2 itself is pointed at /dev/null, for the libraries
// write there as they like (fontconfig's "Fontconfig error" lines, one for
// each face it looks up).
int messages = STDERR_FILENO;

}  // namespace

bool SetUpStreams(bool& outputClosed) {
  // A standard stream started closed would hand its number to the first file
  // opened here (the sheet's memory file, a font), and "-o -" would then write
  // into it; it is held by /dev/null, and a closed standard output reported.
  outputClosed = fcntl(STDOUT_FILENO, F_GETFD) < 0;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd) return false;
  }
  messages = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (messages < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) return false;
  close(null);
  return true;
}

void WriteMessage(std::string_view text) {
  dprintf(messages, "%.*s", static_cast<int>(text.size()), text.data());
}

// Qt looks for a Flatpak's marker in the runtime folder as it starts, and
// makes that folder (from XDG_RUNTIME_DIR, else under TMPDIR) where it is
// missing. Nothing here needs it: both name places where no folder can be
// made, and the notes about that are dropped.
void KeepQtFromMakingFolders() {
  setenv("XDG_RUNTIME_DIR", "/dev/null/none", 1);
  setenv("TMPDIR", "/dev/null", 1);
}

// The offscreen platform needs no display and finds the faces through
// fontconfig as the window's platform does.
const char* QtPlatform() { return "offscreen"; }

// An anonymous memory file.
struct SheetMemory::Room {
  int fd = -1;
  QFile file;
};

SheetMemory::SheetMemory() : room_(std::make_unique<Room>()) {}

SheetMemory::~SheetMemory() {
  if (room_->fd >= 0) close(room_->fd);
}

bool SheetMemory::Open() {
  room_->fd = memfd_create("sovaki-sheet", MFD_CLOEXEC);
  return room_->fd >= 0 &&
         room_->file.open(room_->fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

QIODevice& SheetMemory::Device() { return room_->file; }

int64_t SheetMemory::Close() {
  room_->file.close();
  struct stat status {};
  if (fstat(room_->fd, &status) != 0) return -1;
  return status.st_size;
}

int64_t SheetMemory::Read(int64_t offset, char* data, std::size_t size) {
  return pread(room_->fd, data, size, static_cast<off_t>(offset));
}

}  // namespace sovaki::cli::sheet
