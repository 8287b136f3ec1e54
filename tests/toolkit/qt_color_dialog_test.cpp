// Qt's colour dialog as the program opens it.
#include "toolkit/qt/qt_color_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <functional>

#include "toolkit/error.h"

namespace sovaki::toolkit {
namespace {

// Runs `act` on the colour dialog once it is shown.
void WhenShown(std::function<void(QColorDialog&)> act) {
  // ShowColor does not return until the dialog closes, so this must be called before it: the timer
  // fires inside the dialog's own event loop.
  QTimer::singleShot(0, [act = std::move(act)] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return QCoreApplication::exit(1);  // ends whatever loop runs
    act(*dialog);
  });
}

TEST(QtColorDialogTest, OpensOnTheGivenColourAndConfirmingAtOnceKeepsIt) {
  const struct {
    // Red is the low byte: 0x00336699 opens as red 0x99, green 0x66, blue 0x33.
    uint32_t initial;
    QColor shown;
  } kCases[] = {
      {0x00D4F4FF, QColor(0xFF, 0xF4, 0xD4)},
      {0x00336699, QColor(0x99, 0x66, 0x33)},
      {0x00FFFFFF, Qt::white},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.initial);
    QColor shown;
    WhenShown([&shown](QColorDialog& dialog) {
      shown = dialog.currentColor();
      dialog.accept();
    });
    QtColorDialog dialog;
    EXPECT_EQ(dialog.ShowColor(c.initial, kCcFullOpen), c.initial);
    // The returned value alone would not show red and blue swapped on the way in and back again on
    // the way out.
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(QtColorDialogTest, CancellingRaisesTheCancelError) {
  WhenShown([](QColorDialog& dialog) {
    // A different colour is picked first, so that cancelling has a choice to discard.
    dialog.setCurrentColor(Qt::black);
    dialog.reject();
  });
  QtColorDialog dialog;
  try {
    dialog.ShowColor(0x00D4F4FF, kCcFullOpen);
    // Reached only if ShowColor returns instead of throwing.
    ADD_FAILURE() << "no error raised";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), kCancelError);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
