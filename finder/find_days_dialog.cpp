/*
 * Builds the search dialog and runs the query again whenever a condition changes. The Create
 * helpers make the controls and put each condition in conditions_, and the constructor then
 * connects that list to Refresh. Refresh reads the controls through Query, passes the days found
 * to the model and reports their number. Activating a row leads to Choose, which keeps its day and
 * closes the dialog as accepted.
 */
#include "finder/find_days_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>
#include <cstddef>
#include <utility>
#include <vector>

#include "finder/found_days_model.h"

namespace sovaki {
namespace {

// The size is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts months on one scale, so that ranges compare across a new year: 2026-12 gives 24323 and
// 2027-01 gives 24324.
int MonthCountOf(int year, int month) { return year * 12 + month - 1; }

}  // namespace

FindDaysDialog::FindDaysDialog(QWidget* owner, const CivilDate& today)
    : QDialog(owner), model_(new FoundDaysModel(this)) {
  setObjectName("FindDaysDialog");
  setWindowTitle(QStringLiteral("日を探す"));

  auto* layout = new QVBoxLayout(this);
  // The helpers fill the control pointers that Query and Refresh use without a check, so all of
  // them must run before the first Refresh. Their order is also the order in which Tab visits the
  // controls.
  layout->addWidget(CreateDayLabels());
  layout->addWidget(CreateWeekdays());
  auto* senjitsu = new QHBoxLayout;
  senjitsu->addWidget(CreateSenjitsu(QStringLiteral("当たる選日・すべて(&I)"),
                                     QStringLiteral("当たる"), QStringLiteral("MustHold"),
                                     MustHoldBoxes));
  senjitsu->addWidget(CreateSenjitsu(QStringLiteral("当たらない選日(&N)"),
                                     QStringLiteral("当たらない"), QStringLiteral("MustNot"),
                                     MustNotBoxes));
  layout->addLayout(senjitsu);
  layout->addWidget(CreateRange(today));
  layout->addWidget(CreateResults(), 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(QStringLiteral("閉じる"));
  // No default button: Enter in the list chooses a day and nothing else.
  close->setAutoDefault(false);
  // The Close button has the reject role, so leaving this way keeps chosen_ empty.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected only now: the setValue calls in CreateRange would otherwise run Refresh before
  // Status and the later controls exist. A new kind of condition control needs its own branch
  // here.
  for (QWidget* control : conditions_) {
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      connect(box, &QCheckBox::toggled, this, &FindDaysDialog::Refresh);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      connect(spin, &QSpinBox::valueChanged, this, &FindDaysDialog::Refresh);
    }
  }
  // No signal has fired yet, so the list and the status for the starting conditions are filled by
  // hand.
  Refresh();
}

QWidget* FindDaysDialog::CreateDayLabels() {
  auto* group = new QGroupBox(QStringLiteral("六曜・どれか(&R)"), this);
  auto* row = new QHBoxLayout(group);
  // The index ties the box to its name here and to its flag in Query, so both must keep the same
  // order.
  for (std::size_t label = 0; label < DayLabelBoxes.size(); ++label) {
    auto* box = new QCheckBox(Text(DayLabelNames[label]), group);
    box->setObjectName(QStringLiteral("DayLabel_%1").arg(label));
    row->addWidget(box);
    DayLabelBoxes[label] = box;
    conditions_.push_back(box);
  }
  row->addStretch();
  return group;
}

QWidget* FindDaysDialog::CreateWeekdays() {
  auto* group = new QGroupBox(QStringLiteral("曜日・どれか(&W)"), this);
  auto* row = new QHBoxLayout(group);
  // Box 0, 日, takes name (0 + 2) % 7 = 2, and box 6, 土, takes 8 % 7 = 1.
  for (std::size_t k = 0; k < WeekdayBoxes.size(); ++k) {
    // Sunday first; WeekdayNames counts from Friday. A reader says 日曜日
    // for the box's 日.
    const QString weekday = Text(WeekdayNames[0][(k + 2) % 7]);
    auto* box = new QCheckBox(weekday, group);
    // Object names count from 1 for Sunday, while WeekdayBoxes and the query's flags count from 0.
    box->setObjectName(QStringLiteral("Weekday_%1").arg(k + 1));
    box->setAccessibleName(weekday + QStringLiteral("曜日"));
    row->addWidget(box);
    WeekdayBoxes[k] = box;
    conditions_.push_back(box);
  }
  HolidayBox = new QCheckBox(QStringLiteral("祝日"), group);
  HolidayBox->setObjectName("Holiday");
  row->addWidget(HolidayBox);
  conditions_.push_back(HolidayBox);
  row->addStretch();
  return group;
}

// Serves both groups: `boxes` is the member array to fill, and `objectName` is the prefix that
// keeps the object names of the two groups apart, as in MustHold_0 and MustNot_0.
QWidget* FindDaysDialog::CreateSenjitsu(
    const QString& title, const QString& role, const QString& objectName,
    std::array<QCheckBox*, static_cast<std::size_t>(Senjitsu::Count)>& boxes) {
  auto* group = new QGroupBox(title, this);
  auto* grid = new QGridLayout(group);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const QString name = Text(SenjitsuNames[k]);
    auto* box = new QCheckBox(name, group);
    box->setObjectName(QStringLiteral("%1_%2").arg(objectName).arg(k));
    // The two groups hold boxes of the same names; the reader says which.
    box->setAccessibleName(name + QStringLiteral("に") + role);
    // Fills downwards, four boxes to a column: box 5 lands in row 1 of column 1.
    grid->addWidget(box, static_cast<int>(k % 4), static_cast<int>(k / 4));
    boxes[k] = box;
    conditions_.push_back(box);
  }
  return group;
}

