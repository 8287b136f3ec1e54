/*
 * Turns the argument list into one CommandLine, or throws UsageError with a message that quotes
 * the offending text. ParseCommandLine walks the arguments once: Identify finds each option's
 * table row, the row's Apply stores its value in a Said, and the remaining arguments collect as
 * operands. Only then does ChooseForm refuse clashing options, pick the form and read the
 * operands, because what an operand means depends on options that may come after it.
 */
#include "cli/command_line.h"

#include <charconv>
#include <string_view>

#include "cli/condition.h"
#include "cli/day_of_grid.h"
#include "cli/quoted.h"

namespace sovaki::cli {
namespace {

// Must stay above kOptions, whose rows copy it into their Needs texts: namespace-scope objects of
// one source file are initialized from top to bottom.
const std::string kYearRange = std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);

// A decimal number, with a sign if it has one; nothing else.
std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus, so the plus is stepped over here.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // Requiring end == last refuses trailing text such as "2026x"; an empty text, a lone sign and a
  // value too large for int give nullopt as well.
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

bool IsNumberIn(std::string_view text, int first, int last) {
  const std::optional<int> number = NumberOf(text);
  return number && *number >= first && *number <= last;
}

int16_t YearOf(std::string_view text) {
  const std::optional<int> year = NumberOf(text);
  // "20x6" and a number too large for int end here, while 1859 parses and gets the range message
  // below.
  if (!year) throw UsageError("year " + Quoted(text) + " is not a number in " + kYearRange);
  if (*year < kFirstYear || *year > kLastYear) {
    throw UsageError("year " + Quoted(text) + " outside " + kYearRange);
  }
  return static_cast<int16_t>(*year);
}

int16_t MonthOf(std::string_view text) {
  const std::optional<int> month = NumberOf(text);
  if (!month) throw UsageError("month " + Quoted(text) + " is not a number in 1..12");
  if (*month < 1 || *month > 12) throw UsageError("month " + Quoted(text) + " outside 1..12");
  return static_cast<int16_t>(*month);
}

// Stricter than NumberOf: no sign is let through and the length is bounded, so a text that passes
// with a maximum of 8 also fits an int.
bool AllDigits(std::string_view text, std::size_t minimum, std::size_t maximum) {
  if (text.size() < minimum || text.size() > maximum) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The parts are views into `text` and live no longer than it does. There is at least one part, and
// adjacent separators give empty ones, which the digit checks in DateOf then refuse.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // At the last part end is npos, and substr cuts the oversized count down to what is left.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Uses CheckDate as the one definition of a usable date, so a day outside the table's years counts
// as not existing too.
bool Exists(const CivilDate& date) {
  try {
    CheckDate(date, "date");
    return true;
  } catch (const UsageError&) {
    return false;
  }
}

// D/M/YYYY or M/D/YYYY: taken where only one reading is a day, refused
// with both where both are.
CivilDate DayMonthOrMonthDay(std::string_view text, int first, int second, int year) {
  const CivilDate monthFirst{year, first, second};
  const CivilDate dayFirst{year, second, first};
  const bool monthFirstExists = Exists(monthFirst);
  const bool dayFirstExists = Exists(dayFirst);
  // 3/4/2026 could be 2026-03-04 or 2026-04-03 and is refused; 5/5/2026 is the same day either way
  // and passes. 25/12/2026 has no month 25, so only the day-first reading remains.
  if (monthFirstExists && dayFirstExists && first != second) {
    throw UsageError("date " + Quoted(text) +
                     " is ambiguous: " + IsoDate(year, monthFirst.Month, monthFirst.Day) + " or " +
                     IsoDate(year, dayFirst.Month, dayFirst.Day) + "; write YYYY-MM-DD");
  }
  if (monthFirstExists) return monthFirst;
  if (dayFirstExists) return dayFirst;
  throw UsageError("date " + Quoted(text) + " is no day, read as month/day or as day/month");
}

// YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, and D/M/YYYY or M/D/YYYY where the
// order shows.
CivilDate DateOf(std::string_view text) {
  const bool slashes = text.find('/') != std::string_view::npos;
  // Eight digits are cut at fixed places, 20261220 into 2026, 12 and 20. Otherwise a single
  // separator is used, so the mixed 2026/12-20 splits into two parts and is refused.
  std::vector<std::string_view> parts =
      AllDigits(text, 8, 8)
          ? std::vector<std::string_view>{text.substr(0, 4), text.substr(4, 2), text.substr(6)}
          : Split(text, slashes ? '/' : '-');
  // Dereferences without a test, so it may be called only after yearFirst or yearLast has shown
  // that the three parts are digits.
  const auto number = [&](std::size_t part) { return *NumberOf(parts[part]); };
  const bool yearFirst = parts.size() == 3 && AllDigits(parts[0], 4, 4) &&
                         AllDigits(parts[1], 1, 2) && AllDigits(parts[2], 1, 2);
  // Only slashes allow the year at the end; 25-12-2026 is refused. The two shapes cannot both
  // hold, since the first part has four digits in one and at most two in the other.
  const bool yearLast = slashes && parts.size() == 3 && AllDigits(parts[0], 1, 2) &&
                        AllDigits(parts[1], 1, 2) && AllDigits(parts[2], 4, 4);
  if (yearLast) return DayMonthOrMonthDay(text, number(0), number(1), number(2));
  if (!yearFirst) {
    throw UsageError("date " + Quoted(text) + " is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD");
  }
  const CivilDate date{number(0), number(1), number(2)};
  CheckDate(date, "date");
  return date;
}

void ParseRange(std::string_view text, CommandLine& line) {
  const std::size_t dots = text.find("..");
  const std::string_view first = text.substr(0, dots);
  // Without dots, substr(0, npos) made `first` the whole text, so "2026" means 2026..2026.
  // "2026.." leaves an empty last year, which the next check refuses.
  const std::string_view last = dots == std::string_view::npos ? first : text.substr(dots + 2);
  // Tested before YearOf so that a malformed end is reported with the whole range quoted; YearOf
  // then reports a year outside the table by itself.
  if (!NumberOf(first) || !NumberOf(last)) {
    throw UsageError("range " + Quoted(text) + " is not FIRST[..LAST], years in " + kYearRange);
  }
  line.FirstYear = YearOf(first);
  line.LastYear = YearOf(last);
  if (line.FirstYear > line.LastYear) {
    throw UsageError("range " + Quoted(text) + " runs backwards: FIRST..LAST needs FIRST <= " +
                     "LAST, both in " + kYearRange);
  }
}

// YYYY or YYYY-MM; a year stands for its first month or its last.
std::optional<YearMonth> YearMonthOf(std::string_view text, bool last) {
  const std::size_t dash = text.find('-');
  const std::string_view year = text.substr(0, dash);
  // A wrong shape returns nullopt, for the caller to report with the whole range, whereas a
  // well-shaped but impossible value such as 2026-13 throws from YearOf or MonthOf.
  if (!AllDigits(year, 4, 4)) return std::nullopt;
  if (dash == std::string_view::npos) {
    return YearMonth{YearOf(year), static_cast<int16_t>(last ? 12 : 1)};
  }
  const std::string_view month = text.substr(dash + 1);
  if (!AllDigits(month, 1, 2)) return std::nullopt;
  return YearMonth{YearOf(year), MonthOf(month)};
}

void ParseMonthRange(std::string_view text, CommandLine& line) {
  const std::size_t dots = text.find("..");
  const std::string_view first = text.substr(0, dots);
  const std::string_view last = dots == std::string_view::npos ? first : text.substr(dots + 2);
  const std::optional<YearMonth> firstMonth = YearMonthOf(first, false);
  const std::optional<YearMonth> lastMonth = YearMonthOf(last, true);
  if (!firstMonth || !lastMonth) {
    throw UsageError("range " + Quoted(text) + " is not FIRST[..LAST], years or YYYY-MM in " +
                     kYearRange);
  }
  // Year * 12 + month grows by one from month to month, across New Year too: 2025-12 gives 24312
  // and 2026-01 gives 24313.
  if (firstMonth->Year * 12 + firstMonth->Month > lastMonth->Year * 12 + lastMonth->Month) {
    throw UsageError("range " + Quoted(text) + " runs backwards: FIRST..LAST needs FIRST <= " +
                     "LAST, both in " + kYearRange);
  }
  line.FindFirst = firstMonth;
  line.FindLast = lastMonth;
}

// The numbers are those of ViewOptions::WeekdayMode.
int16_t WeekdayModeOf(std::string_view text) {
  if (text == "none") return 0;
  if (text == "ja") return 1;
  if (text == "en") return 2;
  throw UsageError("--weekdays " + Quoted(text) + ": choose none, ja or en");
}

ColorWhen ColorOf(std::string_view text) {
  if (text == "auto") return ColorWhen::kAuto;
  if (text == "always") return ColorWhen::kAlways;
  if (text == "never") return ColorWhen::kNever;
  throw UsageError("--color " + Quoted(text) + ": choose auto, always or never");
}

// What the options have said so far; the form follows from it at the end.
struct Said {
  // Values go straight into the result, so a repeated option overwrites its earlier value. The
  // flags beside it record which options were seen, which RefuseClashes and ChooseForm need.
  CommandLine line;
  bool day = false;
  bool icalendar = false;
  bool pdf = false;
  bool find = false;
  bool threeMonths = false;
  bool help = false;
  bool version = false;
};

enum class Takes {
  kNothing,
  kValue,          // in the next argument when not joined
  kOptionalValue,  // joined, or the next argument unless it is an option
};

// One row of the option table, as getopt_long's: its names, whether it takes
// a value, and what it does with it.
struct Option {
  std::string_view Long;  // without "--"; empty for none
  char Short;             // 0 for none
  // Qualified because the member has the enum's own name, which it hides inside the struct.
  cli::Takes Takes;
  std::string Needs;  // what a missing value must be
  // A plain function pointer, so the lambdas in the table cannot capture. ParseCommandLine
  // guarantees a value for kValue rows, which therefore dereference it untested, and none for
  // kNothing rows.
  void (*Apply)(Said& said, const std::optional<std::string>& value);
};

const Option kOptions[] = {
    {"help", 'h', Takes::kNothing, "", [](Said& said, const auto&) { said.help = true; }},
    {"version", 0, Takes::kNothing, "", [](Said& said, const auto&) { said.version = true; }},
    {"json", 0, Takes::kNothing, "", [](Said& said, const auto&) { said.line.Json = true; }},
    {"holidays", 0, Takes::kNothing, "",
     [](Said& said, const auto&) { said.line.Holidays = true; }},
    {"three", '3', Takes::kNothing, "", [](Said& said, const auto&) { said.threeMonths = true; }},
    {"day", 'd', Takes::kOptionalValue, "",
     [](Said& said, const std::optional<std::string>& value) {
       said.day = true;
       // A bare --day sets only the flag and leaves line.Day as CommandLine initialized it.
       if (value) said.line.Day = DateOf(*value);
     }},
    {"weekdays", 0, Takes::kValue, "none, ja or en",
     [](Said& said, const std::optional<std::string>& value) {
       said.line.WeekdayMode = WeekdayModeOf(*value);
     }},
    {"color", 0, Takes::kValue, "auto, always or never",
     [](Said& said, const std::optional<std::string>& value) {
       said.line.Color = ColorOf(*value);
     }},
    {"ics", 0, Takes::kValue, "years FIRST[..LAST] in " + kYearRange,
     [](Said& said, const std::optional<std::string>& value) {
       said.icalendar = true;
       ParseRange(*value, said.line);
     }},
    {"pdf", 0, Takes::kValue, "a year in " + kYearRange,
     [](Said& said, const std::optional<std::string>& value) {
       said.pdf = true;
       said.line.Year = YearOf(*value);
     }},
    {"find", 0, Takes::kValue, "a condition, such as '大安 土,日,祝'",
     [](Said& said, const std::optional<std::string>& value) {
       said.find = true;
       said.line.Condition = ParseCondition(*value);
     }},
    {"notes", 0, Takes::kNothing, "", [](Said& said, const auto&) { said.line.Notes = true; }},
    {"sekki", 0, Takes::kNothing, "", [](Said& said, const auto&) { said.line.Sekki = true; }},
    {"", 'o', Takes::kValue, "a file name (- for standard output)",
     [](Said& said, const std::optional<std::string>& value) {
       // An empty name can only arrive as a separate empty argument, since a value joined to -o
       // has at least one character.
       if (value->empty()) throw UsageError("option -o needs a file name, not ''");
       said.line.OutputPath = *value;
     }},
};

// An option argument split into its table row, its name as given and the
// value joined to it (after "=", or the rest of a short option).
struct Given {
  // Refers into kOptions, which outlives every Given.
  const Option& Row;
  std::string Name;
  std::optional<std::string> Joined;
};

// Expects at least two characters, the first a dash, and not "--" alone; ParseCommandLine sorts
// out the rest beforehand.
Given Identify(const std::string& argument) {
  std::string name = argument;
  std::optional<std::string> joined;
  if (argument.starts_with("--")) {
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      name = argument.substr(0, equals);
      // "--color=" yields an empty value, not a missing one, so the next argument is not consumed
      // in its place.
      joined = argument.substr(equals + 1);
    }
  } else if (argument.size() > 2) {
    // Whatever follows the letter is its value: -d2026-12-20 works, but -3d reads as -3 with the
    // value "d" and is refused, so short options cannot be bundled.
    name = argument.substr(0, 2);
    joined = argument.substr(2);
  }
  for (const Option& row : kOptions) {
    // Names must match in full, without abbreviations. The empty() test matters for "--=x", whose
    // name after the dashes is empty and would otherwise select the row of -o.
    const bool matches = name.starts_with("--") ? !row.Long.empty() && name.substr(2) == row.Long
                                                : row.Short != 0 && name[1] == row.Short;
    if (matches) return {row, name, joined};
  }
  throw UsageError("unknown option " + Quoted(name));
}

void Refuse(bool clash, std::string_view what) {
  if (clash) throw UsageError(std::string(what));
}

// Two options that ask for forms that exclude each other are refused.
void RefuseClashes(const Said& said) {
  Refuse(said.icalendar && said.pdf, "--ics and --pdf exclude each other");
  // The messages are built whether or not there is a clash, so these choices fall back to a name
  // that is not shown. With --ics and --pdf together already refused, at most one of them is set
  // here.
  const std::string export_ = said.icalendar ? "--ics" : "--pdf";
  Refuse((said.icalendar || said.pdf) && said.day, export_ + " and --day exclude each other");
  Refuse((said.icalendar || said.pdf) && said.line.Json,
         export_ + " and --json exclude each other");
  const std::string other = said.icalendar ? "--ics"
                            : said.pdf     ? "--pdf"
                            : said.day     ? "--day"
                                           : "--json";
  Refuse(said.threeMonths && (said.icalendar || said.pdf || said.day || said.line.Json),
         "-3 and " + other + " exclude each other");
  const std::string finding = said.pdf ? "--pdf" : said.day ? "--day" : "-3";
  Refuse(said.find && (said.pdf || said.day || said.threeMonths),
         "--find and " + finding + " exclude each other");
  // --notes with --ics is refused even beside --find, which --ics accepts; the message then points
  // to --sekki.
  Refuse(said.line.Notes && (said.icalendar || !(said.day || said.find)),
         said.icalendar ? "--notes is for day lines; --ics takes --sekki"
                        : "--notes needs --day or --find");
  Refuse(said.line.Sekki && !said.icalendar, "--sekki needs --ics");
}

// YEAR MONTH, or MONTH YEAR as other calendars take it: the two ranges do
// not overlap, so the order is never in doubt.
void TakeYearAndMonth(const std::vector<std::string>& operands, CommandLine& line) {
  // "12 2026" swaps, "2026 12" does not. With "13 2026" neither order fits, so it is read as YEAR
  // MONTH and YearOf complains about 13.
  const bool monthFirst =
      IsNumberIn(operands[0], 1, 12) && IsNumberIn(operands[1], kFirstYear, kLastYear);
  line.Year = YearOf(operands[monthFirst ? 1 : 0]);
  line.Month = MonthOf(operands[monthFirst ? 0 : 1]);
}

// The form follows from the options seen; operands a form does not take
// are refused.
void ChooseForm(const Said& said, const std::vector<std::string>& operands, CommandLine& line) {
  RefuseClashes(said);
  const bool takesRange = said.find && !said.icalendar;
  // --ics, --pdf and --day carry their years or date in their own value, so they take no operand,
  // even when --find accompanies --ics.
  const std::size_t allowed = (said.icalendar || said.pdf || said.day) ? 0 : takesRange ? 1 : 2;
  if (operands.size() > allowed) {
    // operands[allowed] is the first one too many: "--find 2026 2027" names 2027.
    throw UsageError("unexpected operand " + Quoted(operands[allowed]) +
                     (allowed == 0 ? " (this form takes none)"
                      : takesRange ? " (--find takes one range FIRST[..LAST])"
                                   : " (give at most YEAR MONTH)"));
  }
  if (said.threeMonths && operands.size() == 1) {
    throw UsageError("-3 takes YEAR MONTH or nothing, not the year " + Quoted(operands[0]) +
                     " alone");
  }
  // Tested before --find because the two combine: the result is then an iCalendar form with
  // line.Condition set. --json chooses no form and stays a flag in the line.
  if (said.icalendar) {
    line.Form = Form::kICalendar;
  } else if (said.pdf) {
    line.Form = Form::kPdf;
  } else if (said.day) {
    line.Form = Form::kDay;
  } else if (said.find) {
    line.Form = Form::kFind;
    if (operands.size() == 1) ParseMonthRange(operands[0], line);
  } else if (operands.size() == 1) {
    line.Form = Form::kYear;
    line.Year = YearOf(operands[0]);
  } else {
    line.Form = said.threeMonths ? Form::kThreeMonths : Form::kMonth;
    // Without operands, Year and Month keep the values CommandLine gave them.
    if (operands.size() == 2) TakeYearAndMonth(operands, line);
  }
}

}  // namespace

