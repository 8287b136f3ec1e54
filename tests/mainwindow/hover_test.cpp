// Hover texts appear where the pointer is: for each control with a
// tooltip, the widget Qt sends the pointer to at the control's centre is
// that control (for a day cell, the widget that draws the cells), and a
// tooltip event there shows its text. Clicks on a label with a tooltip
// still reach what lies beneath it.
#include <QApplication>
#include <QHelpEvent>
#include <QSpontaneKeyEvent>
#include <QToolTip>
#include <string>
#include <vector>

#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

using HoverTest = WindowTest;

// The tooltip the user sees after resting the pointer at `global`, empty
// for none: the event goes to the widget under the pointer and on to its
// parents, as the window system delivers it, until one shows a tooltip.
std::string ToolTipAt(const QPoint& global) {
  QWidget* target = QApplication::widgetAt(global);
  if (target == nullptr) return {};
  QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(target, &event);
  if (!event.isAccepted() || !QToolTip::isVisible()) return {};
  return QToolTip::text().toStdString();
}

QPoint CentreOf(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

QPoint CentreOf(const frmSovaki& w, const toolkit::PaintedLabel* cell) {
  return w.Client()->mapToGlobal(cell->PixelBounds().center());
}

TEST_F(HoverTest, EveryTooltipShowsAtItsControl) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  // In every weekday mode: the weekday labels lie over the number cells.
  for (toolkit::MenuItem* mode : {w.mnuNasi, w.mnuNiti, w.mnuEi}) {
    mode->Action().trigger();
    const std::vector<QWidget*> controls{w.cmdKongetu,  w.cmdZennen, w.cmdZengetu, w.cmdYokunen,
                                         w.cmdYokugetu, w.cmdSitiyo, w.lblNen,     w.lblGetu};
    for (QWidget* control : controls) {
      SCOPED_TRACE(control->toolTip().toStdString());
      ASSERT_FALSE(control->toolTip().isEmpty());
      EXPECT_EQ(QApplication::widgetAt(CentreOf(control)), control);
      EXPECT_EQ(ToolTipAt(CentreOf(control)), control->toolTip().toStdString());
    }
    int days = 0;
    for (const toolkit::PaintedLabel* number : w.lblHN) {
      if (number->Caption().empty()) continue;
      ++days;
      SCOPED_TRACE(number->ToolTipText());
      ASSERT_FALSE(number->ToolTipText().empty());
      EXPECT_EQ(QApplication::widgetAt(CentreOf(w, number)), w.dayLabels);
      EXPECT_EQ(ToolTipAt(CentreOf(w, number)), number->ToolTipText());
    }
    EXPECT_EQ(days, 31);
  }
  EXPECT_EQ(ToolTipAt(CentreOf(w.lblNen)), "年");
  EXPECT_EQ(ToolTipAt(CentreOf(w.lblGetu)), "月");
  EXPECT_EQ(ToolTipAt(CentreOf(w, w.lblHN[21])),
            "今日 2026年12月20日 令和8年12月20日 日曜日\n仏滅 旧暦11月12日\n戊辰");
  // An empty cell and a heading have no hover text.
  EXPECT_EQ(ToolTipAt(CentreOf(w, w.lblHN[0])), "");
  EXPECT_EQ(ToolTipAt(CentreOf(w.lblRY[0])), "");
}

TEST_F(HoverTest, ClicksOnALabelWithATooltipReachTheWindowBeneath) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  struct Recorder : QObject {
    std::vector<QEvent::Type> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      const QEvent::Type type = event->type();
      if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
          type == QEvent::MouseButtonDblClick) {
        seen.push_back(type);
      }
      return false;
    }
  } recorder;
  w.Client()->installEventFilter(&recorder);
  const struct {
    QWidget* widget;
    QPoint at;
  } kPlaces[] = {{w.lblNen, w.lblNen->rect().center()},
                 {w.lblGetu, w.lblGetu->rect().center()},
                 {w.dayLabels, w.lblHN[21]->PixelBounds().center() - w.dayLabels->pos()}};
  for (const auto& place : kPlaces) {
    recorder.seen.clear();
    QTest::mouseClick(place.widget, Qt::LeftButton, {}, place.at);
    QTest::mouseDClick(place.widget, Qt::LeftButton, {}, place.at);
    EXPECT_GE(recorder.seen.size(), 3u) << place.widget->objectName().toStdString();
  }
  w.Client()->removeEventFilter(&recorder);
}

}  // namespace
}  // namespace sovaki::testing
