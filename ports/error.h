// A failed toolkit operation. Callers that expect failures catch it around the
// whole procedure and decide by the error's number.
#pragma once

#include <stdexcept>
#include <string>

namespace sovaki::ports {

// An invalid property value, such as a negative width.
inline constexpr int kInvalidPropertyValue = 380;
// The user cancelled a common dialog.
inline constexpr int kCancelError = 32755;
// The operation is not possible in the object's present state (for example
// sizing a minimised window).
inline constexpr int kInvalidInCurrentState = 387;
// A device (printer, program) failed.
inline constexpr int kDeviceError = 482;
// A file or program was not found.
inline constexpr int kFileNotFound = 53;

class Error : public std::runtime_error {
 public:
  Error(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace sovaki::ports