// `what` opens each message. Year, month and day are tested in that order because the length of
// the month is defined only once the first two are in range.
void CheckDate(const CivilDate& date, const char* what) {
  const std::string text = IsoDate(date.Year, date.Month, date.Day);
  if (date.Year < kFirstYear || date.Year > kLastYear) {
    throw UsageError(std::string(what) + " " + text + " outside " + std::to_string(kFirstYear) +
                     "-01-01.." + std::to_string(kLastYear) + "-12-31");
  }
  if (date.Month < 1 || date.Month > 12) {
    throw UsageError(std::string(what) + " " + text + " does not exist: months are 1..12");
  }
  const int days = DaysInMonth(date.Year, date.Month);
  if (date.Day < 1 || date.Day > days) {
    // The first seven characters are YYYY-MM, the year having four digits by now: 2026-02-30 is
    // told that 2026-02 has days 1..28.
    throw UsageError(std::string(what) + " " + text +
                     " does not exist: " + IsoDate(date.Year, date.Month, 1).substr(0, 7) +
                     " has days 1.." + std::to_string(days));
  }
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  Said said;
  std::vector<std::string> operands;
  for (std::size_t next = 0; next < arguments.size();) {
    const std::string& argument = arguments[next++];
    if (argument == "--") {
      // After "--" everything is an operand, even with a leading dash.
      operands.insert(operands.end(), arguments.begin() + static_cast<std::ptrdiff_t>(next),
                      arguments.end());
      break;
    }
    // An empty argument and a lone "-" are operands too.
    if (argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
      continue;
    }
    const Given given = Identify(argument);
    std::optional<std::string> value = given.Joined;
    const bool valueFollows = next < arguments.size();
    switch (given.Row.Takes) {
      case Takes::kNothing:
        if (value) throw UsageError("option " + given.Name + " takes no value");
        break;
      case Takes::kValue:
        if (!value && !valueFollows) {
          throw UsageError("option " + given.Name + " needs " + given.Row.Needs);
        }
        // Taken even if it starts with a dash, which lets "-o -" name standard output; "--ics
        // --json" therefore takes --json as the range, and ParseRange refuses it.
        if (!value) value = arguments[next++];
        break;
      case Takes::kOptionalValue:
        // "--day --json" leaves --json to be read as an option, but "--day 2026" takes 2026 as the
        // date, and DateOf refuses it.
        if (!value && valueFollows && !arguments[next].starts_with('-')) value = arguments[next++];
        break;
    }
    // Values are parsed at once, so a malformed one throws here even if --help is also given.
    given.Row.Apply(said, value);
  }
  // Returns before ChooseForm, so clashing options and surplus operands do not get in the way of
  // the help or version text. Help wins if both are asked for.
  if (said.help || said.version) {
    said.line.Form = said.help ? Form::kHelp : Form::kVersion;
    return said.line;
  }
  ChooseForm(said, operands, said.line);
  return said.line;
}

}  // namespace sovaki::cli
