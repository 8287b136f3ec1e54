#!/usr/bin/env bash
# Installs, through Debian's apt-get, whatever Sovaki needs to build, run,
# test and benchmark that is not yet on the machine. Safe to run again: it
# only asks apt for the packages that are missing.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n
  # faces the window and the sheet ask for
  fonts-ipafont-gothic fonts-liberation2
  # sanitizers and fuzzers
  clang libclang-rt-14-dev
  # cross-compiling the Windows-only sources
  g++-mingw-w64-x86-64
  # end-to-end tests: a real X server, input, PDF and image checks
  xvfb xauth xdotool x11-utils poppler-utils imagemagick dbus-x11
  # the accessibility tree read as a screen reader reads it
  at-spi2-core python3-pyatspi
  # start-up benchmark: its X client and the calendars it is measured beside
  libx11-dev gsimplecal zenity
  # a system clock outside the calendar's years
  faketime
  # print queue tests
  cups cups-client printer-driver-cups-pdf
  # packaging checks
  desktop-file-utils appstream dpkg-dev file
)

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
