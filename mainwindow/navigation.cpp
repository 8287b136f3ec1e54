// Stepping through months and years, going to a date typed in and to a found
// day, the About box and Quit. The range 1860-01..2099-12 is kept by
// disabling the commands at its ends, so the commands compare nothing
// themselves.
#include <QApplication>

#include "about/frm_sovaki_about.h"
#include "calendar/calendar.h"
#include "finder/find_days_dialog.h"
#include "gotodate/go_to_date_dialog.h"
#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::GoToThisMonth() { GoToDate(services_.Clock.Today()); }

void frmSovaki::GoToDate(const CivilDate& date) {
  const YearMonth month = ClampToTableRange(date);
  state_.CurYear = month.Year;
  state_.CurMonth = month.Month;
  // The day grid's focus goes to the date's day (both ends of the range are
  // months of 31 days).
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

void frmSovaki::ShowGoToDate() {
  // An entry of a whole month has no day; the month is what is shown.
  if (const std::optional<DateEntry> entry = AskDateEntry(this)) {
    GoToDate({entry->Year, entry->Month, entry->Day > 0 ? entry->Day : 1});
  }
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

void frmSovaki::ShowFindDays() {
  FindDaysDialog dialog(this, services_.Clock.Today());
  if (dialog.exec() == QDialog::Accepted && dialog.Chosen()) {
    GoToDate(*dialog.Chosen());
    // The day found is where the keyboard and a screen reader go on from.
    grdHi->setFocus(Qt::OtherFocusReason);
  }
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
