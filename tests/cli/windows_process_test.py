"""sovaki-cal.exe run under the emulator as a person or a script runs it on
Windows: -o replacing a file whole, a missing folder, a read-only file, a
name in Japanese, arguments in Japanese, standard output closed or read
only in part, a device, a console with and without colour, a Ctrl+C during
the write, and --pdf with and without the sheet's program.
Usage: windows_process_test.py EMULATOR SOVAKI_CAL_EXE PDF_PROGRAM_DOUBLE_EXE
       [unittest arguments]"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

from terminal import output_on_terminal

EMULATOR, SOVAKI_CAL, PDF_PROGRAM_DOUBLE = sys.argv[1:4]
HINT = "Try 'sovaki-cal --help' for more information."


def run(*arguments, cwd=None, env=None, program=SOVAKI_CAL):
    return subprocess.run([EMULATOR, program, *arguments], capture_output=True, cwd=cwd,
                          env=env)


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write_old(self, name):
        with open(self.path(name), "w") as f:
            f.write("old\n" * 1000)

    def assert_failed(self, result, prefix):
        """Status 1 and one line: the file as named, then the system's reason.
        A name with a backslash is quoted as PowerShell (and a POSIX shell)
        reads '...': literally."""
        message = result.stderr.decode()
        self.assertEqual(result.returncode, 1, message)
        self.assertTrue(message.startswith("sovaki-cal: " + prefix + ": "), message)
        self.assertTrue(message.endswith("\n") and message.count("\n") == 1, message)
        self.assertGreater(len(message), len("sovaki-cal: " + prefix + ": \n"), message)
        self.assertEqual(result.stdout, b"")


class OutputFileTest(InFolder):
    FORMS = [["--ics", "2026"], ["2026", "12"], ["--json", "2026"], ["-d", "2026-12-20"]]

    def test_an_existing_file_is_replaced_whole_with_the_bytes_of_standard_output(self):
        for form in self.FORMS:
            with self.subTest(form=form):
                self.write_old("out")
                self.assertEqual(run(*form, "-o", "out", cwd=self.folder).returncode, 0)
                self.assertEqual(self.read("out"), run(*form).stdout)
                self.assertEqual(os.listdir(self.folder), ["out"])

    def test_the_line_endings_are_those_of_the_format(self):
        self.assertEqual(run("--ics", "2026", "-o", "cal.ics", cwd=self.folder).returncode, 0)
        calendar = self.read("cal.ics")
        self.assertEqual(calendar.count(b"\r\n"), calendar.count(b"\n"))
        self.assertEqual(run("2026", "-o", "year.txt", cwd=self.folder).returncode, 0)
        self.assertNotIn(b"\r", self.read("year.txt"))

    def test_a_missing_folder_fails_and_leaves_nothing(self):
        for name, shown in (("missing\\out", "'missing\\out'"), ("missing/out", "missing/out")):
            for form in self.FORMS:
                with self.subTest(name=name, form=form):
                    self.assert_failed(run(*form, "-o", name, cwd=self.folder), shown)
                    self.assertEqual(os.listdir(self.folder), [])

    def test_a_read_only_file_is_kept_as_it_was(self):
        # The emulator shows a file without write permission as read-only.
        self.write_old("out")
        os.chmod(self.path("out"), 0o444)
        for form in self.FORMS:
            with self.subTest(form=form):
                self.assert_failed(run(*form, "-o", "out", cwd=self.folder), "out")
                self.assertEqual(self.read("out"), b"old\n" * 1000)
                self.assertEqual(os.listdir(self.folder), ["out"])

    def test_a_folder_is_not_replaced(self):
        os.mkdir(self.path("folder"))
        self.assert_failed(run("2026", "-o", "folder", cwd=self.folder), "folder")
        self.assertEqual(os.listdir(self.folder), ["folder"])
        self.assertEqual(os.listdir(self.path("folder")), [])

    def test_a_name_in_japanese(self):
        for name in ("六曜カレンダー.ics", "令和八年\\十二月.txt"):
            with self.subTest(name=name):
                if "\\" in name:
                    os.mkdir(self.path(name.split("\\")[0]))
                self.assertEqual(run("--ics", "2026", "-o", name, cwd=self.folder).returncode, 0)
                self.assertEqual(self.read(name.replace("\\", "/")), run("--ics", "2026").stdout)
        self.assertEqual(sorted(os.listdir(self.folder)), ["令和八年", "六曜カレンダー.ics"])
        # A failure names the file in Japanese as it was given.
        self.assert_failed(run("2026", "-o", "無い\\出力.txt", cwd=self.folder), "'無い\\出力.txt'")

    def test_an_absolute_name(self):
        # The emulator's drive Z: is the root of the file system.
        name = "Z:" + self.path("out").replace("/", "\\")
        self.assertEqual(run("2026", "12", "-o", name).returncode, 0)
        self.assertEqual(self.read("out"), run("2026", "12").stdout)

    def test_a_device_is_written_directly(self):
        result = run("--ics", "2026", "-o", "NUL", cwd=self.folder)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        self.assertEqual(os.listdir(self.folder), [])


class InterruptTest(InFolder):
    def test_ctrl_c_during_the_write_keeps_the_old_file_and_leaves_no_temporary(self):
        # The emulator turns SIGINT into the console's Ctrl+C.
        caught = 0
        for _ in range(20):
            self.write_old("all.ics")
            process = subprocess.Popen([EMULATOR, SOVAKI_CAL, "--ics", "1860..2099", "--sekki",
                                        "-o", "all.ics"], cwd=self.folder, start_new_session=True)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and process.poll() is None:
                if any(n.startswith(".") for n in os.listdir(self.folder)):
                    process.send_signal(signal.SIGINT)
                    break
            process.wait(30)
            self.assertEqual(os.listdir(self.folder), ["all.ics"])
            if process.returncode == 0:
                continue  # done before the interrupt came
            # STATUS_CONTROL_C_EXIT, of which the emulator passes the low byte on.
            self.assertEqual(process.returncode, 0xC000013A & 0xFF)
            self.assertEqual(self.read("all.ics"), b"old\n" * 1000)
            caught += 1
            if caught >= 3:
                break
        # The interrupt came during the write often enough to tell.
        self.assertGreaterEqual(caught, 3)


class ArgumentsTest(unittest.TestCase):
    def test_japanese_arguments_reach_the_parser_whole(self):
        result = run("二〇二六")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["sovaki-cal: year 二〇二六 is not a number in 1860..2099", HINT])
        found = run("--find", "大安 土,日,祝", "2027", "--holidays").stdout.decode().splitlines()
        self.assertGreater(len(found), 10)
        for line in found:
            # DATE WEEKDAY LABEL LUNAR-DATE [HOLIDAY]
            words = line.split()
            self.assertEqual(words[2], "大安", line)
            self.assertTrue(words[1] in ("土", "日") or len(words) == 5, line)

    def test_quotes_and_spaces_survive_the_command_line(self):
        result = run("--find", 'a "b" c\\')
        self.assertEqual(result.returncode, 2)
        self.assertIn('a "b" c\\', result.stderr.decode().splitlines()[0])


class StandardOutputTest(unittest.TestCase):
    def test_a_closed_standard_output_is_a_failed_write(self):
        for form in ("--ics 1860..2099", "2026", "-d 2026-12-20", "--json 2026"):
            with self.subTest(form=form):
                result = subprocess.run(["bash", "-c", f"'{EMULATOR}' '{SOVAKI_CAL}' {form} >&-"],
                                        capture_output=True)
                self.assertEqual(result.returncode, 1)
                message = result.stderr.decode()
                self.assertTrue(message.startswith("sovaki-cal: standard output: "), message)
                self.assertEqual(message.count("\n"), 1, message)

    def test_a_reader_that_went_away_ends_quietly(self):
        command = f"'{EMULATOR}' '{SOVAKI_CAL}' --ics 1860..2099 | head -c 100 >/dev/null"
        result = subprocess.run(["bash", "-o", "pipefail", "-c", command], capture_output=True)
        self.assertEqual((result.returncode, result.stderr), (0, b""))


def on_console(*arguments, env):
    """What sovaki-cal.exe shows on a console: the emulator's console on a
    terminal, which passes the characters and the escapes on to it."""
    return output_on_terminal([EMULATOR, SOVAKI_CAL, *arguments], env)


class ConsoleTest(unittest.TestCase):
    def test_colour_on_a_console_that_takes_escapes_and_characters_whatever_its_code_page(self):
        plain = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
        # The emulator's console writes to the terminal in the locale's
        # character set.
        plain.update(LC_ALL="C.UTF-8", TERM="xterm")
        cases = [
            # (arguments, environment, console, escapes expected)
            (["2026", "12"], {}, True, True),
            (["2026", "12"], {"NO_COLOR": "1"}, True, False),
            (["--color=never", "2026", "12"], {}, True, False),
            (["2026", "12"], {}, False, False),
            (["--color=always", "2026", "12"], {}, False, True),
        ]
        for arguments, changes, console, escapes in cases:
            with self.subTest(arguments=arguments, changes=changes, console=console):
                env = {**plain, **changes}
                output = (on_console(*arguments, env=env) if console
                          else run(*arguments, env=env).stdout)
                self.assertIn("2026年12月".encode(), output)
                self.assertIn("先勝 友引 先負 仏滅 大安 赤口".encode(), output)
                self.assertEqual(b"\x1b[31m6\x1b[0m" in output, escapes)


    def test_a_message_on_a_console_shows_its_japanese(self):
        # The emulator's console has code page 437, in which the bytes of
        # UTF-8 would show as other characters.
        env = dict(os.environ, LC_ALL="C.UTF-8", TERM="xterm")
        output = on_console("二〇二六", env=env)
        self.assertIn("sovaki-cal: year 二〇二六 is not a number in 1860..2099".encode(), output)


class SheetTest(InFolder):
    def install(self, *programs):
        """sovaki-cal.exe, and the (name, file) programs given, alone in a
        folder as an installation would have them."""
        for name, source in (("sovaki-cal.exe", SOVAKI_CAL), *programs):
            shutil.copy(source, self.path(name))
            os.chmod(self.path(name), os.stat(self.path(name)).st_mode | stat.S_IXUSR)
        return self.path("sovaki-cal.exe")

    def test_pdf_without_the_sheets_program_says_so_and_makes_nothing(self):
        result = run("--pdf", "2026", cwd=self.folder, program=self.install())
        self.assertEqual(result.returncode, 1)
        message = result.stderr.decode()
        self.assertTrue(message.startswith("sovaki-cal: cannot start sovaki-cal-pdf.exe: "),
                        message)
        self.assertEqual(message.count("\n"), 1, message)
        self.assertEqual(os.listdir(self.folder), ["sovaki-cal.exe"])

    def test_pdf_runs_the_program_beside_it_and_ends_with_its_status(self):
        program = self.install(("sovaki-cal-pdf.exe", PDF_PROGRAM_DOUBLE))
        # Run from another folder: the program is found beside sovaki-cal.exe,
        # not in the current folder.
        elsewhere = self.path("elsewhere")
        os.mkdir(elsewhere)
        cases = [
            (["--pdf", "2026"], ["2026", "0", "0", "Sovaki-2026.pdf"]),
            (["--pdf", "1860", "--weekdays", "en", "--holidays", "-o", '年 "表" \\x\\'],
             ["1860", "2", "1", '年 "表" \\x\\']),
            (["--weekdays", "ja", "--pdf", "2099", "-o", "-"], ["2099", "1", "0", "-"]),
        ]
        for arguments, handed in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments, cwd=elsewhere, program=program)
                self.assertEqual((result.returncode, result.stderr), (3, b""))
                self.assertEqual(result.stdout.decode().splitlines(), handed)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
