// The conditions of --find, typed as a person says them:
//
//   大安 土,日,祝        大安, on a Saturday, a Sunday or a holiday
//   一粒万倍日 天赦日     both at once
//   not 友引 土          a Saturday that is no 友引
//
// A condition is words joined by
//   A,B   or A、B, A・B     A or B, binding tightest: 土,日,祝 is one choice
//   not A  or !A            A does not hold
//   A B   or A and B, A&B   both hold
//   A or B  or A|B          either holds, binding loosest
// with ( ) or （ ） to group. Words are separated by blanks (also the
// ideographic space) or by these signs; and, or and not are also taken in
// capitals. The words: the six day labels, the weekdays 日 月 火 水 木 金 土
// (SUN .. SAT in any case), 祝 or 祝日 for a national holiday, the names of
// the 選日, of the 雑節 and of the 24 solar terms, as the almanac writes them.
#pragma once

#include <string_view>

#include "calendar/day_query.h"

namespace sovaki::cli {

// Throws UsageError (command_line.h) naming the first word or sign that
// does not fit, and for an unknown word listing the known ones.
DayCondition ParseCondition(std::string_view text);

}  // namespace sovaki::cli
