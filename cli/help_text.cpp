/*
 * Holds the fixed texts of the command line as views of string literals, which last as long as the
 * program and need no copy. The header must stay included: its extern declarations give these
 * constants external linkage, which const alone would not.
 */
#include "cli/help_text.h"

namespace sovaki::cli {

// Neighbouring literals join into one text, so every line needs its own "\n". Descriptions start
// after 29 columns; an option too long for that, such as --color with its 31, has its description
// begin on the next line. Ranges and defaults are written out here and do not follow the code, so
// a change there has to be repeated by hand.
const std::string_view kHelpText =
    "Usage: sovaki-cal [OPTION]... [YEAR [MONTH]]\n"
    "The rokuyō calendar (先勝 友引 先負 仏滅 大安 赤口) of 1860..2099 in a terminal,\n"
    "as JSON, as iCalendar events and as the printed year sheet.\n"
    "\n"
    "  sovaki-cal                 this month\n"
    "  sovaki-cal YEAR MONTH      that month (MONTH YEAR too)\n"
    "  sovaki-cal YEAR            the twelve months, as many across as fit the\n"
    "                             terminal (or COLUMNS), else three\n"
    "  -3, --three [YEAR MONTH]   the month before, the month and the month after\n"
    "  -d, --day [DATE]           one line for DATE (YYYY-MM-DD, YYYY/MM/DD or\n"
    "                             YYYYMMDD, default today): date, weekday, day\n"
    "                             label, lunar date\n"
    "      --weekdays none|ja|en  weekday names: none (the views' default),\n"
    "                             Japanese (the day line's default) or English\n"
    "      --json                 the month, year or day as JSON\n"
    "      --ics FIRST[..LAST]    an iCalendar file, one all-day event per day\n"
    "      --pdf YEAR             the year sheet as a PDF (default file Sovaki-YEAR.pdf)\n"
    "  -o FILE                    write to FILE instead of standard output (- for it)\n"
    "      --holidays             Japan's national holidays: red like Sundays in the\n"
    "                             views and on the sheet, named in the day line and\n"
    "                             the JSON, events of their own in the iCalendar\n"
    "      --color auto|always|never\n"
    "                             Sundays red and today reversed; auto: on a terminal\n"
    "                             that shows colour (TERM not dumb), unless NO_COLOR\n"
    "                             is set\n"
    "  -h, --help                 this help\n"
    "      --version              the version\n"
    "\n"
    "Exit status: 0 done, 1 the output could not be written (or today lies outside\n"
    "1860..2099 for --day, or no font for --pdf), 2 a bad command line.\n";

// SOVAKI_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
const std::string_view kVersionText = "sovaki-cal " SOVAKI_VERSION "\n";

// Ends with its own newline, like the texts above.
const std::string_view kUsageHint = "Try 'sovaki-cal --help' for more information.\n";

}  // namespace sovaki::cli
