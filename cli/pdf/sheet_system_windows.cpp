#include <windows.h>

#include <QBuffer>
#include <algorithm>
#include <cstring>

#include "cli/pdf/sheet_system.h"
#include "cli/process.h"

namespace sovaki::cli::sheet {

// sovaki-cal.exe hands its own standard handles on; a closed standard
// output arrives as no handle at all. Nothing here writes to the handles
// behind this program's back, so they are used as they are.
bool SetUpStreams(bool& outputClosed) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  outputClosed = output == nullptr || output == INVALID_HANDLE_VALUE;
  return true;
}

void WriteMessage(std::string_view text) { WriteError(text); }

// Qt on Windows makes no folder as it starts.
void KeepQtFromMakingFolders() {}

// On Windows the faces are the system's, which only the windows platform
// finds; it shows no window unless asked to.
const char* QtPlatform() { return "windows"; }

// A buffer in the process's memory.
struct SheetMemory::Room {
  QBuffer buffer;
};

SheetMemory::SheetMemory() : room_(std::make_unique<Room>()) {}

SheetMemory::~SheetMemory() = default;

bool SheetMemory::Open() { return room_->buffer.open(QIODevice::WriteOnly); }

QIODevice& SheetMemory::Device() { return room_->buffer; }

int64_t SheetMemory::Close() {
  room_->buffer.close();
  return room_->buffer.data().size();
}

int64_t SheetMemory::Read(int64_t offset, char* data, std::size_t size) {
  const QByteArray& bytes = room_->buffer.data();
  if (offset < 0 || offset >= bytes.size()) return 0;
  const auto count = std::min<int64_t>(static_cast<int64_t>(size), bytes.size() - offset);
  std::memcpy(data, bytes.constData() + offset, static_cast<std::size_t>(count));
  return count;
}

}  // namespace sovaki::cli::sheet
