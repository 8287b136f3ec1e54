// An unfilled rectangle: a line of one colour drawn just inside its edges,
// over the controls created before it. The pointer passes through it to
// whatever lies beneath.
#pragma once

#include <QWidget>
#include <cstdint>

#include "toolkit/control.h"

namespace sovaki::toolkit {

class Outline final : public QWidget, public Control {
  Q_OBJECT

 public:
  explicit Outline(QWidget* parent);

  uint32_t Color() const { return color_; }
  void SetColor(uint32_t color);

  // The line's width in twips; it is drawn at least one pixel wide.
  float LineWidth() const { return lineWidth_; }
  void SetLineWidth(float twips);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  uint32_t color_ = 0;
  float lineWidth_ = 15;
};

}  // namespace sovaki::toolkit
