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

CivilDate NextDay(const CivilDate& date) {
  if (date.Day < DaysInMonth(date.Year, date.Month)) return {date.Year, date.Month, date.Day + 1};
  if (date.Month < 12) return {date.Year, date.Month + 1, 1};
  return {date.Year + 1, 1, 1};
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
// events apart in the UID.
void AppendEventStart(std::string& text, std::string_view kind, const CivilDate& day) {
  const std::string date = IsoDate(day.Year, day.Month, day.Day, IsoForm::kBasic);
  const CivilDate next = NextDay(day);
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

// A 節気 or 雑節: a day's name in the sun's year, under its own category.
void AppendSolarEvent(std::string& text, std::string_view kind, const CivilDate& day,
                      std::string_view name, std::string_view category) {
  AppendEventStart(text, kind, day);
  text += FoldedLine("SUMMARY:" + EscapedText(name));
  text += FoldedLine("CATEGORIES:" + EscapedText(category));
  text += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

void AppendSolarEvents(std::string& text, const AlmanacNotes& notes) {
  if (const std::string_view term = notes.SolarTermName(); !term.empty()) {
    AppendSolarEvent(text, "sekki", notes.Date, term, "二十四節気");
  }
  for (const Zassetsu note : notes.Zassetsu) {
    AppendSolarEvent(text, "zassetsu" + std::to_string(static_cast<int>(note)), notes.Date,
                     NameOf(note), "雑節");
  }
}

void AppendEvents(std::string& text, const CivilDate& day, const GridCell& cell,
                  const ViewOptions& options) {
  AppendEventStart(text, "rokuyo", day);
  text +=
      FoldedLine("SUMMARY:" + std::string(DayLabelNames[static_cast<std::size_t>(cell.DayLabel)]));
  text += FoldedLine("DESCRIPTION:" + LunarDateText(cell.LunarDate));
  text += "CATEGORIES:六曜\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
  if (!options.ShowHolidays) return;
  const std::string_view holiday = HolidayOf(day.Year, day.Month, day.Day);
  if (holiday.empty()) return;
  AppendEventStart(text, "holiday", day);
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

void WriteICalendar(Sink& sink, int16_t firstYear, int16_t lastYear, const ViewOptions& options,
                    const ICalendarContents& contents) {
  WriteHeader(sink, firstYear, lastYear);
  std::string text;
  if (!contents.Sekki && !contents.Only) {
    // The day labels alone come from the month grids: the walk with the
    // notes would take half as long again for nothing.
    for (int year = firstYear; year <= lastYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const MonthGrid grid = ComputeMonthGrid(year, month, 0);
        text.clear();
        // The grid's cells hold the days in order.
        for (const GridCell& cell : grid.Cells) {
          if (cell.Day != 0) AppendEvents(text, {year, month, cell.Day}, cell, options);
        }
        sink.Write(text);
      }
    }
  } else {
    MonthGridCache grids(0);
    ForEachDay({firstYear, 1}, {lastYear, 12},
               [&](const DayFacts& facts, const AlmanacNotes& notes) {
                 if (contents.Only && !contents.Only->Holds(facts)) return;
                 const MonthGrid& grid = grids.Of(facts.Date.Year, facts.Date.Month);
                 text.clear();
                 AppendEvents(text, facts.Date, *FindDay(grid, facts.Date.Day).Cell, options);
                 if (contents.Sekki) AppendSolarEvents(text, notes);
                 sink.Write(text);
               });
  }
  sink.Write("END:VCALENDAR\r\n");
}

}  // namespace sovaki::cli
