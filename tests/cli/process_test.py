"""sovaki-cal run as a person or a script runs it: bad command lines, outputs
that cannot be written, pipes that close, colour on terminals, today's date
from the clock, and no Qt in the text forms.
Usage: process_test.py SOVAKI_CAL SOVAKI_CAL_PDF [unittest arguments]"""
import os
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import unicodedata
import time
import unittest

from terminal import output_on_terminal

SOVAKI_CAL, SOVAKI_CAL_PDF = sys.argv[1], sys.argv[2]
HINT = "Try 'sovaki-cal --help' for more information."
AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def at_time(faketime):
    """The environment that runs a program with its clock at `faketime`
    (libfaketime's FAKETIME), libfaketime preloaded itself. The faketime
    command makes a semaphore named by its process number, and fails when a
    killed faketime has left one of that name. The sanitizer runtime of a
    sanitizer build then comes after libfaketime, which is harmless."""
    return dict(os.environ, LD_PRELOAD="/usr/$LIB/faketime/libfaketime.so.1", FAKETIME=faketime,
                ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")


def run(*arguments, cwd=None, env=None, **kwargs):
    return subprocess.run([SOVAKI_CAL, *arguments], capture_output=True, cwd=cwd, env=env,
                          **kwargs)


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)


class BadCommandLineTest(InFolder):
    CASES = [
        (["2100"], "year 2100 outside 1860..2099"),
        (["2026", "13"], "month 13 outside 1..12"),
        (["-d", "2023-02-29"], "date 2023-02-29 does not exist: 2023-02 has days 1..28"),
        (["--ics", "2030..2020"],
         "range 2030..2020 runs backwards: FIRST..LAST needs FIRST <= LAST, both in 1860..2099"),
        (["--ics", "1859..2000"], "year 1859 outside 1860..2099"),
        (["--pdf", "2100"], "year 2100 outside 1860..2099"),
        (["--nonsense"], "unknown option --nonsense"),
        (["--ics"], "option --ics needs years FIRST[..LAST] in 1860..2099"),
        (["--pdf"], "option --pdf needs a year in 1860..2099"),
        (["--weekdays"], "option --weekdays needs none, ja or en"),
        (["--color", "red"], "--color red: choose auto, always or never"),
        (["2026", "1", "2"], "unexpected operand 2 (give at most YEAR MONTH)"),
        (["2026\n"], "year $'2026\\n' is not a number in 1860..2099"),
        ([""], "year '' is not a number in 1860..2099"),
        (["-d", "\x1b[31m"], "date $'\\033[31m' is not YYYY-MM-DD, YYYY/MM/DD or YYYYMMDD"),
        (["-d", "10/12/2026"],
         "date 10/12/2026 is ambiguous: 2026-10-12 or 2026-12-10; write YYYY-MM-DD"),
    ]

    def test_one_line_naming_the_argument_a_hint_status_2_and_no_file(self):
        for arguments, message in self.CASES:
            for output in (["-o", "out"], []):
                with self.subTest(arguments=arguments, output=output):
                    result = run(*output, *arguments, cwd=self.folder)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    self.assertEqual(result.stderr.decode().splitlines(),
                                     ["sovaki-cal: " + message, HINT])
                    self.assertEqual(os.listdir(self.folder), [])


