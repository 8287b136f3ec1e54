// The day labels of whole years as an iCalendar file (RFC 5545) that
// calendar applications import or subscribe to: one all-day event per day,
// written a day at a time as it is computed, so that memory stays flat however
// many years are asked for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/day_query.h"
#include "calendar/view_options.h"
#include "cli/sink.h"

namespace sovaki::cli {

// What the file holds beyond the day labels.
struct ICalendarContents {
  // An event for each solar term's day, category 二十四節気, and for each
  // 雑節, category 雑節, its name as the summary.
  bool Sekki = false;
  // Only the events of the days that meet it; every day's when null.
  const DayCondition* Only = nullptr;
};

// The events of every day of firstYear..lastYear (within 1860..2099), and
// when the options show holidays one more for each national holiday: its
// name as the summary, category 祝日. Events name no weekday, whatever the
// options' mode. Each event's UID is the same in every export: its kind
// (rokuyo, holiday, sekki, or zassetsu with the 雑節's number, 0 節分 ..
// 10 土用の丑の日, as in zassetsu.h) and its date.
void WriteICalendar(Sink& sink, int16_t firstYear, int16_t lastYear, const ViewOptions& options,
                    const ICalendarContents& contents = {});

// One content line: folded after at most 75 octets a line, never inside a
// UTF-8 character, each continuation line beginning with a blank, and
// every line ending in CRLF.
std::string FoldedLine(std::string_view line);

// A TEXT value with its backslashes, semicolons, commas and newlines escaped.
std::string EscapedText(std::string_view text);

}  // namespace sovaki::cli
