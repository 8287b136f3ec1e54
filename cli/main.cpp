// sovaki-cal: the rokuyō calendar in a terminal, as JSON, as iCalendar and
// as the year sheet. Reads nothing but its arguments, today's date, TERM,
// NO_COLOR and the terminal's width (or COLUMNS), and writes nothing but its
// one output.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/view_options.h"
#include "cli/command_line.h"
#include "cli/day_line.h"
#include "cli/find_view.h"
#include "cli/help_text.h"
#include "cli/icalendar.h"
#include "cli/json_view.h"
#include "cli/output.h"
#include "cli/pdf_launcher.h"
#include "cli/process.h"
#include "cli/text_view.h"

namespace sovaki::cli {
namespace {

constexpr int kOutputFailed = 1;
constexpr int kNoDay = 1;  // today's date lies outside the table
constexpr int kBadCommandLine = 2;

bool WantsColor(ColorWhen when, const Output& output) {
  if (when != ColorWhen::kAuto) return when == ColorWhen::kAlways;
  const char* noColor = std::getenv("NO_COLOR");
  return output.TakesColor() && !(noColor && *noColor);
}

// The width the months are fitted to: the terminal's, else COLUMNS; 0 when
// neither is known.
int ColumnsToFit(const Output& output) {
  if (const int columns = output.TerminalColumns(); columns > 0) return columns;
  const char* columns = std::getenv("COLUMNS");
  if (!columns) return 0;
  char* end = nullptr;
  const long value = std::strtol(columns, &end, 10);
  return end != columns && *end == '\0' && value > 0 && value < 100000 ? static_cast<int>(value)
                                                                       : 0;
}

// The day line names the weekday unless told otherwise; the other forms
// leave the names out, as the window does at start.
ViewOptions ViewOf(const CommandLine& line, int16_t defaultWeekdayMode) {
  return {line.WeekdayMode.value_or(defaultWeekdayMode), line.Holidays};
}

CivilDate DayAsked(const CommandLine& line) {
  if (line.Day) return *line.Day;
  const CivilDate today = SystemToday();
  CheckDate(today, "today");
  return today;
}

void WriteForm(const CommandLine& line, Output& output) {
  switch (line.Form) {
    case Form::kHelp:
      output.Write(kHelpText);
      break;
    case Form::kVersion:
      output.Write(kVersionText);
      break;
    case Form::kDay: {
      const CivilDate day = DayAsked(line);
      const ViewOptions options = ViewOf(line, 1);
      if (line.Json) {
        output.Write(DayJson(day, options));
      } else {
        const AlmanacNotes notes = line.Notes ? NotesOf(day) : AlmanacNotes{};
        output.Write(DayLine(day, options, line.Notes ? &notes : nullptr));
      }
      break;
    }
    case Form::kICalendar:
      WriteICalendar(output, line.FirstYear, line.LastYear, ViewOf(line, 0),
                     {line.Sekki, line.Condition ? &*line.Condition : nullptr});
      break;
    case Form::kFind: {
      // This year, the clock's moved into the table as the month view's is.
      const int16_t year = ClampToTableRange(SystemToday()).Year;
      WriteFoundDays(output, *line.Condition, line.FindFirst.value_or(YearMonth{year, 1}),
                     line.FindLast.value_or(YearMonth{year, 12}), ViewOf(line, 1),
                     {line.Json, line.Notes});
      break;
    }
    case Form::kMonth:
    case Form::kThreeMonths:
    case Form::kYear: {
      const CivilDate today = SystemToday();
      const YearMonth shown =
          line.Year ? YearMonth{*line.Year, line.Month.value_or(1)} : ClampToTableRange(today);
      const ViewStyle style{ViewOf(line, 0), WantsColor(line.Color, output), today,
                            MonthsAcrossIn(ColumnsToFit(output))};
      if (line.Form == Form::kYear) {
        output.Write(line.Json ? YearJson(shown.Year, style) : YearView(shown.Year, style));
      } else if (line.Form == Form::kThreeMonths) {
        output.Write(ThreeMonthView(shown.Year, shown.Month, style));
      } else {
        output.Write(line.Json ? MonthJson(shown.Year, shown.Month, style)
                               : MonthView(shown.Year, shown.Month, style));
      }
      break;
    }
    case Form::kPdf:  // drawn by sovaki-cal-pdf, which Run hands over to
      break;
  }
}

int Run(const std::vector<std::string>& arguments) {
  CommandLine line;
  try {
    line = ParseCommandLine(arguments);
  } catch (const UsageError& error) {
    WriteError("sovaki-cal: " + std::string(error.what()) + "\n" + std::string(kUsageHint));
    return kBadCommandLine;
  }
  // Today's date is checked before any file is made. A clock outside the
  // table is no fault of the command line: no usage hint.
  if (line.Form == Form::kDay) {
    try {
      line.Day = DayAsked(line);
    } catch (const UsageError& error) {
      WriteError("sovaki-cal: " + std::string(error.what()) + "\n");
      return kNoDay;
    }
  }
  if (line.Form == Form::kPdf) {
    const std::string output =
        line.OutputPath.value_or("Sovaki-" + std::to_string(*line.Year) + ".pdf");
    const std::string failure = RunPdfProgram(*line.Year, ViewOf(line, 0), output);
    WriteError("sovaki-cal: " + failure + "\n");
    return kOutputFailed;
  }
  try {
    Output output(line.OutputPath.value_or("-"));
    WriteForm(line, output);
    output.Commit();
  } catch (const OutputGone&) {
    return EXIT_SUCCESS;
  } catch (const OutputError& error) {
    WriteError("sovaki-cal: " + std::string(error.what()) + "\n");
    return kOutputFailed;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sovaki::cli

int main(int argc, char** argv) { return sovaki::cli::Run(sovaki::cli::StartRun(argc, argv)); }
