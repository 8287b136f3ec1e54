// 日を探す as a user meets it: the range it opens with, the list following
// every condition, what it says when nothing fits, the choice by Enter and by
// double click, and its keys and names for the keyboard and screen readers.
#include "finder/find_days_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <string>

namespace sovaki {
namespace {

class FindDaysDialogTest : public ::testing::Test {
 protected:
  FindDaysDialog& Open(CivilDate today) {
    dialog_ = std::make_unique<FindDaysDialog>(nullptr, today);
    dialog_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    return *dialog_;
  }

  int Rows() const { return dialog_->Results->model()->rowCount(); }
  std::string Cell(int row, int column) const {
    return dialog_->Results->model()->index(row, column).data().toString().toStdString();
  }
  std::string StatusText() const { return dialog_->Status->text().toStdString(); }

  void SetRange(int fromYear, int fromMonth, int toYear, int toMonth) {
    dialog_->FromYear->setValue(fromYear);
    dialog_->FromMonth->setValue(fromMonth);
    dialog_->ToYear->setValue(toYear);
    dialog_->ToMonth->setValue(toMonth);
  }

  std::unique_ptr<FindDaysDialog> dialog_;
};

TEST_F(FindDaysDialogTest, OpensOnTodaysMonthToAYearAheadWithinTheTable) {
  const struct {
    CivilDate today;
    int fromYear, fromMonth, toYear, toMonth;
    int days;  // every day of the range, no condition being set
  } kCases[] = {
      {{2026, 12, 20}, 2026, 12, 2027, 12, 31 + 365},
      {{2099, 5, 1}, 2099, 5, 2099, 12, 245},      // the year ahead ends with the table
      {{1700, 6, 1}, 1860, 1, 1861, 1, 366 + 31},  // 1860 is a leap year
      {{2150, 1, 1}, 2099, 12, 2099, 12, 31},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.today.Year);
    FindDaysDialog& dialog = Open(c.today);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "日を探す");
    EXPECT_EQ(dialog.FromYear->value(), c.fromYear);
    EXPECT_EQ(dialog.FromMonth->value(), c.fromMonth);
    EXPECT_EQ(dialog.ToYear->value(), c.toYear);
    EXPECT_EQ(dialog.ToMonth->value(), c.toMonth);
    EXPECT_EQ(Rows(), c.days);
    EXPECT_EQ(StatusText(), std::to_string(c.days) + "日が該当します");
  }
}

TEST_F(FindDaysDialogTest, TheListFollowsEveryCondition) {
  FindDaysDialog& dialog = Open({2026, 12, 20});
  dialog.DayLabelBoxes[4]->setChecked(true);  // 大安
  const int daian = Rows();
  EXPECT_GT(daian, 50);
  for (int row = 0; row < daian; ++row) ASSERT_EQ(Cell(row, 2), "大安") << row;

  // On a Sunday, a Saturday or a holiday.
  dialog.WeekdayBoxes[0]->setChecked(true);
  dialog.WeekdayBoxes[6]->setChecked(true);
  const int weekends = Rows();
  dialog.HolidayBox->setChecked(true);
  EXPECT_GT(Rows(), weekends);  // 2027-02-11, 建国記念の日, is a 大安 Thursday
  EXPECT_LT(Rows(), daian);
  EXPECT_EQ(StatusText(), std::to_string(Rows()) + "日が該当します");
  EXPECT_EQ(Cell(0, 0), "2026年12月27日");
  EXPECT_EQ(Cell(0, 1), "日");
  EXPECT_EQ(Cell(0, 3), "一粒万倍日");
  EXPECT_EQ(Cell(1, 0), "2027年1月2日");

  // 一粒万倍日 and 天赦日 together in 2026, whatever the label and weekday.
  dialog.DayLabelBoxes[4]->setChecked(false);
  for (QCheckBox* box : dialog.WeekdayBoxes) box->setChecked(false);
  dialog.HolidayBox->setChecked(false);
  SetRange(2026, 1, 2026, 12);
  dialog.MustHoldBoxes[static_cast<int>(Senjitsu::Ichiryumanbai)]->setChecked(true);
  dialog.MustHoldBoxes[static_cast<int>(Senjitsu::Tensha)]->setChecked(true);
  ASSERT_EQ(Rows(), 4);
  EXPECT_EQ(Cell(0, 0), "2026年3月5日");
  EXPECT_EQ(Cell(1, 0), "2026年7月19日");
  EXPECT_EQ(Cell(2, 0), "2026年10月1日");
  EXPECT_EQ(Cell(3, 0), "2026年12月16日");
  // Not a 不成就日 leaves out 7-19.
  dialog.MustNotBoxes[static_cast<int>(Senjitsu::Fujoju)]->setChecked(true);
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(1, 0), "2026年10月1日");
}

