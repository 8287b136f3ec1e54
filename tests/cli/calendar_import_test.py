"""sovaki-cal --ics imported by calendar programs, and compared with the calendar
library's grid: khal, into a calendar of its own under a temporary folder, and
libical, the parser of Evolution and GNOME Calendar, through GObject
introspection.
Usage: calendar_import_test.py SOVAKI_CAL GRID_DUMP"""
import collections
import datetime
import functools
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

import gi

gi.require_version("ICalGLib", "3.0")
from gi.repository import ICalGLib  # noqa: E402

import grid  # noqa: E402

SOVAKI_CAL, GRID_DUMP = sys.argv[1], sys.argv[2]
DAYS = grid.load(GRID_DUMP)


export = functools.partial(grid.run, SOVAKI_CAL)
days_of = functools.partial(grid.days_of, DAYS)


def next_day(text):
    return (datetime.date.fromisoformat(text) + datetime.timedelta(days=1)).isoformat()


def expected_events(first, last, sekki=False):
    """(date, summary, description or "") of every event of an export with --holidays,
    and with --sekki when `sekki`"""
    events = []
    for day in days_of(first, last):
        events.append((day.date, day.label, grid.lunar_text(day)))
        if day.holiday:
            events.append((day.date, day.holiday, ""))
        if sekki:
            events += [(day.date, name, "") for name in grid.solar_names(day)]
    return sorted(events)


def categories_of(uid):
    """The category an event of --holidays --sekki has, by its UID"""
    for kind, category in (("holiday-", "祝日"), ("sekki-", "二十四節気"), ("zassetsu", "雑節")):
        if uid.startswith(kind):
            return [category]
    return ["六曜"]


# What khal shows of an event, one line each, the fields apart by tabs.
FIELDS = ("uid", "title", "description", "start-date", "end-date", "start-time",
          "end-necessary", "calendar")
Listed = collections.namedtuple("Listed", ["day"] + [f.replace("-", "_") for f in FIELDS])
FORMAT = "\t".join("{" + f + "}" for f in FIELDS)
DAY_HEADING = "#"


