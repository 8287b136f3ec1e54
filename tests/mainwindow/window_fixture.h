// A shown main window on the offscreen platform, with a clock set to a given
// day and fake dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <memory>
#include <tuple>
#include <vector>

#include "calendar/calendar.h"
#include "mainwindow/frm_sovaki.h"
#include "tests/about/fake_registry.h"
#include "tests/about/fake_services.h"
#include "tests/mainwindow/fakes.h"
#include "toolkit/twips.h"

namespace sovaki::testing {

// The window's 92 labels. Year, month and the six headings have widgets of
// their own;
inline std::vector<toolkit::Label*> WidgetLabels(frmSovaki& w) {
  std::vector<toolkit::Label*> labels{w.lblNen, w.lblGetu};
  labels.insert(labels.end(), w.lblRY.begin(), w.lblRY.end());
  return labels;
}

// the 42 number and the 42 weekday cells are drawn by one widget.
inline std::vector<toolkit::PaintedLabel*> DayLabels(frmSovaki& w) {
  std::vector<toolkit::PaintedLabel*> labels(w.lblHN.begin(), w.lblHN.end());
  labels.insert(labels.end(), w.lblSY.begin(), w.lblSY.end());
  return labels;
}

class WindowTest : public ::testing::Test {
 protected:
  void Open(CivilDate today) {
    clock_ = std::make_unique<FakeClock>(today);
    auto printYear = [this](int16_t year, const ViewOptions& options) {
      printed_.push_back({year, options.WeekdayMode, options.ShowHolidays});
    };
    window_ = std::make_unique<frmSovaki>(
        MainWindowServices{*clock_, fontDialog_, colorDialog_, printYear, sysInfo_});
    window_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  frmSovaki& Window() { return *window_; }

  // The menu of the menu bar titled `title`, opened and closed again as a
  // user would: a menu holds its items once it has first opened.
  QMenu* OpenedMenu(const QString& title) {
    for (QAction* a : window_->menuBar()->actions()) {
      if (a->text() != title) continue;
      a->menu()->popup(window_->mapToGlobal(QPoint(0, 0)));
      a->menu()->hide();
      return a->menu();
    }
    return nullptr;
  }

  // Sets the inner size, in twips, as a user dragging the frame would.
  void ResizeInner(double widthTwips, double heightTwips) {
    // The menu bar as the window itself counts it: the client widget is
    // sized only when the window's layout next runs.
    const int menu = window_->height() - toolkit::TwipsToPixelsY(window_->ScaleHeight());
    window_->resize(toolkit::TwipsToPixelsX(widthTwips),
                    toolkit::TwipsToPixelsY(heightTwips) + menu);
  }

  std::unique_ptr<FakeClock> clock_;
  FakeFontDialog fontDialog_;
  FakeColorDialog colorDialog_;
  // Year, weekday mode and holidays shown of each print.
  std::vector<std::tuple<int16_t, int16_t, bool>> printed_;
  fakes::FakeRegistry registry_;
  fakes::FakeFileSystem files_;
  fakes::FakeProgramStarter starter_;
  fakes::FakeMessageBox messages_;
  SysInfoServices sysInfo_{registry_, files_, starter_, messages_};
  std::unique_ptr<frmSovaki> window_;
};

// A window that has the keyboard, and keys sent where its focus is.
class KeyboardWindowTest : public WindowTest {
 protected:
  void Open(CivilDate today) {
    WindowTest::Open(today);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &Window(), key, modifiers);
  }
};

}  // namespace sovaki::testing
