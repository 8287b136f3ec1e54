/*
 * Serves the found dates to a view as a flat table, one row to a date and one column to each
 * FoundDayColumn, with the texts made on request.
 */
#include "finder/found_days_model.h"

#include <array>
#include <utility>

#include "finder/found_day_text.h"

namespace sovaki {
namespace {

// In the order of FoundDayColumn, whose values are the column numbers.
const std::array<QString, kFoundDayColumnCount> kHeadings = {
    QStringLiteral("日付"), QStringLiteral("曜日"), QStringLiteral("六曜"), QStringLiteral("注記")};

}  // namespace

FoundDaysModel::FoundDaysModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes attached views drop their indexes and selection, which would otherwise point at
// rows of the old list.
void FoundDaysModel::SetDays(std::vector<CivilDate> days) {
  beginResetModel();
  days_ = std::move(days);
  endResetModel();
}

int FoundDaysModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no rows beneath them.
  return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

int FoundDaysModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kFoundDayColumnCount;
}

QVariant FoundDaysModel::data(const QModelIndex& index, int role) const {
  // Screen readers get the text shown; other roles get an empty value, which leaves the view its
  // defaults.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  return QString::fromStdString(
      FoundDayText(Day(index.row()), static_cast<FoundDayColumn>(index.column())));
}

QVariant FoundDaysModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kFoundDayColumnCount)
    return {};
  return kHeadings[static_cast<std::size_t>(section)];
}

}  // namespace sovaki
