"""Whole-process figures of sovaki-cal beside cal (Debian's ncal) and the
window's start-up, in alternating runs of one session, as a Markdown table.
Run by bench/cli/cli.sh, which builds the programs and provides the X server.
Usage: cli_bench.py BUILD_DIR RUNS"""
import atexit
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD, RUNS = sys.argv[1], int(sys.argv[2])
SOVAKI_CAL = os.path.join(BUILD, "cli", "sovaki-cal")
SOVAKI = os.path.join(BUILD, "app", "sovaki")
PROBE = os.path.join(BUILD, "bench", "time_to_window")
CAL = "/usr/bin/ncal"  # cal is ncal run under the name cal
ENV = dict(os.environ, LC_ALL="C.UTF-8")
DEVNULL = os.open(os.devnull, os.O_WRONLY)
FOLDER = tempfile.mkdtemp()
atexit.register(shutil.rmtree, FOLDER, ignore_errors=True)


def whole_process(argv, argv0=None):
    """Seconds from the start of a process to its end."""
    fa = [(os.POSIX_SPAWN_DUP2, DEVNULL, 1), (os.POSIX_SPAWN_DUP2, DEVNULL, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], [argv0 or argv[0], *argv[1:]], ENV, file_actions=fa)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{argv} ended with status {status}")
    return elapsed


def peak_rss(argv, argv0=None):
    """Peak resident memory in kB, from GNU time: a child of this Python
    would count the interpreter's pages from before its exec."""
    out = subprocess.run(["/usr/bin/time", "-f", "%M", *argv], check=True, env=ENV,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    return int(out.split()[-1])


def to_window(argv):
    """Milliseconds from start to the first mapped window, from the probe."""
    out = subprocess.run([PROBE, "0", *argv], check=True, capture_output=True, text=True).stdout
    return float(out.split()[0]) / 1000


SHEET = os.path.join(FOLDER, "sheet.pdf")
COMMANDS = {
    "cal month": [CAL, "12", "2026"],
    "month view": [SOVAKI_CAL, "2026", "12"],
    "day line": [SOVAKI_CAL, "-d", "2026-12-20"],
    "ics one year": [SOVAKI_CAL, "--ics", "2026"],
    "ics all years": [SOVAKI_CAL, "--ics", "1860..2099"],
    "pdf": [SOVAKI_CAL, "--pdf", "2026", "-o", SHEET],
    "day notes": [SOVAKI_CAL, "-d", "2026-12-20", "--notes"],
    "find 240 years": [SOVAKI_CAL, "--find", "一粒万倍日 天赦日", "1860..2099"],
    "find most days": [SOVAKI_CAL, "--find", "not 友引", "1860..2099", "--notes"],
    "ics sekki all years": [SOVAKI_CAL, "--ics", "1860..2099", "--sekki"],
}
CASES = {name: (lambda argv=argv: whole_process(argv, "cal" if argv[0] == CAL else None))
         for name, argv in COMMANDS.items()}
CASES["window"] = lambda: to_window([SOVAKI])

# One warm-up each, then alternating runs, so that all meet the same caches.
for run in CASES.values():
    run()
times = {name: [] for name in CASES}
for _ in range(RUNS):
    for name, run in CASES.items():
        times[name].append(run() * 1000)
# cal runs as ncal under the name cal, which GNU time cannot give it: a link
# named cal stands in.
os.symlink(CAL, os.path.join(FOLDER, "cal"))
memory = {name: [peak_rss([os.path.join(FOLDER, "cal")] + argv[1:] if argv[0] == CAL else argv)
                  for _ in range(5)]
          for name, argv in COMMANDS.items()}


def ms(name):
    return statistics.median(times[name])


def mb(name):
    return max(memory[name]) / 1024


print(f"| sovaki-cal figure (whole process, median of {RUNS} alternating runs) "
      "| sovaki-cal | cal (ncal) / window | goal |")
print("|---|---|---|---|")
print(f"| month view, 2026-12 | {ms('month view'):.2f} ms | {ms('cal month'):.2f} ms "
      "(cal 12 2026) | no slower than cal |")
print(f"| --day 2026-12-20 | {ms('day line'):.2f} ms | {ms('cal month'):.2f} ms "
      "(cal 12 2026) | no slower than cal |")
print(f"| --day 2026-12-20 --notes | {ms('day notes'):.2f} ms | {ms('cal month'):.2f} ms "
      "(cal 12 2026) | no slower than cal |")
print(f"| --find '一粒万倍日 天赦日' 1860..2099 (732 days) | {ms('find 240 years'):.1f} ms | | "
      "< 50 ms |")
print(f"| --find 'not 友引' 1860..2099 --notes (73,045 lines) | {ms('find most days'):.1f} ms "
      "| | < 250 ms |")
print(f"| --ics 1860..2099 (87,659 events, 20 MB) | {ms('ics all years'):.1f} ms | | < 250 ms |")
print(f"| --ics 1860..2099 --sekki (98,719 events) | "
      f"{ms('ics sekki all years'):.1f} ms | | < 250 ms |")
print(f"| peak resident memory, --ics 1860..2099 / --ics 2026 | {mb('ics all years'):.1f} MB / "
      f"{mb('ics one year'):.1f} MB | | flat |")
print(f"| --pdf 2026 | {ms('pdf'):.1f} ms | {ms('window'):.1f} ms (the window's start-up, "
      f"Xvfb) | within 1.5× the window: {1.5 * ms('window'):.1f} ms |")
print(f"| peak resident memory, month view / --pdf | {mb('month view'):.1f} MB / "
      f"{mb('pdf'):.1f} MB | {mb('cal month'):.1f} MB (cal) | |")