class OutputTest(InFolder):
    def assert_failed(self, result, message):
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), "sovaki-cal: " + message + "\n")

    def test_an_output_that_cannot_be_made_leaves_nothing(self):
        for form in (["--ics", "2026"], ["2026"], ["--pdf", "2026"]):
            with self.subTest(form=form):
                target = self.path("missing/out")
                self.assert_failed(run(*form, "-o", target),
                                   target + ": No such file or directory")
                self.assertEqual(os.listdir(self.folder), [])

    def test_no_permission(self):
        if os.geteuid() != 0 or not shutil.which("setpriv"):
            locked = self.folder
            os.chmod(locked, 0o500)
            self.addCleanup(os.chmod, locked, 0o700)
            prefix = []
        else:
            # root may write anywhere: the case runs as nobody.
            os.chmod(self.folder, 0o755)
            prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        for form in (["--ics", "2026"], ["--pdf", "2026"]):
            with self.subTest(form=form):
                target = self.path("out")
                result = subprocess.run([*prefix, SOVAKI_CAL, *form, "-o", target],
                                        capture_output=True)
                self.assert_failed(result, target + ": Permission denied")
                self.assertEqual(os.listdir(self.folder), [])

    def test_a_file_that_may_not_be_written_is_kept(self):
        target = self.path("out")
        with open(target, "w") as f:
            f.write("old\n")
        os.chmod(target, 0o444)
        # The folder would allow the new file's rename; the file's own mode
        # forbids writing it, as it would forbid a redirection.
        os.chmod(self.folder, 0o777)
        self.addCleanup(os.chmod, self.folder, 0o700)
        prefix = []
        if os.geteuid() == 0:
            if not shutil.which("setpriv"):
                self.skipTest("root may write any file, and setpriv is missing")
            prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        for form in (["--ics", "2026"], ["2026"]):
            with self.subTest(form=form):
                result = subprocess.run([*prefix, SOVAKI_CAL, *form, "-o", target],
                                        capture_output=True)
                self.assert_failed(result, target + ": Permission denied")
                with open(target) as f:
                    self.assertEqual(f.read(), "old\n")
                self.assertEqual(os.listdir(self.folder), ["out"])

    def test_a_device_is_written_directly_and_a_failure_reported(self):
        for form in (["--ics", "2026"], ["2026"], ["-d", "2026-12-20"], ["--pdf", "2026"]):
            with self.subTest(form=form):
                self.assert_failed(run(*form, "-o", "/dev/full"),
                                   "/dev/full: No space left on device")
                self.assertTrue(stat.S_ISCHR(os.stat("/dev/full").st_mode))
        with open("/dev/full", "wb") as full:
            result = subprocess.run([SOVAKI_CAL, "--ics", "2026"], stdout=full,
                                    stderr=subprocess.PIPE)
        self.assert_failed(result, "standard output: No space left on device")

    def test_a_full_file_system_keeps_the_old_file_and_leaves_no_temporary(self):
        # Two pages of room: less than a year sheet, far less than the table.
        for form in ("--ics 1860..2099", "--pdf 2026"):
            with self.subTest(form=form):
                folder, program = shlex.quote(self.folder), shlex.quote(SOVAKI_CAL)
                script = f"""
                    mount -t tmpfs -o size=8k tmpfs {folder} || exit 77
                    echo old > {folder}/out
                    {program} {form} -o {folder}/out
                    echo "status $?"
                    ls -A {folder}
                    cat {folder}/out
                """
                result = subprocess.run(["unshare", "-m", "sh", "-c", script],
                                        capture_output=True)
                if result.returncode == 77 or b"unshare failed" in result.stderr:
                    self.skipTest("cannot mount a small file system here")
                self.assertEqual(result.stdout.decode().splitlines(), ["status 1", "out", "old"])
                self.assertEqual(result.stderr.decode(),
                                 f"sovaki-cal: {self.folder}/out: No space left on device\n")

    def test_a_regular_file_is_replaced_whole_keeping_its_mode_and_links(self):
        target = self.path("month.txt")
        with open(target, "w") as f:
            f.write("old\n" * 1000)
        os.chmod(target, 0o640)
        link = self.path("link.txt")
        os.symlink("month.txt", link)
        self.assertEqual(run("2026", "12", "-o", link).returncode, 0)
        self.assertTrue(os.path.islink(link))
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o640)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), run("2026", "12").stdout)
        self.assertEqual(sorted(os.listdir(self.folder)), ["link.txt", "month.txt"])

    def test_a_fifo_is_written_directly(self):
        fifo = self.path("pipe")
        os.mkfifo(fifo)
        received = []

        def read():
            with open(fifo, "rb") as f:
                received.append(f.read())

        reader = threading.Thread(target=read)
        reader.start()
        result = run("--ics", "2026", "-o", fifo)
        reader.join(10)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(received, [run("--ics", "2026").stdout])
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))

    def test_a_reader_that_went_away_ends_quietly(self):
        for command in (f"{SOVAKI_CAL} --ics 1860..2099 | head -c 100 >/dev/null",
                        f"{SOVAKI_CAL} --pdf 2026 -o - | head -c 10 >/dev/null"):
            with self.subTest(command=command):
                result = subprocess.run(["bash", "-o", "pipefail", "-c", command],
                                        capture_output=True)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.returncode, 0)

    def test_a_closed_standard_output_is_a_failed_write(self):
        for form in ("--ics 1860..2099", "2026", "-d 2026-12-20", "--pdf 2026 -o -"):
            with self.subTest(form=form):
                result = subprocess.run(["bash", "-c", f"{SOVAKI_CAL} {form} >&-"],
                                        capture_output=True, cwd=self.folder)
                self.assert_failed(result, "standard output: Bad file descriptor")
                self.assertEqual(os.listdir(self.folder), [])

    def test_only_the_output_is_written(self):
        home = self.path("home")
        os.mkdir(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
        for form in (["2026"], ["-d"], ["--json", "2026"], ["--ics", "2026"]):
            self.assertEqual(run(*form, "-o", "out", cwd=self.folder, env=env).returncode, 0)
            self.assertEqual(sorted(os.listdir(self.folder)), ["home", "out"])
            self.assertEqual(os.listdir(home), [])

    def test_pdf_goes_to_the_years_file_by_default(self):
        result = run("--pdf", "2024", cwd=self.folder)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(os.listdir(self.folder), ["Sovaki-2024.pdf"])
        with open(self.path("Sovaki-2024.pdf"), "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        self.assertEqual(run("--pdf", "2024", "-o", "-").stdout[:5], b"%PDF-")


class LikeARedirectTest(InFolder):
    """-o FILE leaves the file as `> FILE` would, only whole."""

    def month(self):
        return run("2026", "1").stdout

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write_old(self, name):
        with open(self.path(name), "w") as f:
            f.write("old\n")

    def test_a_hard_link_stays_a_link_to_the_new_text(self):
        self.write_old("t")
        os.link(self.path("t"), self.path("h"))
        self.assertEqual(run("2026", "1", "-o", "t", cwd=self.folder).returncode, 0)
        self.assertEqual(self.read("h"), self.month())
        self.assertEqual(os.stat(self.path("t")).st_nlink, 2)
        self.assertEqual(sorted(os.listdir(self.folder)), ["h", "t"])

    def test_a_dangling_link_makes_its_target(self):
        os.mkdir(self.path("sub"))
        os.symlink("sub/made.txt", self.path("link"))
        os.symlink("link", self.path("link2"))
        self.assertEqual(run("2026", "1", "-o", "link2", cwd=self.folder).returncode, 0)
        self.assertTrue(os.path.islink(self.path("link")))
        self.assertEqual(self.read("sub/made.txt"), self.month())
        self.assertEqual(os.listdir(self.path("sub")), ["made.txt"])

    def test_a_link_loop_is_refused(self):
        os.symlink("b", self.path("a"))
        os.symlink("a", self.path("b"))
        result = run("2026", "-o", "a", cwd=self.folder)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "sovaki-cal: a: Too many levels of symbolic links\n")

    def test_the_longest_name_works(self):
        for length in (248, 255):
            with self.subTest(length=length):
                name = "n" * (length - 4) + ".txt"
                self.assertEqual(run("2026", "1", "-o", name, cwd=self.folder).returncode, 0)
                self.assertEqual(self.read(name), self.month())

    def test_a_signal_during_the_write_leaves_no_temporary_file(self):
        target = self.path("all.ics")
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number.name):
                caught = 0
                for _ in range(20):
                    process = subprocess.Popen([SOVAKI_CAL, "--ics", "1860..2099", "-o", target],
                                               start_new_session=True)
                    deadline = time.monotonic() + 10
                    while time.monotonic() < deadline and process.poll() is None:
                        if any(n.startswith(".") for n in os.listdir(self.folder)):
                            process.send_signal(number)
                            break
                    process.wait(30)
                    caught += process.returncode == -number
                    self.assertFalse(any(n.startswith(".") for n in os.listdir(self.folder)),
                                     os.listdir(self.folder))
                    if caught >= 5:
                        break
                # The signal arrived during the write often enough to tell.
                self.assertGreaterEqual(caught, 5)


