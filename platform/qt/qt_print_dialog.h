// The print dialog on Qt's standard print dialog, bound to a QtPrinter.
#pragma once

#include "ports/print_dialog.h"

class QWidget;

namespace sovaki::platform {

class QtPrinter;

class QtPrintDialog final : public ports::PrintDialog {
 public:
  QtPrintDialog(QtPrinter& printer, QWidget* owner) : printer_(printer), owner_(owner) {}
  void ShowPrinter(uint32_t flags) override;

 private:
  QtPrinter& printer_;
  QWidget* owner_;
};

}  // namespace sovaki::platform
