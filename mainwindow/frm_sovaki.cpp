/*
 * Sets the window up and ties its commands to the methods that carry them out. The constructor
 * creates controls and menus first, because the Connect methods reach them through member
 * pointers. Resize only moves what is shown and leaves state_ alone.
 */
#include "mainwindow/frm_sovaki.h"

#include "about/program_icon.h"
#include "toolkit/date_watch.h"

namespace sovaki {

frmSovaki::frmSovaki(const MainWindowServices& services) : services_(services) {
  setObjectName("frmSovaki");
  SetCaption("Sovaki");
  setWindowIcon(ProgramIcon());
  SetBackColor(0x00D4F4FF);
  CreateControls();
  CreateMenus();
  ConnectCommands();
  ConnectKeys();
  ConnectDayGrid();
  // Today's cell changes at midnight without any command.
  (new toolkit::DateWatch(services_.Clock, this))->Changed = [this] {
    // The month shown stays: when the 31st turns into the 1st, today leaves the grid and the frame
    // hides.
    DescribeDaysAndFrameToday();
  };
  // 252 by 278 pixels of 15 twips. A row is then 298 twips, and as 3780 exceeds 10.5 rows (3129),
  // the buttons are two rows wide, 596.
  SetInnerSize(3780, 4170);
}

// Sets the state alone, as the menu marks and the button's tooltip are created for mode 0.
void frmSovaki::Initialize() { state_.WeekdayMode = 0; }

void frmSovaki::Load() { GoToThisMonth(); }

void frmSovaki::Resize() {
  ArrangeControls();
  // The layout pass has moved today's cell; its frame follows.
  PlaceTodayFrame();
}

void frmSovaki::ConnectCommands() {
  cmdKongetu->Click = [this] { GoToThisMonth(); };
  cmdYokugetu->Click = [this] { NextMonth(); };
  cmdZengetu->Click = [this] { PreviousMonth(); };
  cmdYokunen->Click = [this] { NextYear(); };
  cmdZennen->Click = [this] { PreviousYear(); };
  cmdSitiyo->Click = [this] { SetWeekdayMode(static_cast<int16_t>((state_.WeekdayMode + 1) % 3)); };

  // Each calendar menu item runs exactly its button's procedure.
  mnuKongetu->Click = cmdKongetu->Click;
  // Takes the Click the button holds now, so the buttons' assignments must come first.
  mnuYokugetu->Click = cmdYokugetu->Click;
  mnuZengetu->Click = cmdZengetu->Click;
  mnuYokunen->Click = cmdYokunen->Click;
  mnuZennen->Click = cmdZennen->Click;
  mnuHiduke->Click = [this] { ShowGoToDate(); };

  mnuNasi->Click = [this] { SetWeekdayMode(0); };
  mnuNiti->Click = [this] { SetWeekdayMode(1); };
  mnuEi->Click = [this] { SetWeekdayMode(2); };
  mnuFS->Click = [this] { ChooseNumberFont(); };
  mnuFR->Click = [this] { ChooseHeadingFont(); };
  mnuBColor->Click = [this] { ChooseBackColor(); };
  mnuSyukuzitu->Click = [this] { SetShowHolidays(!state_.ShowHolidays); };
  mnuDoyo->Click = [this] { SetSaturdayBlue(!state_.SaturdayBlue); };
  mnuQuit->Click = [this] { Quit(); };
  // Reads state_ at the click, so the year and options are those then in use.
  mnuPrintItem->Click = [this] { services_.PrintYear(state_.CurYear, state_); };
  mnuVerItem->Click = [this] { ShowAbout(); };
  mnuSagasu->Click = [this] { ShowFindDays(); };
}

}  // namespace sovaki