class OtherUserTest(InFolder):
    """Files of other users, written as root and as nobody; ctest runs this
    class on its own too, where a skip shows."""

    def test_owner_group_and_mode_are_kept_for_any_writer(self):
        if os.geteuid() != 0 or not shutil.which("setpriv"):
            self.skipTest("needs root and setpriv to write as another user")
        nobody, nogroup = int(subprocess.check_output(["id", "-u", "nobody"])), \
            int(subprocess.check_output(["id", "-g", "nobody"]))
        cases = [
            # (folder mode, file owner, file mode, writer)
            (0o777, (0, 0), 0o666, AS_NOBODY),  # may write, may not chown: in place
            (0o1777, (0, 0), 0o666, AS_NOBODY),  # sticky: may not rename over root's file
            (0o755, (0, 0), 0o646, AS_NOBODY),  # may not create beside it: in place
            (0o755, (nobody, nogroup), 0o604, []),  # root gives the new file to nobody
            (0o755, (nobody, nogroup), 0o4755, []),  # set-user-id survives the chown
        ]
        for folder_mode, owner, mode, writer in cases:
            with self.subTest(folder_mode=oct(folder_mode), owner=owner, mode=oct(mode),
                              writer=writer):
                folder = tempfile.mkdtemp(dir=self.folder)
                os.chmod(self.folder, 0o755)
                os.chmod(folder, folder_mode)
                target = os.path.join(folder, "out")
                with open(target, "w") as f:
                    f.write("old\n")
                os.chown(target, *owner)
                os.chmod(target, mode)
                result = subprocess.run([*writer, SOVAKI_CAL, "2026", "1", "-o", target],
                                        capture_output=True)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                status = os.stat(target)
                self.assertEqual((status.st_uid, status.st_gid), owner)
                self.assertEqual(stat.S_IMODE(status.st_mode), mode)
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), run("2026", "1").stdout)
                self.assertEqual(os.listdir(folder), ["out"])

