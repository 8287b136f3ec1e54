#!/usr/bin/python3
"""Cross-checks Sovaki's holidays of 1949..2099 against Debian's
python3-holidays, an independent list (it starts in 1949).

That list is right wherever the two agree, the equinox days included, which
it keeps as tables of its own. Where it is known to be wrong by the law, the
difference is expected, and each kind is named below; any other difference
fails the test.

Usage: holidays_crosscheck.py HOLIDAY_LIST_PROGRAM
"""
import datetime
import subprocess
import sys

import holidays

FIRST_YEAR, LAST_YEAR = 1949, 2099


def ours(program):
    days = {}
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        date, name = line.split(" ", 1)
        day = datetime.date.fromisoformat(date)
        if FIRST_YEAR <= day.year <= LAST_YEAR:
            days[day] = name
    return days


def theirs():
    days = {}
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        days.update(holidays.Japan(years=year))
    return days


def expected_difference(day, mine, other, our_days):
    """Why the list is wrong on this day, or None when it should agree."""
    if mine is None and other == "建国記念の日" and day.year < 1967:
        return "建国記念の日 was first kept in 1967"
    if other is None and mine in ("皇太子明仁親王の結婚の儀", "昭和天皇の大喪の礼",
                                  "即位礼正殿の儀", "皇太子徳仁親王の結婚の儀"):
        return "the list lacks the days of rest given by laws of their own"
    if (mine, other) == ("即位礼正殿の儀", "即位礼正殿の儀が行われる日"):
        return "the same day under the law's longer wording"
    if (mine, other) == ("スポーツの日", "体育の日") and day.year >= 2020:
        return "体育の日 is スポーツの日 from 2020"
    if day.year == 2021 and (mine, other) in (
            ("海の日", None), (None, "海の日"), ("スポーツの日", None), (None, "体育の日"),
            ("山の日", None), (None, "山の日"), ("振替休日", None)):
        return "the list predates the 2021 moves for the Olympic Games"
    if mine == "振替休日" and other is None:
        sunday = day - datetime.timedelta(days=1)
        while our_days.get(sunday) not in (None, "振替休日", "国民の休日") and \
                sunday.weekday() != 6:
            sunday -= datetime.timedelta(days=1)
        if sunday.weekday() == 6 and our_days.get(sunday):
            if day.year > 2048:
                return "the list's table of 振替休日 ends in 2048"
            if our_days[sunday] == "天皇誕生日" and sunday.month == 2:
                return "the list's table of 振替休日 misses 2-23 on a Sunday after 2020"
            if day == datetime.date(1974, 5, 6):
                return "the list's table of 振替休日 misses 1974-05-05, a Sunday"
    if mine == "秋分の日" and other == "国民の休日, 秋分の日":
        return "the list adds 国民の休日 to an equinox day"
    return None


def main():
    our_days = ours(sys.argv[1])
    their_days = theirs()
    unexplained = 0
    explained = {}
    for day in sorted(set(our_days) | set(their_days)):
        mine, other = our_days.get(day), their_days.get(day)
        if mine == other:
            continue
        reason = expected_difference(day, mine, other, our_days)
        if reason is None:
            print(f"{day}: Sovaki {mine!r}, python3-holidays {other!r}")
            unexplained += 1
        else:
            explained[reason] = explained.get(reason, 0) + 1
    for reason, count in sorted(explained.items()):
        print(f"expected, {count} day(s): {reason}")
    print(f"{len(our_days)} holidays compared, {unexplained} unexplained difference(s)")
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
