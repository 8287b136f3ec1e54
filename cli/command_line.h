// The command line of sovaki-cal, in POSIX manner: options before or after
// the operands, "--" ends the options, an option's value in the next
// argument or joined to it (-oFILE, --color=never). A message that names an
// argument shows it quoted where it needs to be (see quoted.h).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/day_query.h"

namespace sovaki::cli {

// A command line that asks for something that does not exist; what() is the
// one line to show, naming the argument and what it may be.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Form {
  kMonth,        // this month, or YEAR MONTH (also MONTH YEAR)
  kYear,         // YEAR
  kThreeMonths,  // -3: the month before, this or the given month, the month after
  kDay,          // -d [DATE]
  kICalendar,    // --ics, also with --find: the days found
  kFind,         // --find COND [FIRST[..LAST]]
  kPdf,
  kHelp,
  kVersion,
};

enum class ColorWhen { kAuto, kAlways, kNever };

struct CommandLine {
  cli::Form Form = cli::Form::kMonth;
  std::optional<int16_t> Year;   // month, three months, year and PDF; none: this month
  std::optional<int16_t> Month;  // month and three months
  std::optional<CivilDate> Day;  // day form; none: today
  int16_t FirstYear = 0;         // iCalendar
  int16_t LastYear = 0;
  std::optional<int16_t> WeekdayMode;     // as given by --weekdays
  std::optional<DayCondition> Condition;  // --find
  // The months --find looks through; none: this year.
  std::optional<YearMonth> FindFirst;
  std::optional<YearMonth> FindLast;
  bool Json = false;
  bool Notes = false;  // the almanac notes in the day line
  bool Sekki = false;  // 二十四節気 and 雑節 events in the iCalendar file
  bool Holidays = false;
  ColorWhen Color = ColorWhen::kAuto;
  std::optional<std::string> OutputPath;  // -o; "-" is standard output
};

// `arguments` without the program's name. Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// A date within 1860-01-01..2099-12-31 that exists; throws UsageError.
void CheckDate(const CivilDate& date, const char* what);

}  // namespace sovaki::cli
