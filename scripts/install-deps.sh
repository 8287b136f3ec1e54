#!/usr/bin/env bash
# Installs, through Debian's apt-get, what Sovaki needs that is not yet on the
# machine, in sets:
#   install-deps.sh            what building and running the program need
#   install-deps.sh --test     that, and what the tests, the benchmarks and
#                              the Debian package add
#   install-deps.sh --windows  that, and what the Windows build adds: Qt's
#                              cross-build, the installer, and the window
#                              and the installer tried under Wine
# The sets can be given together (--test --windows).
# Safe to run again: it only asks apt for the packages that are missing.
set -euo pipefail

run_packages=(
  # build
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n
  # ERFA, with which the build computes the solar-term table
  liberfa-dev
  # faces the window and the sheet ask for
  fonts-ipafont-gothic fonts-liberation2
)

test_packages=(
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # sanitizers and fuzzers
  clang libclang-rt-14-dev
  # cross-compiling the Windows-only sources; the test command's Windows
  # stage: the posix-threads compilers, GoogleTest's source to build with
  # them, and Wine to run what they build
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest wine wine64
  # end-to-end tests: a real X server, input, PDF and image checks
  xvfb xauth xdotool x11-utils poppler-utils imagemagick dbus-x11
  # the accessibility tree read as a screen reader reads it, and a real
  # screen reader whose speech the generic module writes to a file
  at-spi2-core python3-pyatspi orca speech-dispatcher
  # start-up benchmark: its X client (the first painted frame seen through
  # the DAMAGE extension), the calendars it is measured beside, and the
  # instruction count of a start (callgrind)
  libx11-dev libxdamage-dev gsimplecal zenity valgrind
  # a system clock outside the calendar's years
  faketime
  # print queue tests
  cups cups-client printer-driver-cups-pdf
  # an independent list of Japan's holidays for the cross-check
  python3-holidays
  # an independent ephemeris (libastro) for the solar terms' cross-check
  python3-ephem
  # sovaki-cal: two independent iCalendar parsers read its files, and cal
  # is the yardstick of its benchmark, which GNU time measures for memory
  python3 python3-icalendar python3-vobject ncal time
  # and two calendar programs import them: khal, and libical (the parser of
  # Evolution and GNOME Calendar) through GObject introspection
  khal python3-gi gir1.2-ical-3.0
  # packaging checks, and the Debian package itself
  desktop-file-utils appstream dpkg-dev file groff-base man-db
  # the style checks: the code's format and the shell scripts
  clang-format shellcheck
)

windows_packages=(
  # the posix-threads MinGW-w64 compilers, and the source of Debian's own
  # qt6-base (apt-get source unpacks it with dpkg-source; its syncqt is Perl)
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev xz-utils perl
  # the installer and the portable archive, and unzip to try the archive
  nsis zip unzip
  # the cross-built programs run: Wine, with an X server to show the window
  # on, xdotool and xwininfo to find it, import to take its picture, and the
  # Japanese locale's source, from which the packages' tests make Wine a
  # Japanese Windows
  wine wine64 xvfb xauth xdotool x11-utils imagemagick locales
)

packages=("${run_packages[@]}")
for set in "$@"; do
  case "$set" in
    --test) packages+=("${test_packages[@]}") ;;
    --windows) packages+=("${windows_packages[@]}") ;;
    *)
      echo "usage: $0 [--test] [--windows]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