TEST_F(FindDaysDialogTest, SaysSoWhenNoDayFits) {
  FindDaysDialog& dialog = Open({2026, 12, 20});
  dialog.MustHoldBoxes[static_cast<int>(Senjitsu::Tora)]->setChecked(true);
  dialog.MustNotBoxes[static_cast<int>(Senjitsu::Tora)]->setChecked(true);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(StatusText(), "該当する日はありません");
  // Read out with whichever condition has the focus, and with the list.
  EXPECT_EQ(dialog.MustNotBoxes[0]->accessibleDescription().toStdString(), StatusText());
  EXPECT_EQ(dialog.ToYear->accessibleDescription().toStdString(), StatusText());
  EXPECT_EQ(dialog.Results->accessibleDescription().toStdString(), StatusText());

  dialog.MustNotBoxes[static_cast<int>(Senjitsu::Tora)]->setChecked(false);
  EXPECT_GT(Rows(), 0);
  EXPECT_EQ(dialog.HolidayBox->accessibleDescription().toStdString(), StatusText());

  SetRange(2027, 6, 2027, 5);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(StatusText(), "開始が終了より後です。該当する日はありません");
}

TEST_F(FindDaysDialogTest, HoldsAllTheYearsOfTheTable) {
  Open({2026, 12, 20});
  SetRange(1860, 1, 2099, 12);
  EXPECT_EQ(Rows(), 87659);
  EXPECT_EQ(StatusText(), "87,659日が該当します");
  EXPECT_EQ(Cell(87658, 0), "2099年12月31日");
}

TEST_F(FindDaysDialogTest, EnterOrADoubleClickChoosesTheDay) {
  {
    FindDaysDialog& dialog = Open({2026, 12, 20});
    dialog.Results->setFocus();
    dialog.Results->setCurrentIndex(dialog.Results->model()->index(3, 0));
    QTest::keyClick(dialog.Results, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.Chosen());
    EXPECT_EQ(*dialog.Chosen(), (CivilDate{2026, 12, 4}));
  }
  {
    FindDaysDialog& dialog = Open({2026, 12, 20});
    const QModelIndex index = dialog.Results->model()->index(1, 2);
    const QPoint where = dialog.Results->visualRect(index).center();
    // A double click as the window system delivers it: a click, then the
    // second press as a double click.
    QTest::mouseClick(dialog.Results->viewport(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseDClick(dialog.Results->viewport(), Qt::LeftButton, {}, where);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.Chosen());
    EXPECT_EQ(*dialog.Chosen(), (CivilDate{2026, 12, 2}));
  }
  {
    // Enter anywhere else chooses nothing, and Escape closes with no day.
    FindDaysDialog& dialog = Open({2026, 12, 20});
    dialog.DayLabelBoxes[0]->setFocus();
    QTest::keyClick(dialog.DayLabelBoxes[0], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Chosen());
  }
}

TEST_F(FindDaysDialogTest, AccessKeysReachEveryGroup) {
  FindDaysDialog& dialog = Open({2026, 12, 20});
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const struct {
    Qt::Key key;
    QWidget* focus;
  } kCases[] = {
      {Qt::Key_W, dialog.WeekdayBoxes[0]},  {Qt::Key_R, dialog.DayLabelBoxes[0]},
      {Qt::Key_I, dialog.MustHoldBoxes[0]}, {Qt::Key_N, dialog.MustNotBoxes[0]},
      {Qt::Key_S, dialog.FromYear},         {Qt::Key_E, dialog.ToYear},
      {Qt::Key_L, dialog.Results},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    QTest::keyClick(&dialog, c.key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.focus);
  }
}

TEST_F(FindDaysDialogTest, EveryControlHasItsOwnName) {
  FindDaysDialog& dialog = Open({2026, 12, 20});
  QSet<QString> names;
  int controls = 0;
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    // A spin box's edit field hands its focus to the box, read out as the box.
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || widget->focusProxy())
      continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
    ++controls;
  }
  // 6 labels, 7 weekdays and 祝日, 2 x 8 選日, 4 spin boxes, the list, 閉じる.
  EXPECT_EQ(controls, 6 + 8 + 16 + 4 + 1 + 1);
  EXPECT_EQ(dialog.WeekdayBoxes[0]->text().toStdString(), "日");
  EXPECT_EQ(dialog.WeekdayBoxes[6]->text().toStdString(), "土");
  EXPECT_EQ(dialog.WeekdayBoxes[6]->accessibleName().toStdString(), "土曜日");
  EXPECT_TRUE(names.contains("一粒万倍日に当たる"));
  EXPECT_TRUE(names.contains("一粒万倍日に当たらない"));
  EXPECT_TRUE(names.contains("開始の年"));
  EXPECT_TRUE(names.contains("該当する日"));
}

}  // namespace
}  // namespace sovaki
