/*
 * Finds a day's 雑節 by comparing its serial day number with the solar events of its year, some met
 * directly and some at a fixed distance from a term. ZassetsuOf checks the date and builds the
 * AlmanacDay, whose Solar must be set before ZassetsuOn reads it. The tests are independent, so
 * one day can collect several notes.
 */
#include "calendar/zassetsu.h"

#include <array>
#include <cstddef>

#include "calendar/almanac_core.h"
#include "calendar/kanshi.h"
#include "calendar/sekki.h"

namespace sovaki {
namespace {

struct Doyo {
  std::size_t Start;  // the event of its 土用の入り
  std::size_t End;    // the term it lasts until (not including)
};
constexpr std::array<Doyo, 4> kDoyo = {{
    {detail::kSpringDoyo, kRikka},
    {detail::kSummerDoyo, kRisshu},
    {detail::kAutumnDoyo, kRitto},
    {detail::kWinterDoyo, kRisshun},
}};

}  // namespace

namespace detail {

ZassetsuSet ZassetsuOn(const AlmanacDay& day) {
  const SolarYear& solar = *day.Solar;
  const int32_t n = day.Days;
  ZassetsuSet notes;
  const int32_t risshun = solar[kRisshun];
  if (n == risshun - 1) notes.Add(Zassetsu::Setsubun);
  for (const int16_t equinox : {kShunbun, kShubun}) {
    const int32_t middle = solar[static_cast<std::size_t>(equinox)];
    if (n == middle - 3) notes.Add(Zassetsu::HiganNoIri);
    if (n == middle) notes.Add(Zassetsu::HiganNoChunichi);
    if (n == middle + 3) notes.Add(Zassetsu::HiganNoAke);
  }
  if (n == risshun + 87) notes.Add(Zassetsu::Hachijuhachiya);
  if (n == solar[kNyubai]) notes.Add(Zassetsu::Nyubai);
  if (n == solar[kHangesho]) notes.Add(Zassetsu::Hangesho);
  if (n == risshun + 209) notes.Add(Zassetsu::Nihyakutoka);
  if (n == risshun + 219) notes.Add(Zassetsu::Nihyakuhatsuka);
  for (const Doyo& doyo : kDoyo) {
    if (n == solar[doyo.Start]) notes.Add(Zassetsu::DoyoNoIri);
    // The end is exclusive, as the term's own day is outside the 土用. Branches repeat every 12 days
    // and a 土用 spans 18 degrees of longitude, so it can hold two such days.
    if (n >= solar[doyo.Start] && n < solar[doyo.End] && BranchOf(day.Kanshi) == kBranchUshi) {
      notes.Add(Zassetsu::DoyoNoUshi);
    }
  }
  return notes;
}

}  // namespace detail

ZassetsuSet ZassetsuOf(const CivilDate& date) {
  return detail::ZassetsuOn(detail::CheckedAlmanacDay(date));
}

}  // namespace sovaki
