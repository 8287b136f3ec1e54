/*
 * Stores a control's bounds in twips and hands each real change to Place, which moves the widget
 * in whole pixels. Setting a value already held does nothing.
 */
#include "toolkit/control.h"

#include <QWidget>
#include <string>

#include "ports/error.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {
namespace {

void RequireNotNegative(float twips, const char* property) {
  if (twips < 0) {
    throw ports::Error(ports::kInvalidPropertyValue, std::string("invalid property value: ") +
                                                         property + " " + std::to_string(twips));
  }
}

}  // namespace

void Control::SetLeft(float twips) {
  if (left_ == twips) return;
  left_ = twips;
  Place();
}

void Control::SetTop(float twips) {
  if (top_ == twips) return;
  top_ = twips;
  Place();
}

void Control::SetWidth(float twips) {
  // The check stands before the store, so a rejected width leaves the old one in force.
  RequireNotNegative(twips, "Width");
  if (width_ == twips) return;
  width_ = twips;
  Place();
}

void Control::SetHeight(float twips) {
  RequireNotNegative(twips, "Height");
  if (height_ == twips) return;
  height_ = twips;
  Place();
}

void Control::SetBounds(float left, float top, float width, float height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

void Control::SetBounds(const Rect& bounds) {
  SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

// At 15 twips to the pixel, Left 20 and Width 20 give edges 1 and 3, so 2 pixels; the width
// rounded alone would give 1 and leave a gap before a neighbour at 40.
QRect Control::PixelBounds() const {
  const int x = TwipsToPixelsX(left_);
  const int y = TwipsToPixelsY(top_);
  return {x, y, TwipsToPixelsX(left_ + width_) - x, TwipsToPixelsY(top_ + height_) - y};
}

// widget_ is null for a control that another one draws.
void Control::Place() {
  if (widget_ != nullptr) widget_->setGeometry(PixelBounds());
}

}  // namespace sovaki::toolkit
