// Qt's colour dialog as the program opens it.
#include "platform/qt/qt_color_dialog.h"

#include <gtest/gtest.h>

#include <QColorDialog>

#include "ports/error.h"
#include "tests/support/modal.h"

namespace sovaki::platform {
namespace {

TEST(QtColorDialogTest, OpensOnTheGivenColourAndConfirmingAtOnceKeepsIt) {
  const struct {
    // Red is in the lowest byte: 0x00D4F4FF splits into blue D4, green F4 and red FF, hence
    // QColor(0xFF, 0xF4, 0xD4).
    uint32_t initial;
    QColor shown;
  } kCases[] = {
      {0x00D4F4FF, QColor(0xFF, 0xF4, 0xD4)},
      {0x00336699, QColor(0x99, 0x66, 0x33)},
      {0x00FFFFFF, Qt::white},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.initial);
    QtColorDialog dialog;
    // No case uses 0, so a colour that was never returned shows up as a mismatch.
    uint32_t chosen = 0;
    QColor shown;
    testing::WhileModal<QColorDialog>(
        [&] { chosen = dialog.ShowColor(c.initial, ports::kCcFullOpen); },
        [&shown](QColorDialog& open) {
          shown = open.currentColor();
          open.accept();
        });
    EXPECT_EQ(chosen, c.initial);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(QtColorDialogTest, CancellingRaisesTheCancelError) {
  QtColorDialog dialog;
  int error = 0;
  testing::WhileModal<QColorDialog>(
      [&] {
        // Caught inside the callback, so the error's number can be kept for the check after the
        // dialog closes.
        try {
          dialog.ShowColor(0x00D4F4FF, ports::kCcFullOpen);
        } catch (const ports::Error& e) {
          error = e.Number();
        }
      },
      [](QColorDialog& open) {
        // Another colour is picked first, so cancelling is tested with a changed choice pending.
        open.setCurrentColor(Qt::black);
        open.reject();
      });
  EXPECT_EQ(error, ports::kCancelError);
}

}  // namespace
}  // namespace sovaki::platform
