// Finding days by what an almanac says of them: a condition over a day's
// label, weekday, holiday, 二十四節気, 雑節 and 選日, combined with and, or
// and not, and the walk over a range of months that yields each day with
// those facts and its notes (almanac.h). sovaki-cal's --find builds its
// condition from text; a dialog can build one from its checkboxes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "calendar/almanac.h"
#include "calendar/calendar.h"

namespace sovaki {

// What a condition may ask of a day.
struct DayFacts {
  CivilDate Date;
  int16_t DayLabel = 0;      // 0..5, 先勝 .. 赤口
  int16_t WeekdayIndex = 0;  // 0..6 counted from Friday, as WeekdayNames
  bool IsHoliday = false;    // a national holiday (holidays.h)
  int16_t SolarTerm = kNoSolarTerm;
  ZassetsuSet Zassetsu;
  SenjitsuSet Senjitsu;
};

// A value: conditions are built from the one-fact ones with And, Or and Not.
class DayCondition {
 public:
  static DayCondition Label(int16_t label);           // 0..5
  static DayCondition Weekday(int16_t weekdayIndex);  // 0..6 from Friday
  static DayCondition Holiday();
  static DayCondition Term(int16_t term);  // 0..23
  static DayCondition Of(Zassetsu note);
  static DayCondition Of(Senjitsu note);

  friend DayCondition And(DayCondition left, const DayCondition& right);
  friend DayCondition Or(DayCondition left, const DayCondition& right);
  friend DayCondition Not(DayCondition operand);

  bool Holds(const DayFacts& day) const;

 private:
  enum class NodeKind : uint8_t {
    kLabel,
    kWeekday,
    kHoliday,
    kTerm,
    kZassetsu,
    kSenjitsu,
    kAnd,
    kOr,
    kNot
  };
  struct Node {
    NodeKind Kind;
    // The fact's number; for kAnd and kOr how many nodes back the left
    // operand's root lies.
    int32_t Value = 0;
  };

  explicit DayCondition(Node node) : nodes_{node} {}
  static DayCondition Joined(NodeKind kind, DayCondition left, const DayCondition& right);
  bool HoldsAt(std::size_t node, const DayFacts& day) const;

  // The tree in postorder, the root last: an operator's right (or only)
  // operand ends just before it.
  std::vector<Node> nodes_;
};

DayCondition And(DayCondition left, const DayCondition& right);
DayCondition Or(DayCondition left, const DayCondition& right);
DayCondition Not(DayCondition operand);

// Calls `visit` for every day from the first day of `first` to the last of
// `last`, in order; nothing when `last` comes before `first`. Throws
// std::out_of_range for a month outside 1860-01..2099-12.
void ForEachDay(YearMonth first, YearMonth last,
                const std::function<void(const DayFacts&, const AlmanacNotes&)>& visit);

}  // namespace sovaki
