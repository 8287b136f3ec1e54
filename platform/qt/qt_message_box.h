// Messages as modal Qt message boxes over a parent window.
#pragma once

#include "ports/message_box.h"

class QWidget;

namespace sovaki::platform {

class QtMessageBox final : public ports::MessageBox {
 public:
  // `parent` may be null: the box is then modal to the whole application.
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

  void Show(const std::string& text, const std::string& title) override;

 private:
  QWidget* parent_;
};

}  // namespace sovaki::platform
