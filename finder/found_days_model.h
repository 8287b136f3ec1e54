// The days a query found, as the rows of a table: a row holds only its date,
// and its texts are made when the view asks for them, so that all 87,659
// days of the table cost no more than the rows on the screen.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "calendar/calendar.h"

namespace sovaki {

class FoundDaysModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FoundDaysModel(QObject* parent);

  void SetDays(std::vector<CivilDate> days);
  const CivilDate& Day(int row) const { return days_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<CivilDate> days_;
};

}  // namespace sovaki
