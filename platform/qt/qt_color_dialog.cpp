#include "platform/qt/qt_color_dialog.h"

#include <QApplication>
#include <QColorDialog>

#include "ports/error.h"
#include "toolkit/qt_color.h"

namespace sovaki::platform {

uint32_t QtColorDialog::ShowColor(uint32_t initial, uint32_t) {
  // Qt's dialog always shows its custom colours, which is what the full-open
  // flag asks for.
  QColorDialog dialog(toolkit::ToQColor(initial), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted)
    throw ports::Error(ports::kCancelError, "colour dialog cancelled");
  return toolkit::FromQColor(dialog.selectedColor());
}

}  // namespace sovaki::platform