class KhalTest(unittest.TestCase):
    FIRST, LAST = 2019, 2020  # a year of one-off holidays, and one of moved ones
    OPTIONS = ["--holidays"]

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="sovaki-khal-")
        cls.logged = []
        root = pathlib.Path(cls.folder.name)
        # khal and what it loads must never reach the user's own files.
        cls.env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="UTC")
        for variable in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            (root / variable).mkdir()
            cls.env[variable] = str(root / variable)
        cls.env.pop("XDG_CONFIG_DIRS", None)
        # The years' and 2026's exports each in a calendar of its own, and one
        # more the re-imports go to, so that the other tests' listings stay
        # those of a single import.
        cls.vdirs = {name: root / "calendars" / name for name in ("years", "y2026", "again")}
        calendars = ""
        for name, path in cls.vdirs.items():
            path.mkdir(parents=True)
            calendars += f"[[{name}]]\npath = {path}\ntype = calendar\n"
        cls.config = root / "khal.conf"
        cls.config.write_text(
            "[calendars]\n" + calendars +
            "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
            "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
            "longdatetimeformat = %Y-%m-%d %H:%M\n"
            "default_timezone = UTC\nlocal_timezone = UTC\n"
            f"[sqlite]\npath = {root / 'khal.db'}\n", encoding="utf-8")
        cls.years_file = root / "years.ics"
        cls.years_file.write_bytes(export("--ics", f"{cls.FIRST}..{cls.LAST}", *cls.OPTIONS))
        file_2026 = root / "2026.ics"
        file_2026.write_bytes(export("--ics", "2026", *cls.OPTIONS))
        cls.khal("import", "--batch", "-a", "years", str(cls.years_file))
        cls.khal("import", "--batch", "-a", "y2026", str(file_2026))
        cls.listed = cls.listing()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def khal(cls, *arguments):
        # khal reads an event it doubts, such as one that ends before it
        # starts, as best it can and says so only in its log.
        log = pathlib.Path(cls.folder.name) / "khal.log"
        log.unlink(missing_ok=True)
        result = subprocess.run(["khal", "-c", str(cls.config), "-v", "WARNING",
                                 "-l", str(log), *arguments], env=cls.env,
                                capture_output=True, text=True, encoding="utf-8")
        if result.returncode != 0:
            raise AssertionError(f"khal {' '.join(arguments)} failed:\n{result.stderr}")
        if log.exists() and log.read_text(encoding="utf-8").strip():
            cls.logged.append((arguments, log.read_text(encoding="utf-8")))
        return result.stdout

    @classmethod
    def listing(cls, calendar="years"):
        """Every event of `calendar` as khal lists it, under the day shown."""
        out = cls.khal("list", "-a", calendar, "--format", FORMAT, "--day-format",
                       DAY_HEADING + "{date}", f"{cls.FIRST}-01-01", f"{cls.LAST}-12-31")
        listed, day = [], None
        for line in out.splitlines():
            if line.startswith(DAY_HEADING):
                day = line[len(DAY_HEADING):]
            elif line:
                listed.append(Listed(day, *line.split("\t")))
        return listed

    def events_at(self, calendar, when):
        """{uid: title} of the events khal has on at `when`"""
        out = self.khal("at", "-a", calendar, "--format", "{uid}\t{title}", *when.split())
        return dict(line.split("\t") for line in out.splitlines() if "\t" in line)

    @classmethod
    def expected(cls):
        return expected_events(cls.FIRST, cls.LAST, "--sekki" in cls.OPTIONS)

    @staticmethod
    def label(day):
        return next(d.label for d in DAYS if d.date == day)

    def solar(self, day):
        """The --sekki events' summaries of a day, if this export has them"""
        if "--sekki" not in self.OPTIONS:
            return []
        return grid.solar_names(next(d for d in DAYS if d.date == day))

    def test_every_day_and_holiday_is_imported_once(self):
        self.assertEqual(sorted((e.day, e.title, e.description) for e in self.listed),
                         self.expected())
        uids = [e.uid for e in self.listed]
        self.assertEqual(len(set(uids)), len(uids), "an event listed on two days")
        self.assertTrue(all(e.calendar == "years" for e in self.listed))
        self.assertEqual(len(list(self.vdirs["years"].iterdir())), len(self.listed))

    def test_events_are_all_day_on_their_own_day(self):
        # khal shows an all-day event's last day as its end, and no time; its
        # end-necessary is empty when the event ends on the day it starts.
        self.assertEqual([e for e in self.listed
                          if (e.start_time, e.start_date, e.end_date, e.end_necessary) !=
                          ("", e.day, e.day, "")], [])

    def test_known_days(self):
        cases = [
            # calendar, day, the events of that day
            ("y2026", "2026-12-20", ["仏滅"]),
            ("years", "2019-05-01", sorted([self.label("2019-05-01"), "天皇の即位の日"])),
            ("years", "2020-07-24", sorted([self.label("2020-07-24"), "スポーツの日"])),
            ("years", "2020-12-31", [self.label("2020-12-31")]),
        ]
        for calendar, day, summaries in cases:
            on_the_day = set()
            for when in (f"{day} 00:00", f"{day} 12:00", f"{day} 23:59"):
                with self.subTest(at=when):
                    events = self.events_at(calendar, when)
                    self.assertEqual(sorted(events.values()),
                                     sorted(summaries + self.solar(day)))
                    on_the_day |= events.keys()
            with self.subTest(after=day):
                # Nothing of the day is still on at the start of the next.
                after = self.events_at(calendar, f"{next_day(day)} 00:00").keys()
                self.assertFalse(on_the_day & after)

    def test_khal_has_no_doubt_about_any_event(self):
        self.assertEqual(self.logged, [])

    def test_printics_counts_the_events_of_the_file(self):
        out = self.khal("printics", "--format", "{uid}", str(self.years_file))
        self.assertIn(f"{len(self.expected())} events found",
                      out.splitlines()[0])

    def test_importing_again_replaces_the_events(self):
        self.khal("import", "--batch", "-a", "again", str(self.years_file))
        files = sorted(p.name for p in self.vdirs["again"].iterdir())
        first = self.listing("again")
        self.assertEqual(len(first), len(self.listed))
        cases = [
            # what is imported again: the years of its export
            ("the same years, exported again", f"{self.FIRST}..{self.LAST}"),
            ("one of the years", str(self.LAST)),
        ]
        for name, years in cases:
            with self.subTest(name):
                source = pathlib.Path(self.folder.name) / "again.ics"
                source.write_bytes(export("--ics", years, *self.OPTIONS))
                self.khal("import", "--batch", "-a", "again", str(source))
                self.assertEqual(sorted(p.name for p in self.vdirs["again"].iterdir()), files)
                self.assertEqual(self.listing("again"), first)


