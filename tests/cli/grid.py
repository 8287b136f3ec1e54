"""The days of 1860..2099 as the calendar library's month grid places them,
read from grid_dump, for the tests that check sovaki-cal from outside."""
import collections
import subprocess

Day = collections.namedtuple(
    "Day",
    "date weekday_ja weekday_en label label_index lunar_month lunar_day leap_month row column "
    "holiday kanshi wareki sekki zassetsu senjitsu")


def load(grid_dump):
    days = []
    out = subprocess.run([grid_dump], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        f = line.split("\t")
        days.append(Day(f[0], f[1], f[2], f[3], int(f[4]), int(f[5]), int(f[6]), f[7] == "1",
                        int(f[8]), int(f[9]), f[10] or None, f[11], f[12], f[13] or None,
                        f[14].split(",") if f[14] else [], f[15].split(",") if f[15] else []))
    return days


def days_of(days, first, last):
    """The days of the years first..last."""
    return [d for d in days if first <= int(d.date[:4]) <= last]


def run(program, *arguments):
    """What program writes to standard output; a failed run fails the test."""
    return subprocess.run([program, *arguments], check=True, capture_output=True).stdout


def lunar_text(day):
    return "旧暦" + ("閏" if day.leap_month else "") + f"{day.lunar_month}月{day.lunar_day}日"


# The 雑節 in the order of their numbers in --sekki's UIDs.
ZASSETSU_NAMES = ["節分", "彼岸の入り", "彼岸の中日", "彼岸の明け", "八十八夜", "入梅", "半夏生",
                  "二百十日", "二百二十日", "土用の入り", "土用の丑の日"]


def solar_names(day):
    """The solar term and the 雑節 of a day, in the order of --sekki's events."""
    return ([day.sekki] if day.sekki else []) + day.zassetsu


def notes_text(day):
    """The notes --notes puts at the end of a day line."""
    return " ".join([day.wareki, day.kanshi, *solar_names(day), *day.senjitsu])
