/*
 * Keeps a boolean expression over a day's facts as a flat postorder vector and evaluates it
 * recursively from its last node. The one-fact factories each make a single node, and And, Or and
 * Not append to a copy of their operand, so a condition owns its whole tree. The month walk knows
 * nothing of conditions: it hands each day's facts to a visitor, which can pass them to Holds.
 */
#include "calendar/day_query.h"

#include <stdexcept>
#include <utility>

#include "calendar/holidays.h"

namespace sovaki {
namespace {

YearMonth NextMonth(YearMonth at) {
  if (at.Month < 12) return {at.Year, static_cast<int16_t>(at.Month + 1)};
  return {static_cast<int16_t>(at.Year + 1), 1};
}

}  // namespace

DayCondition DayCondition::Label(int16_t label) { return DayCondition({NodeKind::kLabel, label}); }
DayCondition DayCondition::Weekday(int16_t weekdayIndex) {
  return DayCondition({NodeKind::kWeekday, weekdayIndex});
}
DayCondition DayCondition::Holiday() { return DayCondition({NodeKind::kHoliday, 0}); }
DayCondition DayCondition::Term(int16_t term) { return DayCondition({NodeKind::kTerm, term}); }
DayCondition DayCondition::Of(Zassetsu note) {
  return DayCondition({NodeKind::kZassetsu, static_cast<int32_t>(note)});
}
DayCondition DayCondition::Of(Senjitsu note) {
  return DayCondition({NodeKind::kSenjitsu, static_cast<int32_t>(note)});
}

// Offsets count back from the operator, so the right operand's nodes can be appended without
// renumbering. Joining Weekday(2) and Holiday() gives weekday, holiday, operator with Value 2:
// from index 2 the right root is at 1 and the left at 0.
DayCondition DayCondition::Joined(NodeKind kind, DayCondition left, const DayCondition& right) {
  left.nodes_.insert(left.nodes_.end(), right.nodes_.begin(), right.nodes_.end());
  left.nodes_.push_back({kind, static_cast<int32_t>(right.nodes_.size() + 1)});
  return left;
}

DayCondition And(DayCondition left, const DayCondition& right) {
  return DayCondition::Joined(DayCondition::NodeKind::kAnd, std::move(left), right);
}

DayCondition Or(DayCondition left, const DayCondition& right) {
  return DayCondition::Joined(DayCondition::NodeKind::kOr, std::move(left), right);
}

DayCondition Not(DayCondition operand) {
  operand.nodes_.push_back({DayCondition::NodeKind::kNot, 0});
  return operand;
}

// Needs at least one node, which every factory supplies; a condition that has been moved from must
// not be tested.
bool DayCondition::Holds(const DayFacts& day) const { return HoldsAt(nodes_.size() - 1, day); }

bool DayCondition::HoldsAt(std::size_t node, const DayFacts& day) const {
  const Node& n = nodes_[node];
  switch (n.Kind) {
    case NodeKind::kLabel:
      return day.DayLabel == n.Value;
    case NodeKind::kWeekday:
      return day.WeekdayIndex == n.Value;
    case NodeKind::kHoliday:
      return day.IsHoliday;
    case NodeKind::kTerm:
      return day.SolarTerm == n.Value;
    case NodeKind::kZassetsu:
      return day.Zassetsu.Has(static_cast<Zassetsu>(n.Value));
    case NodeKind::kSenjitsu:
      return day.Senjitsu.Has(static_cast<Senjitsu>(n.Value));
    case NodeKind::kAnd:
      return HoldsAt(node - static_cast<std::size_t>(n.Value), day) && HoldsAt(node - 1, day);
    case NodeKind::kOr:
      return HoldsAt(node - static_cast<std::size_t>(n.Value), day) || HoldsAt(node - 1, day);
    case NodeKind::kNot:
      return !HoldsAt(node - 1, day);
  }
  return false;
}

void ForEachDay(YearMonth first, YearMonth last,
                const std::function<void(const DayFacts&, const AlmanacNotes&)>& visit) {
  // Checked before the walk, so that a bad end throws before any visit.
  for (const YearMonth end : {first, last}) {
    if (end.Year < kFirstYear || end.Year > kLastYear || end.Month < 1 || end.Month > 12) {
      throw std::out_of_range("ForEachDay: month outside 1860-01..2099-12");
    }
  }
  // One object serves the whole walk and each field is overwritten for each day, so a visitor must
  // copy what it wants to keep.
  DayFacts facts;
  // After 2099-12 the month becomes 2100-01, which fails this test before any notes are asked for.
  for (YearMonth at = first;
       at.Year < last.Year || (at.Year == last.Year && at.Month <= last.Month);
       at = NextMonth(at)) {
    const int year = at.Year;
    const int month = at.Month;
    const MonthNotes notes = NotesOfMonth(year, month);
    const MonthGrid grid = ComputeMonthGrid(year, month, 0);
    // The grid's cells hold the days in order.
    for (const GridCell& cell : grid.Cells) {
      // Day 0 marks an empty cell; without the skip the index below would wrap around.
      if (cell.Day == 0) continue;
      const AlmanacNotes& day = notes.Days[static_cast<std::size_t>(cell.Day - 1)];
      facts.Date = day.Date;
      facts.DayLabel = cell.DayLabel;
      facts.WeekdayIndex = cell.WeekdayIndex;
      facts.IsHoliday = !HolidayOf(year, month, cell.Day).empty();
      facts.SolarTerm = day.SolarTerm;
      facts.Zassetsu = day.Zassetsu;
      facts.Senjitsu = day.Senjitsu;
      visit(facts, day);
    }
  }
}

}  // namespace sovaki
