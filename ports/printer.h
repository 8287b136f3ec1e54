// The printer canvas: a page measured in twips on a scale whose left and top
// edges the caller names, texts drawn one at a time at a current position in
// the current face, size (points) and colour (0x00BBGGRR). The first output
// starts the document and its page; EndDoc sends the page to the printer.
// Every failed operation throws Error.
#pragma once

#include <cstdint>
#include <string>

namespace sovaki::ports {

inline constexpr int16_t kPaperA4 = 9;  // 210 x 297 mm
inline constexpr int16_t kOrientationPortrait = 1;
inline constexpr int16_t kOrientationLandscape = 2;

// GetDeviceCaps index: device pixels from the paper's top edge to the top
// edge of the printable area.
inline constexpr int32_t kPhysicalOffsetY = 113;

class Printer {
 public:
  virtual ~Printer() = default;

  // Transparent text leaves the background beneath it as it is.
  virtual void SetFontTransparent(bool transparent) = 0;
  // Paper and orientation cannot change once the page has begun.
  virtual void SetPaperSize(int16_t paperSize) = 0;
  virtual void SetOrientation(int16_t orientation) = 0;
  virtual void SetForeColor(uint32_t color) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(double points) = 0;

  // The coordinates of the printable area's left and top edges; the unit
  // stays one twip.
  virtual void SetScaleLeft(double twips) = 0;
  virtual void SetScaleTop(double twips) = 0;

  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double twips) = 0;
  virtual void SetCurrentY(double twips) = 0;

  // Draws a UTF-8 text with the top-left corner of its line at the current
  // position. With endLine the position then moves to the scale's left edge,
  // one line down; without it, right past the text.
  virtual void Print(const std::string& text, bool endLine) = 0;
  virtual void EndDoc() = 0;
  // Throws away the document begun, so that nothing of it reaches the
  // printer; the way out of a failed run, so it never fails itself.
  virtual void Abort() noexcept = 0;

  // The device context, for GetDeviceCaps.
  virtual int32_t hDC() = 0;
  virtual double TwipsPerPixelY() const = 0;
  // The Windows query on the printer's device context; 0 for an index the
  // printer does not answer or a handle that is not its own.
  virtual int32_t GetDeviceCaps(int32_t hdc, int32_t index) = 0;
};

}  // namespace sovaki::ports
