// The 土曜日を青で表示 option: unchecked at start; while checked, a Saturday's
// number and weekday name are blue in every mode and every month stepped
// to, except a holiday on a Saturday while holidays are shown.
#include <set>
#include <string>

#include "calendar/view_options.h"
#include "tests/mainwindow/window_fixture.h"

namespace sovaki::testing {
namespace {

using SaturdayOptionTest = WindowTest;

// The days whose number is in `color`, each checked to have its weekday
// name in the same colour.
std::set<int> DaysOfColor(frmSovaki& w, uint32_t color) {
  std::set<int> days;
  for (int c = 0; c < 42; ++c) {
    if (w.lblHN[c]->Caption().empty()) continue;
    const int day = std::stoi(w.lblHN[c]->Caption());
    EXPECT_EQ(w.lblSY[c]->ForeColor(), w.lblHN[c]->ForeColor()) << "day " << day;
    if (w.lblHN[c]->ForeColor() == color) days.insert(day);
  }
  return days;
}

TEST_F(SaturdayOptionTest, UncheckedAtStartAndCheckable) {
  Open({2022, 1, 5});
  frmSovaki& w = Window();
  QAction& item = w.mnuDoyo->Action();
  EXPECT_TRUE(item.isCheckable());
  EXPECT_FALSE(item.isChecked());
  EXPECT_FALSE(w.State().SaturdayBlue);
  EXPECT_EQ(DaysOfColor(w, kBlue), std::set<int>{});
}

TEST_F(SaturdayOptionTest, SaturdaysBlueWithHolidaysRedOverThem) {
  // January 2022: 元日 on a Saturday.
  Open({2022, 1, 5});
  frmSovaki& w = Window();
  w.mnuDoyo->Action().trigger();
  ASSERT_TRUE(w.mnuDoyo->Checked());
  ASSERT_TRUE(w.State().SaturdayBlue);
  for (toolkit::MenuItem* mode : {w.mnuNiti, w.mnuEi, w.mnuNasi}) {
    mode->Action().trigger();
    EXPECT_EQ(DaysOfColor(w, kBlue), (std::set<int>{1, 8, 15, 22, 29}));
    EXPECT_EQ(DaysOfColor(w, kRed), (std::set<int>{2, 9, 16, 23, 30}));
  }
  w.mnuSyukuzitu->Action().trigger();
  EXPECT_EQ(DaysOfColor(w, kBlue), (std::set<int>{8, 15, 22, 29}));
  EXPECT_EQ(DaysOfColor(w, kRed), (std::set<int>{1, 2, 9, 10, 16, 23, 30}));
  // It stays on while stepping.
  w.cmdYokugetu->click();
  EXPECT_EQ(DaysOfColor(w, kBlue), (std::set<int>{5, 12, 19, 26}));
  w.cmdKongetu->click();
  w.mnuSyukuzitu->Action().trigger();
  EXPECT_EQ(DaysOfColor(w, kBlue), (std::set<int>{1, 8, 15, 22, 29}));

  w.mnuDoyo->Action().trigger();
  EXPECT_FALSE(w.mnuDoyo->Checked());
  EXPECT_FALSE(w.State().SaturdayBlue);
  EXPECT_EQ(DaysOfColor(w, kBlue), std::set<int>{});
  std::set<int> black;
  for (int day = 1; day <= 31; ++day) black.insert(day);
  for (int sunday : {2, 9, 16, 23, 30}) black.erase(sunday);
  EXPECT_EQ(DaysOfColor(w, kBlack), black);
}

}  // namespace
}  // namespace sovaki::testing
