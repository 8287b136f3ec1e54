"""sovaki-cal --ics read by two independent iCalendar parsers, python3-icalendar
and python3-vobject, and compared with the calendar library's grid.
Usage: icalendar_parsers_test.py SOVAKI_CAL GRID_DUMP"""
import datetime
import functools
import sys
import unittest

import icalendar
import vobject

import grid

SOVAKI_CAL, GRID_DUMP = sys.argv[1], sys.argv[2]
DAYS = grid.load(GRID_DUMP)


export = functools.partial(grid.run, SOVAKI_CAL)
days_of = functools.partial(grid.days_of, DAYS)


def as_date(text):
    return datetime.date.fromisoformat(text)


class ParsersTest(unittest.TestCase):
    # A leap lunar month (2033-12-22 on), a leap year and the turn of a year.
    FIRST, LAST = 2033, 2034

    @classmethod
    def setUpClass(cls):
        cls.data = export("--ics", f"{cls.FIRST}..{cls.LAST}")
        cls.expected = days_of(cls.FIRST, cls.LAST)

    def check_events(self, events):
        """events: (uid, start, end, summary, description, categories, transp)"""
        self.assertEqual(len(events), len(self.expected))
        for event, day in zip(sorted(events, key=lambda e: e[1]), self.expected):
            uid, start, end, summary, description, categories, transp = event
            self.assertEqual(start, as_date(day.date))
            self.assertEqual(end, as_date(day.date) + datetime.timedelta(days=1))
            self.assertEqual(summary, day.label)
            self.assertEqual(description, grid.lunar_text(day))
            self.assertEqual(categories, ["六曜"])
            self.assertEqual(transp, "TRANSPARENT")
        self.assertEqual(len({e[0] for e in events}), len(events), "UIDs are not unique")

    def test_icalendar_reads_every_day(self):
        calendar = icalendar.Calendar.from_ical(self.data)
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertEqual(str(calendar["CALSCALE"]), "GREGORIAN")
        self.assertEqual(str(calendar["X-WR-CALNAME"]), "六曜")
        self.assertTrue(str(calendar["PRODID"]))
        events = []
        for e in calendar.walk("VEVENT"):
            self.assertIsInstance(e["DTSTAMP"].dt, datetime.datetime)
            categories = e["CATEGORIES"]
            events.append((str(e["UID"]), e["DTSTART"].dt, e["DTEND"].dt, str(e["SUMMARY"]),
                           str(e["DESCRIPTION"]), [str(c) for c in categories.cats],
                           str(e["TRANSP"])))
        for _, start, end, *_ in events:
            self.assertIs(type(start), datetime.date, "an all-day event has a date, not a time")
        self.check_events(events)

    def test_vobject_reads_every_day(self):
        calendar = vobject.readOne(self.data.decode("utf-8"), validate=True)
        self.assertEqual(calendar.version.value, "2.0")
        self.assertEqual(calendar.contents["x-wr-calname"][0].value, "六曜")
        events = [(e.uid.value, e.dtstart.value, e.dtend.value, e.summary.value,
                   e.description.value, e.categories.value, e.transp.value)
                  for e in calendar.vevent_list]
        self.check_events(events)

    def test_long_lines_fold_without_splitting_characters(self):
        lines = self.data.split(b"\r\n")
        self.assertEqual(lines[-1], b"", "the file ends in CRLF")
        self.assertNotIn(b"\n", b"".join(lines), "a bare LF")
        folded = [line for line in lines if line.startswith(b" ")]
        self.assertTrue(folded, "the calendar description is long enough to be folded")
        for line in lines:
            self.assertLessEqual(len(line), 75)
            line.decode("utf-8")  # each physical line is whole UTF-8
        expected = (f"{self.FIRST}年から{self.LAST}年までの毎日の六曜"
                    "（先勝・友引・先負・仏滅・大安・赤口）と旧暦の日付")
        self.assertEqual(str(icalendar.Calendar.from_ical(self.data)["X-WR-CALDESC"]), expected)
        calendar = vobject.readOne(self.data.decode("utf-8"))
        self.assertEqual(calendar.contents["x-wr-caldesc"][0].value, expected)


class HolidaysTest(unittest.TestCase):
    FIRST, LAST = 2019, 2020  # a year of one-off holidays, and one of moved ones

    @classmethod
    def setUpClass(cls):
        cls.data = export("--ics", f"{cls.FIRST}..{cls.LAST}", "--holidays")
        cls.expected = [(as_date(d.date), d.holiday) for d in days_of(cls.FIRST, cls.LAST)
                        if d.holiday]

    def check(self, events):
        """events: (uid, start, end, summary, categories, transp) of every event"""
        holidays = sorted((e for e in events if e[4] == ["祝日"]), key=lambda e: e[1])
        self.assertEqual([(e[1], e[3]) for e in holidays], self.expected)
        for uid, start, end, _, _, transp in holidays:
            self.assertEqual(end, start + datetime.timedelta(days=1))
            self.assertEqual(transp, "TRANSPARENT")
            self.assertEqual(uid, f"holiday-{start:%Y%m%d}@sovaki.github.io")
        labels = [e for e in events if e[4] == ["六曜"]]
        self.assertEqual(len(labels), len(days_of(self.FIRST, self.LAST)))
        self.assertEqual(len({e[0] for e in events}), len(events), "UIDs are not unique")

    def test_icalendar_reads_the_holidays(self):
        calendar = icalendar.Calendar.from_ical(self.data)
        self.check([(str(e["UID"]), e["DTSTART"].dt, e["DTEND"].dt, str(e["SUMMARY"]),
                     [str(c) for c in e["CATEGORIES"].cats], str(e["TRANSP"]))
                    for e in calendar.walk("VEVENT")])

    def test_vobject_reads_the_holidays(self):
        calendar = vobject.readOne(self.data.decode("utf-8"), validate=True)
        self.check([(e.uid.value, e.dtstart.value, e.dtend.value, e.summary.value,
                     e.categories.value, e.transp.value) for e in calendar.vevent_list])

    def test_the_day_labels_are_the_same_with_or_without_holidays(self):
        without = export("--ics", f"{self.FIRST}..{self.LAST}").split(b"BEGIN:VEVENT")
        labels = [e for e in self.data.split(b"BEGIN:VEVENT")
                  if "CATEGORIES:六曜".encode() in e]
        self.assertEqual(labels, without[1:])


