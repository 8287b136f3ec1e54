// 日付を指定: a modal dialog in which a date or a month is typed, read as
// date_entry.h reads it. An entry that cannot be read, or lies outside
// 1860..2099, keeps the dialog open with what is wrong shown under the field
// and given to screen readers as the field's description.
#pragma once

#include <QDialog>
#include <optional>

#include "calendar/date_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sovaki {

class GoToDateDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit GoToDateDialog(QWidget* owner);

  // The entry read when OK closed the dialog.
  const DateEntry& Entry() const { return entry_; }

  QLineEdit* txtDate;
  QLabel* lblError;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void TryAccept();

  DateEntry entry_;
};

// Shows the dialog over `owner` and returns the date or month read, or
// nothing when it was cancelled.
std::optional<DateEntry> AskDateEntry(QWidget* owner);

}  // namespace sovaki
