#include "toolkit/qt/qt_color_dialog.h"

#include <QApplication>
#include <QColorDialog>

#include "toolkit/color.h"
#include "toolkit/error.h"

namespace sovaki::toolkit {

uint32_t QtColorDialog::ShowColor(uint32_t initial, uint32_t) {
  // Qt's dialog always shows its custom colours, which is what the full-open
  // flag asks for.
  QColorDialog dialog(ToQColor(initial), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) throw Error(kCancelError, "colour dialog cancelled");
  return FromQColor(dialog.selectedColor());
}

}  // namespace sovaki::toolkit
