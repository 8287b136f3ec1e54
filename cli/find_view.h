// The days --find finds, written as they are found: day lines (with the
// notes when asked), or one JSON document
//   {"first": "2027-01-01", "last": "2027-12-31", "days": [day, ...]}
// whose days are those of json_view.h. No day found writes no line, or an
// empty list.
#pragma once

#include "calendar/calendar.h"
#include "calendar/day_query.h"
#include "calendar/view_options.h"
#include "cli/sink.h"

namespace sovaki::cli {

struct FoundDaysForm {
  bool Json = false;
  bool Notes = false;  // the notes in each day line
};

void WriteFoundDays(Sink& sink, const DayCondition& condition, YearMonth first, YearMonth last,
                    const ViewOptions& options, const FoundDaysForm& form);

}  // namespace sovaki::cli
