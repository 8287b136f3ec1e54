// 日を探す: the days that fit chosen day labels, weekdays or holidays and
// 選日 within a range of months, listed as the conditions change (the
// query's meaning: calendar/day_query.h). Enter or a double click on a found
// day closes the dialog with that day chosen. Every control has an access
// key or is reached by Tab, and a name a screen reader reads; the count of
// days found is part of each condition's description, so that a reader
// speaks it when the condition in focus changes.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/find_days.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QTreeView;

namespace sovaki {

class FoundDaysModel;

class FindDaysDialog final : public QDialog {
  Q_OBJECT

 public:
  // The range starts on today's month and ends on the same month a year
  // later, both within 1860-01..2099-12.
  FindDaysDialog(QWidget* owner, const CivilDate& today);

  DayQuery Query() const;
  // The day whose month the window is to show, once one was chosen.
  std::optional<CivilDate> Chosen() const { return chosen_; }

  // Controls, as the dialog creates them.
  std::array<QCheckBox*, 6> DayLabelBoxes;  // by day label, 先勝 first
  std::array<QCheckBox*, 7> WeekdayBoxes;   // 日 .. 土
  QCheckBox* HolidayBox;
  std::array<QCheckBox*, static_cast<std::size_t>(Senjitsu::Count)> MustHoldBoxes;
  std::array<QCheckBox*, static_cast<std::size_t>(Senjitsu::Count)> MustNotBoxes;
  QSpinBox* FromYear;
  QSpinBox* FromMonth;
  QSpinBox* ToYear;
  QSpinBox* ToMonth;
  QLabel* Status;
  QTreeView* Results;

 private:
  QWidget* CreateDayLabels();
  QWidget* CreateWeekdays();
  QWidget* CreateSenjitsu(const QString& title, const QString& role, const QString& objectName,
                          std::array<QCheckBox*, static_cast<std::size_t>(Senjitsu::Count)>& boxes);
  QWidget* CreateRange(const CivilDate& today);
  QWidget* CreateResults();
  void Refresh();
  void Choose(int row);

  FoundDaysModel* model_;
  // Every check box and spin box of the conditions.
  std::vector<QWidget*> conditions_;
  std::optional<CivilDate> chosen_;
};

}  // namespace sovaki
