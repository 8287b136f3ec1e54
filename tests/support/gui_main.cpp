// The one main of the GUI tests: the application object must exist before
// any widget, font or printer is made, and only once per process. The tests
// are written for Qt's offscreen platform, which needs no display; on
// Windows they run on the system's own platform, whose fonts are the
// system's.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/font_setup.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as the build does) needs no application object.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifndef _WIN32
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  sovaki::platform::InstallFontSubstitutions();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