class SekkiTest(unittest.TestCase):
    FIRST, LAST = 2026, 2027

    @classmethod
    def setUpClass(cls):
        cls.data = export("--ics", f"{cls.FIRST}..{cls.LAST}", "--sekki")
        cls.expected = sorted(
            (as_date(d.date), name, "二十四節気" if name == d.sekki else "雑節")
            for d in days_of(cls.FIRST, cls.LAST) for name in grid.solar_names(d))

    def check(self, events):
        """events: (uid, start, end, summary, categories, transp) of every event"""
        solar = [e for e in events if e[4] != ["六曜"]]
        self.assertEqual(sorted((e[1], e[3], e[4][0]) for e in solar), self.expected)
        # Each year's 24 terms, and its 雑節: 節分, 彼岸 twice three days,
        # 八十八夜, 入梅, 半夏生, 二百十日, 二百二十日, four 土用の入り and
        # the 土用の丑の日.
        self.assertEqual(sum(e[4] == ["二十四節気"] for e in solar), 48)
        self.assertGreaterEqual(sum(e[4] == ["雑節"] for e in solar), 2 * (1 + 6 + 5 + 4 + 4))
        for uid, start, end, summary, categories, transp in solar:
            self.assertEqual(end, start + datetime.timedelta(days=1))
            self.assertEqual(transp, "TRANSPARENT")
            kind = ("sekki" if categories == ["二十四節気"] else
                    f"zassetsu{grid.ZASSETSU_NAMES.index(summary)}")
            self.assertEqual(uid, f"{kind}-{start:%Y%m%d}@sovaki.github.io")
        self.assertEqual(len([e for e in events if e[4] == ["六曜"]]),
                         len(days_of(self.FIRST, self.LAST)))
        self.assertEqual(len({e[0] for e in events}), len(events), "UIDs are not unique")

    def test_icalendar_reads_the_terms_and_zassetsu(self):
        calendar = icalendar.Calendar.from_ical(self.data)
        self.check([(str(e["UID"]), e["DTSTART"].dt, e["DTEND"].dt, str(e["SUMMARY"]),
                     [str(c) for c in e["CATEGORIES"].cats], str(e["TRANSP"]))
                    for e in calendar.walk("VEVENT")])

    def test_vobject_reads_the_terms_and_zassetsu(self):
        calendar = vobject.readOne(self.data.decode("utf-8"), validate=True)
        self.check([(e.uid.value, e.dtstart.value, e.dtend.value, e.summary.value,
                     e.categories.value, e.transp.value) for e in calendar.vevent_list])

    def test_the_day_labels_are_the_same_with_or_without_them(self):
        without = export("--ics", f"{self.FIRST}..{self.LAST}").split(b"BEGIN:VEVENT")
        labels = [e for e in self.data.split(b"BEGIN:VEVENT")
                  if "CATEGORIES:六曜".encode() in e]
        self.assertEqual([e.split(b"END:VEVENT")[0] for e in labels],
                         [e.split(b"END:VEVENT")[0] for e in without[1:]])

    def test_every_export_is_the_same(self):
        self.assertEqual(export("--ics", f"{self.FIRST}..{self.LAST}", "--sekki"), self.data)
        # A wider export holds each event again, line for line.
        wider = export("--ics", "2025..2028", "--sekki").split(b"BEGIN:VEVENT")
        self.assertLess(set(self.data.split(b"BEGIN:VEVENT")[1:-1]), set(wider))


def uids_by_date(data):
    calendar = icalendar.Calendar.from_ical(data)
    return {e["DTSTART"].dt: str(e["UID"]) for e in calendar.walk("VEVENT")}


class StableUidTest(unittest.TestCase):
    def test_a_day_keeps_its_uid_across_exports_and_ranges(self):
        first = export("--ics", "2026")
        again = export("--ics", "2026")
        self.assertEqual(first, again, "two exports of the same years differ")
        wider = uids_by_date(export("--ics", "2025..2027"))
        for date, uid in uids_by_date(first).items():
            self.assertEqual(wider[date], uid)

    def test_the_whole_table_has_one_event_a_day(self):
        # Too large for the parsers to read in a test's time: the start dates
        # are read off the lines, which the parsers' tests above show sound.
        lines = export("--ics", "1860..2099").split(b"\r\n")
        starts = [as_date(line[-8:-4].decode() + "-" + line[-4:-2].decode() + "-" +
                          line[-2:].decode())
                  for line in lines if line.startswith(b"DTSTART;VALUE=DATE:")]
        self.assertEqual(lines.count(b"BEGIN:VEVENT"), len(starts))
        self.assertEqual(len(starts), len(DAYS))
        self.assertEqual(starts[0], datetime.date(1860, 1, 1))
        self.assertEqual(starts[-1], datetime.date(2099, 12, 31))
        self.assertEqual(starts, sorted(set(starts)), "a day missing or twice")
        self.assertEqual(len(starts), (datetime.date(2100, 1, 1) - datetime.date(1860, 1, 1)).days)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
