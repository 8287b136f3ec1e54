// The almanac notes of a day, the one entry point for showing and finding
// days by them: the day's and the year's 干支 (kanshi.h), its 二十四節気
// (sekki.h), 雑節 (zassetsu.h) and 選日 (senjitsu.h), and its 和暦 (wareki.h).
// Each header states its rules; this one only gathers them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/sekki.h"
#include "calendar/senjitsu.h"
#include "calendar/wareki.h"
#include "calendar/zassetsu.h"

namespace sovaki {

struct AlmanacNotes {
  CivilDate Date;
  int16_t DayKanshi = 0;             // 0..59, 0 甲子
  int16_t YearKanshi = 0;            // 0..59
  int16_t SolarTerm = kNoSolarTerm;  // 0..23
  int16_t SolarMonth = 0;            // 0 寅月 .. 11 丑月
  ZassetsuSet Zassetsu;
  SenjitsuSet Senjitsu;
  sovaki::Wareki Wareki;
  std::string WarekiText;  // as WarekiText(Wareki) writes it

  // The texts: "戊午", "丙午", and "立春" or empty for no term.
  std::string_view DayKanshiName() const;
  std::string_view YearKanshiName() const;
  std::string_view SolarTermName() const;
};

// Throws std::out_of_range, naming the argument, for a year outside
// 1860..2099, a month outside 1..12 or a day outside the month.
AlmanacNotes NotesOf(const CivilDate& date);

// The notes of every day of a month, day d at index d - 1, as NotesOf gives
// them; throws std::out_of_range for a year outside 1860..2099 or a month
// outside 1..12.
struct MonthNotes {
  int16_t DaysInMonth = 0;  // 28..31
  std::array<AlmanacNotes, 31> Days;
};
MonthNotes NotesOfMonth(int year, int month);

}  // namespace sovaki
