// The command line: where options may stand, how their values are given,
// which form they ask for, and the one line every mistake is refused with.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sovaki::cli {
namespace {

// The form follows from the options and the number of operands: none or two give a month, a year
// alone gives the whole year, and -3, --three or --pdf set it outright. A value may follow its
// option as the next argument, after an equals sign, or directly after -o. After "--" everything
// is an operand.
TEST(ParseCommandLine, OptionsMayStandBeforeOrAfterTheOperands) {
  const struct {
    std::vector<std::string> arguments;
    Form form;
    // Empty means not given, which is kept apart from a given value: without --weekdays the mode
    // stays unset, while none, ja and en give 0, 1 and 2. The month form without operands likewise
    // leaves year and month unset instead of filling in a date.
    std::optional<int16_t> year, month, weekdayMode;
    bool json;
    std::optional<std::string> output;
  } kCases[] = {
      {{}, Form::kMonth, {}, {}, {}, false, {}},
      {{"2026", "12"}, Form::kMonth, 2026, 12, {}, false, {}},
      {{"--weekdays", "en", "2026", "12"}, Form::kMonth, 2026, 12, 2, false, {}},
      {{"2026", "--weekdays=ja", "12", "--json"}, Form::kMonth, 2026, 12, 1, true, {}},
      {{"2026", "12", "-o", "out.txt", "--weekdays", "none"},
       Form::kMonth,
       2026,
       12,
       0,
       false,
       "out.txt"},
      {{"-oout.txt", "1860"}, Form::kYear, 1860, {}, {}, false, "out.txt"},
      {{"2099", "-o", "-"}, Form::kYear, 2099, {}, {}, false, "-"},
      {{"--", "2026", "1"}, Form::kMonth, 2026, 1, {}, false, {}},
      {{"+2026", "01"}, Form::kMonth, 2026, 1, {}, false, {}},
      // Month first, as other calendars take it: a month is never a year.
      {{"12", "2026"}, Form::kMonth, 2026, 12, {}, false, {}},
      {{"1", "--json", "1860"}, Form::kMonth, 1860, 1, {}, true, {}},
      {{"-3"}, Form::kThreeMonths, {}, {}, {}, false, {}},
      {{"--three", "2026", "12"}, Form::kThreeMonths, 2026, 12, {}, false, {}},
      {{"12", "2026", "-3", "--weekdays=en"}, Form::kThreeMonths, 2026, 12, 2, false, {}},
      {{"--pdf", "2024", "--weekdays", "en"}, Form::kPdf, 2024, {}, 2, false, {}},
      {{"--weekdays", "ja", "--pdf=2024", "-o", "sheet.pdf"},
       Form::kPdf,
       2024,
       {},
       1,
       false,
       "sheet.pdf"},
  };
  for (const auto& c : kCases) {
    // Names the argument list in a failure message, since the cases share the assertions below.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Form, c.form);
    EXPECT_EQ(line.Year, c.year);
    EXPECT_EQ(line.Month, c.month);
    EXPECT_EQ(line.WeekdayMode, c.weekdayMode);
    EXPECT_EQ(line.Json, c.json);
    // A lone "-" comes through as it was typed; the parser does not turn it into an unset path.
    EXPECT_EQ(line.OutputPath, c.output);
  }
}

TEST(ParseCommandLine, DayTakesAnOptionalDate) {
  // The date is optional, so the parser has to decide whether the next argument belongs to -d: in
  // "-d --json" it does not, and Day stays empty. With the year last, 20/12/2026 has one reading
  // because 20 is no month, and 7/7/2026 is accepted because both readings give the same day.
  const struct {
    std::vector<std::string> arguments;
    std::optional<CivilDate> day;
  } kCases[] = {
      {{"-d"}, std::nullopt},
      {{"--day"}, std::nullopt},
      {{"-d", "--json"}, std::nullopt},
      {{"-d", "2026-12-20"}, CivilDate{2026, 12, 20}},
      {{"--day", "2024-2-29"}, CivilDate{2024, 2, 29}},
      {{"--day=1860-01-01"}, CivilDate{1860, 1, 1}},
      {{"-d2099-12-31", "--json"}, CivilDate{2099, 12, 31}},
      {{"--json", "-d", "2000-02-29"}, CivilDate{2000, 2, 29}},
      {{"-d", "2026/12/20"}, CivilDate{2026, 12, 20}},
      {{"-d", "2026/1/2"}, CivilDate{2026, 1, 2}},
      {{"-d20261220"}, CivilDate{2026, 12, 20}},
      {{"--day", "18600101"}, CivilDate{1860, 1, 1}},
      // Day and month in either order where only one reading is a date.
      {{"-d", "12/20/2026"}, CivilDate{2026, 12, 20}},
      {{"-d", "20/12/2026"}, CivilDate{2026, 12, 20}},
      {{"-d", "29/2/2024"}, CivilDate{2024, 2, 29}},
      {{"-d", "7/7/2026"}, CivilDate{2026, 7, 7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Form, Form::kDay);
    // Fatal because the comparison below dereferences both values; if just one were present, that
    // would be undefined.
    ASSERT_EQ(line.Day.has_value(), c.day.has_value());
    if (c.day) {
      EXPECT_EQ(line.Day->Year, c.day->Year);
      EXPECT_EQ(line.Day->Month, c.day->Month);
      EXPECT_EQ(line.Day->Day, c.day->Day);
    }
  }
}

TEST(ParseCommandLine, RangesOfYears) {
  // A single year is a range whose two ends are equal, and FIRST..LAST includes both of its ends.
  const struct {
    std::string range;
    int16_t first, last;
  } kCases[] = {
      {"2026", 2026, 2026},
      {"1860..2099", 1860, 2099},
      {"2020..2030", 2020, 2030},
      {"2030..2030", 2030, 2030},
  };
  for (const auto& c : kCases) {
    // Each range is tried as a separate argument and joined with an equals sign, the second time
    // with -o after it, so the two spellings have to give the same years.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--ics", c.range}, {"--ics=" + c.range, "-o", "x.ics"}}) {
      const CommandLine line = ParseCommandLine(arguments);
      EXPECT_EQ(line.Form, Form::kICalendar) << c.range;
      EXPECT_EQ(line.FirstYear, c.first) << c.range;
      EXPECT_EQ(line.LastYear, c.last) << c.range;
    }
  }
}

using Month = std::optional<std::pair<int, int>>;

// Turns the parser's optional month into the pair type of the case table, which has its own
// comparison and printing. An absent month stays absent, so a missing range is not mistaken for
// some default.
Month MonthOf(const std::optional<YearMonth>& month) {
  if (!month) return std::nullopt;
  return std::pair{month->Year, month->Month};
}

TEST(ParseCommandLine, FindTakesAConditionAndARangeOfYearsOrMonths) {
  // A bare year stands for January as the first end and for December as the last: 2026..2027-06
  // starts at 2026-01, and 2026-12..2026 is one month, not a backward range. Without a range both
  // ends stay unset. The range is an operand, so it may also stand before --find, and a condition
  // of several words is one argument.
  const struct {
    std::vector<std::string> arguments;
    Month first, last;
  } kCases[] = {
      {{"--find", "大安"}, {}, {}},
      {{"--find", "大安", "2027"}, std::pair{2027, 1}, std::pair{2027, 12}},
      {{"1860..2099", "--find=一粒万倍日 天赦日"}, std::pair{1860, 1}, std::pair{2099, 12}},
      {{"--find", "土", "2026-12..2027-3"}, std::pair{2026, 12}, std::pair{2027, 3}},
      {{"--find", "土", "2027-02"}, std::pair{2027, 2}, std::pair{2027, 2}},
      {{"--find", "土", "2026..2027-06", "--json"}, std::pair{2026, 1}, std::pair{2027, 6}},
      {{"--notes", "--find", "土", "2026-12..2026"}, std::pair{2026, 12}, std::pair{2026, 12}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Form, Form::kFind);
    // Shows only that a condition was read; what it matches is not checked here.
    EXPECT_TRUE(line.Condition.has_value());
    EXPECT_EQ(MonthOf(line.FindFirst), c.first);
    EXPECT_EQ(MonthOf(line.FindLast), c.last);
  }
  // With --ics the condition picks the days of the file's years.
  const CommandLine ics = ParseCommandLine({"--find", "天赦日", "--ics", "2026..2027", "--sekki"});
  // --find together with --ics gives the calendar file form, not the find form, and the years then
  // come from the value of --ics.
  EXPECT_EQ(ics.Form, Form::kICalendar);
  EXPECT_TRUE(ics.Condition.has_value());
  EXPECT_TRUE(ics.Sekki);
  EXPECT_EQ(ics.FirstYear, 2026);
  EXPECT_TRUE(ParseCommandLine({"-d", "2026-12-20", "--notes"}).Notes);
  EXPECT_FALSE(ParseCommandLine({"-d", "2026-12-20"}).Notes);
}

// Help is tried after an operand and before another form's option, so it has to win wherever it
// stands on the line.
TEST(ParseCommandLine, HelpAndVersionWinOverTheForm) {
  EXPECT_EQ(ParseCommandLine({"2026", "-h"}).Form, Form::kHelp);
  EXPECT_EQ(ParseCommandLine({"--help", "--ics", "2026"}).Form, Form::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).Form, Form::kVersion);
}

