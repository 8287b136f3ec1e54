// What differs between systems for the sheet's program: its standard
// streams, where its own messages go, the platform Qt starts on, and the
// memory the sheet is drawn into (sheet_system_posix.cpp,
// sheet_system_windows.cpp).
#pragma once

#include <QIODevice>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace sovaki::cli::sheet {

// Readies the standard streams before anything opens a file, and tells
// whether standard output was closed at the start; false when the streams
// cannot be readied.
bool SetUpStreams(bool& outputClosed);

// Writes `text`, UTF-8, where this program's own messages go: standard error
// as it was given.
void WriteMessage(std::string_view text);

// Keeps Qt from making folders of its own as it starts.
void KeepQtFromMakingFolders();

// The Qt platform that draws without showing a window and finds the faces
// the window would find.
const char* QtPlatform();

// Room in memory for the sheet: drawn into Device(), then read back.
class SheetMemory {
 public:
  SheetMemory();
  ~SheetMemory();
  SheetMemory(const SheetMemory&) = delete;
  SheetMemory& operator=(const SheetMemory&) = delete;

  // False when there is no room.
  bool Open();
  QIODevice& Device();
  // Ends the drawing and gives the sheet's size in bytes, -1 when it cannot
  // be known.
  int64_t Close();
  // Reads up to `size` bytes from `offset`; the count read, <= 0 on failure.
  int64_t Read(int64_t offset, char* data, std::size_t size);

 private:
  struct Room;
  std::unique_ptr<Room> room_;
};

}  // namespace sovaki::cli::sheet
