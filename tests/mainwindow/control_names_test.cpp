// Every control, menu and menu item of the main window is found by its name,
// as tests, the accessibility tree and a debugger look for it: exactly one
// object bears each name, and it is the one the window uses.
#include <QAction>
#include <QMenu>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "tests/mainwindow/window_fixture.h"
#include "tests/support/only_child.h"

namespace sovaki::testing {
namespace {

using ControlNamesTest = WindowTest;

// Each name is paired with the window's own member, so the search must return that very object and
// not merely one of the right type.
TEST_F(ControlNamesTest, EveryControlIsFoundByItsName) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  EXPECT_EQ(w.objectName(), "frmSovaki");

  // Stored as QWidget pointers so that controls of different classes share one list; left
  // non-const because the loop below appends the indexed labels.
  std::vector<std::pair<QString, QWidget*>> controls = {
      {"cmdKongetu", w.cmdKongetu},
      {"cmdZennen", w.cmdZennen},
      {"cmdZengetu", w.cmdZengetu},
      {"cmdYokunen", w.cmdYokunen},
      {"cmdYokugetu", w.cmdYokugetu},
      {"cmdSitiyo", w.cmdSitiyo},
      {"shpNengetu", w.shpNengetu},
      {"lblNen", w.lblNen},
      {"lblGetu", w.lblGetu},
      {"dayLabels", w.dayLabels},
      {"grdHi", w.grdHi},
      {"shpKyo", w.shpKyo},
  };
  // The index is part of the name, from "lblRY_0" to "lblRY_5".
  for (int i = 0; i < 6; ++i) controls.push_back({QString("lblRY_%1").arg(i), w.lblRY[i]});
  for (const auto& [name, control] : controls) {
    EXPECT_EQ(OnlyChild<QWidget>(w, name), control) << name.toStdString();
  }

  // The day cells, which have no widgets, by their names among the labels
  // that draw them.
  std::vector<std::pair<std::string, const toolkit::PaintedLabel*>> cells;
  for (int i = 0; i < 42; ++i) {
    cells.push_back({"lblHN_" + std::to_string(i), w.lblHN[i]});
    cells.push_back({"lblSY_" + std::to_string(i), w.lblSY[i]});
  }
  // Two labels for each of the 42 cells make 84; with the total fixed, an extra label under a name
  // not listed here fails too.
  ASSERT_EQ(w.dayLabels->Count(), 84);
  for (const auto& [name, cell] : cells) {
    // Collects every match instead of stopping at the first: a missing name leaves the list empty
    // and a repeated one makes it longer, and both differ from the one-element list expected.
    // Whole names are compared, so "lblHN_1" does not match "lblHN_10".
    std::vector<const toolkit::PaintedLabel*> named;
    for (int k = 0; k < w.dayLabels->Count(); ++k) {
      if (w.dayLabels->At(k).Name() == name) named.push_back(&w.dayLabels->At(k));
    }
    EXPECT_EQ(named, std::vector<const toolkit::PaintedLabel*>{cell}) << name;
  }
}

TEST_F(ControlNamesTest, EveryMenuAndItemIsFoundByItsName) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  const struct {
    const char* name;
    const char* title;
  } kMenus[] = {
      {"mnuFile", "ファイル(&F)"}, {"mnuCal", "カレンダー(&C)"}, {"mnuHyozi", "表示(&V)"},
      {"mnuWeek", "七曜(&W)"},     {"mnuFont", "フォント(&F)"},
  };
  // Menus are checked by title, not by pointer; the title keeps the "&" that marks the access key.
  for (const auto& m : kMenus) {
    SCOPED_TRACE(m.name);
    const QMenu* menu = OnlyChild<QMenu>(w, m.name);
    // Ends the test here, since title() on a null menu would crash.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), m.title);
  }

  const struct {
    const char* name;
    toolkit::MenuItem* item;
  } kItems[] = {
      {"mnuPrintItem", w.mnuPrintItem},
      {"mnuVerItem", w.mnuVerItem},
      {"mnuQuit", w.mnuQuit},
      {"mnuZennen", w.mnuZennen},
      {"mnuYokunen", w.mnuYokunen},
      {"mnuZengetu", w.mnuZengetu},
      {"mnuYokugetu", w.mnuYokugetu},
      {"mnuKongetu", w.mnuKongetu},
      {"mnuHiduke", w.mnuHiduke},
      {"mnuNasi", w.mnuNasi},
      {"mnuNiti", w.mnuNiti},
      {"mnuEi", w.mnuEi},
      {"mnuFR", w.mnuFR},
      {"mnuFS", w.mnuFS},
      {"mnuBColor", w.mnuBColor},
      {"mnuSyukuzitu", w.mnuSyukuzitu},
      {"mnuDoyo", w.mnuDoyo},
  };
  // A menu item is found through its QAction, so the address compared is that of the action the
  // item hands out, not of the item itself.
  for (const auto& i : kItems) {
    EXPECT_EQ(OnlyChild<QAction>(w, i.name), &i.item->Action()) << i.name;
  }
}

}  // namespace
}  // namespace sovaki::testing