def unfolded_lines(text):
    return text.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "").split("\n")


def components(parent, kind):
    c = parent.get_first_component(kind)
    while c is not None:
        yield c
        c = parent.get_next_component(kind)


def properties(component, kind=ICalGLib.PropertyKind.ANY_PROPERTY):
    p = component.get_first_property(kind)
    while p is not None:
        yield p
        p = component.get_next_property(kind)


def iso(time):
    return f"{time.get_year():04d}-{time.get_month():02d}-{time.get_day():02d}"


class LibicalTest(unittest.TestCase):
    # A leap lunar month (2033-12-22 on), a leap year and the turn of a year.
    FIRST, LAST = 2033, 2034
    OPTIONS = ["--holidays"]

    @classmethod
    def setUpClass(cls):
        cls.text = export("--ics", f"{cls.FIRST}..{cls.LAST}", *cls.OPTIONS).decode("utf-8")
        cls.calendar = ICalGLib.Component.new_from_string(cls.text)

    def test_every_day_and_holiday_is_read(self):
        self.assertEqual(self.calendar.isa(), ICalGLib.ComponentKind.VCALENDAR_COMPONENT)
        events, wrong = [], []
        for e in components(self.calendar, ICalGLib.ComponentKind.VEVENT_COMPONENT):
            start, end = e.get_dtstart(), e.get_dtend()
            categories = [p.get_categories() for p in
                          properties(e, ICalGLib.PropertyKind.CATEGORIES_PROPERTY)]
            if not (start.is_date() and end.is_date() and iso(end) == next_day(iso(start))):
                wrong.append((e.get_uid(), "not all day on one day", iso(start), iso(end)))
            if categories != categories_of(e.get_uid()):
                wrong.append((e.get_uid(), "categories", categories))
            events.append((iso(start), e.get_summary(), e.get_description() or ""))
        self.assertEqual(wrong, [])
        self.assertEqual(sorted(events),
                         expected_events(self.FIRST, self.LAST, "--sekki" in self.OPTIONS))
        uids = [e.get_uid() for e in
                components(self.calendar, ICalGLib.ComponentKind.VEVENT_COMPONENT)]
        self.assertEqual(len(set(uids)), len(uids), "UIDs are not unique")

    def test_no_property_comes_out_garbled(self):
        self.assertTrue(any(line.startswith(" ") for line in self.text.split("\r\n")),
                        "no folded line to unfold")
        # libical keeps a line it cannot read as an X-LIC-ERROR property.
        errors = [p.as_ical_string() for p in
                  properties(self.calendar, ICalGLib.PropertyKind.XLICERROR_PROPERTY)]
        for e in components(self.calendar, ICalGLib.ComponentKind.ANY_COMPONENT):
            errors += [p.as_ical_string() for p in
                       properties(e, ICalGLib.PropertyKind.XLICERROR_PROPERTY)]
        self.assertEqual(errors, [])
        # What libical writes back, unfolded, is what was written, unfolded:
        # every name, parameter and value, octet for octet.
        self.assertEqual(unfolded_lines(self.calendar.as_ical_string()),
                         unfolded_lines(self.text))
        descriptions = [p.get_value_as_string() for p in properties(self.calendar)
                        if p.get_property_name() == "X-WR-CALDESC"]
        self.assertEqual(descriptions, [f"{self.FIRST}年から{self.LAST}年までの毎日の六曜"
                                        "（先勝・友引・先負・仏滅・大安・赤口）と旧暦の日付"])


# The same with the solar terms and 雑節 as events of their own.
class KhalSekkiTest(KhalTest):
    OPTIONS = ["--holidays", "--sekki"]


class LibicalSekkiTest(LibicalTest):
    OPTIONS = ["--holidays", "--sekki"]


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
