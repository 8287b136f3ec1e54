// The print and About commands of the main window: the sheet is of the year
// shown, in the mode shown, and nothing in the window changes; the About
// box comes up modally over the window, anew on every showing.
#include <QApplication>

#include "about/frm_sovaki_about.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/modal.h"

namespace sovaki::testing {
namespace {

using PrintAndAboutTest = WindowTest;

TEST_F(PrintAndAboutTest, PrintsTheYearShownAndChangesNothing) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  w.mnuNiti->Action().trigger();
  w.cmdYokunen->click();
  w.mnuPrintItem->Action().trigger();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);

  const std::vector<std::tuple<int16_t, int16_t, bool>> expected = {{2025, 1, false},
                                                                    {2025, 1, false}};
  EXPECT_EQ(printed_, expected);
  EXPECT_EQ(w.State().CurYear, 2025);
  EXPECT_EQ(w.State().CurMonth, 5);
  EXPECT_EQ(w.State().WeekdayMode, 1);
  EXPECT_EQ(w.lblNen->Caption(), "2025");
  EXPECT_EQ(w.lblGetu->Caption(), "5");
}

TEST_F(PrintAndAboutTest, AboutBoxIsModalOverTheWindowOnEveryShowing) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  for (int showing = 0; showing < 2; ++showing) {
    bool seen = false;
    WhileModal<frmSovakiAbout>([&] { w.mnuVerItem->Action().trigger(); },
                               [&](frmSovakiAbout& about) {
                                 EXPECT_EQ(about.parentWidget(), &w);
                                 EXPECT_EQ(about.lblVersion->Caption(), "Version " SOVAKI_VERSION);
                                 seen = true;
                                 about.cmdOK->click();
                               });
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
}  // namespace sovaki::testing
