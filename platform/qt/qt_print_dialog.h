// The print dialog on Qt's standard print dialog, bound to a QtPrinter.
#pragma once

#include "ports/print_dialog.h"

class QWidget;
class QWindow;

namespace sovaki::platform {

class QtPrinter;

class QtPrintDialog final : public ports::PrintDialog {
 public:
  // The dialog is owned by `owner`, or, with no owner, stands over `over`,
  // a window that may belong to another process.
  QtPrintDialog(QtPrinter& printer, QWidget* owner, QWindow* over = nullptr)
      : printer_(printer), owner_(owner), over_(over) {}
  void ShowPrinter(uint32_t flags) override;

 private:
  QtPrinter& printer_;
  QWidget* owner_;
  QWindow* over_;
};

}  // namespace sovaki::platform
