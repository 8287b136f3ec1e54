// Place and size of a control in twips. The values are kept exactly as
// assigned (single precision, fractions included); the widget follows in
// whole pixels.
#pragma once

#include <QRect>

class QWidget;

namespace sovaki::toolkit {

// A rectangle in twips.
struct Rect {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

class Control {
 public:
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  Rect Bounds() const { return {left_, top_, width_, height_}; }

  void SetLeft(float twips);
  void SetTop(float twips);
  // A negative width or height is an invalid property value (error 380).
  void SetWidth(float twips);
  void SetHeight(float twips);
  // Left, Top, Width and Height in that order.
  void SetBounds(float left, float top, float width, float height);
  void SetBounds(const Rect& bounds);

  // The bounds in whole pixels of the parent. Edges are rounded rather than
  // sizes, so that neighbours that touch in twips also touch in pixels.
  QRect PixelBounds() const;

 protected:
  explicit Control(QWidget& widget) : widget_(&widget) {}
  // A control with no widget of its own, drawn by another.
  Control() = default;
  virtual ~Control() = default;

 private:
  // Follows a change of the bounds: the widget moves, or a control with no
  // widget tells what draws it.
  virtual void Place();

  QWidget* widget_ = nullptr;
  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
};

}  // namespace sovaki::toolkit