class SheetTest(InFolder):
    def test_no_font_is_a_failure_without_a_file(self):
        config = self.path("empty.conf")
        with open(config, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
        env = dict(os.environ, FONTCONFIG_FILE=config)
        result = run("--pdf", "2026", "-o", "out.pdf", cwd=self.folder, env=env)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "sovaki-cal: no font for Japanese text found: the sheet needs one\n")
        self.assertEqual(os.listdir(self.folder), ["empty.conf"])

    def test_writes_nothing_but_the_sheet_and_says_nothing(self):
        plain = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
        cases = [
            ("runtime folder named", dict(plain, XDG_RUNTIME_DIR=self.path("run/user"))),
            ("no runtime folder", dict(plain, TMPDIR=self.path("tmp"))),
            # fontconfig's own fallback still finds the faces, with a note
            # on each lookup.
            ("fontconfig's file missing", dict(plain, FONTCONFIG_FILE=self.path("none.conf"))),
        ]
        os.mkdir(self.path("run"))
        os.mkdir(self.path("tmp"))
        for what, env in cases:
            with self.subTest(what):
                result = run("--pdf", "2026", "-o", "out.pdf", cwd=self.folder, env=env)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(sorted(os.listdir(self.folder)), ["out.pdf", "run", "tmp"])
                self.assertEqual(os.listdir(self.path("run")) + os.listdir(self.path("tmp")), [])


def on_terminal(*arguments, env, columns=None):
    """The output of sovaki-cal run with a terminal (`columns` wide, when
    given) as standard output."""
    return output_on_terminal([SOVAKI_CAL, *arguments], env, columns)


