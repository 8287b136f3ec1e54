// Stepping through months and years, the About box and Quit. The range
// 1860-01..2099-12 is kept by disabling the commands at its ends, so the
// commands compare nothing themselves.
#include <QApplication>

#include "about/frm_sovaki_about.h"
#include "calendar/calendar.h"
#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::GoToThisMonth() {
  const CivilDate date = services_.Clock.Today();
  const YearMonth today = ClampToTableRange(date);
  state_.CurYear = today.Year;
  state_.CurMonth = today.Month;
  // The day grid's focus goes to today.
  focusDay_ = date.Day;
  UpdateNavigation();
  ShowMonth();
}

void frmSovaki::NextMonth() {
  if (state_.CurMonth >= 12) {
    state_.CurYear = static_cast<int16_t>(state_.CurYear + 1);
    state_.CurMonth = 1;
  } else {
    state_.CurMonth = static_cast<int16_t>(state_.CurMonth + 1);
  }
  UpdateNavigation();
  ShowMonth();
}

void frmSovaki::PreviousMonth() {
  if (state_.CurMonth <= 1) {
    state_.CurYear = static_cast<int16_t>(state_.CurYear - 1);
    state_.CurMonth = 12;
  } else {
    state_.CurMonth = static_cast<int16_t>(state_.CurMonth - 1);
  }
  UpdateNavigation();
  ShowMonth();
}

void frmSovaki::NextYear() {
  state_.CurYear = static_cast<int16_t>(state_.CurYear + 1);
  UpdateNavigation();
  ShowMonth();
}

void frmSovaki::PreviousYear() {
  state_.CurYear = static_cast<int16_t>(state_.CurYear - 1);
  UpdateNavigation();
  ShowMonth();
}

void frmSovaki::UpdateNavigation() {
  const bool lastYear = state_.CurYear == kLastYear;
  const bool lastMonth = lastYear && state_.CurMonth == 12;
  const bool firstYear = state_.CurYear == kFirstYear;
  const bool firstMonth = firstYear && state_.CurMonth == 1;
  cmdYokunen->SetEnabled(!lastYear);
  mnuYokunen->SetEnabled(!lastYear);
  cmdYokugetu->SetEnabled(!lastMonth);
  mnuYokugetu->SetEnabled(!lastMonth);
  cmdZennen->SetEnabled(!firstYear);
  mnuZennen->SetEnabled(!firstYear);
  cmdZengetu->SetEnabled(!firstMonth);
  mnuZengetu->SetEnabled(!firstMonth);
}

void frmSovaki::ShowAbout() {
  frmSovakiAbout about(services_.SysInfo);
  about.ShowModal(this);
}

void frmSovaki::Quit() {
  Unload();
  QApplication::quit();
}

}  // namespace sovaki
