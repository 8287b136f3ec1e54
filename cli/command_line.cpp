#include "cli/command_line.h"

#include <charconv>
#include <string_view>

#include "cli/day_of_grid.h"

namespace sovaki::cli {
namespace {

const std::string kYearRange = std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);

// A decimal number, with a sign if it has one; nothing else.
std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

int16_t YearOf(std::string_view text) {
  const std::optional<int> year = NumberOf(text);
  if (!year) throw UsageError("year " + std::string(text) + " is not a number in " + kYearRange);
  if (*year < kFirstYear || *year > kLastYear) {
    throw UsageError("year " + std::string(text) + " outside " + kYearRange);
  }
  return static_cast<int16_t>(*year);
}

int16_t MonthOf(std::string_view text) {
  const std::optional<int> month = NumberOf(text);
  if (!month) throw UsageError("month " + std::string(text) + " is not a number in 1..12");
  if (*month < 1 || *month > 12) throw UsageError("month " + std::string(text) + " outside 1..12");
  return static_cast<int16_t>(*month);
}

bool AllDigits(std::string_view text, std::size_t minimum, std::size_t maximum) {
  if (text.size() < minimum || text.size() > maximum) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

CivilDate DateOf(std::string_view text) {
  const std::size_t first = text.find('-');
  const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
  if (second == std::string_view::npos || !AllDigits(text.substr(0, first), 4, 4) ||
      !AllDigits(text.substr(first + 1, second - first - 1), 1, 2) ||
      !AllDigits(text.substr(second + 1), 1, 2)) {
    throw UsageError("date " + std::string(text) + " is not YYYY-MM-DD");
  }
  const CivilDate date{*NumberOf(text.substr(0, first)),
                       *NumberOf(text.substr(first + 1, second - first - 1)),
                       *NumberOf(text.substr(second + 1))};
  CheckDate(date, "date");
  return date;
}

void ParseRange(std::string_view text, CommandLine& line) {
  const std::size_t dots = text.find("..");
  const std::string_view first = text.substr(0, dots);
  const std::string_view last = dots == std::string_view::npos ? first : text.substr(dots + 2);
  if (!NumberOf(first) || !NumberOf(last)) {
    throw UsageError("range " + std::string(text) + " is not FIRST[..LAST], years in " +
                     kYearRange);
  }
  line.FirstYear = YearOf(first);
  line.LastYear = YearOf(last);
  if (line.FirstYear > line.LastYear) {
    throw UsageError("range " + std::string(text) + " runs backwards: FIRST..LAST needs FIRST <= " +
                     "LAST, both in " + kYearRange);
  }
}

int16_t WeekdayModeOf(std::string_view text) {
  if (text == "none") return 0;
  if (text == "ja") return 1;
  if (text == "en") return 2;
  throw UsageError("--weekdays " + std::string(text) + ": choose none, ja or en");
}

ColorWhen ColorOf(std::string_view text) {
  if (text == "auto") return ColorWhen::kAuto;
  if (text == "always") return ColorWhen::kAlways;
  if (text == "never") return ColorWhen::kNever;
  throw UsageError("--color " + std::string(text) + ": choose auto, always or never");
}

// The arguments one by one, with an option's value taken from behind its
// "=", from the rest of a short option, or from the next argument.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  // The value of `option`, from `joined` (after "=" or the short letter)
  // or the next argument; `needs` says what it must be.
  std::string ValueOf(std::string_view option, const std::optional<std::string>& joined,
                      std::string_view needs) {
    if (joined) return *joined;
    if (Done()) throw UsageError("option " + std::string(option) + " needs " + std::string(needs));
    return Take();
  }
  // The next argument when it can be the optional value of -d.
  std::optional<std::string> OptionalValue(const std::optional<std::string>& joined) {
    if (joined) return joined;
    if (Done() || arguments_[next_].starts_with('-')) return std::nullopt;
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

void Refuse(bool clash, std::string_view what) {
  if (clash) throw UsageError(std::string(what));
}

// The form follows from the options seen; two that exclude each other, or
// operands a form does not take, are refused.
void ChooseForm(CommandLine& line, bool day, bool icalendar, bool pdf,
                const std::vector<std::string>& operands) {
  Refuse(icalendar && pdf, "--ics and --pdf exclude each other");
  Refuse((icalendar || pdf) && day,
         std::string(icalendar ? "--ics" : "--pdf") + " and --day exclude each other");
  Refuse((icalendar || pdf) && line.Json,
         std::string(icalendar ? "--ics" : "--pdf") + " and --json exclude each other");
  const std::size_t allowed = (icalendar || pdf || day) ? 0 : 2;
  if (operands.size() > allowed) {
    throw UsageError("unexpected operand " + operands[allowed] +
                     (allowed == 0 ? " (this form takes none)" : " (give at most YEAR MONTH)"));
  }
  if (icalendar) {
    line.Form = Form::kICalendar;
  } else if (pdf) {
    line.Form = Form::kPdf;
  } else if (day) {
    line.Form = Form::kDay;
  } else if (operands.size() == 1) {
    line.Form = Form::kYear;
    line.Year = YearOf(operands[0]);
  } else if (operands.size() == 2) {
    line.Form = Form::kMonth;
    line.Year = YearOf(operands[0]);
    line.Month = MonthOf(operands[1]);
  }
}

}  // namespace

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
    throw UsageError(std::string(what) + " " + text +
                     " does not exist: " + IsoDate(date.Year, date.Month, 1).substr(0, 7) +
                     " has days 1.." + std::to_string(days));
  }
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> operands;
  bool day = false;
  bool icalendar = false;
  bool pdf = false;
  bool help = false;
  bool version = false;
  Arguments args(arguments);
  while (!args.Done()) {
    const std::string argument = args.Take();
    if (argument == "--") {
      while (!args.Done()) operands.push_back(args.Take());
      break;
    }
    if (argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
      continue;
    }
    std::string name = argument;
    std::optional<std::string> joined;
    if (argument.starts_with("--")) {
      if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
        name = argument.substr(0, equals);
        joined = argument.substr(equals + 1);
      }
    } else if (argument.size() > 2) {
      name = argument.substr(0, 2);
      joined = argument.substr(2);
    }
    const bool takesNoValue = name == "-h" || name == "--help" || name == "--version" ||
                              name == "--json" || name == "--holidays";
    if (takesNoValue && joined) throw UsageError("option " + name + " takes no value");
    if (name == "-h" || name == "--help") {
      help = true;
    } else if (name == "--version") {
      version = true;
    } else if (name == "--json") {
      line.Json = true;
    } else if (name == "--holidays") {
      line.Holidays = true;
    } else if (name == "-d" || name == "--day") {
      day = true;
      if (const std::optional<std::string> date = args.OptionalValue(joined)) {
        line.Day = DateOf(*date);
      }
    } else if (name == "--weekdays") {
      line.WeekdayMode = WeekdayModeOf(args.ValueOf(name, joined, "none, ja or en"));
    } else if (name == "--color") {
      line.Color = ColorOf(args.ValueOf(name, joined, "auto, always or never"));
    } else if (name == "--ics") {
      icalendar = true;
      ParseRange(args.ValueOf(name, joined, "years FIRST[..LAST] in " + kYearRange), line);
    } else if (name == "--pdf") {
      pdf = true;
      line.Year = YearOf(args.ValueOf(name, joined, "a year in " + kYearRange));
    } else if (name == "-o") {
      line.OutputPath = args.ValueOf(name, joined, "a file name (- for standard output)");
      if (line.OutputPath->empty()) throw UsageError("option -o needs a file name, not ''");
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  if (help || version) {
    line.Form = help ? Form::kHelp : Form::kVersion;
    return line;
  }
  ChooseForm(line, day, icalendar, pdf, operands);
  return line;
}

}  // namespace sovaki::cli
