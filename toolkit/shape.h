// A filled rectangle without a border.
#pragma once

#include <QWidget>
#include <cstdint>

#include "toolkit/control.h"

namespace sovaki::toolkit {

class Shape final : public QWidget, public Control {
  Q_OBJECT

 public:
  Shape(QWidget* parent, uint32_t fillColor);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  uint32_t fillColor_;
};

}  // namespace sovaki::toolkit
