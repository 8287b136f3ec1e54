#include "tests/support/modal.h"

#include <QApplication>
#include <QTimer>

namespace sovaki::testing {
namespace {

// Closes the innermost modal window; its loop ends, and the next timeout
// closes the one beneath it, if any.
void CloseActiveModal() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
    if (modal->isVisible()) modal->hide();  // a window that refuses to close
  }
}

}  // namespace

void RunModal(const std::function<void()>& open, const std::function<void(QWidget*)>& whileOpen) {
  // Timers owned by this frame: neither can fire once the run is over.
  QTimer opened;
  opened.setSingleShot(true);
  bool ran = false;
  QObject::connect(&opened, &QTimer::timeout, [&] {
    ran = true;
    whileOpen(QApplication::activeModalWidget());
    if (::testing::Test::HasFatalFailure()) CloseActiveModal();
  });

  QTimer watchdog;
  bool overran = false;
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    overran = true;
    watchdog.setInterval(100);  // then the windows beneath, one by one
    CloseActiveModal();
  });

  opened.start(0);
  watchdog.start(kModalDeadline);
  open();
  EXPECT_TRUE(ran) << "no modal window came up";
  EXPECT_FALSE(overran) << "a modal window was still open after " << kModalDeadline.count()
                        << " ms and was closed";
}

}  // namespace sovaki::testing
