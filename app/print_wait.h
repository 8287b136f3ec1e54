// The small wait the window shows while the print system is being asked:
// modal to the window, which still repaints, with one button to give up.
#pragma once

#include <QDialog>

namespace sovaki::app {

class PrintWait final : public QDialog {
  Q_OBJECT

 public:
  // Rejected (the button, Escape or its close box) when the user gives up.
  explicit PrintWait(QWidget* owner);
};

}  // namespace sovaki::app
