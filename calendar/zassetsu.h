// 雑節, the seasonal days set by the Sun beside the 24 terms (sekki.h).
//
//   節分        the day before 立春
//   彼岸の入り  three days before 春分 and before 秋分
//   彼岸の中日  the day of 春分 and of 秋分
//   彼岸の明け  three days after 春分 and after 秋分
//   八十八夜    立春 + 87 days (the 88th day counting 立春 as the first)
//   入梅        the day the Sun reaches 80°
//   半夏生      the day the Sun reaches 100°
//   二百十日    立春 + 209 days
//   二百二十日  立春 + 219 days
//   土用の入り  the day the Sun reaches 27°, 117°, 207° and 297°; each 土用
//               lasts until the day before the next 立夏, 立秋, 立冬 or 立春
//   土用の丑の日 every day of branch 丑 (kanshi.h) within a 土用
//
// The longitudes are apparent geocentric ecliptic ones, and each day is the
// JST day holding the moment, as for the terms.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/note_set.h"

namespace sovaki {

enum class Zassetsu : uint8_t {
  Setsubun,
  HiganNoIri,
  HiganNoChunichi,
  HiganNoAke,
  Hachijuhachiya,
  Nyubai,
  Hangesho,
  Nihyakutoka,
  Nihyakuhatsuka,
  DoyoNoIri,
  DoyoNoUshi,
  Count
};

using ZassetsuSet = NoteSet<Zassetsu>;

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Zassetsu::Count)>
    ZassetsuNames = {"節分",   "彼岸の入り", "彼岸の中日", "彼岸の明け", "八十八夜",    "入梅",
                     "半夏生", "二百十日",   "二百二十日", "土用の入り", "土用の丑の日"};

constexpr std::string_view NameOf(Zassetsu note) {
  return ZassetsuNames[static_cast<std::size_t>(note)];
}

// The 雑節 of a day, none for most days. Throws std::out_of_range, naming
// the argument, for a year outside 1860..2099, a month outside 1..12 or a
// day outside the month.
ZassetsuSet ZassetsuOf(const CivilDate& date);

}  // namespace sovaki
