// A straight line between two points of its window, in twips.
#pragma once

#include <QWidget>
#include <cstdint>

namespace sovaki::toolkit {

class Line final : public QWidget {
  Q_OBJECT

 public:
  // `widthPixels` is the pen's width; the line lies inside it, below and to
  // the right of the points.
  Line(QWidget* parent, float x1, float y1, float x2, float y2, uint32_t color, int widthPixels);

  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }
  uint32_t Color() const { return color_; }
  int WidthPixels() const { return widthPixels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float x1_, y1_, x2_, y2_;
  uint32_t color_;
  int widthPixels_;
};

}  // namespace sovaki::toolkit