// The end is counted from the start after clamping, so a day before the table still gives a range
// of a year. In the table's last year the end would fall beyond it, and the second clamp brings it
// back.
QWidget* FindDaysDialog::CreateRange(const CivilDate& today) {
  const YearMonth from = ClampToTableRange(today);
  const YearMonth to = ClampToTableRange({from.Year + 1, from.Month, 1});
  auto* group = new QGroupBox(QStringLiteral("期間"), this);
  const auto spin = [this, group](const char* name, int low, int high, int value,
                                  const QString& suffix, const QString& spoken) {
    auto* box = new QSpinBox(group);
    box->setObjectName(name);
    // The range must be set before the value: a new spin box holds 0..99 and would cut a year such
    // as 2026 to 99.
    box->setRange(low, high);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAccessibleName(spoken);
    conditions_.push_back(box);
    return box;
  };
  auto* start = new QLabel(QStringLiteral("開始(&S)"), group);
  FromYear = spin("FromYear", kFirstYear, kLastYear, from.Year, QStringLiteral("年"),
                  QStringLiteral("開始の年"));
  FromMonth =
      spin("FromMonth", 1, 12, from.Month, QStringLiteral("月"), QStringLiteral("開始の月"));
  auto* end = new QLabel(QStringLiteral("終了(&E)"), group);
  ToYear = spin("ToYear", kFirstYear, kLastYear, to.Year, QStringLiteral("年"),
                QStringLiteral("終了の年"));
  ToMonth = spin("ToMonth", 1, 12, to.Month, QStringLiteral("月"), QStringLiteral("終了の月"));
  // A label's access key moves the focus to the year; the month is one Tab further.
  start->setBuddy(FromYear);
  end->setBuddy(ToYear);

  auto* row = new QHBoxLayout(group);
  row->addWidget(start);
  row->addWidget(FromYear);
  row->addWidget(FromMonth);
  row->addWidget(new QLabel(QStringLiteral("〜"), group));
  row->addWidget(end);
  row->addWidget(ToYear);
  row->addWidget(ToMonth);
  row->addStretch();
  return group;
}

