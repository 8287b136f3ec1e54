/*
 * Walks the days from the first month to the last and writes those the condition holds for, as
 * lines or as one JSON document. Each day goes to the sink at once, so memory does not grow with
 * the range.
 */
#include "cli/find_view.h"

#include <string>

#include "cli/day_line.h"
#include "cli/day_of_grid.h"
#include "cli/json_view.h"

namespace sovaki::cli {

void WriteFoundDays(Sink& sink, const DayCondition& condition, YearMonth first, YearMonth last,
                    const ViewOptions& options, const FoundDaysForm& form) {
  // The grids must be made in the weekday mode of the form that is written.
  MonthGridCache grids(form.Json ? JsonWeekdayMode(options) : options.WeekdayMode);
  if (form.Json) {
    sink.Write("{\"first\": \"" + IsoDate(first.Year, first.Month, 1) + "\", \"last\": \"" +
               IsoDate(last.Year, last.Month, DaysInMonth(last.Year, last.Month)) +
               "\", \"days\": [");
  }
  std::string text;
  bool any = false;
  ForEachDay(first, last, [&](const DayFacts& facts, const AlmanacNotes& notes) {
    if (!condition.Holds(facts)) return;
    const MonthGrid& grid = grids.Of(facts.Date.Year, facts.Date.Month);
    if (form.Json) {
      // The comma goes before each day but the first, since the last one is not known in advance.
      text += any ? ",\n  " : "\n  ";
      AppendDayJson(text, grid, notes, options);
    } else {
      AppendDayLine(text, grid, facts.Date.Day, options, form.Notes ? &notes : nullptr);
    }
    any = true;
    sink.Write(text);
    text.clear();
  });
  // With no day found the list closes on the same line, as "[]".
  if (form.Json) sink.Write(any ? "\n]}\n" : "]}\n");
}

}  // namespace sovaki::cli
