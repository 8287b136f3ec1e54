#include "cli/icalendar.h"

#include "calendar/calendar.h"
#include "calendar/holidays.h"
#include "cli/day_of_grid.h"

namespace sovaki::cli {
namespace {

constexpr std::size_t kMaxOctets = 75;

// RFC 5545 makes DTSTAMP the time the event's information was last changed
// when the file carries no METHOD. A day's label and lunar date come from
// the year table and never change, so every export carries the same instant,
// the revision of the table and of these texts; then two exports are
// byte for byte the same and a re-import changes nothing. Move it whenever
// an event's texts change.
constexpr std::string_view kDtStamp = "20261220T000000Z";
constexpr std::string_view kUidDomain = "@sovaki.github.io";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

CivilDate NextDay(const MonthGrid& grid, int day) {
  if (day < grid.DaysInMonth) return {grid.Year, grid.Month, day + 1};
  if (grid.Month < 12) return {grid.Year, grid.Month + 1, 1};
  return {grid.Year + 1, 1, 1};
}

void WriteHeader(Sink& sink, int16_t firstYear, int16_t lastYear) {
  std::string header =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sovaki//sovaki-cal " SOVAKI_VERSION
      "//JA\r\nCALSCALE:GREGORIAN\r\nX-WR-CALNAME:六曜\r\n";
  const std::string range = firstYear == lastYear ? std::to_string(firstYear) + "年"
                                                  : std::to_string(firstYear) + "年から" +
                                                        std::to_string(lastYear) + "年まで";
  header +=
      FoldedLine("X-WR-CALDESC:" + EscapedText(range + "の毎日の六曜（先勝・友引・先負・仏滅・"
                                                       "大安・赤口）と旧暦の日付"));
  sink.Write(header);
}

// The lines every all-day event of ours begins with. `kind` keeps a day's
// holiday and its day label apart in the UID.
void AppendEventStart(std::string& text, std::string_view kind, const MonthGrid& grid, int day) {
  const std::string date = IsoDate(grid.Year, grid.Month, day, IsoForm::kBasic);
  const CivilDate next = NextDay(grid, day);
  text += "BEGIN:VEVENT\r\nUID:";
  text += kind;
  text += '-';
  text += date;
  text += kUidDomain;
  text += "\r\nDTSTAMP:";
  text += kDtStamp;
  text += "\r\nDTSTART;VALUE=DATE:";
  text += date;
  text += "\r\nDTEND;VALUE=DATE:";
  text += IsoDate(next.Year, next.Month, next.Day, IsoForm::kBasic);
  text += "\r\n";
}

void AppendEvents(std::string& text, const MonthGrid& grid, const GridCell& cell,
                  const ViewOptions& options) {
  AppendEventStart(text, "rokuyo", grid, cell.Day);
  text +=
      FoldedLine("SUMMARY:" + std::string(DayLabelNames[static_cast<std::size_t>(cell.DayLabel)]));
  text += FoldedLine("DESCRIPTION:" + LunarDateText(cell.LunarDate));
  text += "CATEGORIES:六曜\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
  if (!options.ShowHolidays) return;
  const std::string_view holiday = HolidayOf(grid.Year, grid.Month, cell.Day);
  if (holiday.empty()) return;
  AppendEventStart(text, "holiday", grid, cell.Day);
  text += FoldedLine("SUMMARY:" + EscapedText(holiday));
  text += "CATEGORIES:祝日\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

}  // namespace

std::string FoldedLine(std::string_view line) {
  std::string folded;
  std::size_t room = kMaxOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    folded += line.substr(0, cut);
    folded += "\r\n ";
    line.remove_prefix(cut);
    room = kMaxOctets - 1;  // the blank that begins the continuation
  }
  folded += line;
  folded += "\r\n";
  return folded;
}

std::string EscapedText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void WriteICalendar(Sink& sink, int16_t firstYear, int16_t lastYear, const ViewOptions& options) {
  WriteHeader(sink, firstYear, lastYear);
  std::string month;
  for (int year = firstYear; year <= lastYear; ++year) {
    for (int m = 1; m <= 12; ++m) {
      const MonthGrid grid = ComputeMonthGrid(year, m, 0);
      month.clear();
      // The grid's cells hold the days in order.
      for (const GridCell& cell : grid.Cells) {
        if (cell.Day != 0) AppendEvents(month, grid, cell, options);
      }
      sink.Write(month);
    }
  }
  sink.Write("END:VCALENDAR\r\n");
}

}  // namespace sovaki::cli
