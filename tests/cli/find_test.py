"""sovaki-cal --find and --notes run as a person runs them: the documented
examples against the same days picked out of the calendar library's grid by
Python, in all three outputs, and the refusal of a bad condition.
Usage: find_test.py SOVAKI_CAL GRID_DUMP"""
import datetime
import json
import subprocess
import sys
import unittest

import icalendar

import grid

SOVAKI_CAL, GRID_DUMP = sys.argv[1], sys.argv[2]
DAYS = grid.load(GRID_DUMP)
HINT = "Try 'sovaki-cal --help' for more information."


def run(*arguments):
    return subprocess.run([SOVAKI_CAL, *arguments], capture_output=True)


def lines(*arguments):
    result = run(*arguments)
    if result.returncode != 0:
        raise AssertionError(f"{arguments}: {result.stderr.decode()}")
    return result.stdout.decode("utf-8").splitlines()


def day_line(day, holidays=False, notes=False):
    line = f"{day.date} {day.weekday_ja} {day.label} {grid.lunar_text(day)}"
    if holidays and day.holiday:
        line += " " + day.holiday
    if notes:
        line += " " + grid.notes_text(day)
    return line


def vevents(data):
    return [b"BEGIN:VEVENT" + e.split(b"END:VEVENT")[0] for e in data.split(b"BEGIN:VEVENT")[1:]]


def between(first, last):
    return [d for d in DAYS if first <= d.date[:len(first)] and d.date[:len(last)] <= last]


# The three examples of the manual, each with the days Python picks for it.
EXAMPLES = [
    (["大安 土,日,祝", "2027"],
     lambda d: d.label == "大安" and (d.weekday_ja in ("土", "日") or d.holiday is not None),
     "2027", "2027"),
    (["一粒万倍日 天赦日", "1860..2099"],
     lambda d: "一粒万倍日" in d.senjitsu and "天赦日" in d.senjitsu, "1860", "2099"),
    (["not 友引 土", "2026-12..2027-03"], lambda d: d.label != "友引" and d.weekday_ja == "土",
     "2026-12", "2027-03"),
]


class FindTest(unittest.TestCase):
    def test_the_documented_examples_find_the_days_they_say(self):
        for (condition, months), holds, first, last in EXAMPLES:
            with self.subTest(condition=condition):
                expected = [d for d in between(first, last) if holds(d)]
                self.assertGreater(len(expected), 10)
                self.assertEqual(lines("--find", condition, months),
                                 [day_line(d) for d in expected])
                self.assertEqual(lines("--holidays", "--find", condition, months),
                                 [day_line(d, holidays=True) for d in expected])
                self.assertEqual(lines("--find", condition, months, "--notes"),
                                 [day_line(d, notes=True) for d in expected])

    def test_json_holds_the_same_days_as_the_day_documents(self):
        (condition, months), holds, first, last = EXAMPLES[0]
        result = run("--json", "--find", condition, months)
        document = json.loads(result.stdout.decode("utf-8"))
        self.assertEqual(list(document), ["first", "last", "days"])
        self.assertEqual((document["first"], document["last"]), ("2027-01-01", "2027-12-31"))
        expected = [d.date for d in between(first, last) if holds(d)]
        self.assertEqual([day["date"] for day in document["days"]], expected)
        for day in document["days"][:5]:
            single = json.loads(run("--json", "-d", day["date"]).stdout.decode("utf-8"))
            self.assertEqual(day, single)
        nothing = json.loads(run("--json", "--find", "天赦日 不成就日 祝", "2027-01").stdout)
        self.assertEqual(nothing, {"first": "2027-01-01", "last": "2027-01-31", "days": []})

    def test_ics_holds_the_events_of_the_days_found_only(self):
        data = run("--find", "天赦日", "--ics", "2026..2027", "--sekki", "--holidays").stdout
        whole = run("--ics", "2026..2027", "--sekki", "--holidays").stdout
        events = icalendar.Calendar.from_ical(data).walk("VEVENT")
        found = {d.date for d in between("2026", "2027") if "天赦日" in d.senjitsu}
        self.assertEqual({e["DTSTART"].dt.isoformat() for e in events}, found)
        # Each event is the one the whole export has for that day.
        whole_events = set(vevents(whole))
        for event in vevents(data):
            self.assertTrue(event in whole_events, event.decode("utf-8"))

    def test_without_a_range_this_year(self):
        year = str(datetime.date.today().year)
        self.assertEqual(lines("--find", "天赦日"), lines("--find", "天赦日", year))

    def test_a_month_with_nothing_found_writes_nothing(self):
        result = run("--find", "天赦日 不成就日 祝", "2027-01")
        self.assertEqual((result.returncode, result.stdout), (0, b""))

    def test_a_bad_condition_names_the_word_and_the_known_ones(self):
        result = run("--find", "大安 土曜", "2027", "-o", "/nonexistent/out")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        message, hint = result.stderr.decode("utf-8").splitlines()
        self.assertTrue(message.startswith(
            "sovaki-cal: condition '大安 土曜' has the unknown word 土曜; known: 先勝 友引 "),
            message)
        for word in ("赤口", "SAT", "祝", "不成就日", "土用の丑の日", "大寒"):
            self.assertIn(word, message.split("known: ")[1].split())
        self.assertEqual(hint, HINT)


class NotesTest(unittest.TestCase):
    def test_the_day_line_gains_the_notes_at_its_end(self):
        for date in ("1860-01-01", "1868-01-25", "2026-03-05", "2026-03-20", "2027-02-03",
                     "2099-12-31"):
            with self.subTest(date=date):
                day = next(d for d in DAYS if d.date == date)
                self.assertEqual(lines("-d", date, "--notes", "--holidays"),
                                 [day_line(day, holidays=True, notes=True)])
                self.assertEqual(lines("-d", date), [day_line(day)])
        self.assertEqual(lines("-d", "2026-03-05", "--notes"),
                         ["2026-03-05 木 大安 旧暦1月17日 令和8年3月5日 戊寅 啓蟄 "
                          "一粒万倍日 天赦日 三隣亡 寅の日"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
