#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source
# package, the very version whose moc, rcc and uic the host has, and keeps
# it in a cache folder outside the tree keyed by that version:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/sovaki/qt-<version>-mingw64
# A finished install holds the file sovaki-qt-complete; with it the cache is
# reused as it is. The script prints the install folder as its one line on
# standard output (all else goes to standard error), so that callers can take
# it as CMAKE_PREFIX_PATH.
#   SOVAKI_QT_JOBS  parallel compile jobs (default: all cores)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sovaki
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
prefix=$cache/qt-$version-mingw64
marker=$prefix/sovaki-qt-complete

if [[ -f $marker ]]; then
  echo "$prefix"
  exit 0
fi

exec 3>&1 1>&2
work=$cache/qt-$version-work
rm -rf "$prefix" "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

# The system's own sources stay as they are: the source entries for the same
# archives live in a list of our own, with lists and caches of our own.
sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
  >"$work/apt/sovaki.sources"
apt=(apt-get
  -o Dir::Etc::SourceList="$work/apt/sovaki.sources"
  -o Dir::Etc::SourceParts=-
  -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache="$work/apt/cache"
  -o Debug::NoLocking=true)
"${apt[@]}" -qq update
(cd "$work/src" && "${apt[@]}" -qq source "qt6-base=$version")
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# qt.toolchain.cmake keeps the path of the toolchain file Qt was built with,
# so it gets a copy inside the cache, where it stays as long as this Qt does.
mkdir -p "$prefix/lib/cmake"
toolchain=$prefix/lib/cmake/mingw-w64-x86_64.cmake
cp "$root/cmake/mingw-w64-x86_64.cmake" "$toolchain"

# Only the modules Sovaki and its tests link. The Debian source has no
# wintab.h, hence no tablet events; FEATURE_opengl=OFF would leave dynamicgl
# on, INPUT_opengl=no does not; direct2d stays, since the DirectWrite font
# database of the windows platform plugin needs it; pkg-config is off so that
# no host .pc file leaks into the Windows build; the third-party libraries
# are Qt's own copies, so that no further DLL has to be shipped.
start=$(date +%s)
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_pkg_config=OFF \
  -DINPUT_opengl=no \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_direct2d=ON \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
ninja -C "$work/build" -j "${SOVAKI_QT_JOBS:-$(nproc)}"
ninja -C "$work/build" install
end=$(date +%s)

# The install counts as complete only with every DLL and plugin Sovaki ships.
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll \
  bin/Qt6Test.dll plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
  lib/cmake/Qt6/qt.toolchain.cmake; do
  if [[ ! -f $prefix/$f ]]; then
    echo "Qt install incomplete: $prefix/$f is missing" >&2
    exit 1
  fi
done
rm -rf "$work"
{
  echo "qt6-base $version for x86_64-w64-mingw32"
  echo "built in $((end - start)) s with ${SOVAKI_QT_JOBS:-$(nproc)} jobs on $(nproc) cores"
} >"$marker"
cat "$marker"
echo "$prefix" >&3
