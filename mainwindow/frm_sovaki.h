// The main window: one month laid out by the six-day cycle, the buttons and
// menus that step through 1860-01..2099-12, and the display options.
#pragma once

#include <array>
#include <cstdint>

#include "mainwindow/calendar_state.h"
#include "mainwindow/main_window_services.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/menu_item.h"
#include "toolkit/shape.h"

namespace sovaki {

class frmSovaki final : public toolkit::Form {
  Q_OBJECT

 public:
  explicit frmSovaki(const MainWindowServices& services);

  const CalendarState& State() const { return state_; }

  // Controls, as the window creates them.
  toolkit::CommandButton* cmdKongetu;
  toolkit::CommandButton* cmdZennen;
  toolkit::CommandButton* cmdZengetu;
  toolkit::CommandButton* cmdYokunen;
  toolkit::CommandButton* cmdYokugetu;
  toolkit::CommandButton* cmdSitiyo;
  toolkit::Shape* shpNengetu;
  toolkit::Label* lblNen;
  toolkit::Label* lblGetu;
  std::array<toolkit::Label*, 6> lblRY;
  std::array<toolkit::Label*, 42> lblHN;
  std::array<toolkit::Label*, 42> lblSY;

  toolkit::MenuItem* mnuPrintItem;
  toolkit::MenuItem* mnuVerItem;
  toolkit::MenuItem* mnuQuit;
  toolkit::MenuItem* mnuZennen;
  toolkit::MenuItem* mnuYokunen;
  toolkit::MenuItem* mnuZengetu;
  toolkit::MenuItem* mnuYokugetu;
  toolkit::MenuItem* mnuKongetu;
  toolkit::MenuItem* mnuNasi;
  toolkit::MenuItem* mnuNiti;
  toolkit::MenuItem* mnuEi;
  toolkit::MenuItem* mnuFR;
  toolkit::MenuItem* mnuFS;
  toolkit::MenuItem* mnuBColor;
  toolkit::MenuItem* mnuSyukuzitu;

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
  void LoadSteps();
  void NextMonth();
  void PreviousMonth();
  void NextYear();
  void PreviousYear();
  void UpdateNavigation();
  void ShowAbout();
  void Quit();

  // Month display.
  void ShowMonth();
  void ShowDays();

  // Layout.
  void ArrangeControls();
  void ArrangeControlsPass();

  // Display options.
  void SetWeekdayMode(int16_t mode);
  void ChooseNumberFont();
  void ChooseHeadingFont();
  void ChooseBackColor();
  void SetShowHolidays(bool show);

  MainWindowServices services_;
  CalendarState state_;
};

}  // namespace sovaki
