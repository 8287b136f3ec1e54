#!/usr/bin/python3
"""Cross-checks the days of Sovaki's solar events of 1860..2099 (the 24
solar terms and the 雑節 set by a longitude of their own) against Debian's
python3-ephem: libastro's VSOP87 Sun with its own nutation, aberration and
ΔT, none of it Sovaki's.

The check finds the days afresh: for every JST day it asks ephem for the
Sun's apparent geocentric ecliptic longitude of date at the day's first and
next midnight, and a longitude the Sun passes in between is that day's
event. Every event must fall on the same day both ways, except one whose
moment, by Sovaki's table, lies within two minutes of a JST midnight, where
ΔT alone (ephem's and Sovaki's differ by up to half a minute by 2099) can
move it; those are listed. The moments themselves must agree within a
minute.

Usage: sekki_crosscheck.py SOLAR_EVENT_LIST_PROGRAM
"""
import datetime
import math
import subprocess
import sys

import ephem

FIRST, LAST = datetime.date(1860, 1, 1), datetime.date(2099, 12, 31)
JST = datetime.timedelta(hours=9)
NEAR_MIDNIGHT = 120  # seconds
MOMENT_TOLERANCE = 60  # seconds
UNIX_EPOCH = ephem.Date("1970/1/1")


def longitude(date):
    """Apparent geocentric ecliptic longitude of date, degrees 0..360."""
    sun = ephem.Sun()
    sun.compute(date)
    ecliptic = ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=date), epoch=date)
    return math.degrees(ecliptic.lon)


def folded(degrees):
    return (degrees + 180.0) % 360.0 - 180.0


def ours(program):
    events = []
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        date, degrees, moment, name = line.split(" ", 3)
        events.append((datetime.date.fromisoformat(date), int(degrees), int(moment), name))
    return events


def theirs(longitudes):
    """{(JST date, longitude)} of every day in FIRST..LAST an event falls on."""
    days = set()
    day = FIRST
    start = longitude(ephem.Date(datetime.datetime.combine(day, datetime.time()) - JST))
    while day <= LAST:
        following = day + datetime.timedelta(days=1)
        end = longitude(ephem.Date(datetime.datetime.combine(following, datetime.time()) - JST))
        for degrees in longitudes:
            # Reached at or after the day's first moment, before the next day's.
            if folded(degrees - start) >= 0 > folded(degrees - end):
                days.add((day, degrees))
        day, start = following, end
    return days


def ephem_moment(degrees, our_seconds):
    """ephem's moment of the longitude near ours, in seconds since 1970 UT."""
    date = UNIX_EPOCH + our_seconds / 86400.0
    for _ in range(6):
        date += folded(degrees - longitude(date)) / 0.9856
    return (date - UNIX_EPOCH) * 86400.0


def seconds_from_midnight(moment):
    """Signed seconds from the nearest JST midnight."""
    of_day = (moment + 9 * 3600) % 86400
    return of_day if of_day < 43200 else of_day - 86400


def jst(moment):
    return (datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=moment) + JST).isoformat(" ")


def main():
    events = ours(sys.argv[1])
    longitudes = sorted({degrees for _, degrees, _, _ in events})
    our_days = {(date, degrees) for date, degrees, _, _ in events}
    their_days = theirs(longitudes)
    failures = 0
    near = []
    worst = 0.0
    for date, degrees, moment, name in events:
        difference = ephem_moment(degrees, moment) - moment
        worst = max(worst, abs(difference))
        if abs(difference) > MOMENT_TOLERANCE:
            print(f"{date} {name}: ephem's moment {difference:+.1f} s from ours")
            failures += 1
        if abs(seconds_from_midnight(moment)) <= NEAR_MIDNIGHT:
            near.append((date, name, degrees, moment, difference))
    near_keys = {(date, degrees) for date, _, degrees, _, _ in near}
    for key in sorted(our_days ^ their_days):
        date, degrees = key
        side = "Sovaki" if key in our_days else "ephem"
        if key in near_keys or any((d, degrees) in near_keys for d in
                                   (date - datetime.timedelta(days=1),
                                    date + datetime.timedelta(days=1))):
            continue
        print(f"{date} {degrees}°: only {side} has the event on this day")
        failures += 1
    print(f"within {NEAR_MIDNIGHT} s of a JST midnight, where ΔT decides the day:")
    for date, name, degrees, moment, difference in near:
        agree = "same day" if (date, degrees) in their_days else "ephem: the other day"
        print(f"  {date} {name} ({degrees}°) {jst(moment)} JST, ephem {difference:+.1f} s, {agree}")
    print(f"{len(events)} events compared, largest moment difference {worst:.1f} s, "
          f"{failures} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