TEST(ParseCommandLine, MistakesAreNamedWithWhatIsAllowed) {
  // The case groups show which reading is chosen before a message is made. In "13 2026" the 13 is
  // no month, so it is taken as the year and refused as one, while in "2026 13" it is the month.
  // The "--" before -1 is needed, or -1 would be read as an option. 10/12/2026 is refused because
  // 10 and 12 can both be months; 31/2/2026 fails under either reading.
  const struct {
    // Options that exclude each other are named in the parser's order and not in the typed one:
    // "--ics 2026 -3" reports "-3 and --ics". The message also uses the long name --day where -d
    // was typed.
    std::vector<std::string> arguments;
    // The full text is expected, including how the input is echoed. Plain words stay bare, an
    // empty string or one with a space gets single quotes, and control characters turn into
    // escapes inside $'...'. A date whose parts were read is shown as YYYY-MM-DD, so 20261301
    // appears as 2026-13-01, while one that could not be read is repeated as typed.
    std::string message;
  } kCases[] = {
      {{"2100"}, "year 2100 outside 1860..2099"},
      {{"1859", "12"}, "year 1859 outside 1860..2099"},
      {{"twenty"}, "year twenty is not a number in 1860..2099"},
      {{"2026", "13"}, "month 13 outside 1..12"},
      {{"2026", "0"}, "month 0 outside 1..12"},
      {{"--", "2026", "-1"}, "month -1 outside 1..12"},
      {{"2026", "12x"}, "month 12x is not a number in 1..12"},
      {{"2026", "12", "1"}, "unexpected operand 1 (give at most YEAR MONTH)"},
      {{"-d", "2023-02-29"}, "date 2023-02-29 does not exist: 2023-02 has days 1..28"},
      {{"-d", "1900-02-29"}, "date 1900-02-29 does not exist: 1900-02 has days 1..28"},
      {{"-d", "2026-04-31"}, "date 2026-04-31 does not exist: 2026-04 has days 1..30"},
      {{"-d", "2026-13-01"}, "date 2026-13-01 does not exist: months are 1..12"},
      {{"-d", "2100-01-01"}, "date 2100-01-01 outside 1860-01-01..2099-12-31"},
      {{"-d", "2026-1220"}, "date 2026-1220 is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"},
      {{"-d", "2026/12-20"}, "date 2026/12-20 is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"},
      {{"-d", "202612200"}, "date 202612200 is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"},
      {{"-d", "20-12-2026"}, "date 20-12-2026 is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"},
      {{"-d", "20261301"}, "date 2026-13-01 does not exist: months are 1..12"},
      {{"-d", "2023/2/29"}, "date 2023-02-29 does not exist: 2023-02 has days 1..28"},
      {{"-d", "10/12/2026"},
       "date 10/12/2026 is ambiguous: 2026-10-12 or 2026-12-10; write YYYY-MM-DD"},
      {{"-d", "2/1/1860"},
       "date 2/1/1860 is ambiguous: 1860-02-01 or 1860-01-02; write YYYY-MM-DD"},
      {{"-d", "13/14/2026"}, "date 13/14/2026 is no day, read as month/day or as day/month"},
      {{"-d", "31/2/2026"}, "date 31/2/2026 is no day, read as month/day or as day/month"},
      {{"13", "2026"}, "year 13 outside 1860..2099"},
      {{"-3", "2026"}, "-3 takes YEAR MONTH or nothing, not the year 2026 alone"},
      {{"-3", "--json"}, "-3 and --json exclude each other"},
      {{"-3", "-d"}, "-3 and --day exclude each other"},
      {{"--ics", "2026", "-3"}, "-3 and --ics exclude each other"},
      {{"-3x"}, "option -3 takes no value"},
      // What a message echoes stays one line and sends the terminal nothing.
      {{"2026\n"}, "year $'2026\\n' is not a number in 1860..2099"},
      {{""}, "year '' is not a number in 1860..2099"},
      {{"2026", "1 2"}, "month '1 2' is not a number in 1..12"},
      {{"-d", "\x1b[2J"}, "date $'\\033[2J' is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"},
      {{"--weekdays", "it's"}, "--weekdays 'it'\\''s': choose none, ja or en"},
      {{"--color=\r"}, "--color $'\\r': choose auto, always or never"},
      {{"--\x1b]0;x\x07"}, "unknown option $'--\\033]0;x\\007'"},
      {{"2026", "1", "\t"}, "unexpected operand $'\\t' (give at most YEAR MONTH)"},
      {{"--ics", "月..火"}, "range 月..火 is not FIRST[..LAST], years in 1860..2099"},
      {{"-d", "2026-12-20", "2026"}, "unexpected operand 2026 (this form takes none)"},
      {{"--ics", "2030..2020"},
       "range 2030..2020 runs backwards: FIRST..LAST needs FIRST <= LAST, both in 1860..2099"},
      {{"--ics", "2020..2100"}, "year 2100 outside 1860..2099"},
      {{"--ics", "2020-2030"}, "range 2020-2030 is not FIRST[..LAST], years in 1860..2099"},
      {{"--ics", "2020.."}, "range 2020.. is not FIRST[..LAST], years in 1860..2099"},
      {{"--ics"}, "option --ics needs years FIRST[..LAST] in 1860..2099"},
      {{"--ics", "2026", "--json"}, "--ics and --json exclude each other"},
      {{"--ics", "2026", "--pdf", "2026"}, "--ics and --pdf exclude each other"},
      {{"--pdf", "2026", "-d"}, "--pdf and --day exclude each other"},
      {{"--pdf", "2026", "12"}, "unexpected operand 12 (this form takes none)"},
      {{"--pdf", "3000"}, "year 3000 outside 1860..2099"},
      {{"--pdf"}, "option --pdf needs a year in 1860..2099"},
      {{"--weekdays", "fr"}, "--weekdays fr: choose none, ja or en"},
      {{"--weekdays"}, "option --weekdays needs none, ja or en"},
      {{"--color=sometimes"}, "--color sometimes: choose auto, always or never"},
      {{"-o"}, "option -o needs a file name (- for standard output)"},
      {{"-o", ""}, "option -o needs a file name, not ''"},
      {{"--json=yes"}, "option --json takes no value"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"-x", "2026"}, "unknown option -x"},
      {{"--find"}, "option --find needs a condition, such as '大安 土,日,祝'"},
      {{"--find", "大安 土曜"},
       "condition '大安 土曜' has the unknown word 土曜; known: 先勝 友引 先負 仏滅 大安 赤口 日 "
       "月 火 水 木 金 土 SUN MON TUE WED THU FRI SAT 祝 祝日 一粒万倍日 天赦日 三隣亡 不成就日 "
       "寅の日 巳の日 己巳の日 甲子の日 節分 彼岸の入り 彼岸の中日 彼岸の明け 八十八夜 入梅 半夏生 "
       "二百十日 二百二十日 土用の入り 土用の丑の日 立春 雨水 啓蟄 春分 清明 穀雨 立夏 小満 芒種 "
       "夏至 "
       "小暑 大暑 立秋 処暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至 小寒 大寒"},
      {{"--find", "大安", "2027", "2028"},
       "unexpected operand 2028 (--find takes one range FIRST[..LAST])"},
      {{"--find", "大安", "2028..2027"},
       "range 2028..2027 runs backwards: FIRST..LAST needs FIRST <= LAST, both in 1860..2099"},
      {{"--find", "大安", "2027-05..2027-04"},
       "range 2027-05..2027-04 runs backwards: FIRST..LAST needs FIRST <= LAST, both in "
       "1860..2099"},
      {{"--find", "大安", "2100"}, "year 2100 outside 1860..2099"},
      {{"--find", "大安", "2027-13"}, "month 13 outside 1..12"},
      {{"--find", "大安", "27"}, "range 27 is not FIRST[..LAST], years or YYYY-MM in 1860..2099"},
      {{"--find", "大安", "2027-1-1"},
       "range 2027-1-1 is not FIRST[..LAST], years or YYYY-MM in 1860..2099"},
      {{"--find", "大安", "--ics", "2027", "2028"},
       "unexpected operand 2028 (this form takes none)"},
      {{"--find", "大安", "-d"}, "--find and --day exclude each other"},
      {{"--find", "大安", "-3"}, "--find and -3 exclude each other"},
      {{"--find", "大安", "--pdf", "2027"}, "--find and --pdf exclude each other"},
      {{"--notes"}, "--notes needs --day or --find"},
      {{"--notes", "2026"}, "--notes needs --day or --find"},
      {{"--notes", "--ics", "2026"}, "--notes is for day lines; --ics takes --sekki"},
      {{"--sekki"}, "--sekki needs --ics"},
      {{"--sekki", "-d"}, "--sekki needs --ics"},
      {{"--sekki=yes", "--ics", "2026"}, "option --sekki takes no value"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    try {
      // The result is dropped because the call has to throw.
      ParseCommandLine(c.arguments);
      // Reached only when no exception came. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      // Compares the whole message, so a change of wording, of a range or of the list of known
      // condition words in the parser has to be made in the table above as well. An exception of
      // another type is not caught here and ends the test as failed.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace sovaki::cli
