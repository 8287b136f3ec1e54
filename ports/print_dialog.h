// The print dialog: the user chooses the printer and its settings, which go
// to the printer the dialog is bound to. Cancelling raises
// Error(kCancelError).
#pragma once

#include <cstdint>

namespace sovaki::ports {

// Windows print-dialog flags the callers pass.
inline constexpr uint32_t kPdNoSelection = 0x4;
inline constexpr uint32_t kPdNoPageNums = 0x8;
inline constexpr uint32_t kPdUseDevModeCopiesAndCollate = 0x40000;
inline constexpr uint32_t kPdHidePrintToFile = 0x100000;

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  virtual void ShowPrinter(uint32_t flags) = 0;
};

}  // namespace sovaki::ports