class ColourTest(unittest.TestCase):
    def test_auto_colours_terminals_that_show_colour_and_honours_no_color(self):
        plain = {k: v for k, v in os.environ.items() if k not in ("NO_COLOR", "TERM")}
        cases = [
            # (arguments, environment, terminal, escapes expected)
            (["2026", "12"], {}, True, True),
            (["2026", "12"], {"NO_COLOR": "1"}, True, False),
            (["2026", "12"], {"NO_COLOR": ""}, True, True),  # an empty NO_COLOR asks for nothing
            (["2026", "12"], {"TERM": "dumb"}, True, False),
            (["2026", "12"], {"TERM": None}, True, False),
            (["2026", "12"], {"TERM": ""}, True, False),
            (["2026", "12"], {}, False, False),
            (["--color=always", "2026", "12"], {}, False, True),
            (["--color=always", "2026", "12"], {"NO_COLOR": "1", "TERM": "dumb"}, False, True),
            (["--color=never", "2026", "12"], {}, True, False),
            (["--color", "always", "2026"], {}, False, True),
        ]
        for arguments, changes, terminal, escapes in cases:
            with self.subTest(arguments=arguments, changes=changes, terminal=terminal):
                env = {**plain, "TERM": "xterm-256color", **changes}
                env = {k: v for k, v in env.items() if v is not None}
                output = (on_terminal(*arguments, env=env) if terminal
                          else run(*arguments, env=env).stdout)
                self.assertIn("2026年".encode(), output)
                self.assertEqual(b"\x1b[31m" in output, escapes)


