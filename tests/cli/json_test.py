"""sovaki-cal --json for all 2,880 months, parsed by Python's json module and
compared with the calendar library's grid day by day.
Usage: json_test.py SOVAKI_CAL GRID_DUMP"""
import json
import subprocess
import sys
import unittest

import grid

SOVAKI_CAL, GRID_DUMP = sys.argv[1], sys.argv[2]
DAYS = grid.load(GRID_DUMP)
BY_DATE = {d.date: d for d in DAYS}
BY_MONTH = {}
for _d in DAYS:
    BY_MONTH.setdefault(_d.date[:7], []).append(_d)


def run_json(*arguments):
    out = subprocess.run([SOVAKI_CAL, "--json", *arguments], check=True, capture_output=True).stdout
    return json.loads(out.decode("utf-8"))


# The keys every day had before the almanac's notes came, in their order.
FIRST_KEYS = ["date", "weekday", "label", "label_index", "lunar_month", "lunar_day", "leap_month",
              "row", "column"]
NOTE_KEYS = ["kanshi", "wareki", "sekki", "zassetsu", "senjitsu"]


def expected_day(d, english=False, holidays=False):
    day = {"date": d.date, "weekday": d.weekday_en if english else d.weekday_ja, "label": d.label,
           "label_index": d.label_index, "lunar_month": d.lunar_month, "lunar_day": d.lunar_day,
           "leap_month": d.leap_month, "row": d.row, "column": d.column}
    if holidays:
        day["holiday"] = d.holiday
    day.update(kanshi=d.kanshi, wareki=d.wareki, sekki=d.sekki, zassetsu=d.zassetsu,
               senjitsu=d.senjitsu)
    return day


class JsonTest(unittest.TestCase):
    def test_every_month_of_every_year_matches_the_grid(self):
        months = 0
        for year in range(1860, 2100):
            document = run_json(str(year))
            self.assertEqual(document["year"], year)
            self.assertEqual([m["month"] for m in document["months"]], list(range(1, 13)))
            for month in document["months"]:
                months += 1
                self.assertEqual(month["year"], year)
                key = f"{year}-{month['month']:02d}"
                expected = [expected_day(d) for d in BY_MONTH[key]]
                self.assertEqual(month["days"], expected, key)
        self.assertEqual(months, 2880)

    def test_holidays_name_every_day_or_null(self):
        named = 0
        for year in range(1860, 2100):
            for month in run_json("--holidays", str(year))["months"]:
                key = f"{year}-{month['month']:02d}"
                self.assertEqual(month["days"],
                                 [expected_day(d, holidays=True) for d in BY_MONTH[key]], key)
                named += sum(day["holiday"] is not None for day in month["days"])
        self.assertEqual(named, sum(d.holiday is not None for d in DAYS))
        self.assertGreater(named, 1000)
        self.assertEqual(run_json("--holidays", "-d", "2026-01-01")["holiday"], "元日")
        self.assertIsNone(run_json("--holidays", "-d", "2026-01-02")["holiday"])
        self.assertNotIn("holiday", run_json("-d", "2026-01-01"))

    def test_month_and_day_documents_match_the_year(self):
        cases = [("2026", "12", "2026-12-20"), ("1860", "1", "1860-01-01"),
                 ("2099", "12", "2099-12-31"), ("2033", "12", "2033-12-22"),
                 ("2034", "1", "2034-01-01")]
        for year, month, date in cases:
            with self.subTest(date=date):
                document = run_json(year, month)
                self.assertEqual((document["year"], document["month"]), (int(year), int(month)))
                self.assertEqual(list(document), ["year", "month", "days"])
                self.assertIn(expected_day(BY_DATE[date]), document["days"])
                self.assertEqual(run_json("-d", date), expected_day(BY_DATE[date]))

    def test_english_weekday_names_with_weekdays_en(self):
        document = run_json("--weekdays", "en", "2024", "5")
        self.assertEqual(document["days"], [expected_day(d, english=True)
                                             for d in BY_MONTH["2024-05"]])
        self.assertEqual(run_json("--weekdays=none", "-d", "2024-05-05")["weekday"], "日")

    def test_a_known_day_in_full(self):
        self.assertEqual(run_json("-d", "2026-12-20"),
                         {"date": "2026-12-20", "weekday": "日", "label": "仏滅", "label_index": 3,
                          "lunar_month": 11, "lunar_day": 12, "leap_month": False, "row": 3,
                          "column": 3, "kanshi": "戊辰", "wareki": "令和8年12月20日",
                          "sekki": None, "zassetsu": [], "senjitsu": []})
        day = run_json("-d", "2026-03-20")
        self.assertEqual((day["kanshi"], day["sekki"], day["zassetsu"], day["senjitsu"]),
                         ("癸巳", "春分", ["彼岸の中日"], ["不成就日", "巳の日"]))
        self.assertEqual(run_json("-d", "2027-02-03")["zassetsu"], ["節分", "土用の丑の日"])
        self.assertEqual(run_json("-d", "1860-01-01")["wareki"], "安政6年12月9日")

    def test_the_notes_come_after_the_keys_there_were(self):
        for arguments, holiday in ((["2026", "12"], []), (["--holidays", "2026", "12"],
                                                          ["holiday"])):
            for day in run_json(*arguments)["days"]:
                self.assertEqual(list(day), FIRST_KEYS + holiday + NOTE_KEYS)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
