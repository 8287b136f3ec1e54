// The main window: one month laid out by the six-day cycle, the buttons and
// menus that step through 1860-01..2099-12, and the display options.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "calendar/calendar.h"
#include "mainwindow/calendar_state.h"
#include "mainwindow/main_window_services.h"
#include "toolkit/cell_grid.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/menu_item.h"
#include "toolkit/outline.h"
#include "toolkit/painted_labels.h"
#include "toolkit/shape.h"

namespace sovaki {

class frmSovaki final : public toolkit::Form {
  Q_OBJECT

 public:
  explicit frmSovaki(const MainWindowServices& services);

  const CalendarState& State() const { return state_; }

  // Controls, as the window creates them; each carries its name as its Qt
  // object name (the day cells, which have no widget, as their Name()), an
  // element of an array its index after an underscore.
  //
  // The month buttons on the green band: 今月 (Kongetu) back to this month;
  // 前年 / 前月 (Zennen, Zengetu) the year and month before, 翌年 / 翌月
  // (Yokunen, Yokugetu) the year and month after; 七曜 (Sitiyo) steps the
  // weekday names through hidden, Japanese and English.
  toolkit::CommandButton* cmdKongetu;
  toolkit::CommandButton* cmdZennen;
  toolkit::CommandButton* cmdZengetu;
  toolkit::CommandButton* cmdYokunen;
  toolkit::CommandButton* cmdYokugetu;
  toolkit::CommandButton* cmdSitiyo;
  // 年月: the green band and, on it, the year (Nen) and the month (Getu).
  toolkit::Shape* shpNengetu;
  toolkit::Label* lblNen;
  toolkit::Label* lblGetu;
  // 六曜: the six day-label headings, one a column, lblRY(column).
  std::array<toolkit::Label*, 6> lblRY;
  // 日: 42 number cells, seven rows of six columns: lblHN(6 * row + column).
  std::array<toolkit::PaintedLabel*, 42> lblHN;
  // 曜: the weekday name under each number cell, indexed as lblHN.
  std::array<toolkit::PaintedLabel*, 42> lblSY;
  // What draws lblHN and lblSY, beneath every other control: the 84 cells
  // are labels without widgets of their own.
  toolkit::PaintedLabels* dayLabels;
  // 今日 (Kyo): the frame round today's number and its weekday name, shown
  // while today's month is.
  toolkit::Outline* shpKyo;
  // 日 as one: the layer over the day cells that takes the keyboard focus,
  // one Tab stop after the buttons, marks the focused day and presents the
  // month to screen readers as a table of day cells.
  toolkit::CellGrid* grdHi;

  // ファイル: print this year's sheet, the About box, quit.
  toolkit::MenuItem* mnuPrintItem;
  toolkit::MenuItem* mnuVerItem;
  toolkit::MenuItem* mnuQuit;
  // カレンダー: the month buttons' commands, with their shortcuts.
  toolkit::MenuItem* mnuZennen;
  toolkit::MenuItem* mnuYokunen;
  toolkit::MenuItem* mnuZengetu;
  toolkit::MenuItem* mnuYokugetu;
  toolkit::MenuItem* mnuKongetu;
  // カレンダー > 日を探す (Sagasu): the days that fit chosen conditions.
  toolkit::MenuItem* mnuSagasu;
  // カレンダー > 日付を指定: go to a date or month typed in (Hiduke, 日付).
  toolkit::MenuItem* mnuHiduke;
  // 表示 > 七曜: weekday names hidden (Nasi), Japanese (Niti), English (Ei).
  toolkit::MenuItem* mnuNasi;
  toolkit::MenuItem* mnuNiti;
  toolkit::MenuItem* mnuEi;
  // 表示 > フォント: the face of the headings (FR, 六曜) and of the numbers,
  // year and month (FS, 数字); 表示 > 背景色: the background colour (BColor).
  toolkit::MenuItem* mnuFR;
  toolkit::MenuItem* mnuFS;
  toolkit::MenuItem* mnuBColor;
  // 表示 > 祝日を表示: the national holidays (Syukuzitu) in red, or not.
  toolkit::MenuItem* mnuSyukuzitu;
  // 表示 > 土曜日を青で表示: Saturdays (Doyo, 土曜) in blue, or not.
  toolkit::MenuItem* mnuDoyo;

 protected:
  void Initialize() override;
  void Load() override;
  void Resize() override;
  void MouseWheel(int notches, bool control) override;

 private:
  void CreateControls();
  void CreateMenus();
  void ConnectCommands();
  void ConnectKeys();

  // Navigation.
  void GoToThisMonth();
  void NextMonth();
  void PreviousMonth();
  void NextYear();
  void PreviousYear();
  void UpdateNavigation();
  // Shows the month of a date, or the nearest month of the range.
  void GoToDate(const CivilDate& date);
  // The dialogs that lead to a date: one typed in, one found.
  void ShowGoToDate();
  void ShowFindDays();
  void ShowAbout();
  void Quit();

  // Month display.
  void ShowMonth();
  // Hover texts, descriptions and today's frame of the month shown: after
  // ShowMonth from its grid, and on their own when the date or the
  // background changes.
  void DescribeDaysAndFrameToday();
  void DescribeDaysAndFrameToday(const MonthGrid& grid);
  // Today's frame round its cell, after every change of the cell's place or
  // of its texts.
  void PlaceTodayFrame();

  // The focused day of the grid.
  void ConnectDayGrid();
  // After ShowMonth's texts: the focus on the same day of the month.
  void ShowMonthInDayGrid(const MonthGrid& grid);
  void MarkFocusedDay();
  void StepFocusedDay(toolkit::CellGrid::Step step);

  // Layout.
  void ArrangeControls();
  void ArrangeControlsPass();

  // Display options.
  void SetWeekdayMode(int16_t mode);
  void ChooseNumberFont();
  void ChooseHeadingFont();
  void ChooseBackColor();
  void SetShowHolidays(bool show);
  void SetSaturdayBlue(bool blue);

  MainWindowServices services_;
  CalendarState state_;
  // The cell that shows today, while today's month is shown.
  std::optional<std::size_t> todayCell_;
  // The month the day grid shows, the focused day of it (1..31), and
  // whether a reader is yet to hear the year and month with the next day
  // it reads (after a change of month, and on entering the grid).
  MonthGrid shownGrid_;
  int focusDay_ = 1;
  bool monthToName_ = true;
};

}  // namespace sovaki
