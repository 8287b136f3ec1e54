// Page Up/Down, Home and the mouse wheel, the ways every calendar steps
// through months and years. Each presses its button, so that at the ends of
// the range they do nothing exactly where the button is disabled.
#include <cstdlib>

#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::ConnectKeys() {
  cmdYokugetu->AddKey(QKeySequence(Qt::Key_PageDown));
  cmdZengetu->AddKey(QKeySequence(Qt::Key_PageUp));
  for (const auto modifier : {Qt::CTRL, Qt::ALT}) {
    cmdYokunen->AddKey(QKeySequence(modifier | Qt::Key_PageDown));
    cmdZennen->AddKey(QKeySequence(modifier | Qt::Key_PageUp));
  }
  cmdKongetu->AddKey(QKeySequence(Qt::Key_Home));
}

void frmSovaki::MouseWheel(int notches, bool control) {
  // Turned towards the user the wheel moves on in time, as a page scrolls on.
  toolkit::CommandButton* step =
      notches < 0 ? (control ? cmdYokunen : cmdYokugetu) : (control ? cmdZennen : cmdZengetu);
  for (int i = std::abs(notches); i > 0; --i) step->click();
}

}  // namespace sovaki