QWidget* FindDaysDialog::CreateResults() {
  auto* panel = new QWidget(this);
  auto* title = new QLabel(QStringLiteral("結果(&L):"), panel);
  Status = new QLabel(panel);
  Status->setObjectName("Status");
  Results = new QTreeView(panel);
  Results->setObjectName("Results");
  Results->setAccessibleName(QStringLiteral("該当する日"));
  title->setBuddy(Results);
  // Must come before the resizeSection calls below, since the header has no sections until a model
  // gives it columns.
  Results->setModel(model_);
  Results->setRootIsDecorated(false);
  Results->setItemsExpandable(false);
  Results->setUniformRowHeights(true);  // rows are not measured one by one
  Results->setAllColumnsShowFocus(true);
  Results->setSelectionBehavior(QAbstractItemView::SelectRows);
  Results->setSelectionMode(QAbstractItemView::SingleSelection);
  Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns sized by their widest text, not by measuring every row.
  const QFontMetrics metrics(Results->font());
  // Room for the cell's padding around the measured text.
  const int margin = metrics.horizontalAdvance(QStringLiteral("MM"));
  QHeaderView* header = Results->header();
  // The last column, the notes, takes what width is left, so it is given no size below.
  header->setStretchLastSection(true);
  header->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("2099年12月31日")) + margin);
  header->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("曜日")) + margin);
  header->resizeSection(2, metrics.horizontalAdvance(QStringLiteral("六曜")) + margin);
  Results->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("2099年12月31日")) * 4,
                          metrics.height() * 14);
  connect(Results, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) { Choose(index.row()); });

  auto* heading = new QHBoxLayout;
  heading->addWidget(title);
  heading->addWidget(Status, 1);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(heading);
  column->addWidget(Results, 1);

  return panel;
}

// Reads the controls afresh on each call and keeps nothing. Each box's index is the index of its
// flag or its Senjitsu value.
DayQuery FindDaysDialog::Query() const {
  DayQuery query;
  for (std::size_t k = 0; k < DayLabelBoxes.size(); ++k)
    query.DayLabels[k] = DayLabelBoxes[k]->isChecked();
  for (std::size_t k = 0; k < WeekdayBoxes.size(); ++k)
    query.Weekdays[k] = WeekdayBoxes[k]->isChecked();
  query.Holidays = HolidayBox->isChecked();
  // One loop serves both arrays, which have the same size. The sets are filled independently, so
  // one 選日 may be in both.
  for (std::size_t k = 0; k < MustHoldBoxes.size(); ++k) {
    if (MustHoldBoxes[k]->isChecked()) query.MustHold.Add(static_cast<Senjitsu>(k));
    if (MustNotBoxes[k]->isChecked()) query.MustNot.Add(static_cast<Senjitsu>(k));
  }
  // The narrowing loses nothing, as the spin boxes hold only the table's years and the months
  // 1..12.
  query.From = {static_cast<int16_t>(FromYear->value()), static_cast<int16_t>(FromMonth->value())};
  query.To = {static_cast<int16_t>(ToYear->value()), static_cast<int16_t>(ToMonth->value())};
  return query;
}

void FindDaysDialog::Refresh() {
  const DayQuery query = Query();
  std::vector<CivilDate> days = FindDays(query);
  QString status;
  // A reversed range gets its own message, so that it is not taken for a search without a match.
  // Equal months are not reversed: they ask for that one month.
  if (MonthCountOf(query.From.Year, query.From.Month) >
      MonthCountOf(query.To.Year, query.To.Month)) {
    status = QStringLiteral("開始が終了より後です。該当する日はありません");
  } else if (days.empty()) {
    status = QStringLiteral("該当する日はありません");
  } else {
    // The locale groups the digits, so 1234 days read 1,234日.
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    status = QStringLiteral("%1日が該当します")
                 .arg(locale.toString(static_cast<qlonglong>(days.size())));
  }
  // The days are moved away here, so their count has to be in `status` already.
  model_->SetDays(std::move(days));
  Status->setText(status);
  Results->setAccessibleDescription(status);
  for (QWidget* control : conditions_) control->setAccessibleDescription(status);
}

// `row` must be a row of the model, because Day does not check it. The day is copied before
// accept, so that Chosen has it once the dialog has closed.
void FindDaysDialog::Choose(int row) {
  chosen_ = model_->Day(row);
  accept();
}

}  // namespace sovaki
