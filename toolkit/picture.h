// A picture without a border, sized to its image; it takes no input.
#pragma once

#include <QLabel>

#include "toolkit/control.h"

namespace sovaki::toolkit {

class Picture final : public QLabel, public Control {
  Q_OBJECT

 public:
  Picture(QWidget* parent, const QPixmap& image, float left, float top);
};

}  // namespace sovaki::toolkit