def display_width(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


class WidthTest(unittest.TestCase):
    def test_the_months_across_fit_the_terminal_or_columns(self):
        plain = {k: v for k, v in os.environ.items() if k != "COLUMNS"}
        cases = [
            # (arguments, terminal columns, COLUMNS, widest line, months in the first row)
            (["2026"], None, None, 91, 3),  # no terminal, no width: three across
            (["2026"], None, "80", 60, 2),
            (["2026"], None, "200", 184, 6),
            (["2026"], None, "20", 29, 1),
            (["2026"], 80, None, 60, 2),
            (["2026"], 132, "80", 122, 4),  # the terminal's own width first
            (["2026"], 400, None, 370, 12),
            (["-3", "2026", "12"], None, None, 91, 3),
            (["-3", "2026", "12"], 80, None, 60, 2),
        ]
        for arguments, terminal, columns, widest, first_row in cases:
            with self.subTest(arguments=arguments, terminal=terminal, columns=columns):
                env = dict(plain, TERM="dumb")
                if columns:
                    env["COLUMNS"] = columns
                output = (on_terminal(*arguments, env=env, columns=terminal).replace(b"\r", b"")
                          if terminal else run(*arguments, env=env).stdout)
                lines = output.decode().splitlines()
                self.assertEqual(max(map(display_width, lines)), widest)
                titles = lines[2] if arguments == ["2026"] else lines[0]
                self.assertEqual(titles.count("月"), first_row)


class MonthFormsTest(unittest.TestCase):
    def test_month_before_year_and_three_months(self):
        self.assertEqual(run("12", "2026").stdout, run("2026", "12").stdout)
        three = run("-3", "12", "2026").stdout.decode().splitlines()
        self.assertEqual(three[0].split(), ["2026年11月", "2026年12月", "2027年1月"])
        faked = subprocess.run([SOVAKI_CAL, "-3"], capture_output=True,
                               env=at_time("@2030-05-15 12:00:00"))
        self.assertEqual(faked.stdout.decode().splitlines()[0].split(),
                         ["2030年4月", "2030年5月", "2030年6月"])


class TodayTest(unittest.TestCase):
    def faked(self, when, *arguments):
        # An absolute FAKETIME: the clock stands still, so that a second
        # before midnight is still that second however slowly the program
        # starts.
        return subprocess.run([SOVAKI_CAL, *arguments], capture_output=True,
                              env=dict(at_time(when), TZ="UTC"))

    def test_the_month_and_day_of_the_clock_clamped_to_the_table(self):
        cases = [
            ("2030-05-15 12:00:00", "2030年5月", "2030-05-15 水 "),
            ("2100-03-01 12:00:00", "2099年12月", None),
            ("1850-01-01 12:00:00", "1860年1月", None),
            # The last second of a day before 1970, not the next day.
            ("1900-06-30 23:59:59", "1900年6月", "1900-06-30 土 "),
            ("1859-12-31 23:59:59", "1860年1月", None),
            # Beyond the reach of a clock counted in nanoseconds.
            ("9999-12-31 12:00:00", "2099年12月", None),
        ]
        for when, title, day_line in cases:
            with self.subTest(when=when):
                month = self.faked(when)
                self.assertEqual(month.returncode, 0)
                self.assertEqual(month.stdout.decode().splitlines()[0].strip(), title)
                day = self.faked(when, "-d")
                if day_line:
                    self.assertTrue(day.stdout.decode().startswith(day_line), day.stdout)
                else:
                    # The clock, not the command line, is at fault: one
                    # line, no usage hint.
                    self.assertEqual(day.returncode, 1)
                    self.assertEqual(day.stderr.decode(),
                                     f"sovaki-cal: today {when[:10]} outside "
                                     "1860-01-01..2099-12-31\n")

    def test_today_is_reversed_in_colour(self):
        out = self.faked("2030-05-15 12:00:00", "--color=always").stdout
        self.assertIn(b"\x1b[7m15\x1b[0m", out)


class DayLineTest(unittest.TestCase):
    def test_day_lines(self):
        cases = [
            (["-d", "2026-12-20"], "2026-12-20 日 仏滅 旧暦11月12日"),
            (["--day=2026-12-20", "--weekdays", "en"], "2026-12-20 SUN 仏滅 旧暦11月12日"),
            (["--weekdays", "none", "-d", "2026-12-20"], "2026-12-20 仏滅 旧暦11月12日"),
            (["-d", "2033-12-22"], "2033-12-22 木 大安 旧暦閏11月1日"),
            (["-d", "1860-01-01"], "1860-01-01 日 友引 旧暦12月9日"),
            (["--holidays", "-d", "2026-01-01"], "2026-01-01 木 大安 旧暦11月13日 元日"),
            (["-d", "2026-01-01"], "2026-01-01 木 大安 旧暦11月13日"),
            (["-d", "2026-01-02", "--holidays"], "2026-01-02 金 赤口 旧暦11月14日"),
        ]
        for arguments, line in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(run(*arguments).stdout.decode(), line + "\n")


class NoQtTest(unittest.TestCase):
    def test_the_text_forms_link_and_map_no_qt(self):
        linked = subprocess.run(["ldd", SOVAKI_CAL], capture_output=True, text=True).stdout
        self.assertNotIn("libQt", linked)
        # The check sees Qt where it is: the sheet's program links it.
        self.assertIn("libQt6Gui", subprocess.run(["ldd", SOVAKI_CAL_PDF], capture_output=True,
                                                  text=True).stdout)
        # A long export stops on a pipe nobody reads, which leaves time to
        # read what the running process has mapped.
        process = subprocess.Popen([SOVAKI_CAL, "--ics", "1860..2099"], stdout=subprocess.PIPE)
        try:
            process.stdout.read(1)
            with open(f"/proc/{process.pid}/maps") as maps:
                mapped = maps.read()
            self.assertIn("sovaki-cal", mapped)
            self.assertNotIn("libQt", mapped)
        finally:
            process.kill()
            process.wait()
            process.stdout.close()


class HelpTest(unittest.TestCase):
    def test_help_and_version(self):
        self.assertTrue(run("--help").stdout.decode().startswith("Usage: sovaki-cal"))
        self.assertEqual(run("-h").returncode, 0)
        self.assertRegex(run("--version").stdout.decode(), r"^sovaki-cal \d+\.\d+\n$")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
