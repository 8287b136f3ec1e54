// What a screen reader reads of the main window and the About box: every
// label as static text named by its caption (the year and month as said:
// "2026年", "12月"), the whole day on each number cell (today's saying so),
// the buttons by what they do and the month buttons described by the month
// shown, and the About box as a dialog with its buttons named by their
// captions.
#include <QAccessible>
#include <QApplication>
#include <QSysInfo>
#include <string>
#include <vector>

#include "about/frm_sovaki_about.h"
#include "calendar/almanac.h"
#include "calendar/day_description.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/modal.h"

namespace sovaki::testing {
namespace {

using AccessibilityTest = WindowTest;

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface* Accessible(const toolkit::PaintedLabel* label) { return label->Accessible(); }

template <typename Object>
std::string NameOf(Object* object) {
  return Accessible(object)->text(QAccessible::Name).toStdString();
}

template <typename Object>
std::string DescriptionOf(Object* object) {
  return Accessible(object)->text(QAccessible::Description).toStdString();
}

TEST_F(AccessibilityTest, EveryLabelReadsItsCaptionAndEveryDayItsWholeText) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  ASSERT_EQ(WidgetLabels(w).size() + DayLabels(w).size(), 92u);
  // Steps that change captions: months of 5, 6 and 7 rows, the weekday
  // names in both languages, and back to today's month.
  const std::vector<std::function<void()>> kSteps = {
      [] {},
      [&] { w.cmdYokugetu->click(); },
      [&] { w.mnuNiti->Action().trigger(); },
      [&] { w.cmdZennen->click(); },
      [&] { w.mnuEi->Action().trigger(); },
      [&] { w.cmdKongetu->click(); },
  };
  for (std::size_t step = 0; step < kSteps.size(); ++step) {
    SCOPED_TRACE(step);
    kSteps[step]();
    const CalendarState& s = w.State();
    for (toolkit::Label* label : WidgetLabels(w)) {
      ASSERT_NE(Accessible(label), nullptr);
      EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
      if (label == w.lblNen || label == w.lblGetu) continue;
      EXPECT_EQ(NameOf(label), label->Caption());
    }
    for (toolkit::PaintedLabel* label : DayLabels(w)) {
      ASSERT_NE(Accessible(label), nullptr);
      EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
      EXPECT_EQ(NameOf(label), label->Caption());
    }
    EXPECT_EQ(NameOf(w.lblNen), std::to_string(s.CurYear) + "年");
    EXPECT_EQ(NameOf(w.lblGetu), std::to_string(s.CurMonth) + "月");
    const MonthGrid grid = ComputeMonthGrid(s.CurYear, s.CurMonth, s.WeekdayMode);
    const MonthNotes notes = NotesOfMonth(s.CurYear, s.CurMonth);
    const bool todaysMonth = s.CurYear == 2026 && s.CurMonth == 12;
    for (int c = 0; c < 42; ++c) {
      const GridCell& cell = grid.Cells[c];
      if (cell.Day == 0) {
        EXPECT_EQ(DescriptionOf(w.lblHN[c]), "") << c;
        continue;
      }
      const bool isToday = todaysMonth && cell.Day == 20;
      EXPECT_EQ(DescriptionOf(w.lblHN[c]),
                DescribeDay(grid, cell, notes.Days[cell.Day - 1], isToday).Description)
          << c;
    }
  }
  EXPECT_EQ(NameOf(w.lblGetu), "12月");
  EXPECT_EQ(DescriptionOf(w.lblHN[21]),
            "今日 2026年12月20日 令和8年12月20日 日曜日 仏滅 旧暦11月12日 戊辰");
}

TEST_F(AccessibilityTest, ButtonsAreNamedByWhatTheyDo) {
  Open({2026, 12, 20});
  frmSovaki& w = Window();
  const struct {
    toolkit::CommandButton* button;
    const char* name;
  } kButtons[] = {{w.cmdKongetu, "今月"},
                  {w.cmdZennen, "前年"},
                  {w.cmdZengetu, "前月"},
                  {w.cmdYokunen, "翌年"},
                  {w.cmdYokugetu, "翌月"}};
  for (const char* month : {"2026年12月", "2027年1月"}) {
    for (const auto& b : kButtons) {
      EXPECT_EQ(Accessible(b.button)->role(), QAccessible::Button);
      EXPECT_EQ(NameOf(b.button), b.name);
      // What a press brought, heard on the button pressed.
      EXPECT_EQ(DescriptionOf(b.button), month);
    }
    w.cmdYokugetu->click();
  }
  // The cycling button is named by its caption and described by the mode
  // its next press brings.
  EXPECT_EQ(DescriptionOf(w.cmdSitiyo), "日本語表示");
  for (const char* next : {"英語表示", "非表示", "日本語表示"}) {
    w.cmdSitiyo->click();
    EXPECT_EQ(NameOf(w.cmdSitiyo), "七曜");
    EXPECT_EQ(DescriptionOf(w.cmdSitiyo), next);
  }
  w.mnuEi->Action().trigger();
  EXPECT_EQ(DescriptionOf(w.cmdSitiyo), "非表示");
}

TEST_F(AccessibilityTest, AboutBoxIsADialogWithNamedLabelsAndButtons) {
  Open({2026, 12, 20});
  WhileModal<frmSovakiAbout>(
      [&] { Window().mnuVerItem->Action().trigger(); },
      [](frmSovakiAbout& about) {
        EXPECT_EQ(Accessible(&about)->role(), QAccessible::Dialog);
        EXPECT_EQ(NameOf(&about), "Sovakiのバージョン情報");
        for (toolkit::Label* label :
             {about.lblTitle, about.lblVersion, about.lblOS, about.lblDescription}) {
          EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
        }
        for (toolkit::Label* label : {about.lblTitle, about.lblVersion, about.lblDescription}) {
          EXPECT_EQ(NameOf(label), label->Caption());
        }
        // The platform line is read whole, shortened or not.
        EXPECT_EQ(NameOf(about.lblOS), "For " + QSysInfo::prettyProductName().toStdString());
        EXPECT_EQ(NameOf(about.lblVersion), "Version " SOVAKI_VERSION);
        EXPECT_EQ(NameOf(about.cmdOK), "OK");
        EXPECT_EQ(NameOf(about.cmdSysInfo), "システム情報(S)...");
        about.cmdOK->click();
      });
  // The main window stays a plain window.
  EXPECT_EQ(Accessible(&Window())->role(), QAccessible::Window);
}

}  // namespace
}  // namespace sovaki::testing
